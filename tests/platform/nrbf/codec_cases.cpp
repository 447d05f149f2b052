/*
 * Builds object graphs in memory and lists them by name, so that tests can write them, read them
 * back and compare them with the harness's streams. Small helpers make the recurring items,
 * leaves, groups, lists and arrays; one builder per case joins them under a root object. Member
 * order, declared types and sharing all matter to the comparison: using one pointer twice means
 * one object referred to twice, while calling a helper twice makes two objects. A builder makes
 * its root anew on each call, and CodecCases holds the table of names and builders.
 */
#include "tests/platform/nrbf/codec_cases.h"

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/nrbf/builders.h"

namespace engine::nrbf::test {
namespace {

// Being unscoped with int32_t underneath, these values convert to the int32_t colour parameters
// without a cast.
enum CodecColor : int32_t { kRed = 0, kGreen = 5, kBlue = -3 };

MemberType ClassType(const std::string& name) {
    return MemberType::Class(name, kLibrary);
}

// An enum value is stored as an object of its own class, not as a plain integer, so the member
// gets the object that MakeEnum returns.
Member Color(std::string name, int32_t value) {
    return MakeMember(std::move(name), MakeEnum("CodecColor", kLibrary, value));
}

// The framework lists a class's own fields, then inherited public ones, then inherited private
// ones under "Declarer+name".
ObjectPtr Item(int32_t id, int32_t adsCount, int32_t color) {
    // Two fields follow from the id: Item(3, 0, kRed) has isOwner true and secret 30, while
    // Item(2, 0, kRed) has isOwner false and secret 20. A change here alters several cases at
    // once, and the harness's objects must change with it.
    return MakeObject(
        "CodecItem", kLibrary,
        {MakeMember("adsCount", adsCount), Color("color", color), MakeMember("id", id),
         MakeMember("isOwner", id % 2 == 1), MakeMember("CodecBase+secret", id * 10)});
}

// The leaf's own weight and label lead, followed by the inherited fields in the order described
// above. Unlike in Item, isOwner and secret do not depend on the id: Leaf(3, ...) still has
// isOwner false and secret 0.
ObjectPtr Leaf(int32_t id, float weight, const char* label) {
    return MakeObject("CodecLeaf", kLibrary,
                      {MakeMember("weight", weight), MakeMember("label", MakeString(label)),
                       MakeMember("adsCount", 0), Color("color", kBlue), MakeMember("id", id),
                       MakeMember("isOwner", false), MakeMember("CodecBase+secret", 0)});
}

// With no leaves, the list refers to the one empty array that lists of CodecLeaf share.
ObjectPtr Group(int32_t id, std::vector<Value> leaves) {
    return MakeObject(
        "CodecGroup", kLibrary,
        {MakeMember("leaves", MakeListFilledByAdd("CodecLeaf", kLibrary, leaves)),
         MakeMember("id", id), MakeMember("isOwner", false), MakeMember("CodecBase+secret", 0)});
}

// The element type has to be set by hand, because MakeMember is given no type for these arrays and
// the member's type is inferred from it, as CodecItem[] for CodecItem.
ArrayPtr ClassArray(const std::string& element, std::vector<Value> elements) {
    auto array = std::make_shared<ArrayObject>();
    array->elementType = ClassType(element);
    array->elements = std::move(elements);
    return array;
}

// Puts the given number of nulls before one item, which ends the run at exactly that length.
// Runs(2) is null, null, Item 2.
ArrayPtr Runs(int32_t nulls) {
    std::vector<Value> elements(static_cast<size_t>(nulls), Null{});
    elements.push_back(Item(nulls, 0, kRed));
    return ClassArray("CodecItem", std::move(elements));
}

// States the member's type outright as a system class whose name contains the element class and
// its library.
Member ListMember(std::string name, const std::string& element, ObjectPtr list) {
    return MakeMember(std::move(name), MemberType::SystemClass(ListClassName(element, kLibrary)),
                      std::move(list));
}

ObjectPtr Derived() {
    // In an object of CodecBase itself the private field is plain "secret"; only in a derived
    // class does it carry the "CodecBase+" prefix.
    ObjectPtr plain =
        MakeObject("CodecBase", kLibrary,
                   {MakeMember("id", 7), MakeMember("isOwner", false), MakeMember("secret", -1)});
    return MakeObject("CodecDerived", kLibrary,
                      {MakeMember("item", Item(1, 2, kGreen)),
                       MakeMember("leaf", Leaf(3, 1.5f, "leaf")), MakeMember("plain", plain)});
}

ObjectPtr Enums() {
    // The same enum class appears in the root and inside the nested item, so its metadata has to
    // be recognised across objects.
    return MakeObject("CodecEnums", kLibrary,
                      {Color("first", kGreen), Color("second", kBlue),
                       MakeMember("item", Item(2, 0, kBlue)), Color("third", kRed)});
}

ObjectPtr Lists() {
    std::vector<Value> five, four;
    // Five adds leave a capacity of 8, hence three null slots at the end of the array. The four
    // adds on the next line fill a capacity of 4 exactly, with nothing left over.
    for (int32_t i = 1; i <= 5; ++i) five.push_back(Item(i, i, kRed));
    for (int32_t i = 1; i <= 4; ++i) four.push_back(Item(10 + i, 0, kGreen));
    std::vector<Value> groups{Group(30, {Leaf(31, 0.25f, "a")}), Group(32, {})};
    // The lists emptyOne and emptyTwo share one empty array, and emptyLeaves shares another with
    // group 32. The presized list has capacity 10 for its single item, where filling by adds would
    // have given 4.
    return MakeObject(
        "CodecLists", kLibrary,
        {ListMember("five", "CodecItem", MakeListFilledByAdd("CodecItem", kLibrary, five)),
         ListMember("emptyOne", "CodecItem", MakeListFilledByAdd("CodecItem", kLibrary, {})),
         ListMember("emptyTwo", "CodecItem", MakeListFilledByAdd("CodecItem", kLibrary, {})),
         ListMember("emptyLeaves", "CodecLeaf", MakeListFilledByAdd("CodecLeaf", kLibrary, {})),
         ListMember("four", "CodecItem", MakeListFilledByAdd("CodecItem", kLibrary, four)),
         ListMember("presized", "CodecItem",
                    MakeList("CodecItem", kLibrary, {Item(20, 1, kBlue)}, 10, 1)),
         ListMember("groups", "CodecGroup", MakeListFilledByAdd("CodecGroup", kLibrary, groups))});
}

ObjectPtr Strings() {
    // This one string object is used four times below, twice as a member and twice in the list,
    // and must stay one object. A second MakeString("same") would have equal text but a separate
    // identity.
    StringPtr same = MakeString("same");
    StringPtr other = MakeString("other");
    auto list = std::make_shared<ArrayObject>();
    list->elementType = MemberType::String();
    list->elements = {same, MakeString("x"), same, Null{}, Null{}, other};
    // The null member needs its type spelled out, because a bare null would be inferred as Object.
    // The unicode text has 9 characters but 15 bytes in UTF-8, so counting characters would give a
    // wrong length. The 300 bytes of longText need a two-byte length prefix, 0xAC 0x02, as 300 = 2
    // * 128 + 44.
    return MakeObject("CodecStrings", kLibrary,
                      {MakeMember("same", same), MakeMember("again", same),
                       MakeMember("other", other), MakeMember("none", MemberType::String(), Null{}),
                       MakeMember("list", list), MakeMember("empty", MakeString("")),
                       MakeMember("unicode", MakeString("\u00dcn\u00efc\u00f8d\u00e9 \u2713")),
                       MakeMember("longText", MakeString(std::string(300, 'x')))});
}

ObjectPtr Shared() {
    // Both items are made up front so that later places can point to them: the first is reached
    // from two members, two list slots and the last array slot, the third from its member and two
    // array slots.
    ObjectPtr first = Item(1, 0, kRed);
    ObjectPtr third = Item(3, 0, kGreen);
    ObjectPtr list = MakeListFilledByAdd("CodecItem", kLibrary, {first, Item(2, 0, kRed), first});
    return MakeObject(
        "CodecShared", kLibrary,
        {MakeMember("first", first), MakeMember("second", first),
         ListMember("list", "CodecItem", list), MakeMember("third", third),
         MakeMember("array", ClassArray("CodecItem", {third, third, Null{}, first}))});
}

ObjectPtr Dates() {
    // The second number is the kind: 0 unspecified, 1 UTC, 2 local. Ticks are steps of 100
    // nanoseconds counted from the start of year 1, so max is the last tick before year 10000.
    return MakeObject("CodecDates", kLibrary,
                      {MakeMember("unspecified", DateTimeValue{638534016000000000, 0}),
                       MakeMember("utc", DateTimeValue{638537103300000000, 1}),
                       MakeMember("local", DateTimeValue{638540064000000000, 2}),
                       MakeMember("min", DateTimeValue{0, 0}),
                       MakeMember("max", DateTimeValue{3155378975999999999, 0})});
}

ObjectPtr Nulls() {
    // Every null member states its type, which cannot be inferred from a null. By contrast, slots
    // is an array that exists and holds three nulls.
    return MakeObject(
        "CodecNulls", kLibrary,
        {MakeMember("text", MemberType::String(), Null{}),
         MakeMember("item", ClassType("CodecItem"), Null{}),
         MakeMember("list", MemberType::SystemClass(ListClassName("CodecItem", kLibrary)), Null{}),
         MakeMember("numbers", MemberType::PrimitiveArray(PrimitiveType::Int32), Null{}),
         MakeMember("anything", MemberType::Object(), Null{}),
         MakeMember("slots", ClassArray("CodecItem", {Null{}, Null{}, Null{}}))});
}

// Gives the type explicitly where the C++ value alone would mislead: a Byte is held as an int32_t
// and would otherwise be inferred as Int32.
Member Primitive(std::string name, PrimitiveType type, Value value) {
    return MakeMember(std::move(name), MemberType::Primitive(type), std::move(value));
}

ArrayPtr PrimitiveArray(PrimitiveType type, std::vector<Value> elements) {
    auto array = std::make_shared<ArrayObject>();
    array->elementType = MemberType::Primitive(type);
    array->elements = std::move(elements);
    return array;
}

// Covers the primitive types at their awkward values. The UInt32 value 4000000000 does not fit an
// int32_t and is held as int64_t; the UInt64 value is held as -1, the same 64 bits as
// 18446744073709551615. Char and Decimal are held as text, and the span of 900000000 ticks is 90
// seconds.
ObjectPtr Numbers() {
    using P = PrimitiveType;
    // The NaN is built from its bits because its sign and payload are compared too, and another
    // NaN would not match. The literal 0.1 has no suffix, which makes tenth a double.
    return MakeObject(
        "CodecNumbers", kLibrary,
        {MakeMember("small", 0.025f),
         MakeMember("negative", -20.0f),
         MakeMember("notANumber", std::bit_cast<float>(0xffc00000u)),
         MakeMember("negativeZero", -0.0f),
         MakeMember("largest", std::numeric_limits<float>::max()),
         MakeMember("denormal", std::numeric_limits<float>::denorm_min()),
         MakeMember("tenth", 0.1),
         MakeMember("longMin", std::numeric_limits<int64_t>::min()),
         MakeMember("intMin", std::numeric_limits<int32_t>::min()),
         MakeMember("yes", true),
         MakeMember("no", false),
         Primitive("octet", P::Byte, 200),
         Primitive("signedOctet", P::SByte, -5),
         Primitive("shortValue", P::Int16, -2),
         Primitive("unsignedShort", P::UInt16, 65535),
         Primitive("unsignedInt", P::UInt32, int64_t{4000000000}),
         Primitive("unsignedLong", P::UInt64, int64_t{-1}),
         Primitive("letter", P::Char, MakeString("\u00e9")),
         Primitive("span", P::TimeSpan, int64_t{900000000}),
         Primitive("money", P::Decimal, MakeString("1.5")),
         MakeMember("ints", PrimitiveArray(P::Int32, {1, -1, std::numeric_limits<int32_t>::max()})),
         MakeMember("floats", PrimitiveArray(P::Single, {0.5f, -1.0f}))});
}

ObjectPtr NullRuns() {
    // A run length of 255 is the most that fits in one byte, so 256 and 257 need the record with a
    // four-byte count. In allNull no item follows, and the run ends with the array.
    return MakeObject(
        "CodecRuns", kLibrary,
        {MakeMember("one", Runs(1)), MakeMember("two", Runs(2)), MakeMember("most", Runs(255)),
         MakeMember("full", Runs(256)), MakeMember("beyond", Runs(257)),
         MakeMember("allNull", ClassArray("CodecItem", std::vector<Value>(300)))});
}

ObjectPtr Boxed() {
    StringPtr text = MakeString("boxed");
    auto mixed = std::make_shared<ArrayObject>();
    mixed->elementType = MemberType::Object();
    // The elements are declared only as Object, so each value must carry its own type: 1 and
    // int64_t{2} must not come out alike. The last element is the same string object as the text
    // member.
    mixed->elements = {1, MakeString("a"), Null{}, Item(4, 0, kRed), int64_t{2}, true, text};
    return MakeObject("CodecBoxed", kLibrary,
                      {MakeMember("number", MemberType::Object(), 5),
                       MakeMember("single", MemberType::Object(), 2.5f),
                       MakeMember("text", MemberType::Object(), text), MakeMember("mixed", mixed)});
}

}  // namespace

const std::vector<CodecCase>& CodecCases() {
    // Built on the first call, so the table is ready whatever order static objects are initialised
    // in. The part of a name after the dot becomes a test name and must be unique and free of
    // punctuation.
    static const std::vector<CodecCase> cases{
        {"codec.derived", Derived}, {"codec.enums", Enums},     {"codec.lists", Lists},
        {"codec.strings", Strings}, {"codec.shared", Shared},   {"codec.dates", Dates},
        {"codec.nulls", Nulls},     {"codec.numbers", Numbers}, {"codec.runs", NullRuns},
        {"codec.boxed", Boxed},
    };
    return cases;
}

}  // namespace engine::nrbf::test
