/*
 * Checks the in-memory model without any stream: the builders for lists, enums and objects, the
 * helpers that take lists and enums apart again, type inference from values, and graph comparison.
 * Object and array identity is tested as well as content, since sharing is part of what a graph
 * means.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/nrbf/builders.h"
#include "platform/nrbf/compare.h"

namespace engine::nrbf {
namespace {

TEST(NrbfModel, ListCapacityGrowsLikeTheFrameworksAdd) {
    // The first add makes room for 4, and a full array then doubles. So 5 items need 8 slots, 17
    // need 32, and 100 need 128.
    const std::pair<int32_t, int32_t> table[] = {{0, 0}, {1, 4},  {4, 4},   {5, 8},
                                                 {8, 8}, {9, 16}, {17, 32}, {100, 128}};
    for (auto [count, capacity] : table) {
        EXPECT_EQ(ListCapacityAfterAdds(count), capacity) << count;
    }
}

TEST(NrbfModel, ListFilledByAddHasTheFrameworksLayout) {
    ObjectPtr item = MakeObject("Item", "Lib", {});
    // The null in the middle is a real element and counts towards the size of 5.
    ObjectPtr list = MakeListFilledByAdd("Item", "Lib", {item, item, Null{}, item, item});
    EXPECT_EQ(list->className, "System.Collections.Generic.List`1[[Item, Lib]]");
    EXPECT_TRUE(list->isSystemClass());
    ASSERT_EQ(list->members.size(), 3u);
    EXPECT_EQ(list->members[0].name, "_items");
    // The member's declared type names the array class, with brackets, while the array's own
    // element type names the bare class.
    EXPECT_EQ(list->members[0].type, MemberType::Class("Item[]", "Lib"));
    const ArrayPtr& items = std::get<ArrayPtr>(list->members[0].value);
    EXPECT_EQ(items->elementType, MemberType::Class("Item", "Lib"));
    // Five adds give a capacity of 8, so slots 5 to 7 are unused and null.
    ASSERT_EQ(items->elements.size(), 8u);
    EXPECT_TRUE(std::holds_alternative<Null>(items->elements[7]));
    EXPECT_EQ(std::get<int32_t>(list->Find("_size")->value), 5);
    EXPECT_EQ(std::get<int32_t>(list->Find("_version")->value), 5);
    const auto listed = ListItems(*list);
    ASSERT_TRUE(listed.has_value());
    // ListItems cuts the array at _size, leaving out the three spare slots.
    EXPECT_EQ(listed->size(), 5u);
    EXPECT_EQ(std::get<ObjectPtr>(listed->back()), item);
}

TEST(NrbfModel, EmptyListsShareOneArrayPerElementClass) {
    const auto itemsOf = [](const ObjectPtr& list) {
        return std::get<ArrayPtr>(list->Find("_items")->value);
    };
    ArrayPtr first = itemsOf(MakeListFilledByAdd("Item", "Lib", {}));
    // Comparing shared pointers tests identity: both ways of building an empty list must return
    // the very same array, and the last argument of 3 makes no difference.
    EXPECT_EQ(first, itemsOf(MakeList("Item", "Lib", {}, 0, 3)));
    EXPECT_NE(first, itemsOf(MakeListFilledByAdd("Other", "Lib", {})));
    EXPECT_TRUE(first->elements.empty());
    // Two items cannot fit a capacity of 1, and the builder refuses instead of growing.
    EXPECT_THROW(MakeList("Item", "Lib", {Null{}, Null{}}, 1, 0), std::invalid_argument);
}

TEST(NrbfModel, ListItemsRejectsMalformedLists) {
    // Declares both members as Object so that values of the wrong kind can be put in them.
    const auto list = [](Value items, Value size) {
        return MakeObject("L", "",
                          {MakeMember("_items", MemberType::Object(), std::move(items)),
                           MakeMember("_size", MemberType::Object(), std::move(size))});
    };
    auto two = std::make_shared<ArrayObject>();
    two->elements.resize(2);
    // The array has two slots, so a size of 2 is the largest accepted. A size of 3 or -1, a null
    // in place of the array, and missing members must all give an empty optional.
    EXPECT_TRUE(ListItems(*list(two, 2)).has_value());
    EXPECT_FALSE(ListItems(*list(two, 3)).has_value());
    EXPECT_FALSE(ListItems(*list(two, -1)).has_value());
    EXPECT_FALSE(ListItems(*list(Null{}, 0)).has_value());
    // The size must be an int32_t; a 64-bit 1 is refused although its value would fit.
    EXPECT_FALSE(ListItems(*list(two, int64_t{1})).has_value());
    EXPECT_FALSE(ListItems(*MakeObject("L", "", {})).has_value());
}

TEST(NrbfModel, EnumsAreValueTypesWithOneInt32) {
    ObjectPtr color = MakeEnum("Color", "Lib", -3);
    EXPECT_TRUE(color->isValueType);
    EXPECT_EQ(EnumValue(color), -3);
    // An object whose single member has another name is not taken for an enum, and neither is a
    // bare integer.
    EXPECT_EQ(EnumValue(MakeObject("Color", "Lib", {MakeMember("other", 1)})), std::nullopt);
    EXPECT_EQ(EnumValue(Value(5)), std::nullopt);
}

TEST(NrbfModel, InfersMemberTypesFromValues) {
    auto ints = std::make_shared<ArrayObject>();
    ints->elementType = MemberType::Primitive(PrimitiveType::Int32);
    auto items = std::make_shared<ArrayObject>();
    items->elementType = MemberType::Class("Item", "Lib");
    auto strings = std::make_shared<ArrayObject>();
    strings->elementType = MemberType::String();
    // A null says nothing about its class and falls back to Object. An empty library name makes a
    // class a system class, and an array of Item gets the type Item[] from its element type.
    const std::pair<Value, MemberType> table[] = {
        {true, MemberType::Primitive(PrimitiveType::Boolean)},
        {int32_t{1}, MemberType::Primitive(PrimitiveType::Int32)},
        {int64_t{1}, MemberType::Primitive(PrimitiveType::Int64)},
        {1.0f, MemberType::Primitive(PrimitiveType::Single)},
        {1.0, MemberType::Primitive(PrimitiveType::Double)},
        {DateTimeValue{}, MemberType::Primitive(PrimitiveType::DateTime)},
        {MakeString("x"), MemberType::String()},
        {Null{}, MemberType::Object()},
        {MakeObject("Item", "Lib", {}), MemberType::Class("Item", "Lib")},
        {MakeObject("System.Thing", "", {}), MemberType::SystemClass("System.Thing")},
        {ints, MemberType::PrimitiveArray(PrimitiveType::Int32)},
        {items, MemberType::Class("Item[]", "Lib")},
        {strings, MemberType::StringArray()},
    };
    for (const auto& [value, type] : table) {
        EXPECT_EQ(InferMemberType(value), type) << Dump(value);
    }
}

TEST(NrbfModel, SameGraphComparesSharingAndFloatBits) {
    // Each call makes a new object, so two calls give equal content with separate identities.
    const auto item = [] { return MakeObject("Item", "Lib", {MakeMember("f", 0.0f)}); };
    const auto pair = [](ObjectPtr a, ObjectPtr b) {
        return MakeObject("R", "Lib", {MakeMember("a", a), MakeMember("b", b)});
    };
    ObjectPtr shared = item();
    EXPECT_TRUE(SameGraph(pair(shared, shared), pair(shared, shared)));
    EXPECT_TRUE(SameGraph(pair(item(), item()), pair(item(), item())));
    // Sharing on one side only must be noticed whichever side it is on, hence both orders.
    EXPECT_FALSE(SameGraph(pair(shared, shared), pair(item(), item())));
    EXPECT_FALSE(SameGraph(pair(item(), item()), pair(shared, shared)));
    StringPtr text = MakeString("t");
    // Strings have identity too: one string used twice differs from two strings with the same
    // text.
    EXPECT_FALSE(SameGraph(
        pair(MakeObject("S", "", {MakeMember("x", text), MakeMember("y", text)}), nullptr),
        pair(MakeObject("S", "",
                        {MakeMember("x", MakeString("t")), MakeMember("y", MakeString("t"))}),
             nullptr)));
    // Floats are compared by their bits, so 0.0 and -0.0 differ although == calls them equal, and
    // a NaN matches itself although == says it does not.
    EXPECT_FALSE(SameGraph(Value(0.0f), Value(-0.0f)));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(SameGraph(Value(nan), Value(nan)));
    EXPECT_FALSE(SameGraph(Value(1), Value(int64_t{1})));
}

}  // namespace
}  // namespace engine::nrbf
