/*
 * Turns an object graph into one NRBF byte stream. Write builds a fresh StreamWriter, whose Run
 * emits the header, the root class, then whatever waits in the queue until it is empty. WriteClass
 * and WriteArray write the queued bodies, while WriteSlot decides whether a value goes inline
 * (null, string on first sight, value type, boxed primitive) or becomes a reference to a queued
 * body. Ids are handed out as bytes are written, so reordering calls changes the output.
 */
#include "platform/nrbf/writer.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/nrbf/byte_sink.h"
#include "platform/nrbf/primitive_codec.h"
#include "platform/nrbf/record_type.h"

namespace engine::nrbf {
namespace {

// Inline value types are written by recursion, so this bounds the stack: depth 256 is still
// written, depth 257 throws. Reference objects are queued and start again at 0.
constexpr int kMaxValueTypeNesting = 256;

struct Metadata {
    int32_t id = 0;
    // Points into the caller's graph, which must stay alive and unchanged until Run returns.
    const ClassObject* layout = nullptr;  // first object written with it
};

// Order counts: the same members in another sequence are a different layout, because values are
// written by position, without names.
bool SameLayout(const ClassObject& a, const ClassObject& b) {
    if (a.members.size() != b.members.size()) return false;
    for (size_t i = 0; i < a.members.size(); ++i) {
        if (a.members[i].name != b.members[i].name || a.members[i].type != b.members[i].type) {
            return false;
        }
    }
    return true;
}

bool IsNull(const Value& value) {
    if (std::holds_alternative<Null>(value)) return true;
    if (const auto* text = std::get_if<StringPtr>(&value)) return !*text;
    if (const auto* object = std::get_if<ObjectPtr>(&value)) return !*object;
    if (const auto* array = std::get_if<ArrayPtr>(&value)) return !*array;
    return false;
}

// Ids follow the formatter: one counter for objects, strings, libraries and inline value types.
// Looking up a node already registered costs an id too, unless it is the node looked up last.
class StreamWriter {
public:
    std::vector<uint8_t> Run(const ObjectPtr& root) {
        if (!root) throw std::invalid_argument("nrbf: null root");
        sink_.U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        sink_.I32(1);
        sink_.I32(-1);
        sink_.I32(1);
        sink_.I32(0);
        // Must be the first lookup, so that the root takes id 1, the number already written in the
        // header and passed to WriteClass below.
        Lookup(root.get());
        WriteClass(*root, 1, 0);
        while (!queue_.empty()) {
            auto [node, id] = std::move(queue_.front());
            queue_.pop_front();
            if (const auto* object = std::get_if<ObjectPtr>(&node)) {
                WriteClass(**object, id, 0);
            } else {
                WriteArray(*std::get<ArrayPtr>(node), id);
            }
        }
        sink_.U8(static_cast<uint8_t>(RecordType::MessageEnd));
        return sink_.Take();
    }

private:
    // Identity is the address, so two equal strings held separately get two ids. The bool is true
    // on first sight, when the caller must write or queue the node.
    std::pair<int32_t, bool> Lookup(const void* node) {
        auto [it, inserted] = ids_.try_emplace(node, 0);
        if (inserted) {
            it->second = nextId_++;
        } else if (node != lastLookedUp_) {
            // With nextId_ at 2, looking up s, t, s returns 2, 3, 2 and leaves nextId_ at 5;
            // looking up s, s returns 2, 2 and leaves it at 3.
            ++nextId_;
        }
        lastLookedUp_ = node;
        return {it->second, inserted};
    }

    // Writes a BinaryLibrary record when the name is new, so a first call must not fall in the
    // middle of another record.
    int32_t LibraryId(const std::string& name) {
        auto [it, inserted] = libraryIds_.try_emplace(name, 0);
        if (inserted) {
            it->second = nextId_++;
            sink_.U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
            sink_.I32(it->second);
            sink_.LengthPrefixedString(name);
        }
        return it->second;
    }

