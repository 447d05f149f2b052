/*
 * Feeds the reader streams put together record by record and checks the graphs that come out.
 * StreamBytes appends bytes, integers, strings and whole records in call order, and that order is
 * the stream's layout. The cases cover references before and after their target, reuse of class
 * metadata, and class records without member types.
 */
#include <gtest/gtest.h>

#include "platform/nrbf/builders.h"
#include "platform/nrbf/reader.h"
#include "tests/platform/nrbf/stream_bytes.h"

namespace engine::nrbf {
namespace {

using test::StreamBytes;

// A missing member is reported as a failure and read as null, so the test does not dereference a
// null pointer. The fallback is static because a reference to it is returned.
const Value& MemberValue(const ObjectPtr& object, std::string_view name) {
    const Member* member = object->Find(name);
    EXPECT_NE(member, nullptr) << name;
    static const Value kNull;
    return member ? member->value : kNull;
}

TEST(NrbfReaderFixtures, ResolvesReferencesBothWaysAcrossLibrariesAndIgnoresTrailingBytes) {
    StreamBytes s;
    s.Header().Library(2, "Lib");
    // Root has id 1 and three members: two of class type (4) and one string (1). The next line
    // names class and library for a and b, then gives Root's own library, 2.
    s.U8(5).I32(1).Str("Root").I32(3).Str("a").Str("b").Str("name").U8(4).U8(4).U8(1);
    s.Str("Item").I32(2).Str("Item").I32(2).I32(2);
    // Object 3 has not been read yet, so a and b point forward. String 4 is defined in place, and
    // object 3 later points back to it.
    s.Reference(3).Reference(3).String(4, "shared");
    s.Library(5, "Other");
    s.U8(5).I32(3).Str("Item").I32(2).Str("label").Str("n").U8(1).U8(0).U8(8).I32(5);
    s.Reference(4).I32(7);
    s.End();
    // Taken before the two extra bytes are added, since reading must stop at the end record.
    const size_t end = s.bytes.size();
    s.U8(0xDE).U8(0xAD);

    const ReadResult read = Read(s.bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.endOffset, end);
    const auto& a = std::get<ObjectPtr>(MemberValue(read.root, "a"));
    EXPECT_EQ(a, std::get<ObjectPtr>(MemberValue(read.root, "b")));
    EXPECT_EQ(a->libraryName, "Other");
    EXPECT_FALSE(a->isValueType);
    EXPECT_EQ(std::get<StringPtr>(MemberValue(a, "label")),
              std::get<StringPtr>(MemberValue(read.root, "name")));
    EXPECT_EQ(*std::get<StringPtr>(MemberValue(a, "label")), "shared");
    EXPECT_EQ(std::get<int32_t>(MemberValue(a, "n")), 7);
    // The declared type keeps the library named by Root, even though the object found there
    // belongs to another.
    EXPECT_EQ(read.root->members[0].type, MemberType::Class("Item", "Lib"));
}

TEST(NrbfReaderFixtures, ReusesMetadataByIdForObjectsAndInlineValueTypes) {
    StreamBytes s;
    s.Header().Library(2, "Lib");
    s.U8(5).I32(1).Str("Root").I32(2).Str("first").Str("second").U8(4).U8(4);
    s.Str("Item").I32(2).Str("Item").I32(2).I32(2);
    s.Reference(3).Reference(4);
    // A library record may sit in a member slot, right before the value type that needs it.
    s.U8(5).I32(3).Str("Item").I32(1).Str("color").U8(2).I32(2);
    // The enum sits directly in the member slot under the negative id -5, and the next line
    // supplies its value, 5.
    s.Library(7, "Enums").U8(5).I32(-5).Str("Color").I32(1).Str("value__").U8(0).U8(8).I32(7);
    s.I32(5);
    // Record 1 carries no class description: object 4 takes its layout from object 3, and the enum
    // -6 inside it takes its layout from -5, followed by the value -3.
    s.U8(1).I32(4).I32(3).U8(1).I32(-6).I32(-5).I32(-3);
    s.End();

    const ReadResult read = Read(s.bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    const auto& second = std::get<ObjectPtr>(MemberValue(read.root, "second"));
    EXPECT_EQ(second->className, "Item");
    EXPECT_EQ(second->libraryName, "Lib");
    const Value& color = MemberValue(second, "color");
    EXPECT_EQ(EnumValue(color), -3);
    EXPECT_TRUE(std::get<ObjectPtr>(color)->isValueType);
    EXPECT_EQ(std::get<ObjectPtr>(color)->libraryName, "Enums");
    EXPECT_EQ(EnumValue(MemberValue(std::get<ObjectPtr>(MemberValue(read.root, "first")), "color")),
              5);
}

TEST(NrbfReaderFixtures, ReadsUntypedClassRecordsAndNullRunsInObjectArrays) {
    StreamBytes s;
    s.Header().Library(2, "Lib");
    // Record 3 lists member names but no types, so each value on the next line comes with its own:
    // 5 as type 8 (Int32) and true as type 1 (Boolean).
    s.U8(3).I32(1).Str("Root").I32(3).Str("x").Str("y").Str("all").I32(2);
    s.U8(8).U8(8).I32(5).U8(8).U8(1).U8(1).Reference(3);
    // The array's six slots are filled by a run of two nulls with a one-byte count, the string, a
    // run of two with a four-byte count, and a reference to the string: 2 + 1 + 2 + 1 = 6.
    s.U8(16).I32(3).I32(6).U8(13).U8(2).String(4, "s").U8(14).I32(2).Reference(4);
    s.End();

    const ReadResult read = Read(s.bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.root->members[0].type, MemberType::Object());
    EXPECT_EQ(std::get<int32_t>(MemberValue(read.root, "x")), 5);
    EXPECT_EQ(std::get<bool>(MemberValue(read.root, "y")), true);
    const auto& all = std::get<ArrayPtr>(MemberValue(read.root, "all"))->elements;
    ASSERT_EQ(all.size(), 6u);
    for (size_t i : {0u, 1u, 3u, 4u}) EXPECT_TRUE(std::holds_alternative<Null>(all[i])) << i;
    EXPECT_EQ(*std::get<StringPtr>(all[2]), "s");
    EXPECT_EQ(std::get<StringPtr>(all[2]), std::get<StringPtr>(all[5]));
}

}  // namespace
}  // namespace engine::nrbf
