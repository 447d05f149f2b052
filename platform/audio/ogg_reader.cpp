/*
 * Decodes Ogg Vorbis bytes held in memory into interleaved float clips. LoadOggFile reads the file
 * and picks one of two ways: DecodeOgg decodes at once, while DecodeOggWhenNeeded reads just the
 * headers and length and leaves a function that decodes later. Both open the stream through
 * OpenOgg, whose fault text must be checked before its other fields are used, and collect the
 * samples with ReadSamples.
 */
#include "platform/audio/ogg_reader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace engine {
namespace {

// The decoder reads from memory through these callbacks.
struct MemoryStream {
    // Not owned: the bytes must outlive the decoder that reads them.
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

size_t ReadBytes(void* into, size_t size, size_t count, void* source) {
    auto& stream = *static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    // Counts whole items, as fread does: 10 bytes left with size 4 gives 2 items and leaves 2
    // bytes unread. At the end it returns 0, which the decoder takes as end of stream.
    const size_t wanted = std::min(count, (stream.bytes.size() - stream.at) / size);
    std::memcpy(into, stream.bytes.data() + stream.at, wanted * size);
    stream.at += wanted * size;
    return wanted;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& stream = *static_cast<MemoryStream*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(stream.at);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(stream.bytes.size());
    const ogg_int64_t to = base + offset;
    // A position equal to the size is allowed, since the decoder seeks to the end to find the
    // length. A refused seek leaves the position as it was.
    if (to < 0 || to > static_cast<ogg_int64_t>(stream.bytes.size())) return -1;
    stream.at = static_cast<size_t>(to);
    return 0;
}

long TellBytes(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->at);
}

const char* OpenFault(int code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "the stream is not Ogg Vorbis";
        case OV_EVERSION:
            return "the Vorbis version is not supported";
        case OV_EBADHEADER:
            return "the Vorbis headers are damaged";
        default:
            return "the stream cannot be read";
    }
}

}  // namespace

namespace {

// An open decoder over bytes in memory, closed when it goes.
struct OpenOgg {
    // The decoder keeps the address of this member for its callbacks, which is why the object can
    // be neither copied nor moved.
    MemoryStream stream;
    OggVorbis_File file{};
    bool open = false;
    int channels = 0;
    long rate = 0;
    ogg_int64_t frames = 0;  // as the stream tells; 0 or less when it cannot
    std::string fault;

    explicit OpenOgg(std::span<const uint8_t> bytes) : stream{bytes} {
        // No close callback is given, as there is no file handle to close.
        const ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
        if (const int code = ov_open_callbacks(&stream, &file, nullptr, 0, callbacks); code != 0) {
            fault = OpenFault(code);
            return;
        }
        // Set before the checks that follow, so a stream that opens but is then refused is still
        // released by the destructor.
        open = true;
        const vorbis_info* info = ov_info(&file, 0);
        if (!info) {
            fault = "the stream has no Vorbis information";
            return;
        }
        channels = info->channels;
        rate = info->rate;
        // The frame total is asked for only after both checks pass, and for link 0 alone, the part
        // that ReadSamples keeps.
        if (channels < 1 || channels > 2)
            fault = "only mono and stereo clips are supported";
        else if (rate <= 0 || rate > 384000)
            fault = "the sample rate is out of range";
        else
            frames = ov_pcm_total(&file, 0);
    }
    ~OpenOgg() {
        if (open) ov_clear(&file);
    }
    OpenOgg(const OpenOgg&) = delete;
    OpenOgg& operator=(const OpenOgg&) = delete;
};

// Every sample of an opened stream; empty with `fault` set when there is none.
std::vector<float> ReadSamples(OpenOgg& ogg, const std::string& name, std::string& fault) {
    std::vector<float> samples;
    const int channels = ogg.channels;
    // The told length only saves reallocations; the loop below takes whatever the stream really
    // yields.
    if (ogg.frames > 0 && ogg.frames < std::numeric_limits<int>::max())
        samples.reserve(static_cast<size_t>(ogg.frames) * static_cast<size_t>(channels));
    int section = 0;
    bool warnedHole = false;
    for (;;) {
        float** planes = nullptr;
        // 4096 is an upper bound per call; the decoder often returns fewer frames, and 0 marks the
        // end.
        const long frames = ov_read_float(&ogg.file, &planes, 4096, &section);
        if (frames == 0) break;
        if (frames == OV_HOLE) {
            // A lost page: the decoder picks up again after it.
            if (!warnedHole) {
                Log::Warning("Audio clip \"" + name + "\": a page of the stream is missing");
                warnedHole = true;
            }
            continue;
        }
        if (frames < 0) {
            // Damage before the first sample refuses the clip; later damage keeps what was
            // decoded. The warning counts frames, so 8820 stereo samples are told as 4410.
            if (samples.empty()) {
                fault = "the stream is damaged";
                return samples;
            }
            Log::Warning("Audio clip \"" + name + "\": the stream is damaged after " +
                         std::to_string(samples.size() / static_cast<size_t>(channels)) +
                         " frames; the rest is left out");
            break;
        }
        // Only the first stream of a chained file: a later one may have other channels.
        if (section != 0) break;
        // The decoder gives one plane per channel, while clips hold the channels interleaved:
        // left, right, left, right.
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) samples.push_back(planes[c][i]);
    }
    if (samples.empty()) fault = "there are no samples";
    return samples;
}

}  // namespace

AudioClipPtr DecodeOgg(std::span<const uint8_t> bytes, const std::string& name) {
    const auto refuse = [&](const std::string& fault) {
        Log::Error("Audio clip \"" + name + "\" not loaded: " + fault);
        return AudioClipPtr();
    };
    OpenOgg ogg(bytes);
    if (!ogg.fault.empty()) return refuse(ogg.fault);
    std::string fault;
    std::vector<float> samples = ReadSamples(ogg, name, fault);
    if (!fault.empty()) return refuse(fault);
    return AudioClip::Create(name, std::move(samples), ogg.channels, static_cast<int>(ogg.rate));
}

AudioClipPtr DecodeOggWhenNeeded(std::vector<uint8_t> bytes, const std::string& name) {
    // Shared ownership lets the deferred function keep the bytes alive after this call returns;
    // the decoder opened here closes on return.
    auto held = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    OpenOgg ogg(*held);
    // A stream that does not tell its length is decoded now.
    if (!ogg.fault.empty() || ogg.frames <= 0 || ogg.frames >= std::numeric_limits<int>::max())
        return DecodeOgg(*held, name);
    return AudioClip::CreateDeferred(
        name, ogg.channels, static_cast<int>(ogg.rate), static_cast<int>(ogg.frames), [held, name] {
            // Opens a fresh decoder from the start of the stream. By now the clip is already in
            // use, so a failure is logged and gives no samples.
            OpenOgg later(*held);
            std::string fault = later.fault;
            std::vector<float> samples;
            if (fault.empty()) samples = ReadSamples(later, name, fault);
            if (!fault.empty()) Log::Error("Audio clip \"" + name + "\" plays silent: " + fault);
            return samples;
        });
}

AudioClipPtr LoadOggFile(const std::filesystem::path& path) {
    // The clip is named after the file without folder or extension: sounds/horn.ogg becomes horn.
    const std::string name = path.stem().string();
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        Log::Error("Audio clip \"" + name + "\" not loaded: cannot read " + path.string());
        return nullptr;
    }
    if (AudioClip::defersDecoding()) return DecodeOggWhenNeeded(std::move(*bytes), name);
    return DecodeOgg(*bytes, name);
}

}  // namespace engine
