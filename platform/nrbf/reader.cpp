/*
 * Turns the bytes of a .NET binary object-graph stream into a graph of shared nodes, or an error
 * text. A single forward pass dispatches on record type bytes and recurses for records written
 * inside a member or element slot. Nodes are registered by id as they are met, while references
 * are only noted as a slot address and an id. Once the end record is reached, the noted slots are
 * filled, the finished graph is checked for shape, and the root is looked up by the id from the
 * header. Counts and lengths are checked against the limits, and in places the bytes left, before
 * memory is sized from them.
 */
#include "platform/nrbf/reader.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/nrbf/byte_source.h"
#include "platform/nrbf/graph_check.h"
#include "platform/nrbf/primitive_codec.h"
#include "platform/nrbf/record_type.h"

namespace engine::nrbf {
namespace {

// Layout of a class, shared by the records that cite it through ClassWithId. memberNames and
// memberTypes run in parallel and have the same length; types stay at the default Object when the
// record carries none.
struct ClassMetadata {
    std::string className;
    std::string libraryName;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

// One instance reads one stream: position, error, slot count and tables build up across the calls
// and are never reset.
class StreamReader {
public:
    StreamReader(std::span<const uint8_t> bytes, const ReadLimits& limits)
        : source_(bytes), limits_(limits) {}

    ReadResult Run() {
        ReadResult result;
        int32_t rootId = 0;
        // References can be resolved only after the whole stream is read, because a slot may name
        // an id whose record comes later.
        if (!ReadStream(rootId) || !ResolveReferences()) {
            result.error = error_;
            // Resolving may already have linked some nodes into a cycle, which shared pointers
            // alone would never release, so the nodes are handed over for unlinking on failure.
            UnlinkNodes(nodeList_);
            return result;
        }
        const auto root = nodes_.find(rootId);
        // Inline nesting was bounded while reading, but references can still chain or loop nodes,
        // so the shape is checked once the links exist. The check takes the full node list, not
        // just what the root reaches.
        std::string shapeError = CheckGraphShape(nodeList_, limits_.maxDepth);
        if (!shapeError.empty()) {
            result.error = "nrbf: " + shapeError;
        } else if (root == nodes_.end()) {
            result.error = "nrbf: no record with the root id " + std::to_string(rootId);
        } else if (const auto* object = std::get_if<ObjectPtr>(&root->second);
                   object && (*object)->isValueType) {
            // The formatter boxes its root; an inline value record as root is not its stream.
            result.error = "nrbf: the root is a value written inline in another record";
        } else if (const auto* object = std::get_if<ObjectPtr>(&root->second)) {
            result.root = *object;
            result.endOffset = source_.offset();
            return result;
        } else {
            result.error = "nrbf: the root is not a class object";
        }
        // The failing branches above all end here, while success has already returned with its
        // links intact.
        UnlinkNodes(nodeList_);
        return result;
    }

private:
    // Keeps the first message and returns false, so callers can write return Fail(...) and the
    // failure travels up unchanged. The offset is where the source stands at that moment, not the
    // start of the bad record.
    bool Fail(const std::string& what) {
        if (error_.empty())
            error_ = "nrbf: " + what + " at offset " + std::to_string(source_.offset());
        return false;
    }
    bool Truncated() { return Fail("stream ends early"); }

    bool U8(uint8_t& value) { return source_.U8(value) || Truncated(); }
    bool I32(int32_t& value) { return source_.I32(value) || Truncated(); }
    bool Name(std::string& text) {
        return source_.LengthPrefixedString(text, limits_.maxStringLength) ||
               Fail("bad or oversized string");
    }

