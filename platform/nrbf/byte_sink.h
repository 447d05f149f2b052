#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine::nrbf {

// Little-endian output of the writer.
class ByteSink {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void I32(int32_t value) { Raw(&value, sizeof value); }
    void I64(int64_t value) { Raw(&value, sizeof value); }
    void F32(float value) { Raw(&value, sizeof value); }
    void F64(double value) { Raw(&value, sizeof value); }
    void Raw(const void* data, size_t size);
    // Length as 7-bit groups, low group first, then the UTF-8 bytes.
    void LengthPrefixedString(std::string_view text);

    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine::nrbf
