// The save reader's direct path: a stream laid out as the formatter writes the records (the
// game's own saves and the framework's) is read straight into the records. Whatever else a
// stream holds (another member layout, a null or mistyped member, an enum value outside its
// enumeration, records in another order, anything past the reader's limits, any fault) makes
// it give up, and the object-graph reader decides with its full rules and notes.
#include <algorithm>
#include <cstring>
#include <deque>
#include <string_view>
#include <vector>

#include "game/app/data/save_layout.h"
#include "game/app/data/save_stream_direct.h"
#include "platform/nrbf/reader.h"

namespace {

using namespace save_layout;

struct GiveUp {};

// Where an object id stands: what it was read as, or what it is awaited as.
struct IdEntry;
class DirectReader;
using ReadFunction = void (*)(DirectReader&, uint8_t record, IdEntry& entry);

struct IdEntry {
    enum State : uint8_t { kFree, kAwaited, kRead };
    State state = kFree;
    bool isString = false;
    const ClassLayout* metadata = nullptr;  // for class records
    std::string_view text;                  // for strings
    ReadFunction read = nullptr;            // for awaited nodes
    void* target = nullptr;
    int32_t listSize = 0;  // for awaited arrays: items to fill
};

class DirectReader {
public:
    // A save holds about one id for every 25 bytes; more are added as met. Every id costs the
    // stream at least five bytes, so a larger one is not a stream as the formatter writes it.
    explicit DirectReader(std::span<const uint8_t> bytes)
        : bytes_(bytes),
          maxId_(static_cast<int64_t>(bytes.size() / 5) + 64),
          ids_(bytes.size() / 25 + 64) {}

    template <class Root>
    void Run(Root& root) {
        if (U8() != 0) throw GiveUp{};
        const int32_t rootId = I32();
        I32();  // header id
        if (I32() != 1 || I32() != 0) throw GiveUp{};
        Await(rootId, &ReadRecordNode<Root>, &root);
        while (true) {
            const uint8_t record = U8();
            if (record == kMessageEnd) break;
            if (record == kBinaryLibrary) {
                ReadLibrary();
                continue;
            }
            if (record != kClassWithId && record != kSystemClassWithMembersAndTypes &&
                record != kClassWithMembersAndTypes && record != kBinaryArray)
                throw GiveUp{};
            const int32_t id = I32();
            IdEntry& entry = Entry(id);
            if (entry.state != IdEntry::kAwaited) throw GiveUp{};
            Register(entry);
            --awaited_;
            entry.read(*this, record, entry);
        }
        if (awaited_ != 0) throw GiveUp{};
    }

    // Member values of the record being read.
    void operator()(std::string_view, int32_t& out) { out = I32(); }
    void operator()(std::string_view, bool& out) { out = U8() != 0; }
    void operator()(std::string_view, float& out) { Raw(&out, sizeof out); }
    void operator()(std::string_view, engine::DateTime& out) {
        int64_t bits = 0;
        Raw(&bits, sizeof bits);
        const auto raw = static_cast<uint64_t>(bits);
        out = engine::DateTime(static_cast<int64_t>(raw & kTicksMask),
                               KindOfStored(static_cast<uint8_t>(raw >> 62)));
    }
    void operator()(std::string_view, NullableString& out) {
        const uint8_t record = U8();
        if (record == kObjectNull) {
            out.reset();
        } else if (record == kBinaryObjectString) {
            IdEntry& entry = Entry(I32());
            if (entry.state != IdEntry::kFree) throw GiveUp{};
            Register(entry);
            entry.isString = true;
            entry.text = LengthPrefixed();
            out.emplace(entry.text);
        } else if (record == kMemberReference) {
            const IdEntry& entry = Entry(I32());
            if (entry.state != IdEntry::kRead || !entry.isString) throw GiveUp{};
            out.emplace(entry.text);
        } else {
            throw GiveUp{};
        }
    }
    template <KnownEnum E>
    void operator()(std::string_view, E& out) {
        const uint8_t record = U8();
        if (record != kClassWithMembersAndTypes && record != kClassWithId) throw GiveUp{};
        IdEntry& entry = Entry(I32());
        if (entry.state != IdEntry::kFree) throw GiveUp{};
        Register(entry);
        ClassHeader(record, entry, EnumLayout<E>());
        Slots(1);
        const int32_t number = I32();
        for (const auto& [value, name] : EnumInfo<E>::values) {
            if (EnumNumber(value) != number) continue;
            out = value;
            return;
        }
        throw GiveUp{};  // outside the enumeration: noted by the graph reader
    }
    template <NamedRecord R>
    void operator()(std::string_view, R& out) {
        if (U8() != kMemberReference) throw GiveUp{};
        Await(I32(), &ReadRecordNode<R>, &out);
    }
    template <NamedRecord R>
    void operator()(std::string_view, std::vector<R>& out) {
        if (U8() != kMemberReference) throw GiveUp{};
        Await(I32(), &ReadListNode<R>, &out);
    }
    template <NamedRecord R>
    void Inherited(R& base) {
        VisitMembers(*this, base);
    }

private:
    // The object-graph reader's limits: a stream past them is its to refuse.
    static constexpr engine::nrbf::ReadLimits kLimits{};

