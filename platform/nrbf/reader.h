#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/nrbf/value.h"

namespace engine::nrbf {

// Bounds on what one stream may make the reader allocate or recurse into.
struct ReadLimits {
    size_t maxObjects = 1'000'000;        // records with an id, plus inline value types
    size_t maxArrayLength = 1'048'576;    // elements of one array
    size_t maxTotalSlots = 4'194'304;     // members and array elements of the whole stream
    size_t maxStringLength = 16'777'216;  // bytes of one string
    size_t maxMembers = 65'536;           // members of one class record
    size_t maxDepth = 256;                // longest chain of nested objects and arrays
};

struct ReadResult {
    ObjectPtr root;        // set on success
    std::string error;     // set on failure
    size_t endOffset = 0;  // bytes up to and including the message end; later bytes are ignored

    bool ok() const { return root != nullptr; }
};

// Reads one stream up to its message end. Every id is resolved, forwards and backwards; members
// keep the declared type of their class record, which also says how the value is stored: Byte,
// SByte, Int16 and UInt16 read as int32_t; UInt32, UInt64 (its bits) and TimeSpan as int64_t;
// Char as a string of its UTF-8 bytes; Decimal as its text.
// A root that is not a class object, a reference cycle (the model holds none), dangling or
// duplicate ids, unsupported records and anything past a limit are errors, never a crash.
ReadResult Read(std::span<const uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace engine::nrbf
