/*
 * Builds byte streams by hand, so that a writer's output can be compared with bytes it had no part
 * in. The calls append to one vector and return the builder, so they chain in stream order, and
 * the record calls are put together from the primitive ones.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// Spells out stream fixtures record by record.
namespace engine::nrbf::test {

class StreamBytes {
public:
    StreamBytes& U8(uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    StreamBytes& I32(int32_t value) { return Raw(&value, sizeof value); }
    StreamBytes& I64(int64_t value) { return Raw(&value, sizeof value); }
    StreamBytes& F32(float value) { return Raw(&value, sizeof value); }
    StreamBytes& Str(std::string_view text) {
        // The length in bytes goes out in groups of 7 bits, lowest first, with the high bit set
        // while more follow: 200 becomes 0xC8 0x01.
        auto length = static_cast<uint32_t>(text.size());
        for (; length >= 0x80; length >>= 7) U8(static_cast<uint8_t>(length | 0x80));
        U8(static_cast<uint8_t>(length));
        return Raw(text.data(), text.size());
    }
    StreamBytes& Header(int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    StreamBytes& Library(int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    StreamBytes& String(int32_t id, std::string_view text) { return U8(6).I32(id).Str(text); }
    StreamBytes& Reference(int32_t id) { return U8(9).I32(id); }
    StreamBytes& End() { return U8(11); }
    // ClassWithMembersAndTypes of one member of binary type Class `memberClass`.
    StreamBytes& ClassWithOneObjectMember(int32_t id, std::string_view name,
                                          std::string_view memberClass, int32_t library) {
        // Leaves out the member's value, which the caller must append next. The library id goes in
        // twice: for the member's class and for this one.
        return U8(5)
            .I32(id)
            .Str(name)
            .I32(1)
            .Str("next")
            .U8(4)
            .Str(memberClass)
            .I32(library)
            .I32(library);
    }

    std::vector<uint8_t> bytes;

private:
    StreamBytes& Raw(const void* data, size_t size) {
        const auto* begin = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), begin, begin + size);
        return *this;
    }
};

}  // namespace engine::nrbf::test
