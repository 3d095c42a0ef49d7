#pragma once
// Writes one object graph as the .NET runtime's binary formatter does: the same record kinds, members
// in declared order, objects in the order the runtime queues them, and the runtime's id scheme
// (one counter for objects and libraries, negative ids for structs written inline, class metadata
// written once per type and reused by id).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/NrbfValue.h"

namespace engine::serialization {

struct WriterOptions {
    // Library of classes whose `library` is empty.
    std::string defaultLibrary = std::string(kDefaultLibrary);
    // Equal strings become one string object, as interned literals are in .NET; off, every
    // occurrence is a string of its own.
    bool shareEqualStrings = true;
};

struct EncodeResult {
    std::optional<std::vector<uint8_t>> bytes;
    std::string error;  // empty on success

    explicit operator bool() const { return bytes.has_value(); }
};

// The root must be a class, an array or a string. Fails (without throwing) when a value does not fit
// its declared member type.
EncodeResult Encode(const Value& root, const WriterOptions& options = {});

}  // namespace engine::serialization
