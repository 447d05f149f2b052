#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Writes what the mixer puts out to a 16-bit stereo WAV file. The mixing thread hands each
// mixed block over (Write); the main thread moves the blocks to the file (Flush) and closes
// it with the right lengths in its header (Close, also on destruction).
class OutputRecorder {
public:
    // Null, with a log line, when the file cannot be made.
    static std::unique_ptr<OutputRecorder> Open(const std::string& path, int sampleRate,
                                                int channels);
    ~OutputRecorder();
    OutputRecorder(const OutputRecorder&) = delete;
    OutputRecorder& operator=(const OutputRecorder&) = delete;

    // Mixing thread: interleaved frames, clamped to -1 .. 1.
    void Write(const float* interleaved, int frames);
    // Main thread.
    void Flush();
    void Close();

    int64_t framesWritten() const { return framesWritten_; }
    const std::string& path() const { return path_; }

private:
    OutputRecorder(std::string path, std::ofstream file, int sampleRate, int channels);
    void WriteHeader(uint32_t dataBytes);

    std::string path_;
    std::ofstream file_;
    int sampleRate_;
    int channels_;
    std::mutex mutex_;
    std::vector<int16_t> pending_;  // filled by the mixing thread
    std::vector<int16_t> writing_;  // main thread
    int64_t framesWritten_ = 0;
    bool closed_ = false;
};

}  // namespace engine