    bool ReadStream(int32_t& rootId) {
        uint8_t type = 0;
        int32_t headerId = 0, major = 0, minor = 0;
        // The header fields are read before the type is judged, so a stream of a few bytes reports
        // an early end even if its first byte is wrong.
        if (!U8(type) || !I32(rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
        if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            return Fail("missing stream header");
        }
        if (major != 1 || minor != 0) return Fail("unsupported stream version");
        while (true) {
            if (!U8(type)) return false;
            const auto record = static_cast<RecordType>(type);
            if (record == RecordType::MessageEnd) return true;
            if (record == RecordType::BinaryLibrary) {
                if (!ReadLibrary()) return false;
                continue;
            }
            // The local value may be dropped after each turn, because Register keeps its own
            // copies of the node pointer. Nesting 0 marks a record that sits in no slot.
            Value node;
            if (!ReadNode(record, 0, node)) return false;
        }
    }

    bool ReadLibrary() {
        int32_t id = 0;
        std::string name;
        if (!I32(id) || !Name(name)) return false;
        // emplace leaves an existing entry alone, so a repeated id is reported rather than
        // renaming the library for later classes.
        if (!libraries_.emplace(id, std::move(name)).second) return Fail("duplicate library id");
        return true;
    }

    // Called once per string, class or array. Both containers copy the Value, which shares the
    // node, so members filled in afterwards show through either. Classes and arrays register
    // before their contents are read, which puts a parent ahead of its inline children and leaves
    // half-read nodes reachable for unlinking.
    bool Register(int32_t id, const Value& node) {
        if (nodeList_.size() >= limits_.maxObjects) return Fail("too many objects");
        if (!nodes_.emplace(id, node).second) {
            return Fail("duplicate object id " + std::to_string(id));
        }
        nodeList_.push_back(node);
        return true;
    }

    bool ReserveSlots(size_t count) {
        // slots_ never exceeds the limit, so the subtraction cannot wrap, whereas slots_ + count
        // could. With a limit of 100 and 90 used, a count of 10 passes and 11 fails.
        if (count > limits_.maxTotalSlots - slots_) return Fail("too many members and elements");
        slots_ += count;
        return true;
    }

    // A record that makes a node: string, class or array. `nesting` counts the slots it sits in.
    bool ReadNode(RecordType record, size_t nesting, Value& node) {
        // Bounds the recursion from ReadNode through ReadClass or ReadArray to ReadSlotRecord and
        // back, and with it the call stack. A nesting equal to maxDepth still passes.
        if (nesting > limits_.maxDepth) return Fail("records nested deeper than the limit");
        switch (record) {
            case RecordType::BinaryObjectString:
                return ReadString(node);
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(record, nesting, node);
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return ReadArray(record, nesting, node);
            default:
                return Fail("unsupported record type " + std::to_string(static_cast<int>(record)));
        }
    }

    bool ReadString(Value& node) {
        int32_t id = 0;
        std::string text;
        if (!I32(id) || !Name(text)) return false;
        node = std::make_shared<const std::string>(std::move(text));
        return Register(id, node);
    }

    // Reads what follows a binary type code, so the caller must set binaryType first. Strings,
    // plain objects and arrays of either carry no further bytes and fall to the default.
    bool ReadTypeInfo(MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                uint8_t code = 0;
                if (!U8(code)) return false;
                if (!IsStorablePrimitive(code)) return Fail("bad primitive type");
                type.primitive = static_cast<PrimitiveType>(code);
                return true;
            }
            case BinaryType::SystemClass:
                return Name(type.className);
            case BinaryType::Class: {
                int32_t libraryId = 0;
                if (!Name(type.className) || !I32(libraryId)) return false;
                return LibraryName(libraryId, type.libraryName);
            }
            default:
                return true;
        }
    }

    bool LibraryName(int32_t id, std::string& name) {
        const auto library = libraries_.find(id);
        if (library == libraries_.end()) return Fail("unknown library id " + std::to_string(id));
        name = library->second;
        return true;
    }

    bool ReadMetadata(RecordType record, ClassMetadata& metadata) {
        int32_t count = 0;
        if (!Name(metadata.className) || !I32(count)) return false;
        // Each member takes at least one byte for its name.
        if (count < 0 || static_cast<size_t>(count) > limits_.maxMembers ||
            static_cast<size_t>(count) > source_.remaining()) {
            return Fail("bad member count");
        }
        metadata.memberNames.resize(static_cast<size_t>(count));
        for (std::string& name : metadata.memberNames) {
            if (!Name(name)) return false;
        }
        metadata.memberTypes.resize(static_cast<size_t>(count));
        const bool typed = record == RecordType::SystemClassWithMembersAndTypes ||
                           record == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            // The stream stores the type codes of all members first and then their extra details
            // in the same order, so these two loops cannot be merged.
            for (MemberType& type : metadata.memberTypes) {
                uint8_t code = 0;
                if (!U8(code)) return false;
                if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
                    return Fail("bad binary type");
                }
                type.binaryType = static_cast<BinaryType>(code);
            }
            for (MemberType& type : metadata.memberTypes) {
                if (!ReadTypeInfo(type)) return false;
            }
        }
        // The library id comes after the member data, and its library record must have been read
        // already. System classes have no id here and keep the default library name.
        if (record == RecordType::ClassWithMembersAndTypes ||
            record == RecordType::ClassWithMembers) {
            int32_t libraryId = 0;
            if (!I32(libraryId) || !LibraryName(libraryId, metadata.libraryName)) return false;
        }
        return true;
    }

