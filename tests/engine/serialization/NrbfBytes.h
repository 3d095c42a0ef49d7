#pragma once
// Hand-made MS-NRBF streams for the reader's tests, hostile ones included.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfRecord.h"

namespace engine::serialization {

// Little-endian, as the format is.
struct Bytes {
    std::vector<uint8_t> b;
    Bytes& U8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Bytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& Str(std::string_view s) {
        U8(static_cast<uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Raw(std::initializer_list<uint8_t> v) {
        b.insert(b.end(), v);
        return *this;
    }
    Bytes& Header(int32_t root = 1) { return U8(kRecordHeader).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& Library(int32_t id = 2) { return U8(kRecordLibrary).I32(id).Str("L"); }
    // class Box { int v; Box next; } with its metadata, id `id`; the caller writes `next`.
    Bytes& Box(int32_t id, int32_t v) {
        U8(kRecordClassWithMembersAndTypes).I32(id).Str("Box").I32(2).Str("v").Str("next");
        U8(0).U8(4).U8(8).Str("Box").I32(2).I32(2);
        return I32(v);
    }
    Bytes& BoxAgain(int32_t id, int32_t metaId, int32_t v) {
        return U8(kRecordClassWithId).I32(id).I32(metaId).I32(v);
    }
    Bytes& Ref(int32_t id) { return U8(kRecordMemberReference).I32(id); }
    Bytes& Null() { return U8(kRecordObjectNull); }
    Bytes& End() { return U8(kRecordMessageEnd); }
    // class Holder { object o; } as root id 1, the caller writes `o`.
    Bytes& Holder() {
        return Header()
            .Library()
            .U8(kRecordClassWithMembersAndTypes)
            .I32(1)
            .Str("Holder")
            .I32(1)
            .Str("o")
            .U8(2)
            .I32(2);
    }
};

// A root class `rootClass` { object o; } whose `o` is an object array of `fanout` references to
// the next array, `levels` deep, the last level referencing one string: a few KB that expand to
// fanout^levels strings wherever a reader walks every reference.
inline std::vector<uint8_t> SharedReferenceBomb(int fanout, int levels,
                                                std::string_view rootClass = "Holder") {
    Bytes s;
    s.Header().Library();
    s.U8(kRecordClassWithMembersAndTypes).I32(1).Str(rootClass).I32(1).Str("o").U8(2).I32(2);
    s.Ref(3);
    for (int level = 0; level < levels; ++level) {
        const int32_t id = 3 + level;
        s.U8(kRecordArraySingleObject).I32(id).I32(fanout);
        for (int i = 0; i < fanout; ++i) s.Ref(id + 1);
    }
    s.U8(kRecordObjectString).I32(3 + levels).Str("boom");
    return s.End().b;
}

// A root class `rootClass` declaring `members` members with empty names, each null: two bytes a
// member in the file, far more in the reader's tables.
inline std::vector<uint8_t> ManyMembers(int32_t members, std::string_view rootClass = "Holder") {
    Bytes s;
    s.Header().Library();
    s.U8(kRecordClassWithMembers).I32(1).Str(rootClass).I32(members);
    s.b.insert(s.b.end(), static_cast<size_t>(members), 0);  // empty names
    s.I32(2);
    s.b.insert(s.b.end(), static_cast<size_t>(members), kRecordObjectNull);
    return s.End().b;
}

}  // namespace engine::serialization
