#pragma once

#include <string>

#include "platform/nrbf/byte_sink.h"
#include "platform/nrbf/byte_source.h"
#include "platform/nrbf/value.h"

// How each primitive type is stored, and which Value alternative holds it.
namespace engine::nrbf {

// Throws std::invalid_argument naming `context` when `value` does not hold `type`.
void WritePrimitiveValue(ByteSink& sink, PrimitiveType type, const Value& value,
                         const std::string& context);

// The primitive type a boxed value is written as (int32_t as Int32, a date-time as DateTime...).
PrimitiveType PrimitiveTypeOf(const Value& value);

// False with `error` set on a truncated or invalid value or an unknown type.
bool ReadPrimitiveValue(ByteSource& source, PrimitiveType type, Value& value, std::string& error);

// Whether `code` names a primitive that can be stored as a value (not Null or String).
bool IsStorablePrimitive(uint8_t code);

// The smallest number of bytes one value of `type` takes (to check lengths before allocating).
size_t MinimumPrimitiveSize(PrimitiveType type);

}  // namespace engine::nrbf
