// The save writer: records straight to the binary formatter's bytes, with the formatter's id
// order (breadth first, one counter for objects, strings, the library and inline enums; a
// repeated lookup costs an id unless it repeats the last one), equal strings written once and
// empty lists of one element class sharing one empty array. The object-graph writer in
// platform/nrbf gives the same bytes for the graph of the record (the tests hold both).
#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "game/app/data/save_layout.h"
#include "game/app/data/save_stream.h"

namespace {

using namespace save_layout;

class Output {
public:
    explicit Output(size_t expected) : bytes_(std::max<size_t>(expected, 64)) {}

    void U8(uint8_t value) {
        if (used_ == bytes_.size()) Grow(1);
        bytes_[used_++] = value;
    }
    void I32(int32_t value) { Raw(&value, sizeof value); }
    void I64(int64_t value) { Raw(&value, sizeof value); }
    void F32(float value) { Raw(&value, sizeof value); }
    void Raw(const void* data, size_t size) {
        if (size > bytes_.size() - used_) Grow(size);
        std::memcpy(bytes_.data() + used_, data, size);
        used_ += size;
    }
    void Bytes(const std::vector<uint8_t>& bytes) { Raw(bytes.data(), bytes.size()); }
    void LengthPrefixed(std::string_view text) {
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            U8(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<uint8_t>(length));
        Raw(text.data(), text.size());
    }

    std::vector<uint8_t> Take() {
        bytes_.resize(used_);
        return std::move(bytes_);
    }

private:
    void Grow(size_t more) { bytes_.resize(std::max(bytes_.size() * 2, used_ + more)); }

    std::vector<uint8_t> bytes_;  // written up to used_
    size_t used_ = 0;
};

int32_t CapacityAfterAdds(size_t count) {
    int32_t capacity = 0;
    while (static_cast<size_t>(capacity) < count) capacity = capacity == 0 ? 4 : capacity * 2;
    return capacity;
}

class StreamWriter {
public:
    explicit StreamWriter(size_t expected) : out_(expected) {}

    template <class Root>
    std::vector<uint8_t> Run(const Root& root) {
        out_.U8(0);  // header: root id 1, header id -1, version 1.0
        out_.I32(1);
        out_.I32(-1);
        out_.I32(1);
        out_.I32(0);
        const int32_t rootId = NewNode();
        const int32_t library = nextId_++;
        out_.U8(kBinaryLibrary);
        out_.I32(library);
        out_.LengthPrefixed(GameLibrary());
        WriteRecord(root, rootId);
        for (size_t next = 0; next < queue_.size(); ++next)
            queue_[next].write(*this, queue_[next].node, queue_[next].id);
        out_.U8(kMessageEnd);
        return out_.Take();
    }

    // Member values of the record being written.
    void operator()(std::string_view, const int32_t& value) { out_.I32(value); }
    void operator()(std::string_view, const bool& value) { out_.U8(value ? 1 : 0); }
    void operator()(std::string_view, const float& value) { out_.F32(value); }
    void operator()(std::string_view, const engine::DateTime& value) {
        const uint64_t bits = (static_cast<uint64_t>(value.Ticks()) & kTicksMask) |
                              (static_cast<uint64_t>(StoredKind(value.Kind())) << 62);
        out_.I64(static_cast<int64_t>(bits));
    }
    void operator()(std::string_view, const NullableString& value) {
        if (!value) return out_.U8(kObjectNull);
        const auto [found, fresh] = strings_.try_emplace(std::string_view(*value), 0);
        if (fresh) {
            found->second = NewNode();
            out_.U8(kBinaryObjectString);
            out_.I32(found->second);
            out_.LengthPrefixed(*value);
        } else {
            Reference(Repeat(found->second));
        }
    }
    template <KnownEnum E>
    void operator()(std::string_view, const E& value) {
        // Enums are value types: written inline each time, under an id of their own.
        const int32_t id = -(nextId_++);
        ClassHeader(EnumLayout<E>(), id);
        out_.I32(EnumNumber(value));
    }
    template <NamedRecord R>
    void operator()(std::string_view, const R& record) {
        Enqueue(&record, &WriteQueuedRecord<R>);
    }
    template <NamedRecord R>
    void operator()(std::string_view, const std::vector<R>& list) {
        Enqueue(&list, &WriteQueuedList<R>);
    }
    template <NamedRecord R>
    void Inherited(const R& base) {
        VisitMembers(*this, base);
    }

private:
    using WriteFunction = void (*)(StreamWriter&, const void*, int32_t);
    struct Queued {
        const void* node;
        int32_t id;
        WriteFunction write;
    };