    bool ReadClass(RecordType record, size_t nesting, Value& node) {
        int32_t id = 0;
        std::shared_ptr<const ClassMetadata> metadata;
        if (!I32(id)) return false;
        if (record == RecordType::ClassWithId) {
            int32_t metadataId = 0;
            if (!I32(metadataId)) return false;
            // The cited id is that of an earlier class object, including one that itself borrowed
            // its layout. Ids of strings and arrays are not in this table and fail.
            const auto found = metadata_.find(metadataId);
            if (found == metadata_.end()) return Fail("unknown metadata id");
            metadata = found->second;
        } else {
            auto fresh = std::make_shared<ClassMetadata>();
            if (!ReadMetadata(record, *fresh)) return false;
            metadata = std::move(fresh);
        }
        // Stored before the members are read, so an object nested in this one can already cite its
        // layout.
        metadata_.emplace(id, metadata);  // a duplicate id fails in Register below
        const size_t count = metadata->memberNames.size();
        // A short ClassWithId record can cite a layout with many members, so the stream's size
        // does not bound the memory needed. With the default limits, 64 objects of 65,536 members
        // use up the slots and the next one fails.
        if (!ReserveSlots(count)) return false;
        auto object = std::make_shared<ClassObject>();
        object->className = metadata->className;
        object->libraryName = metadata->libraryName;
        // A class record found inside a slot is taken as a value written in place; one at the top
        // level is an object reached by reference. Run refuses the former as root.
        object->isValueType = nesting > 0;
        // Sized once and never resized while reading, because fixups_ stores the addresses of
        // these member values.
        object->members.resize(count);
        node = object;
        if (!Register(id, node)) return false;
        for (size_t i = 0; i < count; ++i) {
            Member& member = object->members[i];
            member.name = metadata->memberNames[i];
            member.type = metadata->memberTypes[i];
            // A declared primitive is stored as bare bytes with no record type in front. Other
            // members start with a record type byte, which ReadSlot consumes.
            if (member.type.binaryType == BinaryType::Primitive) {
                std::string error;
                if (!ReadPrimitiveValue(source_, member.type.primitive, member.value, error)) {
                    return Fail(error);
                }
            } else if (!ReadSlot(nesting, member.value)) {
                return false;
            }
        }
        return true;
    }

    // One member or element value that is not a declared primitive.
    bool ReadSlot(size_t nesting, Value& slot) {
        uint8_t type = 0;
        if (!U8(type)) return false;
        return ReadSlotRecord(static_cast<RecordType>(type), nesting, slot);
    }

    // Fills one slot from a record whose type byte is already consumed. The slot must live in a
    // node's member or element vector, not in a local, since a reference keeps its address until
    // the stream ends.
    bool ReadSlotRecord(RecordType record, size_t nesting, Value& slot) {
        // Library records may come just before the record that needs them, even inside a slot.
        // They fill no slot themselves, so reading goes on to the next type byte.
        while (record == RecordType::BinaryLibrary) {
            uint8_t type = 0;
            if (!ReadLibrary() || !U8(type)) return false;
            record = static_cast<RecordType>(type);
        }
        switch (record) {
            case RecordType::ObjectNull:
                slot = Null{};
                return true;
            case RecordType::MemberReference: {
                int32_t id = 0;
                if (!I32(id)) return false;
                // Null holds the place until ResolveReferences overwrites it, even if the id is
                // already known.
                slot = Null{};
                fixups_.emplace_back(&slot, id);
                return true;
            }
            // A boxed primitive brings its own type code and has no id, so it is not registered
            // and cannot be the target of a reference.
            case RecordType::MemberPrimitiveTyped: {
                uint8_t code = 0;
                if (!U8(code)) return false;
                if (!IsStorablePrimitive(code)) return Fail("bad primitive type");
                std::string error;
                return ReadPrimitiveValue(source_, static_cast<PrimitiveType>(code), slot, error) ||
                       Fail(error);
            }
            default:
                // Null runs also end up here and are refused, because only ReadElements can spread
                // a run over several slots.
                return ReadNode(record, nesting + 1, slot);
        }
    }

    // Also charges the length to the stream's slot total, so call it once per array and before the
    // elements are allocated. Zero is valid.
    bool ReadLength(int32_t& length) {
        if (!I32(length)) return false;
        if (length < 0 || static_cast<size_t>(length) > limits_.maxArrayLength) {
            return Fail("bad array length");
        }
        return ReserveSlots(static_cast<size_t>(length));
    }

