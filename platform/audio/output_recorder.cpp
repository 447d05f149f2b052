/*
 * Turns blocks of float samples into a 16-bit PCM WAV file whose sizes are known only at the end.
 * Open writes a header with a data size of zero, Write converts samples into pending_ under the
 * mutex, Flush swaps that queue out and writes it to disk without holding the lock, and Close
 * flushes once more and rewrites the header in place. The stream, writing_ and framesWritten_ are
 * used outside the mutex, so Flush and Close must stay on one thread.
 */
#include "platform/audio/output_recorder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace engine {
namespace {

// WAV fields are little-endian, so the low byte goes first whatever the host's byte order: 0x1234
// is written as 34 12.
void PutU16(std::ofstream& out, uint16_t value) {
    out.put(static_cast<char>(value & 0xFF));
    out.put(static_cast<char>(value >> 8));
}
void PutU32(std::ofstream& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::unique_ptr<OutputRecorder> OutputRecorder::Open(const std::string& path, int sampleRate,
                                                     int channels) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        Log::Error("[Audio] cannot write the recording to " + path);
        return nullptr;
    }
    std::unique_ptr<OutputRecorder> recorder(
        new OutputRecorder(path, std::move(file), sampleRate, channels));
    // Takes up the 44 header bytes, so the samples Flush appends start right behind them and Close
    // can overwrite the sizes without moving data.
    recorder->WriteHeader(0);
    return recorder;
}

OutputRecorder::OutputRecorder(std::string path, std::ofstream file, int sampleRate, int channels)
    : path_(std::move(path)),
      file_(std::move(file)),
      sampleRate_(sampleRate),
      channels_(channels) {}

OutputRecorder::~OutputRecorder() {
    Close();
}

void OutputRecorder::WriteHeader(uint32_t dataBytes) {
    file_.seekp(0);
    file_.write("RIFF", 4);
    // The RIFF size counts what follows its own field: the other 36 header bytes and the samples.
    PutU32(file_, 36 + dataBytes);
    file_.write("WAVEfmt ", 8);
    PutU32(file_, 16);
    PutU16(file_, 1);  // PCM
    PutU16(file_, static_cast<uint16_t>(channels_));
    PutU32(file_, static_cast<uint32_t>(sampleRate_));
    PutU32(file_, static_cast<uint32_t>(sampleRate_ * channels_ * 2));
    PutU16(file_, static_cast<uint16_t>(channels_ * 2));
    PutU16(file_, 16);
    file_.write("data", 4);
    PutU32(file_, dataBytes);
}

void OutputRecorder::Write(const float* interleaved, int frames) {
    if (frames <= 0) return;
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels_);
    std::lock_guard lock(mutex_);
    if (closed_) return;
    for (size_t i = 0; i < count; ++i) {
        // A NaN would pass through clamp and has no defined lround result, so non-finite samples
        // become silence.
        const float v =
            std::isfinite(interleaved[i]) ? std::clamp(interleaved[i], -1.0f, 1.0f) : 0.0f;
        pending_.push_back(static_cast<int16_t>(std::lround(v * 32767.0f)));
    }
}

void OutputRecorder::Flush() {
    {
        // Swapping keeps the lock short: the mixing thread waits for an exchange of buffers, not
        // for the disk.
        std::lock_guard lock(mutex_);
        writing_.swap(pending_);
    }
    if (writing_.empty() || !file_) return;
    std::vector<char> bytes(writing_.size() * 2);
    for (size_t i = 0; i < writing_.size(); ++i) {
        const auto v = static_cast<uint16_t>(writing_[i]);
        bytes[2 * i] = static_cast<char>(v & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(v >> 8);
    }
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    framesWritten_ += static_cast<int64_t>(writing_.size()) / channels_;
    writing_.clear();
}

void OutputRecorder::Close() {
    {
        // The destructor calls Close again after an explicit one; the second call must not touch
        // the closed file.
        std::lock_guard lock(mutex_);
        if (closed_) return;
    }
    Flush();
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    // A WAV holds at most 4 GB of samples; a longer run keeps its first 4 GB readable.
    const int64_t bytes = framesWritten_ * channels_ * 2;
    // Leaving room for 36 keeps the RIFF size within 32 bits: 4294967259 + 36 is exactly
    // 0xFFFFFFFF.
    WriteHeader(static_cast<uint32_t>(std::min<int64_t>(bytes, 0xFFFFFFFFll - 36)));
    file_.close();
    if (!file_) Log::Error("[Audio] the recording in " + path_ + " could not be finished");
}

}  // namespace engine
