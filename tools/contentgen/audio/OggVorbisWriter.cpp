/*
 * Encodes interleaved float samples at kSampleRate into an Ogg Vorbis stream built in memory, then
 * writes it to disk in a single call. Encoder owns the libvorbis and libogg state, and its ready
 * flags tell the destructor what to release. writeOggVorbis sets up the state in order: VBR
 * settings, analysis, block, stream. It puts the three header packets on pages of their own, then
 * feeds audio in chunks and drains finished blocks into packets and pages. It ends with a
 * zero-length write that marks the end of the stream.
 */
#include "tools/contentgen/audio/OggVorbisWriter.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "tools/contentgen/core/Files.h"

namespace synth {

namespace {

uint32_t serialFor(const std::string& path) {
    // FNV-1a of the file name: stable across runs and folders.
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Clearing the top bit keeps the value non-negative after the cast to int for ogg_stream_init.
    return h & 0x7FFFFFFFu;
}

// A page is serialised as its header bytes followed by its body bytes.
void appendPage(std::vector<unsigned char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns the libvorbis state so every exit path clears it.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Each flag is set only after its init succeeds, so the destructor clears only that state.
    // info and comment are always set up by the constructor.
    bool dspReady = false, streamReady = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (streamReady) ogg_stream_clear(&stream);
        if (dspReady) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

}  // namespace

bool writeOggVorbis(const std::string& path, const Samples& interleaved, int channels, float quality) {
    // Rejects anything other than mono or stereo, and any buffer whose length is not a whole
    // number of frames.
    if (channels < 1 || channels > 2 || interleaved.size() % static_cast<size_t>(channels) != 0) {
        std::printf("contentgen: bad sample layout for %s\n", path.c_str());
        return false;
    }
    Encoder enc;
    // A nonzero result means libvorbis refused this channel count, rate and quality. The
    // destructor still clears info and comment.
    if (vorbis_encode_init_vbr(&enc.info, channels, kSampleRate, quality) != 0) {
        std::printf("contentgen: vorbis encoder refused the settings for %s\n", path.c_str());
        return false;
    }
    vorbis_comment_add_tag(&enc.comment, "TITLE", "Corvane and Vosk");
    if (vorbis_analysis_init(&enc.dsp, &enc.info) != 0 || vorbis_block_init(&enc.dsp, &enc.block) != 0) {
        std::printf("contentgen: vorbis encoder failed to start for %s\n", path.c_str());
        return false;
    }
    enc.dspReady = true;
    if (ogg_stream_init(&enc.stream, static_cast<int>(serialFor(path))) != 0) return false;
    enc.streamReady = true;

    std::vector<unsigned char> bytes;
    ogg_packet header, headerComment, headerCode;
    // The identification, comment and codebook headers must be the stream's first three packets,
    // in this order.
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &headerComment);
    ogg_stream_packetin(&enc.stream, &headerCode);
    ogg_page page;
    // The headers get pages of their own, so audio starts on a fresh page.
    while (ogg_stream_flush(&enc.stream, &page) != 0) appendPage(bytes, page);

    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    const size_t chunk = 4096;
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        // done never exceeds frames, so this subtraction cannot wrap. Empty input gets count 0 on
        // the first pass and yields a stream of headers plus the end marker.
        const size_t count = std::min(chunk, frames - done);
        if (count == 0) {
            vorbis_analysis_wrote(&enc.dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = interleaved[(done + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            vorbis_analysis_wrote(&enc.dsp, static_cast<int>(count));
            done += count;
        }
        // Drains every block the analysis has ready. With a null packet argument, vorbis_analysis
        // sends the result through the bitrate manager, which then hands out the finished packets.
        while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
            vorbis_analysis(&enc.block, nullptr);
            vorbis_bitrate_addblock(&enc.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&enc.dsp, &packet) == 1) {
                ogg_stream_packetin(&enc.stream, &packet);
                while (ogg_stream_pageout(&enc.stream, &page) != 0) {
                    appendPage(bytes, page);
                    // The page with the end-of-stream flag is the last one, so seeing it stops the
                    // outer loop.
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        if (count == 0 && !ended) {
            // The end-of-stream packet is in: flush whatever page is left.
            while (ogg_stream_flush(&enc.stream, &page) != 0) appendPage(bytes, page);
            ended = true;
        }
    }
    // Nothing is written to the file until this call, which returns whatever writeFileBytes
    // reports for the whole buffer.
    return writeFileBytes(path, bytes.data(), bytes.size());
}

}  // namespace synth
