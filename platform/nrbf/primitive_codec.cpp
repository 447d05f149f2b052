/*
 * Converts single primitive values between the in-memory variant and their bytes in the stream,
 * with the primitive type choosing the layout. The variant has fewer alternatives than there are
 * types, so small integers travel as int32, UInt32 and the 64-bit types as int64, and Char and
 * Decimal as strings. Writing throws std::invalid_argument when the value doesn't fit its type,
 * while reading returns false and fills in an error text.
 */
#include "platform/nrbf/primitive_codec.h"

#include <limits>
#include <stdexcept>

namespace engine::nrbf {
namespace {

// A date-time packs into 64 bits: ticks in the low 62, kind in the top 2.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
// Upper limit in bytes for a decimal's text when reading, so a corrupt length can't ask for a
// large string.
constexpr size_t kMaxDecimalText = 64;

// Doesn't return, so callers can go on to use the value right after their check. The context names
// the place of the value in the message.
[[noreturn]] void Mismatch(PrimitiveType type, const std::string& context) {
    throw std::invalid_argument("nrbf: " + context + " does not hold primitive type " +
                                std::to_string(static_cast<int>(type)));
}

template <class T>
const T& Expect(const Value& value, PrimitiveType type, const std::string& context) {
    // The reference returned points into `value` and lives only as long as it does.
    const T* held = std::get_if<T>(&value);
    if (!held) Mismatch(type, context);
    return *held;
}

int32_t InRange(const Value& value, PrimitiveType type, const std::string& context, int64_t low,
                int64_t high) {
    // Both bounds are inclusive. The check comes before the callers narrow the number, so 256 for
    // a Byte throws instead of being written as 0.
    const int32_t number = Expect<int32_t>(value, type, context);
    if (number < low || number > high) Mismatch(type, context);
    return number;
}

// One UTF-16 unit as the framework's binary writer stores a char: 1 to 3 UTF-8 bytes.
size_t CharLength(uint8_t lead) {
    // Derives the length from the lead byte: 0x41 gives 1, 0xC3 gives 2 and 0xE2 gives 3. The
    // result is 0 for bytes that can't start a char here: continuation bytes, the overlong leads
    // 0xC0 and 0xC1, and 0xF0 upwards, whose four-byte forms need two UTF-16 units.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead < 0xE0) return 2;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    return 0;
}

}  // namespace

// Each case validates before it writes, so a mismatch throws with nothing of this value in the
// sink.
void WritePrimitiveValue(ByteSink& sink, PrimitiveType type, const Value& value,
                         const std::string& context) {
    switch (type) {
        case PrimitiveType::Boolean:
            sink.U8(Expect<bool>(value, type, context) ? 1 : 0);
            return;
        case PrimitiveType::Byte:
            sink.U8(static_cast<uint8_t>(InRange(value, type, context, 0, 255)));
            return;
        case PrimitiveType::SByte:
            // Negative numbers are stored in two's complement: -1 becomes 0xFF.
            sink.U8(static_cast<uint8_t>(InRange(value, type, context, -128, 127)));
            return;
        case PrimitiveType::Int16: {
            const auto number = static_cast<int16_t>(InRange(value, type, context, -32768, 32767));
            sink.Raw(&number, sizeof number);
            return;
        }
        case PrimitiveType::UInt16: {
            const auto number = static_cast<uint16_t>(InRange(value, type, context, 0, 65535));
            sink.Raw(&number, sizeof number);
            return;
        }
        case PrimitiveType::Int32:
            sink.I32(Expect<int32_t>(value, type, context));
            return;
        case PrimitiveType::UInt32: {
            // Held as int64 because the upper half of the range, such as 4000000000, doesn't fit
            // an int32.
            const int64_t number = Expect<int64_t>(value, type, context);
            if (number < 0 || number > std::numeric_limits<uint32_t>::max()) {
                Mismatch(type, context);
            }
            const auto bits = static_cast<uint32_t>(number);
            sink.Raw(&bits, sizeof bits);
            return;
        }
        // These share one 64-bit layout. A UInt64 above the int64 maximum is held as the negative
        // number with the same bits, so its largest value is -1.
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
            sink.I64(Expect<int64_t>(value, type, context));
            return;
        case PrimitiveType::Single:
            sink.F32(Expect<float>(value, type, context));
            return;
        case PrimitiveType::Double:
            sink.F64(Expect<double>(value, type, context));
            return;
        case PrimitiveType::DateTime: {
            const auto& date = Expect<DateTimeValue>(value, type, context);
            // Only two bits are left for the kind; a 4 would be shifted out and read back as 0.
            if (date.kind > 3) Mismatch(type, context);
            // The mask keeps high tick bits out of the kind. Ticks 5 with kind 1 give
            // 0x4000000000000005.
            const uint64_t bits = (static_cast<uint64_t>(date.ticks) & kTicksMask) |
                                  (static_cast<uint64_t>(date.kind) << 62);
            sink.I64(static_cast<int64_t>(bits));
            return;
        }
        case PrimitiveType::Char: {
            const auto& text = Expect<StringPtr>(value, type, context);
            // The lead byte must announce exactly the text's size, so a string of two characters
            // is refused. An invalid lead gives 0, which can't equal the size of a non-empty text.
            if (!text || text->empty() ||
                CharLength(static_cast<uint8_t>(text->front())) != text->size()) {
                Mismatch(type, context);
            }
            sink.Raw(text->data(), text->size());
            return;
        }
        case PrimitiveType::Decimal: {
            const auto& text = Expect<StringPtr>(value, type, context);
            if (!text) Mismatch(type, context);
            sink.LengthPrefixedString(*text);
            return;
        }
        default:
            Mismatch(type, context);
    }
}

// Gives one type per alternative, so an int32 is reported as Int32 even if it stands for a Byte or
// an Int16. Strings, objects, arrays and nulls come out as PrimitiveType::Null, so a Char or
// Decimal has to be typed explicitly.
PrimitiveType PrimitiveTypeOf(const Value& value) {
    if (std::holds_alternative<bool>(value)) return PrimitiveType::Boolean;
    if (std::holds_alternative<int32_t>(value)) return PrimitiveType::Int32;
    if (std::holds_alternative<int64_t>(value)) return PrimitiveType::Int64;
    if (std::holds_alternative<float>(value)) return PrimitiveType::Single;
    if (std::holds_alternative<double>(value)) return PrimitiveType::Double;
    if (std::holds_alternative<DateTimeValue>(value)) return PrimitiveType::DateTime;
    return PrimitiveType::Null;
}

bool IsStorablePrimitive(uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

// A lower bound on the bytes one value takes up. The default of 1 covers the one-byte types and
// the two of variable length: a Char has at least its lead byte, a Decimal at least its length
// byte.
size_t MinimumPrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 1;
    }
}

