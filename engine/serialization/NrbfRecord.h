/*
 * Fixes the byte that opens each kind of record in the stream. The writer puts one of these in
 * front of a record's fields and what follows depends on it, so changing a value changes the
 * format.
 */
#pragma once
// Record kinds of the stream, shared by the reader and the writer.
#include <cstdint>

namespace engine::serialization {

inline constexpr uint8_t kRecordHeader = 0;
inline constexpr uint8_t kRecordClassWithId = 1;
inline constexpr uint8_t kRecordSystemClassWithMembers = 2;
inline constexpr uint8_t kRecordClassWithMembers = 3;
inline constexpr uint8_t kRecordSystemClassWithMembersAndTypes = 4;
inline constexpr uint8_t kRecordClassWithMembersAndTypes = 5;
inline constexpr uint8_t kRecordObjectString = 6;
inline constexpr uint8_t kRecordBinaryArray = 7;
inline constexpr uint8_t kRecordMemberPrimitiveTyped = 8;
inline constexpr uint8_t kRecordMemberReference = 9;
inline constexpr uint8_t kRecordObjectNull = 10;
inline constexpr uint8_t kRecordMessageEnd = 11;
inline constexpr uint8_t kRecordLibrary = 12;
// Its count is a single byte, so a run of 256 nulls or more needs the next kind.
inline constexpr uint8_t kRecordObjectNullMultiple256 = 13;
inline constexpr uint8_t kRecordObjectNullMultiple = 14;
inline constexpr uint8_t kRecordArraySinglePrimitive = 15;
inline constexpr uint8_t kRecordArraySingleObject = 16;
inline constexpr uint8_t kRecordArraySingleString = 17;

}  // namespace engine::serialization
