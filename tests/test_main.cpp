// The main of every test binary: a test fails when it writes an error line that no
// LogCapture takes, so an error a test does not expect cannot pass unseen.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/storage/content_faults.h"

namespace {

void FailOnUncapturedError(std::string_view text) {
    ADD_FAILURE() << "unexpected error line \"" << std::string(text)
                  << "\" (a test that expects it takes it in a LogCapture and checks it)";
}

class UncapturedErrorsFail : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::Log::SetUncapturedErrorWatcher(&FailOnUncapturedError);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::Log::SetUncapturedErrorWatcher(nullptr);
        // Tests damage content on purpose; the next one starts on sound content.
        engine::ContentFaults::Clear();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new UncapturedErrorsFail);
    return RUN_ALL_TESTS();
}
