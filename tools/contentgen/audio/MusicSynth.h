#pragma once

#include <cstdint>
#include <vector>

#include "tools/contentgen/audio/Dsp.h"

namespace synth {

// The instrument that carries a piece's tune.
enum class Lead { Clarinet, MusicBox, Harp };

// One looping piece of the score: a slow harbour waltz in 3/4. Every piece is
// four eight-bar phrases, A A' B A, whose last bar leads back into the first.
struct MusicPiece {
    const char* file;       // under music/
    uint32_t seed;          // the tune is drawn from it
    int keyRoot;            // tonic, semitones from A4 (D4 is -7)
    bool minor;
    double beatsPerMinute;  // quarter notes
    int phraseA;            // progression of the A phrases (index into the progression table)
    int phraseB;            // progression of the B phrase
    Lead lead;
    bool doubleOnRepeat;    // the A' phrase adds a music-box line an octave above
    int bellEveryBars;      // a distant harbour bell on the downbeat; 0 for none
    double padLevel;
};

// The menu theme and the five scene pieces, in one family.
const std::vector<MusicPiece>& musicPieces();

// Frames (stereo sample pairs) in one loop of the piece.
int loopFrames(const MusicPiece& piece);

// The piece as interleaved stereo samples, exactly one loop long, peak at
// -3 dBFS. It is rendered with its ringing tail folded back onto its head, so
// the last frame runs into the first as smoothly as any two frames inside it.
Samples renderMusicLoop(const MusicPiece& piece);

}  // namespace synth