    // Registers the libraries a class record will mention before its first byte, so the LibraryId
    // calls inside the record only return ids. For a root with its own library and one new member
    // library, these get ids 2 and 3.
    void EnsureLibraries(const ClassObject& object) {
        if (!object.isSystemClass()) LibraryId(object.libraryName);
        for (const Member& member : object.members) {
            if (member.type.binaryType == BinaryType::Class) LibraryId(member.type.libraryName);
        }
    }

    void WriteTypeInfo(const MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                sink_.U8(static_cast<uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                sink_.LengthPrefixedString(type.className);
                break;
            case BinaryType::Class:
                sink_.LengthPrefixedString(type.className);
                sink_.I32(LibraryId(type.libraryName));
                break;
            default:
                break;
        }
    }

    void WriteClass(const ClassObject& object, int32_t id, int nesting) {
        if (nesting > kMaxValueTypeNesting) {
            throw std::invalid_argument("nrbf: value type " + object.className + " nests itself");
        }
        auto found = metadata_.find({object.className, object.libraryName});
        if (found != metadata_.end()) {
            // The short record holds only the first object's id, and a reader takes names and
            // types from there, so an object with other members could not be read back.
            if (!SameLayout(*found->second.layout, object)) {
                throw std::invalid_argument("nrbf: class " + object.className +
                                            " has two member layouts");
            }
            sink_.U8(static_cast<uint8_t>(RecordType::ClassWithId));
            sink_.I32(id);
            sink_.I32(found->second.id);
        } else {
            EnsureLibraries(object);
            const bool system = object.isSystemClass();
            sink_.U8(static_cast<uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                                 : RecordType::ClassWithMembersAndTypes));
            sink_.I32(id);
            sink_.LengthPrefixedString(object.className);
            sink_.I32(static_cast<int32_t>(object.members.size()));
            for (const Member& member : object.members) sink_.LengthPrefixedString(member.name);
            // The format wants separate passes: all names, then all type bytes, then the extra
            // type details, which are empty for kinds such as String and Object.
            for (const Member& member : object.members) {
                sink_.U8(static_cast<uint8_t>(member.type.binaryType));
            }
            for (const Member& member : object.members) WriteTypeInfo(member.type);
            if (!system) sink_.I32(LibraryId(object.libraryName));
            // Stored before the members are written, so a nested value type of the same class can
            // already use the short record. The id is negative when the first object was an inline
            // value type.
            metadata_.emplace(std::pair{object.className, object.libraryName},
                              Metadata{id, &object});
        }
        for (const Member& member : object.members) {
            // Declared primitives are bare values, since the class record already gave their type.
            if (member.type.binaryType == BinaryType::Primitive) {
                WritePrimitiveValue(sink_, member.type.primitive, member.value,
                                    object.className + "." + member.name);
            } else {
                WriteSlot(member.value, nesting);
            }
        }
    }

