// Writing sounds: PCM WAV and Ogg Vorbis (used by the asset generator and by tests).
#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/kit_internal.h"

namespace kit {
namespace {
// Writes the low byte first, as RIFF fields are little-endian: 0x1234 goes out as 0x34, 0x12.
void Put16(std::FILE* f, unsigned v) {
    std::fputc(v & 0xFF, f);
    std::fputc((v >> 8) & 0xFF, f);
}
// Low 16-bit half first, then the high half, so the whole 32-bit value lands little-endian.
void Put32(std::FILE* f, unsigned v) {
    Put16(f, v & 0xFFFF);
    Put16(f, v >> 16);
}
}  // namespace

bool WriteWav(const std::string& utf8Path, const int16_t* samples, int frames, int channels,
              int rate) {
    // Zero frames is accepted and yields a header-only file with an empty data chunk; only mono or
    // stereo is allowed.
    if (!samples || frames < 0 || channels < 1 || channels > 2 || rate <= 0) return false;
    std::FILE* f = std::fopen(utf8Path.c_str(), "wb");
    if (!f) return false;
    // Bytes of sample data at 2 bytes per 16-bit sample: 44100 stereo frames give 44100 * 2 * 2 =
    // 176400.
    const unsigned data = static_cast<unsigned>(frames) * channels * 2;
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts everything after this field: 4 for "WAVE", 24 for the fmt chunk (8
    // header + 16 body) and 8 for the data chunk header, which makes 36, plus the sample bytes.
    Put32(f, 36 + data);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    // Format code 1 is integer PCM.
    Put16(f, 1);
    Put16(f, channels);
    Put32(f, rate);
    // Byte rate is rate * channels * 2, so 44100 Hz stereo gives 176400 bytes per second.
    Put32(f, rate * channels * 2);
    // Block align is the size of one frame: 2 for mono, 4 for stereo.
    Put16(f, channels * 2);
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, data);
    // Samples are already interleaved; the cast to uint16_t keeps the two's-complement bits, so -1
    // is written as FF FF.
    for (long i = 0; i < static_cast<long>(frames) * channels; ++i)
        Put16(f, static_cast<uint16_t>(samples[i]));
    // Success is judged by fclose, which also flushes what is still buffered.
    return std::fclose(f) == 0;
}

bool WriteOggVorbis(const std::string& utf8Path, const int16_t* samples, int frames, int channels,
                    int rate, float quality) {
    if (!samples || frames < 0 || channels < 1 || channels > 2 || rate <= 0) return false;
    std::FILE* f = std::fopen(utf8Path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // On a quality or format libvorbis refuses, the opened file is closed and left empty.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x5157 + channels);  // fixed serial: the same input gives the same file
    ogg_packet header, comm, code;
    // The three header packets go in first, and the flush forces them out as complete pages before
    // any audio packet is added.
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    while (ogg_stream_flush(&os, &og) != 0) {
        std::fwrite(og.header, 1, og.header_len, f);
        std::fwrite(og.body, 1, og.body_len, f);
    }
    const int chunk = 1024;
    int done = 0;
    bool eos = false;
    while (!eos) {
        // n is the smaller of the remaining frames and the chunk: 2500 frames feed 1024, 1024,
        // 452, and then 0 on every later pass.
        const int n = frames - done < chunk ? frames - done : chunk;
        if (n > 0) {
            // The encoder buffer is planar float per channel, so interleaved int16 is split and
            // scaled by 1/32768 into [-1, 1).
            float** buf = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buf[c][i] = samples[(static_cast<long>(done) + i) * channels + c] / 32768.0f;
            vorbis_analysis_wrote(&vd, n);
            done += n;
        } else {
            // Writing zero frames tells the encoder input has ended, so it emits the last blocks
            // and marks the final packet end-of-stream.
            vorbis_analysis_wrote(&vd, 0);
        }
        // Drains every block that is ready, passing it through analysis and bitrate management,
        // then into the Ogg stream, writing each page as it fills.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                // Stops taking pages once the end-of-stream page has been written.
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    std::fwrite(og.header, 1, og.header_len, f);
                    std::fwrite(og.body, 1, og.body_len, f);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        if (n <= 0 && !eos) {
            // Everything is written once the end-of-stream page is out.
            while (ogg_stream_flush(&os, &og) != 0) {
                std::fwrite(og.header, 1, og.header_len, f);
                std::fwrite(og.body, 1, og.body_len, f);
                if (ogg_page_eos(&og)) eos = true;
            }
            // Ends the loop even when no page carried the end-of-stream flag, so the loop cannot
            // spin forever.
            if (!eos) eos = true;
        }
    }
    // Teardown runs in the reverse order of the set-up.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0;
}

}  // namespace kit
