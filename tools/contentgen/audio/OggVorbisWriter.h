#pragma once

#include <string>

#include "tools/contentgen/audio/Dsp.h"

namespace synth {

// Encodes interleaved float samples at 44.1 kHz as an Ogg/Vorbis file with
// libvorbisenc in quality (VBR) mode. The stream serial number is derived from
// the path's file name, so the same input always gives the same bytes.
bool writeOggVorbis(const std::string& path, const Samples& interleaved, int channels, float quality);

}  // namespace synth