    int32_t NewNode() {
        lastNode_ = nextId_++;
        return lastNode_;
    }
    // A node met again: the formatter's lookup spends an id unless it is the last node met.
    int32_t Repeat(int32_t id) {
        if (id != lastNode_) ++nextId_;
        lastNode_ = id;
        return id;
    }
    void Reference(int32_t id) {
        out_.U8(kMemberReference);
        out_.I32(id);
    }
    void Enqueue(const void* node, WriteFunction write) {
        const int32_t id = NewNode();
        queue_.push_back({node, id, write});
        Reference(id);
    }

    // The class's metadata on first use, a reference to it after.
    void ClassHeader(const ClassLayout& layout, int32_t id,
                     uint8_t firstRecord = kClassWithMembersAndTypes) {
        int32_t& metadataId = metadataIds_[layout.index];
        if (metadataId != 0) {
            out_.U8(kClassWithId);
            out_.I32(id);
            out_.I32(metadataId);
            return;
        }
        metadataId = id;
        out_.U8(firstRecord);
        out_.I32(id);
        out_.Bytes(layout.metadata);
    }

    template <NamedRecord R>
    void WriteRecord(const R& record, int32_t id) {
        ClassHeader(RecordLayout<R>(), id);
        VisitMembers(*this, record);
    }

    template <NamedRecord R>
    static void WriteQueuedRecord(StreamWriter& writer, const void* node, int32_t id) {
        writer.WriteRecord(*static_cast<const R*>(node), id);
    }

    template <NamedRecord R>
    static void WriteQueuedList(StreamWriter& writer, const void* node, int32_t id) {
        const auto& list = *static_cast<const std::vector<R>*>(node);
        writer.ClassHeader(ListLayout<R>(), id, kSystemClassWithMembersAndTypes);
        if (list.empty()) {
            // Every empty list of one element class holds the same empty array.
            int32_t& shared = writer.emptyArrays_[RecordLayout<R>().index];
            if (shared == 0) {
                shared = writer.NewNode();
                writer.queue_.push_back({nullptr, shared, &WriteQueuedArray<R>});
                writer.Reference(shared);
            } else {
                writer.Reference(writer.Repeat(shared));
            }
        } else {
            writer.Enqueue(&list, &WriteQueuedArray<R>);
        }
        const auto size = static_cast<int32_t>(list.size());
        writer.out_.I32(size);
        writer.out_.I32(size);  // _version: one Add per item
    }

    template <NamedRecord R>
    static void WriteQueuedArray(StreamWriter& writer, const void* node, int32_t id) {
        static const std::vector<R> none;
        const auto& list = node ? *static_cast<const std::vector<R>*>(node) : none;
        const int32_t capacity = CapacityAfterAdds(list.size());
        Output& out = writer.out_;
        out.U8(kBinaryArray);
        out.I32(id);
        out.U8(0);   // single-dimensional
        out.I32(1);  // rank
        out.I32(capacity);
        out.Bytes(ArrayElementType<R>());
        for (const R& item : list) writer.Enqueue(&item, &WriteQueuedRecord<R>);
        const auto nulls = static_cast<size_t>(capacity) - list.size();
        if (nulls == 1) {
            out.U8(kObjectNull);
        } else if (nulls > 1 && nulls < 256) {
            out.U8(kObjectNullMultiple256);
            out.U8(static_cast<uint8_t>(nulls));
        } else if (nulls >= 256) {
            out.U8(kObjectNullMultiple);
            out.I32(static_cast<int32_t>(nulls));
        }
    }

    Output out_;
    int32_t nextId_ = 1;
    int32_t lastNode_ = 0;
    std::unordered_map<std::string_view, int32_t> strings_;
    int32_t metadataIds_[kMaxLayouts] = {};
    int32_t emptyArrays_[kMaxLayouts] = {};
    std::vector<Queued> queue_;
};

template <class Root>
std::vector<uint8_t> WriteRoot(const Root& root) {
    // The last stream's size, so one save rarely grows its buffer.
    static thread_local size_t expected = 4096;
    auto bytes = StreamWriter(expected + expected / 8).Run(root);
    expected = bytes.size();
    return bytes;
}

}  // namespace

std::vector<uint8_t> WriteSaveStream(const PlayerModel& record) {
    return WriteRoot(record);
}

std::vector<uint8_t> WriteSaveStream(const EventData& record) {
    return WriteRoot(record);
}
