/*
 * Builds WAV files in memory, damages some of them, and checks what the decoder makes of each. A
 * WavLayout describes the file, Build turns it into bytes with sizes that agree, and a case's
 * damage function may then break those bytes. DecodeWav must return the expected samples, or null
 * with a log line naming the fault. A second test writes such files to a temporary content folder
 * and loads them by resource path.
 */
#include "platform/audio/wav_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "platform/audio/audio_resources.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "tests/platform/storage/temp_folder.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low 16 bits, lowest byte first as RIFF requires, whatever the byte order of the host.
// Higher bits of v are dropped.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
// The size field holds the length without the pad byte. A body of 3 bytes is written as size 3
// followed by 4 bytes, which keeps the next chunk on an even offset.
void PutChunk(Bytes& b, const char* tag, const Bytes& body) {
    PutTag(b, tag);
    Put32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() & 1) b.push_back(0);
}
Bytes Floats(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        uint32_t raw;
        // Copies the bit pattern, so a NaN reaches the file as a NaN.
        std::memcpy(&raw, &v, 4);
        Put32(b, raw);
    }
    return b;
}

// The defaults describe 16-bit mono PCM at 48 kHz with an empty data chunk. The cases fill the
// first fields by position and others by name in declaration order, so reordering fields breaks
// them.
struct WavLayout {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 48000;
    uint16_t bits = 16;
    Bytes data;
    int blockAlign = -1;  // -1: channels × bits / 8
    bool extensible = false;
    uint16_t subFormat = 1;
    bool withFmt = true;
    bool withData = true;
    Bytes oddChunk;     // an extra chunk before the data, when not empty
    int fmtBytes = -1;  // cuts the fmt chunk to this size
};

// Lays out the RIFF header, then fmt, the optional extra chunk and data. Sizes are computed from
// the finished parts, so a file is consistent unless the layout asks otherwise or a damage
// function changes it later.
Bytes Build(const WavLayout& s) {
    Bytes fmt;
    Put16(fmt, s.extensible ? 0xFFFE : s.format);
    Put16(fmt, s.channels);
    Put32(fmt, s.rate);
    // 16-bit stereo gives 2 * 16 / 8 = 4 bytes a frame. Four-bit mono would round down to 0, which
    // is why the ADPCM case sets its own value.
    const uint16_t align =
        static_cast<uint16_t>(s.blockAlign >= 0 ? s.blockAlign : s.channels * s.bits / 8);
    Put32(fmt, s.rate * align);
    Put16(fmt, align);
    Put16(fmt, s.bits);
    if (s.extensible) {
        // The extension is 22 bytes: 2 for valid bits, 4 for the channel mask and 16 for the GUID.
        // With the 16 basic bytes and this size field the chunk is 40 bytes long.
        Put16(fmt, 22);
        Put16(fmt, s.bits);
        Put32(fmt, 0);
        // The sub-format GUID: its 16-bit format tag, then the common tail.
        const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                  0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        Put16(fmt, s.subFormat);
        for (uint8_t byte : tail) fmt.push_back(byte);
    }
    // Cut before PutChunk runs, so the chunk's size field matches the shortened body and the
    // decoder meets a short fmt chunk, not a truncated file.
    if (s.fmtBytes >= 0) fmt.resize(static_cast<size_t>(s.fmtBytes));
    Bytes body;
    PutTag(body, "WAVE");
    if (s.withFmt) PutChunk(body, "fmt ", fmt);
    if (!s.oddChunk.empty()) PutChunk(body, "LIST", s.oddChunk);
    if (s.withData) PutChunk(body, "data", s.data);
    Bytes file;
    PutTag(file, "RIFF");
    // Counts everything after this field, including the WAVE tag.
    Put32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// An empty samples list marks a file that must be refused, and fault is then text the log must
// contain. The damage function may be null, and it runs on the finished bytes, so size fields keep
// their old values.
struct WavCase {
    const char* label;
    WavLayout layout;
    std::function<void(Bytes&)> damage;
    std::vector<float> samples;  // expected, interleaved; empty for a refused file
    const char* fault = "";
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Offsets in the damage functions follow Build's layout. With four data bytes at the end, size() -
// 8 is the low byte of the data size, which 0x40 raises from 4 to 64. Index 12 + 8 + 30 skips the
// RIFF header and the fmt chunk header and lands in the GUID tail, behind the format tag at 24.
std::vector<WavCase> Cases() {
    // Little-endian 0x8000 and 0x7FFF, the lowest and highest 16-bit samples: -1 and 32767 /
    // 32768. They make two mono frames or one stereo frame.
    const Bytes pcm16{0x00, 0x80, 0xFF, 0x7F};
    return {
        {"8-bit mono", {1, 1, 8000, 8, {0, 128, 255}}, nullptr, {-1.0f, 0.0f, 127.0f / 128}},
        {"16-bit stereo", {1, 2, 44100, 16, pcm16}, nullptr, {-1.0f, 32767.0f / 32768}},
        {"24-bit mono",
         {1, 1, 48000, 24, {0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF}},
         nullptr,
         {-1.0f, 8388607.0f / 8388608, -1.0f / 8388608}},
        {"32-bit float, not-a-number read as 0",
         {3, 1, 48000, 32, Floats({0.25f, -0.5f, kNaN})},
         nullptr,
         {0.25f, -0.5f, 0.0f}},
        {"extensible 16-bit",
         {.bits = 16, .data = pcm16, .extensible = true},
         nullptr,
         {-1.0f, 32767.0f / 32768}},
        {"odd chunk padded before the data",
         {.data = pcm16, .oddChunk = {1, 2, 3}},
         nullptr,
         {-1.0f, 32767.0f / 32768}},
        {"bytes after the RIFF end ignored",
         {.data = pcm16},
         [](Bytes& b) {
             b.insert(b.end(), {9, 9, 9});
         },
         {-1.0f, 32767.0f / 32768}},

        {"shorter than the header",
         {},
         [](Bytes& b) { b.resize(10); },
         {},
         "shorter than the RIFF header"},
        {"not RIFF", {.data = pcm16}, [](Bytes& b) { b[3] = 'X'; }, {}, "not a RIFF/WAVE file"},
        {"truncated file",
         {.data = pcm16},
         [](Bytes& b) { b.resize(b.size() - 3); },
         {},
         "RIFF size runs past the end"},
        {"data size beyond the file",
         {.data = pcm16},
         [](Bytes& b) { b[b.size() - 8] = 0x40; },
         {},
         "'data' chunk runs past the end"},
        {"fmt shorter than 16 bytes",
         {.data = pcm16, .fmtBytes = 14},
         nullptr,
         {},
         "fmt chunk is shorter than 16 bytes"},
        {"extensible fmt cut short",
         {.data = pcm16, .extensible = true, .fmtBytes = 30},
         nullptr,
         {},
         "extensible fmt chunk is shorter than 40 bytes"},
        {"no fmt chunk", {.data = pcm16, .withFmt = false}, nullptr, {}, "no fmt chunk"},
        {"no data chunk", {.withData = false}, nullptr, {}, "no data chunk"},
        {"ADPCM",
         {.format = 2, .bits = 4, .data = pcm16, .blockAlign = 2},
         nullptr,
         {},
         "unsupported sample format (format 2, 4 bits)"},
        {"32-bit integers",
         {.bits = 32, .data = pcm16},
         nullptr,
         {},
         "unsupported sample format (format 1, 32 bits)"},
        {"three channels",
         {.channels = 3, .data = {0, 0, 0, 0, 0, 0}},
         nullptr,
         {},
         "unsupported channel count 3"},
        {"rate 0", {.rate = 0, .data = pcm16}, nullptr, {}, "sample rate"},
        {"block align wrong", {.data = pcm16, .blockAlign = 4}, nullptr, {}, "block align 4"},
        {"partial frame", {.data = {1, 2, 3}}, nullptr, {}, "not a whole number of frames"},
        {"empty data", {}, nullptr, {}, "no samples"},
        {"unknown extensible sub-format",
         {.data = pcm16, .extensible = true, .subFormat = 2},
         nullptr,
         {},
         "unsupported sample format (format 2"},
        {"random sub-format GUID",
         {.data = pcm16, .extensible = true},
         [](Bytes& b) { b[12 + 8 + 30] ^= 0xFF; },
         {},
         "unknown extensible sub-format"},
    };
}

TEST(WavReader, DecodesGoodFilesAndRefusesBadOnesWithALogLine) {
    for (const WavCase& c : Cases()) {
        Bytes bytes = Build(c.layout);
        if (c.damage) c.damage(bytes);
        // A fresh capture for each case, so a line logged by an earlier one cannot satisfy the
        // checks.
        LogCapture log;
        const AudioClipPtr clip = DecodeWav(bytes, "case");
        if (c.samples.empty()) {
            EXPECT_EQ(clip, nullptr) << c.label;
            EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio clip \"case\" not loaded")) << c.label;
            EXPECT_TRUE(log.Contains(c.fault)) << c.label << ": " << log.Lines().at(0).text;
            continue;
        }
        ASSERT_NE(clip, nullptr) << c.label << ": " << log.Lines().at(0).text;
        EXPECT_EQ(clip->channels(), c.layout.channels) << c.label;
        EXPECT_EQ(clip->frequency(), static_cast<int>(c.layout.rate)) << c.label;
        // Exact comparison works because the expected values are fractions over powers of two that
        // a float holds without rounding. The NaN case expects 0, as NaN never equals itself.
        EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()), c.samples)
            << c.label;
    }
}

