/*
 * Turns the bytes of a WAV file into a clip of float samples. DecodeWav has FindChunks locate the
 * format and data chunks, ReadFormat and CheckFormat vet the header, and DecodeSample convert each
 * value. The checking steps return a fault text, empty on success, and the first fault ends the
 * decoding. Their order matters: the byte helpers do no bounds checks and rely on the sizes having
 * been proven first.
 */
#include "platform/audio/wav_reader.h"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxRate = 384000;
// The tail that every extensible sub-format GUID shares after its 16-bit format tag.
constexpr std::array<uint8_t, 14> kSubFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                    0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Builds the value from little-endian bytes, whatever the host's byte order or the alignment: 0x44
// 0xAC gives 0xAC44, or 44100. The caller must make sure that both bytes exist.
uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
// Each byte is widened before its shift, as a high byte shifted by 24 would not fit a signed int.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
bool TagIs(std::span<const uint8_t> b, size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}
// Bytes outside printable ASCII become '?', so a damaged tag cannot garble the log line.
std::string TagText(std::span<const uint8_t> b, size_t at) {
    std::string text;
    for (size_t i = 0; i < 4; ++i) {
        const char c = static_cast<char>(b[at + i]);
        text += (c >= 32 && c < 127) ? c : '?';
    }
    return text;
}

// The header fields that decoding depends on. A rate of 0 marks one out of range.
struct WavFormat {
    uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int blockAlign = 0;
    int bits = 0;
};

// A chunk's body: the offset lies past the 8-byte chunk header, and the size leaves out any
// padding byte.
struct Chunk {
    size_t offset = 0;
    size_t size = 0;
};

// The fault, or empty when `format` was read.
std::string ReadFormat(std::span<const uint8_t> b, Chunk fmt, WavFormat& format) {
    if (fmt.size < 16) return "the fmt chunk is shorter than 16 bytes";
    const size_t at = fmt.offset;
    format.tag = U16(b, at);
    format.channels = U16(b, at + 2);
    const uint32_t rate = U32(b, at + 4);
    // Too high a rate becomes 0, which CheckFormat refuses; the cast to int then cannot overflow.
    format.rate = rate > kMaxRate ? 0 : static_cast<int>(rate);
    format.blockAlign = U16(b, at + 12);
    format.bits = U16(b, at + 14);
    if (format.tag != kFormatExtensible) return {};
    // The extension's own size sits at byte 16 and its content starts at 18, so 22 more bytes make
    // up the 40.
    if (fmt.size < 40 || U16(b, at + 16) < 22)
        return "the extensible fmt chunk is shorter than 40 bytes";
    if (std::memcmp(b.data() + at + 26, kSubFormatTail.data(), kSubFormatTail.size()) != 0)
        return "unknown extensible sub-format";
    // The real format tag replaces the extensible one, so the later steps treat both layouts
    // alike.
    format.tag = U16(b, at + 24);
    return {};
}

std::string CheckFormat(const WavFormat& f) {
    const bool pcm = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24);
    const bool real = f.tag == kFormatFloat && f.bits == 32;
    if (!pcm && !real)
        return "unsupported sample format (format " + std::to_string(f.tag) + ", " +
               std::to_string(f.bits) + " bits)";
    if (f.channels < 1 || f.channels > 2)
        return "unsupported channel count " + std::to_string(f.channels);
    if (f.rate <= 0) return "the sample rate is not in 1..384000 Hz";
    // 16-bit stereo needs 2 * 16 / 8 = 4 bytes. The decoding loop steps from value to value
    // without gaps, so padded frames cannot be accepted.
    if (f.blockAlign != f.channels * f.bits / 8)
        return "block align " + std::to_string(f.blockAlign) + " does not match " +
               std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits";
    return {};
}