    uint8_t U8() {
        if (offset_ >= bytes_.size()) throw GiveUp{};
        return bytes_[offset_++];
    }
    int32_t I32() {
        int32_t value = 0;
        Raw(&value, sizeof value);
        return value;
    }
    void Raw(void* out, size_t size) {
        if (size > bytes_.size() - offset_) throw GiveUp{};
        std::memcpy(out, bytes_.data() + offset_, size);
        offset_ += size;
    }
    std::string_view LengthPrefixed() {
        uint32_t length = 0;
        for (int group = 0;; ++group) {
            const uint8_t byte = U8();
            if (group == 4 && byte > 0x07) throw GiveUp{};
            length |= static_cast<uint32_t>(byte & 0x7F) << (7 * group);
            if ((byte & 0x80) == 0) break;
        }
        if (length > kLimits.maxStringLength || length > bytes_.size() - offset_) throw GiveUp{};
        const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
        offset_ += length;
        return text;
    }
    void Expect(const std::vector<uint8_t>& expected) {
        if (expected.size() > bytes_.size() - offset_ ||
            std::memcmp(bytes_.data() + offset_, expected.data(), expected.size()) != 0)
            throw GiveUp{};
        offset_ += expected.size();
    }

    IdEntry& Entry(int32_t id) {
        if (id < -maxId_ || id > maxId_) throw GiveUp{};
        const size_t index = id >= 0 ? 2 * static_cast<size_t>(id)
                                     : 2 * static_cast<size_t>(-static_cast<int64_t>(id)) - 1;
        if (index >= ids_.size()) ids_.resize(std::max(index + 1, ids_.size() * 2));
        return ids_[index];
    }
    void Register(IdEntry& entry) {
        if (++objects_ > kLimits.maxObjects) throw GiveUp{};
        entry.state = IdEntry::kRead;
    }
    void Slots(size_t count) {
        if (count > kLimits.maxTotalSlots - slots_) throw GiveUp{};
        slots_ += count;
    }
    void Await(int32_t id, ReadFunction read, void* target) {
        IdEntry& entry = Entry(id);
        if (entry.state != IdEntry::kFree) throw GiveUp{};
        entry.state = IdEntry::kAwaited;
        entry.read = read;
        entry.target = target;
        ++awaited_;
    }

    void ReadLibrary() {
        const int32_t id = I32();
        const std::string_view name = LengthPrefixed();
        for (int32_t known : libraries_)
            if (known == id) throw GiveUp{};
        libraries_.push_back(id);
        if (id == kGameLibraryId && name == GameLibrary()) gameLibrary_ = true;
    }

    // The metadata must be the class's own: written here in full, or that of an earlier record.
    void ClassHeader(uint8_t record, IdEntry& entry, const ClassLayout& layout) {
        if (record == kClassWithId) {
            if (Entry(I32()).metadata != &layout) throw GiveUp{};
        } else {
            const uint8_t first = layout.name.starts_with("System.")
                                      ? kSystemClassWithMembersAndTypes
                                      : kClassWithMembersAndTypes;
            if (record != first || !gameLibrary_) throw GiveUp{};
            Expect(layout.metadata);
        }
        entry.metadata = &layout;
    }

