#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/audio/Dsp.h"

namespace synth {

// The bytes of a canonical RIFF/WAVE file: "fmt " chunk for 16-bit PCM, then one
// "data" chunk. `samples` are interleaved when channels > 1.
std::vector<uint8_t> encodeWav16(const std::vector<int16_t>& samples, int channels, int sampleRate);

// Writes float samples (mono, or interleaved stereo) as a 16-bit 44.1 kHz WAV.
bool writeWav(const std::string& path, const Samples& samples, int channels);

}  // namespace synth
