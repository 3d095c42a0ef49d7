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
    // The decoded tree as a reader of the values walks it, every shared reference expanded where it
    // is used, may take this many bytes per byte of input plus the allowance, and never more than
    // the cap. The same count bounds what the tables of the reader itself hold.
    size_t maxExpansion = 64;
    size_t expansionAllowance = 1u << 20;
    size_t maxExpandedBytes = 256u << 20;
};

struct DecodeResult {
    std::optional<Value> root;
    std::string error;  // empty on success; otherwise where and why the stream was rejected
    // The reader's count of the decoded tree with shared references expanded (see ReaderLimits).
    size_t expandedBytes = 0;

    explicit operator bool() const { return root.has_value(); }
};

DecodeResult Decode(std::span<const uint8_t> bytes, const ReaderLimits& limits = {});

// The most the reader lets a stream of `bytes` expand to under `limits`.
size_t ExpansionBudget(size_t bytes, const ReaderLimits& limits = {});

// The root as a class, or null when decoding failed or the root is of another kind; `error` gets the
// reason either way.
ClassPtr DecodeClass(std::span<const uint8_t> bytes, std::string* error = nullptr,
                     const ReaderLimits& limits = {});

}  // namespace engine::serialization