    template <NamedRecord R>
    static void ReadRecordNode(DirectReader& reader, uint8_t record, IdEntry& entry) {
        reader.ClassHeader(record, entry, RecordLayout<R>());
        R& out = *static_cast<R*>(entry.target);
        reader.Slots(RecordMemberCount<R>());
        VisitMembers(reader, out);
    }

    template <NamedRecord R>
    static void ReadListNode(DirectReader& reader, uint8_t record, IdEntry& entry) {
        reader.ClassHeader(record, entry, ListLayout<R>());
        reader.Slots(3);
        auto& out = *static_cast<std::vector<R>*>(entry.target);
        if (reader.U8() != kMemberReference) throw GiveUp{};
        const int32_t arrayId = reader.I32();
        const int32_t size = reader.I32();
        reader.I32();  // _version
        // Each item is at least a five-byte reference still to come.
        if (size < 0 || static_cast<size_t>(size) > (reader.bytes_.size() - reader.offset_) / 5)
            throw GiveUp{};
        IdEntry& array = reader.Entry(arrayId);
        if (array.state == IdEntry::kFree) {
            out.assign(static_cast<size_t>(size), R{});
            reader.Await(arrayId, &ReadArrayNode<R>, &out);
            array.listSize = size;
            return;
        }
        // One array under two lists: only the formatter's shared empty array, for empty lists.
        if (size != 0 || array.listSize != 0 || array.read != &ReadArrayNode<R> || array.isString)
            throw GiveUp{};
        out.clear();
    }

    template <NamedRecord R>
    static void ReadArrayNode(DirectReader& reader, uint8_t record, IdEntry& entry) {
        if (record != kBinaryArray || reader.U8() != 0 || reader.I32() != 1) throw GiveUp{};
        const int32_t length = reader.I32();
        if (length < entry.listSize || static_cast<size_t>(length) > kLimits.maxArrayLength ||
            !reader.gameLibrary_)
            throw GiveUp{};
        reader.Expect(ArrayElementType<R>());
        reader.Slots(static_cast<size_t>(length));
        auto& items = *static_cast<std::vector<R>*>(entry.target);
        const auto size = static_cast<size_t>(entry.listSize);
        const auto total = static_cast<size_t>(length);
        for (size_t i = 0; i < total;) {
            const uint8_t slot = reader.U8();
            size_t nulls = 0;
            if (slot == kMemberReference && i < size) {
                reader.Await(reader.I32(), &ReadRecordNode<R>, &items[i]);
                ++i;
                continue;
            }
            if (slot == kObjectNull)
                nulls = 1;
            else if (slot == kObjectNullMultiple256)
                nulls = reader.U8();
            else if (slot == kObjectNullMultiple)
                nulls = static_cast<size_t>(std::max(reader.I32(), 0));
            // Null items, or references past the list's size, are the graph reader's to judge.
            if (nulls == 0 || nulls > total - i || i < size) throw GiveUp{};
            i += nulls;
        }
    }

    template <NamedRecord R>
    static size_t RecordMemberCount() {
        static const size_t count = [] {
            MetadataBuilder builder;
            const R sample{};
            VisitMembers(builder, sample);
            return builder.names.size();
        }();
        return count;
    }

    std::span<const uint8_t> bytes_;
    int64_t maxId_;
    size_t offset_ = 0;
    std::deque<IdEntry> ids_;  // grows without moving entries
    std::vector<int32_t> libraries_;
    bool gameLibrary_ = false;
    size_t objects_ = 0;
    size_t slots_ = 0;
    size_t awaited_ = 0;
};

}  // namespace

template <SaveRoot T>
std::optional<T> ReadSaveStreamDirect(std::span<const uint8_t> bytes) {
    try {
        T record{};
        DirectReader(bytes).Run(record);
        return record;
    } catch (const GiveUp&) {
        return std::nullopt;
    }
}

template std::optional<PlayerModel> ReadSaveStreamDirect<PlayerModel>(std::span<const uint8_t>);
template std::optional<EventData> ReadSaveStreamDirect<EventData>(std::span<const uint8_t>);
