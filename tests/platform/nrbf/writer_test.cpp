/*
 * Pins the writer from two sides: a graph whose bytes are compared with a stream spelled out by
 * hand, and a table of graphs that must be refused with std::invalid_argument. The first depends
 * on the exact order in which ids are given out, so adding or moving a member changes the numbers
 * after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>

#include "platform/nrbf/builders.h"
#include "platform/nrbf/writer.h"
#include "tests/platform/nrbf/stream_bytes.h"

namespace engine::nrbf {
namespace {

using test::StreamBytes;

// The formatter numbers objects, strings, libraries and value types from one counter, and a
// lookup of a node seen before costs a number unless it is the node looked up last.
TEST(NrbfWriter, NumbersRecordsAsTheFormatterDoes) {
    const std::string lib = "Lib";
    const auto item = [&] { return MakeObject("Item", lib, {MakeMember("v", 0)}); };
    ObjectPtr a = item(), b = item(), c = item(), d = item();
    StringPtr s = MakeString("s");
    ObjectPtr root = MakeObject(
        "R", lib,
        {MakeMember("a", a), MakeMember("b", b), MakeMember("again", a), MakeMember("c", c),
         MakeMember("s", s), MakeMember("t", MakeString("t")), MakeMember("sAgain", s),
         MakeMember("e", MakeEnum("Color", lib, 2)), MakeMember("d", d)});

    // Ids in order: root 1, library 2, a 3, b 4, c 6, s 7, t 8, the enum -10 and d 11; 5 and 9 go
    // to the repeated lookups.
    StreamBytes expected;
    expected.Header().Library(2, lib);
    expected.U8(5).I32(1).Str("R").I32(9);
    for (const char* name : {"a", "b", "again", "c", "s", "t", "sAgain", "e", "d"}) {
        expected.Str(name);
    }
    // Binary type 4 is a class and 1 a string. Only the class members have a name and library id
    // in the list that follows.
    expected.U8(4).U8(4).U8(4).U8(4).U8(1).U8(1).U8(1).U8(4).U8(4);
    for (const char* name : {"Item", "Item", "Item", "Item"}) expected.Str(name).I32(2);
    expected.Str("Color").I32(2).Str("Item").I32(2).I32(2);
    expected.Reference(3).Reference(4).Reference(3).Reference(6);  // `again` costs id 5
    expected.String(7, "s").String(8, "t").Reference(7);           // `sAgain` costs id 9
    // An enum is a value type, so it is written in place under a negative id instead of as a
    // reference.
    expected.U8(5).I32(-10).Str("Color").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(2);
    expected.Reference(11);
    // The first Item carries the full layout; the others name its id, 3, and give only their
    // values.
    expected.U8(5).I32(3).Str("Item").I32(1).Str("v").U8(0).U8(8).I32(2).I32(0);
    for (int32_t id : {4, 6, 11}) expected.U8(1).I32(id).I32(3).I32(0);
    expected.End();

    EXPECT_EQ(Write(root), expected.bytes);
}

struct WriteErrorCase {
    const char* name;
    std::function<ObjectPtr()> build;

    friend void PrintTo(const WriteErrorCase& c, std::ostream* out) { *out << c.name; }
};

class NrbfWriterErrorTest : public ::testing::TestWithParam<WriteErrorCase> {};

TEST_P(NrbfWriterErrorTest, RefusesGraphsItCannotWrite) {
    ObjectPtr root = GetParam().build();
    EXPECT_THROW(Write(root), std::invalid_argument);
    // The null root case has no members to walk.
    if (!root) return;
    // One case links a node to itself: unlink so it is freed.
    for (Member& member : root->members) {
        // Clears the members of the children, not of the root, so the loop's own range stays
        // valid.
        if (auto* object = std::get_if<ObjectPtr>(&member.value); object && *object) {
            (*object)->members.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, NrbfWriterErrorTest,
    ::testing::Values(
        WriteErrorCase{"NullRoot", [] { return ObjectPtr(); }},
        WriteErrorCase{
            "ValueOfTheWrongType",
            [] {
                return MakeObject(
                    "R", "L", {MakeMember("n", MemberType::Primitive(PrimitiveType::Int32), 1.0f)});
            }},
        WriteErrorCase{"NumberOutOfItsRange",
                       [] {
                           // 256 is one past the largest byte.
                           return MakeObject(
                               "R", "L",
                               {MakeMember("n", MemberType::Primitive(PrimitiveType::Byte), 256)});
                       }},
        WriteErrorCase{
            "TwoLayoutsOfOneClass",
            [] {
                // Later objects of a class only point to the first one's layout, so both must have
                // the same members.
                ObjectPtr one = MakeObject("Item", "L", {MakeMember("a", 1)});
                ObjectPtr two = MakeObject("Item", "L", {MakeMember("b", 1)});
                return MakeObject("R", "L", {MakeMember("one", one), MakeMember("two", two)});
            }},
        WriteErrorCase{"ValueTypeHoldingItself",
                       [] {
                           // Value types are written in place, so one that holds itself would
                           // never end.
                           ObjectPtr value = MakeEnum("E", "L", 0);
                           value->members.push_back(MakeMember("self", value));
                           return MakeObject("R", "L", {MakeMember("e", value)});
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::nrbf
