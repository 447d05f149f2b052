/*
 * Sends each codec case through the writer, the reader and the writer again, and expects an equal
 * graph and identical bytes.
 */
#include <gtest/gtest.h>

#include "platform/nrbf/compare.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "tests/platform/nrbf/codec_cases.h"

namespace engine::nrbf {
namespace {

class NrbfRoundTripTest : public ::testing::TestWithParam<test::CodecCase> {};

TEST_P(NrbfRoundTripTest, ReadsBackWhatItWroteAndWritesItAgainUnchanged) {
    const ObjectPtr graph = GetParam().build();
    const std::vector<uint8_t> bytes = Write(graph);
    const ReadResult read = Read(bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    // Bytes left over would mean that reader and writer disagree on where the stream ends.
    EXPECT_EQ(read.endOffset, bytes.size());
    EXPECT_TRUE(SameGraph(read.root, graph)) << "read:\n"
                                             << Dump(read.root) << "\nwritten:\n"
                                             << Dump(graph);
    EXPECT_EQ(Write(read.root), bytes);
}

INSTANTIATE_TEST_SUITE_P(CodecCases, NrbfRoundTripTest, ::testing::ValuesIn(test::CodecCases()),
                         [](const auto& info) {
                             // Keeps what follows the first dot, as gtest names cannot hold one.
                             // Without a dot, npos + 1 wraps to 0 and the whole name stays.
                             return info.param.name.substr(info.param.name.find('.') + 1);
                         });

}  // namespace
}  // namespace engine::nrbf
