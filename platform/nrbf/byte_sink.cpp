/*
 * Appends raw bytes and length-prefixed strings to a growing buffer, copying numbers straight from
 * memory, hence the byte order check.
 */
#include "platform/nrbf/byte_sink.h"

#include <bit>

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "the stream is little-endian");

void ByteSink::Raw(const void* data, size_t size) {
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), begin, begin + size);
}

void ByteSink::LengthPrefixedString(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    // The high bit marks that more groups follow: 300 becomes 0xAC 0x02.
    while (length >= 0x80) {
        U8(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    U8(static_cast<uint8_t>(length));
    Raw(text.data(), text.size());
}

}  // namespace engine::nrbf
