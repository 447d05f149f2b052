/*
 * Reads numbers and strings from a byte span by copying memory, with each read going through the
 * bounds check in Raw or one of its own.
 */
#include "platform/nrbf/byte_source.h"

#include <cstring>

namespace engine::nrbf {

bool ByteSource::Raw(void* out, size_t size) {
    // A failed read leaves the offset where it was.
    if (size > remaining()) return false;
    if (size > 0) std::memcpy(out, bytes_.data() + offset_, size);
    offset_ += size;
    return true;
}

bool ByteSource::U8(uint8_t& value) {
    return Raw(&value, sizeof value);
}
bool ByteSource::I32(int32_t& value) {
    return Raw(&value, sizeof value);
}
bool ByteSource::I64(int64_t& value) {
    return Raw(&value, sizeof value);
}
bool ByteSource::F32(float& value) {
    return Raw(&value, sizeof value);
}
bool ByteSource::F64(double& value) {
    return Raw(&value, sizeof value);
}

bool ByteSource::LengthPrefixedString(std::string& text, size_t maxLength) {
    uint32_t length = 0;
    for (int group = 0;; ++group) {
        uint8_t byte = 0;
        if (!U8(byte)) return false;
        // Four groups give 28 bits, so the fifth may add only 3. This also rejects a continuation
        // bit there, which ends the loop.
        if (group == 4 && byte > 0x07) return false;  // beyond a 31-bit length
        length |= static_cast<uint32_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) break;
    }
    if (length > maxLength || length > remaining()) return false;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return true;
}

}  // namespace engine::nrbf
