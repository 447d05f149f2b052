/*
 * Turns Ogg Vorbis bytes into a clip of interleaved float samples. LoadOggFile reads the whole
 * file and passes it to DecodeOgg, where vorbisfile pulls the data through the read, seek and tell
 * callbacks, which share one MemoryStream. Channels and rate are checked before decoding; samples
 * are then collected until the stream ends, turns out damaged or gives way to another logical
 * stream.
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
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

size_t ReadBytes(void* into, size_t size, size_t count, void* source) {
    auto& stream = *static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    // Counts whole items, as fread does: 10 bytes left at size 4 give 2 items and leave 2 bytes
    // unread. The subtraction cannot wrap, since `at` stays within the bytes. At the end this
    // gives 0, which the decoder takes as end of file.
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
    // The end itself is a valid position, which the decoder seeks to when it looks for the
    // stream's length. A refused seek leaves the position unchanged.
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

AudioClipPtr DecodeOgg(std::span<const uint8_t> bytes, const std::string& name) {
    const auto refuse = [&](const std::string& fault) {
        Log::Error("Audio clip \"" + name + "\" not loaded: " + fault);
        return AudioClipPtr();
    };
    MemoryStream stream{bytes};
    // The null entry is the close callback: the caller owns the bytes, so there is nothing to
    // close.
    const ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
    OggVorbis_File file;
    if (const int code = ov_open_callbacks(&stream, &file, nullptr, 0, callbacks); code != 0)
        return refuse(OpenFault(code));
    // From here on the file is open, and each return below must release the decoder's state. A
    // failed open needs no ov_clear.
    struct Closer {
        OggVorbis_File* file;
        ~Closer() { ov_clear(file); }
    } closer{&file};

    const vorbis_info* info = ov_info(&file, 0);
    if (!info) return refuse("the stream has no Vorbis information");
    const int channels = info->channels;
    const long rate = info->rate;
    if (channels < 1 || channels > 2) return refuse("only mono and stereo clips are supported");
    if (rate <= 0 || rate > 384000) return refuse("the sample rate is out of range");

    std::vector<float> samples;
    // Used just to reserve storage. It is negative when the length is unknown and counts all
    // chained streams, so the loop below does not rely on it.
    const ogg_int64_t expected = ov_pcm_total(&file, 0);
    if (expected > 0 && expected < std::numeric_limits<int>::max())
        samples.reserve(static_cast<size_t>(expected) * static_cast<size_t>(channels));
    int section = 0;
    bool warnedHole = false;
    for (;;) {
        float** planes = nullptr;
        const long frames = ov_read_float(&file, &planes, 4096, &section);
        if (frames == 0) break;
        // OV_HOLE is negative too, so it must be tested before the general error case.
        if (frames == OV_HOLE) {
            // A lost page: the decoder picks up again after it.
            if (!warnedHole) {
                Log::Warning("Audio clip \"" + name + "\": a page of the stream is missing");
                warnedHole = true;
            }
            continue;
        }
        if (frames < 0) {
            if (samples.empty()) return refuse("the stream is damaged");
            Log::Warning("Audio clip \"" + name + "\": the stream is damaged after " +
                         std::to_string(samples.size() / static_cast<size_t>(channels)) +
                         " frames; the rest is left out");
            break;
        }
        // Only the first stream of a chained file: a later one may have other channels.
        if (section != 0) break;
        // The decoder gives one array per channel, while the clip is interleaved: stereo is stored
        // as L0, R0, L1, R1.
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) samples.push_back(planes[c][i]);
    }
    if (samples.empty()) return refuse("there are no samples");
    return AudioClip::Create(name, std::move(samples), channels, static_cast<int>(rate));
}

AudioClipPtr LoadOggFile(const std::filesystem::path& path) {
    const std::string name = path.stem().string();
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        Log::Error("Audio clip \"" + name + "\" not loaded: cannot read " + path.string());
        return nullptr;
    }
    return DecodeOgg(*bytes, name);
}

}  // namespace engine