    bool ReadArray(RecordType record, size_t nesting, Value& node) {
        int32_t id = 0, length = 0;
        auto array = std::make_shared<ArrayObject>();
        if (!I32(id)) return false;
        MemberType& element = array->elementType;
        if (record == RecordType::BinaryArray) {
            uint8_t shape = 0, code = 0;
            int32_t rank = 0;
            if (!U8(shape) || !I32(rank)) return false;
            // Single and jagged arrays of rank 1 share the same layout, one length followed by the
            // element type; other shapes are refused before a length is read.
            if ((shape != static_cast<uint8_t>(BinaryArrayType::Single) &&
                 shape != static_cast<uint8_t>(BinaryArrayType::Jagged)) ||
                rank != 1) {
                return Fail("unsupported array shape");
            }
            if (!ReadLength(length) || !U8(code)) return false;
            if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
                return Fail("bad binary type");
            }
            element.binaryType = static_cast<BinaryType>(code);
            if (!ReadTypeInfo(element)) return false;
        } else if (record == RecordType::ArraySinglePrimitive) {
            uint8_t code = 0;
            if (!ReadLength(length) || !U8(code)) return false;
            if (!IsStorablePrimitive(code)) return Fail("bad primitive type");
            element = MemberType::Primitive(static_cast<PrimitiveType>(code));
        } else {
            if (!ReadLength(length)) return false;
            element = record == RecordType::ArraySingleString ? MemberType::String()
                                                              : MemberType::Object();
        }
        const auto count = static_cast<size_t>(length);
        // Dividing avoids the overflow that multiplying count by size could cause. If a value
        // takes at least 4 bytes and 10 remain, 2 elements fit and a count of 3 fails before
        // allocation. Other element types skip this test, as a short null run can cover many
        // elements.
        if (element.binaryType == BinaryType::Primitive &&
            count > source_.remaining() / MinimumPrimitiveSize(element.primitive)) {
            return Truncated();
        }
        array->elements.resize(count);
        node = array;
        if (!Register(id, node)) return false;
        if (element.binaryType == BinaryType::Primitive) {
            for (Value& value : array->elements) {
                std::string error;
                if (!ReadPrimitiveValue(source_, element.primitive, value, error)) {
                    return Fail(error);
                }
            }
            return true;
        }
        return ReadElements(array->elements, nesting);
    }

    bool ReadElements(std::vector<Value>& elements, size_t nesting) {
        // The index moves by one per record, or by the whole run for nulls, so the loop ends
        // exactly at the array's size.
        for (size_t i = 0; i < elements.size();) {
            uint8_t type = 0;
            if (!U8(type)) return false;
            const auto record = static_cast<RecordType>(type);
            if (record == RecordType::ObjectNullMultiple256 ||
                record == RecordType::ObjectNullMultiple) {
                size_t run = 0;
                if (record == RecordType::ObjectNullMultiple256) {
                    uint8_t count = 0;
                    if (!U8(count)) return false;
                    run = count;
                } else {
                    int32_t count = 0;
                    if (!I32(count)) return false;
                    run = count < 0 ? 0 : static_cast<size_t>(count);
                }
                // A negative count was mapped to 0 and fails here; accepting 0 would let records
                // pass without progress. At index 3 of 10 elements a run of 7 finishes the array,
                // and 8 fails.
                if (run == 0 || run > elements.size() - i) return Fail("bad null run");
                i += run;  // the elements are null already
                continue;
            }
            if (!ReadSlotRecord(record, nesting, elements[i])) return false;
            ++i;
        }
        return true;
    }

    // Copies the node pointer into each noted slot, so slots naming the same id share one node. A
    // missing id stops the loop with earlier slots already linked.
    bool ResolveReferences() {
        for (auto [slot, id] : fixups_) {
            const auto node = nodes_.find(id);
            if (node == nodes_.end()) {
                // Set directly because Fail would add the current offset, which by now lies after
                // the end record and not at the reference.
                error_ = "nrbf: reference to missing object id " + std::to_string(id);
                return false;
            }
            *slot = node->second;
        }
        return true;
    }

    ByteSource source_;
    ReadLimits limits_;
    std::string error_;
    size_t slots_ = 0;
    std::unordered_map<int32_t, std::string> libraries_;
    // Keyed by object id, not by a separate numbering, and holding shared pointers so that objects
    // of one class use one layout.
    std::unordered_map<int32_t, std::shared_ptr<const ClassMetadata>> metadata_;
    std::unordered_map<int32_t, Value> nodes_;
    // The same nodes as nodes_, in the order they were registered, for the shape check and for
    // unlinking.
    std::vector<Value> nodeList_;
    // Raw addresses into member and element vectors. They stay valid because nodeList_ keeps the
    // owning nodes alive and those vectors keep their size.
    std::vector<std::pair<Value*, int32_t>> fixups_;
};

}  // namespace

ReadResult Read(std::span<const uint8_t> bytes, const ReadLimits& limits) {
    return StreamReader(bytes, limits).Run();
}

}  // namespace engine::nrbf