// `value` is assigned only after a complete read, so on failure it keeps what it held. `error`
// isn't cleared on success.
bool ReadPrimitiveValue(ByteSource& source, PrimitiveType type, Value& value, std::string& error) {
    // Reads the offset when called. A failed read doesn't advance, so this is the start of the
    // value, except for a Char cut short after its lead byte.
    const auto truncated = [&] {
        error = "truncated primitive value at offset " + std::to_string(source.offset());
        return false;
    };
    switch (type) {
        case PrimitiveType::Boolean: {
            uint8_t byte = 0;
            if (!source.U8(byte)) return truncated();
            value = byte != 0;
            return true;
        }
        case PrimitiveType::Byte: {
            uint8_t byte = 0;
            if (!source.U8(byte)) return truncated();
            value = static_cast<int32_t>(byte);
            return true;
        }
        case PrimitiveType::SByte: {
            // Reading into a signed byte makes 0xFF widen to -1 and not 255.
            int8_t byte = 0;
            if (!source.Raw(&byte, 1)) return truncated();
            value = static_cast<int32_t>(byte);
            return true;
        }
        case PrimitiveType::Int16: {
            int16_t number = 0;
            if (!source.Raw(&number, sizeof number)) return truncated();
            value = static_cast<int32_t>(number);
            return true;
        }
        case PrimitiveType::UInt16: {
            uint16_t number = 0;
            if (!source.Raw(&number, sizeof number)) return truncated();
            value = static_cast<int32_t>(number);
            return true;
        }
        case PrimitiveType::Int32: {
            int32_t number = 0;
            if (!source.I32(number)) return truncated();
            value = number;
            return true;
        }
        case PrimitiveType::UInt32: {
            uint32_t number = 0;
            if (!source.Raw(&number, sizeof number)) return truncated();
            // Widened from unsigned, so the result is never negative.
            value = static_cast<int64_t>(number);
            return true;
        }
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan: {
            int64_t number = 0;
            if (!source.I64(number)) return truncated();
            value = number;
            return true;
        }
        case PrimitiveType::Single: {
            float number = 0;
            if (!source.F32(number)) return truncated();
            value = number;
            return true;
        }
        case PrimitiveType::Double: {
            double number = 0;
            if (!source.F64(number)) return truncated();
            value = number;
            return true;
        }
        case PrimitiveType::DateTime: {
            int64_t bits = 0;
            if (!source.I64(bits)) return truncated();
            // Shifted as unsigned, so the top two bits arrive as a kind of 0 to 3 without sign
            // extension.
            const auto raw = static_cast<uint64_t>(bits);
            value = DateTimeValue{static_cast<int64_t>(raw & kTicksMask),
                                  static_cast<uint8_t>(raw >> 62)};
            return true;
        }
        case PrimitiveType::Char: {
            uint8_t lead = 0;
            if (!source.U8(lead)) return truncated();
            const size_t length = CharLength(lead);
            if (length == 0) {
                error = "invalid char at offset " + std::to_string(source.offset() - 1);
                return false;
            }
            // Sized for the whole char and filled with the lead byte; the read below replaces
            // everything after the first position. For a one-byte char it reads zero bytes and
            // succeeds even at the end of the input.
            std::string text(length, static_cast<char>(lead));
            if (!source.Raw(text.data() + 1, length - 1)) return truncated();
            value = std::make_shared<const std::string>(std::move(text));
            return true;
        }
        case PrimitiveType::Decimal: {
            std::string text;
            if (!source.LengthPrefixedString(text, kMaxDecimalText)) {
                // The length may already have been consumed, so the offset reported can lie past
                // the start of the decimal.
                error = "invalid decimal at offset " + std::to_string(source.offset());
                return false;
            }
            value = std::make_shared<const std::string>(std::move(text));
            return true;
        }
        default:
            error = "unknown primitive type " + std::to_string(static_cast<int>(type));
            return false;
    }
}

}  // namespace engine::nrbf