    // A value in a member or element slot that is not a declared primitive.
    void WriteSlot(const Value& value, int nesting) {
        if (IsNull(value)) {
            sink_.U8(static_cast<uint8_t>(RecordType::ObjectNull));
        } else if (const auto* text = std::get_if<StringPtr>(&value)) {
            auto [id, first] = Lookup(text->get());
            if (first) {
                sink_.U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
                sink_.I32(id);
                sink_.LengthPrefixedString(**text);
            } else {
                WriteReference(id);
            }
        } else if (const auto* object = std::get_if<ObjectPtr>(&value)) {
            if ((*object)->isValueType) {
                // Value types skip Lookup and get a negative id: with nextId_ at 5 this one is -5
                // and the next id is 6. One instance used in two slots is therefore written twice
                // in full.
                WriteClass(**object, -(nextId_++), nesting + 1);
            } else {
                Enqueue(*object, object->get());
            }
        } else if (const auto* array = std::get_if<ArrayPtr>(&value)) {
            Enqueue(*array, array->get());
        } else {
            // The slot's declared type does not name a primitive here, so the value carries its
            // own type byte.
            const PrimitiveType type = PrimitiveTypeOf(value);
            sink_.U8(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
            sink_.U8(static_cast<uint8_t>(type));
            WritePrimitiveValue(sink_, type, value, "boxed value");
        }
    }

    template <class Node>
    void Enqueue(const Node& node, const void* key) {
        auto [id, first] = Lookup(key);
        // Queued on first sight only, so a shared node is written once and a cyclic graph still
        // ends.
        if (first) queue_.emplace_back(node, id);
        WriteReference(id);
    }

    void WriteReference(int32_t id) {
        sink_.U8(static_cast<uint8_t>(RecordType::MemberReference));
        sink_.I32(id);
    }

    void WriteArray(const ArrayObject& array, int32_t id) {
        const MemberType& element = array.elementType;
        const auto length = static_cast<int32_t>(array.elements.size());
        switch (element.binaryType) {
            case BinaryType::Primitive:
                sink_.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
                sink_.I32(id);
                sink_.I32(length);
                sink_.U8(static_cast<uint8_t>(element.primitive));
                for (const Value& value : array.elements) {
                    WritePrimitiveValue(sink_, element.primitive, value, "array element");
                }
                return;
            case BinaryType::String:
            case BinaryType::Object:
                sink_.U8(static_cast<uint8_t>(element.binaryType == BinaryType::String
                                                  ? RecordType::ArraySingleString
                                                  : RecordType::ArraySingleObject));
                sink_.I32(id);
                sink_.I32(length);
                break;
            default:
                // A new library's record has to come before the array record starts, because
                // WriteTypeInfo needs the id in the middle of it.
                if (element.binaryType == BinaryType::Class) LibraryId(element.libraryName);
                sink_.U8(static_cast<uint8_t>(RecordType::BinaryArray));
                sink_.I32(id);
                sink_.U8(static_cast<uint8_t>(BinaryArrayType::Single));
                sink_.I32(1);
                sink_.I32(length);
                sink_.U8(static_cast<uint8_t>(element.binaryType));
                WriteTypeInfo(element);
                break;
        }
        WriteElements(array.elements);
    }

    // Nulls are counted and held back until a real element or the end: null, null, x, null becomes
    // a run of 2, then x, then a single null. Class members get no such folding.
    void WriteElements(const std::vector<Value>& elements) {
        size_t nulls = 0;
        for (const Value& value : elements) {
            if (IsNull(value)) {
                ++nulls;
                continue;
            }
            WriteNullRun(nulls);
            nulls = 0;
            WriteSlot(value, 0);
        }
        WriteNullRun(nulls);
    }

    // Picks the shortest form: 2 to 255 nulls fit a one-byte count, 256 and up take a four-byte
    // one.
    void WriteNullRun(size_t count) {
        if (count == 0) return;
        if (count == 1) {
            sink_.U8(static_cast<uint8_t>(RecordType::ObjectNull));
        } else if (count < 256) {
            sink_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
            sink_.U8(static_cast<uint8_t>(count));
        } else {
            sink_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
            sink_.I32(static_cast<int32_t>(count));
        }
    }

    ByteSink sink_;
    int32_t nextId_ = 1;
    const void* lastLookedUp_ = nullptr;
    std::unordered_map<const void*, int32_t> ids_;
    std::map<std::string, int32_t> libraryIds_;
    std::map<std::pair<std::string, std::string>, Metadata> metadata_;
    // Nodes whose id has already gone out in a reference but whose own record is still to come.
    std::deque<std::pair<std::variant<ObjectPtr, ArrayPtr>, int32_t>> queue_;
};

}  // namespace

std::vector<uint8_t> Write(const ObjectPtr& root) {
    return StreamWriter().Run(root);
}

}  // namespace engine::nrbf
