/*
 * Encodes rendered samples to disk, a mono signal as 16-bit PCM WAV and a stereo loop as Ogg
 * Vorbis. The WAV path writes its header field by field and then the samples. The Ogg path feeds
 * blocks of samples to the Vorbis encoder, drains the packets it yields and lets libogg gather
 * them into pages. Both return the file stream's state at the end, which works because a failed
 * write leaves the stream in error.
 */
#include "tools/soundsynth/sound_files.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {
namespace {

// Low byte first, as RIFF requires, whatever the host's byte order: 0x1234 goes out as 34 12.
void PutU16(std::ofstream& out, uint16_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}
void PutU32(std::ofstream& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Without `flush`, libogg hands out a page only once enough data has gathered; with it, whatever
// is pending comes out, even a short page.
void WritePages(std::ofstream& out, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const Signal& samples, int rate) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: 36 more header bytes plus the data, so 100
    // samples give 236.
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(rate));
    PutU32(out, static_cast<uint32_t>(rate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (float sample : samples) {
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // Scaling by 32767 keeps +1.0 within int16_t; the cast to unsigned keeps the two's
        // complement bits.
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
    }
    return static_cast<bool>(out);
}

bool WriteOgg(const std::filesystem::path& file, const StereoLoop& loop, float quality) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, loop.rate, quality) != 0) {
        // Only `info` has been set up by now, so it is all there is to release.
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "motocircuit soundsynth");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x4D435331);  // a fixed serial keeps the files reproducible

    ogg_packet header, commentPacket, codebook;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebook);
    // Vorbis needs its three header packets first and the audio starting on a fresh page, hence
    // the flush.
    WritePages(out, stream, true);

    const size_t total = loop.left.size();
    size_t at = 0;
    for (;;) {
        // 10000 samples go in as 4096, 4096 and 1808; the following zero count ends the stream,
        // and its packets are still drained before the break.
        const size_t count = std::min<size_t>(4096, total - at);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(loop.left.begin() + static_cast<std::ptrdiff_t>(at), count, buffer[0]);
            std::copy_n(loop.right.begin() + static_cast<std::ptrdiff_t>(at), count, buffer[1]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            at += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                WritePages(out, stream, false);
            }
        }
        if (count == 0) break;
    }
    // Pushes out the last, partly filled page before teardown, which clears `info` last because
    // the encoder state refers to it.
    WritePages(out, stream, true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return static_cast<bool>(out);
}

}  // namespace synth
