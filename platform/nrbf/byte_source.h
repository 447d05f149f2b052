#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine::nrbf {

// Bounds-checked little-endian input of the reader: every read fails instead of passing the end.
class ByteSource {
public:
    explicit ByteSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool U8(uint8_t& value);
    bool I32(int32_t& value);
    bool I64(int64_t& value);
    bool F32(float& value);
    bool F64(double& value);
    bool Raw(void* out, size_t size);
    // Fails on a malformed length, one above `maxLength` or one past the end.
    bool LengthPrefixedString(std::string& text, size_t maxLength);

    size_t offset() const { return offset_; }
    size_t remaining() const { return bytes_.size() - offset_; }

private:
    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
};

}  // namespace engine::nrbf
