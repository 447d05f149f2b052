#pragma once

// Runs the C# interop harness (tests/interop/*.cs, built by CMake when Mono is installed) from
// a test. Header-only so both test binaries can use it.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace mc::interop {

inline bool MonoAvailable() {
#if defined(MC_INTEROP_HARNESS) && defined(MC_MONO)
    return true;
#else
    return false;
#endif
}

struct HarnessRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

inline std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// `mono MotoCircuit.exe <args...>`.
inline HarnessRun RunHarness(const std::vector<std::string>& args) {
    HarnessRun run;
#if defined(MC_INTEROP_HARNESS) && defined(MC_MONO)
    std::string command = Quoted(MC_MONO) + " " + Quoted(MC_INTEROP_HARNESS);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t count = 0;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, count);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#else
    (void)args;
    run.output = "Mono is missing";
#endif
    return run;
}

// A file in the temp folder, removed when the object goes.
class TempFile {
public:
    TempFile() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("mc_interop_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    }
    ~TempFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    std::string path() const { return path_.string(); }

    std::vector<uint8_t> Contents() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Store(const std::vector<uint8_t>& bytes) const {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path path_;
};

// The stream the framework writes for harness case `name`; empty (with a test failure) when the
// harness fails.
inline std::vector<uint8_t> MonoWrite(const std::string& name) {
    TempFile file;
    const HarnessRun run = RunHarness({"write", name, file.path()});
    EXPECT_EQ(run.exitCode, 0) << "harness write " << name << ": " << run.output;
    return run.exitCode == 0 ? file.Contents() : std::vector<uint8_t>{};
}

// Whether the framework reads `bytes` to the graph of harness case `name`; the output says why not.
inline HarnessRun MonoCheck(const std::string& name, const std::vector<uint8_t>& bytes) {
    TempFile file;
    file.Store(bytes);
    return RunHarness({"check", name, file.path()});
}

// The harness's canonical dump of the graph the framework reads from `bytes`.
inline HarnessRun MonoRead(const std::vector<uint8_t>& bytes) {
    TempFile file;
    file.Store(bytes);
    return RunHarness({"read", file.path()});
}

}  // namespace mc::interop

#define MC_SKIP_WITHOUT_MONO()                                                      \
    do {                                                                            \
        if (!::mc::interop::MonoAvailable()) {                                      \
            GTEST_SKIP() << "Mono is missing (install mono-runtime and mono-mcs): " \
                            "interop test skipped";                                 \
        }                                                                           \
    } while (false)
