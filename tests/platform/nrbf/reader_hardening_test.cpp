/*
 * Checks that the reader turns broken, cut-off or excessive input into an error result, and that
 * input within the limits still reads. Helpers assemble streams around a common root; the table of
 * malformed cases pairs each stream with the text its error must contain and, where needed,
 * tighter limits. Further tests cut valid streams at every length and read long chains that stay
 * within the limits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <span>

#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "tests/platform/nrbf/codec_cases.h"
#include "tests/platform/nrbf/stream_bytes.h"

namespace engine::nrbf {
namespace {

using test::StreamBytes;

TEST(NrbfReaderHardening, EveryTruncationOfAValidStreamIsAnError) {
    for (const test::CodecCase& codecCase : test::CodecCases()) {
        const std::vector<uint8_t> bytes = Write(codecCase.build());
        // The loop stops one byte short of the full length, because the complete stream is valid.
        for (size_t length = 0; length < bytes.size(); ++length) {
            const ReadResult read = Read(std::span(bytes).first(length));
            ASSERT_FALSE(read.ok()) << codecCase.name << " cut at " << length;
            ASSERT_FALSE(read.error.empty());
        }
    }
}

// A root "Root" (id 1, library 2) whose one member `next` is typed Class "Node"; `tail` adds
// the member's value and what follows.
std::vector<uint8_t> RootWith(const std::function<void(StreamBytes&)>& tail) {
    StreamBytes s;
    s.Header().Library(2, "Lib").ClassWithOneObjectMember(1, "Root", "Node", 2);
    tail(s);
    return s.bytes;
}

std::vector<uint8_t> NodeChain(int length) {
    // Links nodes by forward references. Only node 3 describes the class; the others reuse it
    // through metadata id 3, and the last one holds a null. A length of 5 gives nodes 3 to 8, that
    // is six nodes besides the root.
    return RootWith([length](StreamBytes& s) {
        s.Reference(3);
        s.ClassWithOneObjectMember(3, "Node", "Node", 2).Reference(4);
        for (int id = 4; id < length + 3; ++id) s.U8(1).I32(id).I32(3).Reference(id + 1);
        s.U8(1).I32(length + 3).I32(3).U8(10).End();
    });
}

std::vector<uint8_t> InlineNesting(int depth) {
    return RootWith([depth](StreamBytes& s) {
        // Each record opens inside the member slot of the one before, so the depth lies in the
        // records themselves and not in references. The ids run -10, -11 and so on to stay
        // distinct, and the single null at the end fills the innermost slot.
        for (int level = 0; level < depth; ++level) {
            s.ClassWithOneObjectMember(-10 - level, "Node", "Node", 2);
        }
        s.U8(10).End();
    });
}

struct MalformedCase {
    const char* name;
    std::vector<uint8_t> bytes;
    // Only a part of the message has to match, so the reader may add detail around it.
    const char* error;
    ReadLimits limits = {};

    // Makes a failing case print its name, not its bytes.
    friend void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }
};

class NrbfMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(NrbfMalformedTest, FailsWithAClearError) {
    const MalformedCase& c = GetParam();
    const ReadResult read = Read(c.bytes, c.limits);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
}

// Starts from the default limits and lets the caller tighten just one of them.
ReadLimits Limits(const std::function<void(ReadLimits&)>& change) {
    ReadLimits limits;
    change(limits);
    return limits;
}

std::vector<MalformedCase> MalformedCases() {
    // Writes one Int32 element whatever length is declared, so only a length of 1 matches the
    // content.
    const auto primitiveArray = [](int32_t length) {
        return RootWith([length](StreamBytes& s) {
            s.Reference(3).U8(15).I32(3).I32(length).U8(8).I32(1).End();
        });
    };
    // Cases are built to fail for one reason each. A declared length of 1,000,000 is acceptable in
    // itself but runs out of bytes, while 0x7FFFFFFF and -1 are refused as lengths. NodeChain(5)
    // holds seven objects with the root, against a limit of 4. In TooManySlots, the root's member
    // and the array's element make two slots against a limit of 1, and "abcdef" is one character
    // over its limit of 5.
    return {
        {"Empty", {}, "stream ends early"},
        {"NotAHeader", StreamBytes().U8(5).I32(1).I32(-1).I32(1).I32(0).End().bytes,
         "missing stream header"},
        {"OtherVersion", StreamBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes,
         "unsupported stream version"},
        {"NoMessageEnd", RootWith([](StreamBytes& s) { s.U8(10); }), "stream ends early"},
        {"HugeArrayLength", primitiveArray(0x7FFFFFFF), "bad array length"},
        {"NegativeArrayLength", primitiveArray(-1), "bad array length"},
        {"ArrayLongerThanItsBytes", primitiveArray(1'000'000), "stream ends early"},
        {"HugeStringLength", RootWith([](StreamBytes& s) {
             // The length is stored seven bits to a byte, lowest first. Four times 0xFF and then
             // 0x07 give 0x7FFFFFFF, far more than the bytes that follow.
             s.U8(6).I32(3).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).End();
         }),
         "bad or oversized string"},
        {"StringLongerThanItsBytes",
         RootWith([](StreamBytes& s) { s.U8(6).I32(3).U8(100).U8('a').End(); }),
         "bad or oversized string"},
        {"HugeMemberCount",
         StreamBytes().Header().Library(2, "L").U8(5).I32(1).Str("R").I32(0x7FFFFFFF).End().bytes,
         "bad member count"},
        {"DanglingReference", RootWith([](StreamBytes& s) { s.Reference(9).End(); }),
         "reference to missing object id 9"},
        {"DuplicateObjectId",
         RootWith([](StreamBytes& s) { s.Reference(3).String(3, "a").String(3, "b").End(); }),
         "duplicate object id 3"},
        {"DuplicateLibraryId", RootWith([](StreamBytes& s) { s.U8(10).Library(2, "Again").End(); }),
         "duplicate library id"},
        {"UnknownMetadataId",
         RootWith([](StreamBytes& s) { s.Reference(3).U8(1).I32(3).I32(77).End(); }),
         "unknown metadata id"},
        {"UnknownLibraryId",
         StreamBytes().Header().ClassWithOneObjectMember(1, "R", "N", 4).U8(10).End().bytes,
         "unknown library id 4"},
        {"MethodCallRecord", RootWith([](StreamBytes& s) { s.U8(10).U8(21).I32(0).End(); }),
         "unsupported record type 21"},
        {"NullRunInAMemberSlot", RootWith([](StreamBytes& s) { s.U8(13).U8(2).End(); }),
         "unsupported record type 13"},
        {"NullRunPastTheArray",
         RootWith([](StreamBytes& s) { s.Reference(3).U8(16).I32(3).I32(2).U8(13).U8(3).End(); }),
         "bad null run"},
        {"BadBinaryType",
         StreamBytes().Header().U8(4).I32(1).Str("R").I32(1).Str("m").U8(9).End().bytes,
         "bad binary type"},
        {"BadPrimitiveType",
         StreamBytes().Header().U8(4).I32(1).Str("R").I32(1).Str("m").U8(0).U8(18).End().bytes,
         "bad primitive type"},
        {"RectangularArray",
         RootWith([](StreamBytes& s) { s.Reference(3).U8(7).I32(3).U8(2).I32(2).End(); }),
         "unsupported array shape"},
        {"ReferenceCycle", RootWith([](StreamBytes& s) {
             // The root points to node 3, whose member points back to the root.
             s.Reference(3).ClassWithOneObjectMember(3, "Node", "Node", 2).Reference(1).End();
         }),
         "reference cycle"},
        {"MissingRoot", StreamBytes().Header(5).String(1, "x").End().bytes,
         "no record with the root id 5"},
        {"RootIsAString", StreamBytes().Header().String(1, "x").End().bytes,
         "root is not a class object"},
        {"DeepChainOfReferences", NodeChain(300), "nested deeper than the limit"},
        {"DeepInlineNesting", InlineNesting(300), "records nested deeper than the limit"},
        {"TooManyObjects", NodeChain(5), "too many objects",
         Limits([](ReadLimits& l) { l.maxObjects = 4; })},
        {"TooManySlots", primitiveArray(1), "too many members and elements",
         Limits([](ReadLimits& l) { l.maxTotalSlots = 1; })},
        {"StringOverTheLimit", RootWith([](StreamBytes& s) { s.String(3, "abcdef").End(); }),
         "bad or oversized string", Limits([](ReadLimits& l) { l.maxStringLength = 5; })},
    };
}

// The case names become test names, so they must be unique and contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(Inputs, NrbfMalformedTest, ::testing::ValuesIn(MalformedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NrbfReaderHardening, ChainsWithinTheLimitsRead) {
    // A length of 200 must pass where 300 fails in the table above, for references and for inline
    // records alike. This keeps the default depth limits from being tightened too far.
    const ReadResult chain = Read(NodeChain(200));
    EXPECT_TRUE(chain.ok()) << chain.error;
    const ReadResult nesting = Read(InlineNesting(200));
    EXPECT_TRUE(nesting.ok()) << nesting.error;
}

}  // namespace
}  // namespace engine::nrbf
