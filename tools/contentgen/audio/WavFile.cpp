/*
 * Builds 16-bit PCM WAV files in memory. Little-endian helpers append a 44-byte header and then
 * the samples, and writeWav converts floats with toPcm16 before writing the bytes to disk.
 */
#include "tools/contentgen/audio/WavFile.h"

#include "tools/contentgen/core/Files.h"

namespace synth {

namespace {

// Writes the low byte first, as RIFF is little-endian; only the low 16 bits of v are kept.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Copies exactly four characters, so tag must have at least four.
void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> encodeWav16(const std::vector<int16_t>& samples, int channels, int sampleRate) {
    // For 1000 mono samples, dataBytes is 2000 and the RIFF size is 4 + 24 + 2008 = 2036, giving a
    // 2044-byte file.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint32_t blockAlign = static_cast<uint32_t>(channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes + 1);
    putTag(out, "RIFF");
    // RIFF size counts everything after this field, including a pad byte.
    put32(out, 4 + (8 + 16) + (8 + dataBytes + (dataBytes & 1)));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<uint32_t>(channels));
    put32(out, static_cast<uint32_t>(sampleRate));
    // The byte rate is sampleRate × blockAlign; 44100 Hz mono gives 88200.
    put32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    // The cast keeps the two's-complement bits, so -1 is written as FF FF.
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    // 16-bit samples never leave an odd size, but chunks must end on an even byte.
    if (dataBytes & 1) out.push_back(0);
    return out;
}

bool writeWav(const std::string& path, const Samples& samples, int channels) {
    const std::vector<uint8_t> bytes = encodeWav16(toPcm16(samples), channels, kSampleRate);
    return writeFileBytes(path, bytes.data(), bytes.size());
}

}  // namespace synth
