#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Document model of a .NET binary object-graph stream. Objects, arrays and strings are held by
// shared pointers: one node referenced twice is written once and referenced after, and a stream
// that references one node twice reads back as one node.
namespace engine::nrbf {

// Type codes as they appear in the stream.
enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Library name of framework classes (written without a library record).
inline constexpr std::string_view kSystemLibrary = "";

// Declared type of a member or of an array's elements, as the class record stores it.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray only
    std::string className;                          // SystemClass and Class only
    std::string libraryName;                        // Class only

    static MemberType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type}; }
    static MemberType String() { return {BinaryType::String}; }
    static MemberType Object() { return {BinaryType::Object}; }
    static MemberType SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name)};
    }
    static MemberType Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
    }
    static MemberType ObjectArray() { return {BinaryType::ObjectArray}; }
    static MemberType StringArray() { return {BinaryType::StringArray}; }
    static MemberType PrimitiveArray(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type};
    }

    bool operator==(const MemberType&) const = default;
};

// The stream's date-time: 62 bits of ticks and the kind in the top two bits
// (0 unspecified, 1 UTC, 2 local), kept as stored.
struct DateTimeValue {
    int64_t ticks = 0;
    uint8_t kind = 0;

    bool operator==(const DateTimeValue&) const = default;
};

struct Null {
    bool operator==(const Null&) const = default;
};

class ClassObject;
class ArrayObject;
using ObjectPtr = std::shared_ptr<ClassObject>;
using ArrayPtr = std::shared_ptr<ArrayObject>;
using StringPtr = std::shared_ptr<const std::string>;

// Every value a member or an array element can hold. The declared type says how a number is
// stored (an Int16 member holds an int32_t; see Read in reader.h for the full list).
using Value = std::variant<Null, bool, int32_t, int64_t, float, double, StringPtr, DateTimeValue,
                           ObjectPtr, ArrayPtr>;

struct Member {
    std::string name;
    MemberType type;
    Value value;
};

// A class record: framework classes have an empty library name. Value types (enums, structs) are
// written inline in their member slot each time, never shared by reference.
class ClassObject {
public:
    std::string className;
    std::string libraryName;
    bool isValueType = false;
    std::vector<Member> members;

    bool isSystemClass() const { return libraryName.empty(); }

    // The first member of that name, or null.
    const Member* Find(std::string_view name) const;
    Member* Find(std::string_view name);
};

// A single-dimensional, zero-based array. The element type decides the record: primitives go
// as a primitive array, strings as a string array, Object as an object array, classes as a
// binary array of that class.
class ArrayObject {
public:
    MemberType elementType;
    std::vector<Value> elements;
};

// The declared type a member gets when the builders infer it from its value: primitives by their
// C++ type, strings as String, objects as their class (Class or SystemClass), arrays by element
// type (a class array as Class "Name[]"). Null has no type of its own and gives Object.
MemberType InferMemberType(const Value& value);

}  // namespace engine::nrbf
