#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/data/enums.h"
#include "game/app/data/member_visit.h"
#include "game/app/data/nullable_string.h"
#include "game/app/data/record_graph.h"
#include "game/app/data/save_record_members.h"
#include "platform/core/date_time.h"
#include "platform/nrbf/builders.h"

// The save records' class metadata as the binary formatter writes it, prepared once per class
// for the direct save writer and reader: the bytes of a class record after its object id.
namespace save_layout {

// The root takes object id 1 and the game library the next, in every save stream.
inline constexpr int32_t kGameLibraryId = 2;

// Record type codes and type codes of the stream used here.
enum Code : uint8_t {
    kClassWithId = 1,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kBinaryArray = 7,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
};

inline uint8_t StoredKind(engine::DateTimeKind kind) {
    if (kind == engine::DateTimeKind::Utc) return 1;
    if (kind == engine::DateTimeKind::Local) return 2;
    return 0;
}

inline engine::DateTimeKind KindOfStored(uint8_t kind) {
    // Kind 3 is the framework's "local, ambiguous in daylight saving": still local.
    if (kind == 1) return engine::DateTimeKind::Utc;
    if (kind >= 2) return engine::DateTimeKind::Local;
    return engine::DateTimeKind::Unspecified;
}

inline constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

inline void PutLengthPrefixed(std::vector<uint8_t>& out, std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
        out.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
}

inline void PutI32(std::vector<uint8_t>& out, int32_t value) {
    uint8_t bytes[4];
    std::memcpy(bytes, &value, sizeof bytes);
    out.insert(out.end(), bytes, bytes + 4);
}

// One class's metadata; `index` numbers the layouts densely for per-stream tables.
struct ClassLayout {
    int index = 0;
    std::string name;
    std::vector<uint8_t> metadata;  // the class record's bytes after its object id
};

inline constexpr int kMaxLayouts = 64;

inline int NextLayoutIndex() {
    static std::atomic<int> next{0};
    return next++;
}

inline std::string_view GameLibrary() {
    return kGameLibraryName;
}

// Collects a record's member names, binary types and type infos in the order they are written.
class MetadataBuilder {
public:
    std::vector<std::string> names;
    std::vector<uint8_t> binaryTypes;
    std::vector<uint8_t> typeInfos;

    void operator()(std::string_view name, const int32_t&) { Primitive(name, 8); }
    void operator()(std::string_view name, const bool&) { Primitive(name, 1); }
    void operator()(std::string_view name, const float&) { Primitive(name, 11); }
    void operator()(std::string_view name, const engine::DateTime&) { Primitive(name, 13); }
    void operator()(std::string_view name, const NullableString&) {
        names.emplace_back(name);
        binaryTypes.push_back(1);
    }
    template <KnownEnum E>
    void operator()(std::string_view name, const E&) {
        ClassMember(name, EnumInfo<E>::typeName);
    }
    template <NamedRecord R>
    void operator()(std::string_view name, const R&) {
        ClassMember(name, RecordName<R>::value);
    }
    template <NamedRecord R>
    void operator()(std::string_view name, const std::vector<R>&) {
        names.emplace_back(name);
        binaryTypes.push_back(3);
        PutLengthPrefixed(typeInfos,
                          engine::nrbf::ListClassName(RecordName<R>::value, GameLibrary()));
    }
    template <NamedRecord R>
    void Inherited(const R& base) {
        VisitMembers(*this, base);
    }

    std::vector<uint8_t> Metadata(std::string_view className, bool inLibrary) const {
        std::vector<uint8_t> bytes;
        PutLengthPrefixed(bytes, className);
        PutI32(bytes, static_cast<int32_t>(names.size()));
        for (const auto& name : names) PutLengthPrefixed(bytes, name);
        bytes.insert(bytes.end(), binaryTypes.begin(), binaryTypes.end());
        bytes.insert(bytes.end(), typeInfos.begin(), typeInfos.end());
        if (inLibrary) PutI32(bytes, kGameLibraryId);
        return bytes;
    }

private:
    void Primitive(std::string_view name, uint8_t code) {
        names.emplace_back(name);
        binaryTypes.push_back(0);
        typeInfos.push_back(code);
    }
    void ClassMember(std::string_view name, std::string_view className) {
        names.emplace_back(name);
        binaryTypes.push_back(4);
        PutLengthPrefixed(typeInfos, className);
        PutI32(typeInfos, kGameLibraryId);
    }
};

template <NamedRecord R>
const ClassLayout& RecordLayout() {
    static const ClassLayout layout = [] {
        MetadataBuilder builder;
        const R sample{};
        VisitMembers(builder, sample);
        return ClassLayout{NextLayoutIndex(), std::string(RecordName<R>::value),
                           builder.Metadata(RecordName<R>::value, true)};
    }();
    return layout;
}

// The framework's generic list of R: `_items` (R[]), `_size`, `_version`.
template <NamedRecord R>
const ClassLayout& ListLayout() {
    static const ClassLayout layout = [] {
        const std::string name = engine::nrbf::ListClassName(RecordName<R>::value, GameLibrary());
        std::vector<uint8_t> bytes;
        PutLengthPrefixed(bytes, name);
        PutI32(bytes, 3);
        for (const char* member : {"_items", "_size", "_version"}) PutLengthPrefixed(bytes, member);
        bytes.insert(bytes.end(), {4, 0, 0});
        PutLengthPrefixed(bytes, std::string(RecordName<R>::value) + "[]");
        PutI32(bytes, kGameLibraryId);
        bytes.insert(bytes.end(), {8, 8});
        return ClassLayout{NextLayoutIndex(), name, std::move(bytes)};
    }();
    return layout;
}

// An enum as a value-type record with one Int32 `value__`.
template <KnownEnum E>
const ClassLayout& EnumLayout() {
    static const ClassLayout layout = [] {
        std::vector<uint8_t> bytes;
        PutLengthPrefixed(bytes, EnumInfo<E>::typeName);
        PutI32(bytes, 1);
        PutLengthPrefixed(bytes, "value__");
        bytes.insert(bytes.end(), {0, 8});
        PutI32(bytes, kGameLibraryId);
        return ClassLayout{NextLayoutIndex(), std::string(EnumInfo<E>::typeName), std::move(bytes)};
    }();
    return layout;
}

// The header of a class array of R after its object id, up to the length, and after it.
template <NamedRecord R>
const std::vector<uint8_t>& ArrayElementType() {
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> info{4};
        PutLengthPrefixed(info, RecordName<R>::value);
        PutI32(info, kGameLibraryId);
        return info;
    }();
    return bytes;
}

}  // namespace save_layout
