/*
 * Looks up members by name in a class object and derives the declared type that fits a value.
 * Inference visits the value's active alternative; for an array it goes by the declared element
 * type and does not look at the elements.
 */
#include "platform/nrbf/value.h"

namespace engine::nrbf {

// Linear search in stored order, so with duplicate names the earliest wins. The pointer goes stale
// if members is resized.
const Member* ClassObject::Find(std::string_view name) const {
    for (const Member& member : members) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

Member* ClassObject::Find(std::string_view name) {
    // The cast to const selects the other overload, without which this would call itself forever.
    // Removing const afterwards is sound because this object is not const here.
    return const_cast<Member*>(static_cast<const ClassObject&>(*this).Find(name));
}

namespace {

// Maps an element type to the type of the array holding it: Int32 elements give a primitive array
// of Int32, and a class Item gives Item[] in the same library.
MemberType ArrayMemberType(const MemberType& element) {
    switch (element.binaryType) {
        case BinaryType::Primitive:
            return MemberType::PrimitiveArray(element.primitive);
        case BinaryType::String:
            return MemberType::StringArray();
        case BinaryType::Object:
            return MemberType::ObjectArray();
        case BinaryType::Class:
            return MemberType::Class(element.className + "[]", element.libraryName);
        case BinaryType::SystemClass:
            return MemberType::SystemClass(element.className + "[]");
        default:
            return MemberType::Object();  // arrays of arrays: the caller names the type
    }
}

}  // namespace

// Number widths come from the C++ type alone, so an int32_t read from an Int16 member infers as
// Int32. Keep the member's existing type where the stored width matters. Null string, object and
// array pointers give Object, as Null does.
MemberType InferMemberType(const Value& value) {
    struct Visitor {
        MemberType operator()(const Null&) const { return MemberType::Object(); }
        MemberType operator()(bool) const { return MemberType::Primitive(PrimitiveType::Boolean); }
        MemberType operator()(int32_t) const { return MemberType::Primitive(PrimitiveType::Int32); }
        MemberType operator()(int64_t) const { return MemberType::Primitive(PrimitiveType::Int64); }
        MemberType operator()(float) const { return MemberType::Primitive(PrimitiveType::Single); }
        MemberType operator()(double) const { return MemberType::Primitive(PrimitiveType::Double); }
        MemberType operator()(const StringPtr& text) const {
            return text ? MemberType::String() : MemberType::Object();
        }
        MemberType operator()(const DateTimeValue&) const {
            return MemberType::Primitive(PrimitiveType::DateTime);
        }
        MemberType operator()(const ObjectPtr& object) const {
            if (!object) return MemberType::Object();
            if (object->isSystemClass()) return MemberType::SystemClass(object->className);
            return MemberType::Class(object->className, object->libraryName);
        }
        MemberType operator()(const ArrayPtr& array) const {
            return array ? ArrayMemberType(array->elementType) : MemberType::Object();
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace engine::nrbf