TEST(WavReader, LoadsClipsFromTheContentFolder) {
    testing_support::TempFolder folder;
    const auto write = [&](const std::string& name, const Bytes& bytes) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    };
    // 0x4000 is 16384, and 16384 / 32768 gives the 0.5 expected below.
    write("Sounds/click.wav", Build({.data = {0x00, 0x40}}));
    write("Sounds/Engine/idle.wav", Build({.data = {0x00, 0xC0}}));
    // Four bytes end before the RIFF header does. Loading the whole folder must log this file and
    // still return the others.
    write("Sounds/broken.wav", Bytes{'R', 'I', 'F', 'F'});
    // Restores the setting in a destructor, so it also happens when an ASSERT leaves the test
    // early. Declared after folder, it is destroyed before it.
    struct ContentOverride {
        explicit ContentOverride(const std::filesystem::path& p) { Resources::SetContentFolder(p); }
        ~ContentOverride() { Resources::SetContentFolder({}); }
    } content(folder.Path());

    LogCapture log;
    const AudioClipPtr click = LoadAudioClip("Sounds/click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "click");
    EXPECT_FLOAT_EQ(click->data()[0], 0.5f);
    EXPECT_EQ(LoadAudioClip("Sounds/missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no sound at \"Sounds/missing\""));
    EXPECT_EQ(LoadAudioClip("../outside"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused path"));

    const std::vector<AudioClipPtr> all = LoadAllAudioClips("Sounds");
    ASSERT_EQ(all.size(), 2u);
    // The clip in the subfolder comes first, which fits ordering by path: the capital E of Engine
    // sorts before the c of click. Names carry neither folder nor extension.
    EXPECT_EQ(all[0]->name(), "idle");
    EXPECT_EQ(all[1]->name(), "click");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio clip \"broken\" not loaded"));
}

}  // namespace
