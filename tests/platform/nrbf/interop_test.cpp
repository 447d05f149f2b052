/*
 * Compares this codec with the Mono harness in both directions, once for each codec case. The
 * hand-built graph is written and matched byte for byte with the harness's stream, that stream is
 * read and matched with the graph, and finally the harness checks the bytes written here.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/nrbf/compare.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "tests/interop/mono_harness.h"
#include "tests/platform/nrbf/codec_cases.h"

namespace engine::nrbf {
namespace {

// Where two streams part, with the bytes around it, instead of two long vectors.
std::string FirstDifference(const std::vector<uint8_t>& ours, const std::vector<uint8_t>& theirs) {
    size_t at = 0;
    while (at < ours.size() && at < theirs.size() && ours[at] == theirs[at]) ++at;
    const auto around = [at](const std::vector<uint8_t>& bytes) {
        std::string text;
        char hex[4];
        // The guard keeps the unsigned subtraction from wrapping near the start. A difference at
        // 20 shows bytes 12 to 35.
        for (size_t i = at >= 8 ? at - 8 : 0; i < bytes.size() && i < at + 16; ++i) {
            std::snprintf(hex, sizeof hex, "%02x ", bytes[i]);
            text += hex;
        }
        return text;
    };
    return "sizes " + std::to_string(ours.size()) + " / " + std::to_string(theirs.size()) +
           ", first difference at " + std::to_string(at) + "\nours:   " + around(ours) +
           "\ntheirs: " + around(theirs);
}

class NrbfInteropTest : public ::testing::TestWithParam<test::CodecCase> {};

TEST_P(NrbfInteropTest, WritesTheFrameworksBytesAndReadsItsStreams) {
    MC_SKIP_WITHOUT_MONO();
    const test::CodecCase& codecCase = GetParam();
    const ObjectPtr graph = codecCase.build();
    const std::vector<uint8_t> theirs = mc::interop::MonoWrite(codecCase.name);
    // With no harness output, the comparisons below would mean nothing, so the test stops here.
    ASSERT_FALSE(theirs.empty());

    const std::vector<uint8_t> ours = Write(graph);
    EXPECT_TRUE(ours == theirs) << FirstDifference(ours, theirs);

    const ReadResult read = Read(theirs);
    ASSERT_TRUE(read.ok()) << read.error;
    // Reading must use up the whole stream, not just succeed on a part of it.
    EXPECT_EQ(read.endOffset, theirs.size());
    EXPECT_TRUE(SameGraph(read.root, graph)) << "read:\n"
                                             << Dump(read.root) << "\nbuilt:\n"
                                             << Dump(graph);

    const mc::interop::HarnessRun check = mc::interop::MonoCheck(codecCase.name, ours);
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

INSTANTIATE_TEST_SUITE_P(CodecCases, NrbfInteropTest, ::testing::ValuesIn(test::CodecCases()),
                         [](const auto& info) {
                             // Turns "codec.lists" into "lists", as a dot is not allowed in a test
                             // name. Without a dot, npos + 1 wraps to 0 and the whole name is
                             // kept.
                             std::string name =
                                 info.param.name.substr(info.param.name.find('.') + 1);
                             return name;
                         });

}  // namespace
}  // namespace engine::nrbf
