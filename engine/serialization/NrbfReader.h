#pragma once
// Reads one MS-NRBF object graph. Every input is treated as hostile: lengths are bounded by the bytes
// left, only known record kinds are accepted, ids must exist and be unique, the graph must be free of
// cycles, and depth, object and element counts are capped. Any fault yields no value and a message;
// nothing throws.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/serialization/NrbfValue.h"

namespace engine::serialization {

struct ReaderLimits {
    size_t maxBytes = 64u << 20;
    size_t maxDepth = 64;           // nesting of objects, inline or by reference
    size_t maxObjects = 200'000;    // records with an id
    size_t maxElements = 1u << 20;  // array elements over the whole stream, null runs included
};

struct DecodeResult {
    std::optional<Value> root;
    std::string error;  // empty on success; otherwise where and why the stream was rejected

    explicit operator bool() const { return root.has_value(); }
};

DecodeResult Decode(std::span<const uint8_t> bytes, const ReaderLimits& limits = {});

// The root as a class, or null when decoding failed or the root is of another kind; `error` gets the
// reason either way.
ClassPtr DecodeClass(std::span<const uint8_t> bytes, std::string* error = nullptr,
                     const ReaderLimits& limits = {});

}  // namespace engine::serialization