// Scales integer samples by their full range, so the lowest value gives -1. Expects a format that
// passed CheckFormat: the default branch is then 32-bit float.
float DecodeSample(std::span<const uint8_t> b, size_t at, const WavFormat& f) {
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
            // 0.992.
            return (static_cast<float>(b[at]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(U16(b, at))) / 32768.0f;
        case 24: {
            int32_t value = static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16));
            // Extends the sign from bit 23: 0xFFFFFF is 16777215, and less 16777216 it becomes -1.
            if (value & 0x800000) value -= 0x1000000;
            return static_cast<float>(value) / 8388608.0f;
        }
        default: {
            const uint32_t raw = U32(b, at);
            float value;
            // Copies the bit pattern; a numeric cast would convert the integer's value instead.
            std::memcpy(&value, &raw, sizeof value);
            return value;
        }
    }
}

// Walks the chunks; the fault, or empty with both chunks found.
std::string FindChunks(std::span<const uint8_t> b, std::optional<Chunk>& fmt,
                       std::optional<Chunk>& data) {
    if (b.size() < 12) return "the file is shorter than the RIFF header";
    if (!TagIs(b, 0, "RIFF") || !TagIs(b, 8, "WAVE")) return "not a RIFF/WAVE file";
    // The stored size leaves out the 8 bytes of tag and size. The sum is 64-bit so that a huge
    // size cannot wrap round and pass the check.
    const uint64_t riffEnd = static_cast<uint64_t>(U32(b, 4)) + 8;
    if (riffEnd > b.size()) return "the RIFF size runs past the end of the file";
    const size_t end = static_cast<size_t>(riffEnd);
    size_t at = 12;
    while (at + 8 <= end) {
        const uint64_t size = U32(b, at + 4);
        if (at + 8 + size > end)
            return "the '" + TagText(b, at) + "' chunk runs past the end of the file";
        const Chunk chunk{at + 8, static_cast<size_t>(size)};
        // The first chunk of each kind counts and others are skipped, so the two may come in
        // either order.
        if (TagIs(b, at, "fmt ") && !fmt) fmt = chunk;
        if (TagIs(b, at, "data") && !data) data = chunk;
        // A 3-byte body moves on by 8 + 3 + 1 = 12.
        at += 8 + chunk.size + (chunk.size & 1);  // chunks are padded to even sizes
    }
    // One to seven stray bytes at the end are tolerated once the data chunk has been found.
    if (at < end && at + 8 > end && !data) return "the file ends inside a chunk header";
    if (!fmt) return "there is no fmt chunk";
    if (!data) return "there is no data chunk";
    return {};
}

}  // namespace

AudioClipPtr DecodeWav(std::span<const uint8_t> bytes, const std::string& name) {
    const auto refuse = [&](const std::string& fault) {
        Log::Error("Audio clip \"" + name + "\" not loaded: " + fault);
        return AudioClipPtr();
    };
    std::optional<Chunk> fmt;
    std::optional<Chunk> data;
    if (std::string fault = FindChunks(bytes, fmt, data); !fault.empty()) return refuse(fault);
    WavFormat format;
    if (std::string fault = ReadFormat(bytes, *fmt, format); !fault.empty()) return refuse(fault);
    if (std::string fault = CheckFormat(format); !fault.empty()) return refuse(fault);
    const size_t block = static_cast<size_t>(format.blockAlign);
    if (data->size == 0) return refuse("there are no samples");
    // With 4-byte frames, 10 bytes of data would leave half a frame over.
    if (data->size % block != 0) return refuse("the data size is not a whole number of frames");

    const size_t width = static_cast<size_t>(format.bits / 8);
    // Counts single values, not frames: 8 bytes of 16-bit stereo give 4 values, kept interleaved.
    std::vector<float> samples(data->size / width);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = DecodeSample(bytes, data->offset + i * width, format);
    return AudioClip::Create(name, std::move(samples), format.channels, format.rate);
}

AudioClipPtr LoadWavFile(const std::filesystem::path& path) {
    const std::string name = path.stem().string();
    const auto bytes = ReadFileBytes(path);
    // Only a failed read is logged here; DecodeWav logs its own faults, so each of these failures
    // gives one line.
    if (!bytes) {
        Log::Error("Audio clip \"" + name + "\" not loaded: cannot read " + path.string());
        return nullptr;
    }
    return DecodeWav(*bytes, name);
}

}  // namespace engine
