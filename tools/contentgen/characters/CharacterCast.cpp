/*
 * Builds the fixed table of seven dialog characters once and hands it out by reference. Each entry
 * gives id, folder, display name, stage x, entry side and a CharacterLook whose values follow that
 * struct's field order, ending with headWidth, shoulders and the seed the painter uses for wash
 * and grain. Ids run 0 to 6 and equal each member's position in the vector.
 */
#include "tools/contentgen/characters/CharacterCast.h"

namespace {

// Shared skin tones: fair for Corvane, Harrow and Vell, ruddy for Vosk and Rusk, weathered for
// Marl and Mower.
constexpr Rgb kFairSkin = rgbHex(0xe8c8a6);
constexpr Rgb kRuddySkin = rgbHex(0xdcae8c);
constexpr Rgb kWeatheredSkin = rgbHex(0xc99874);

}  // namespace

// The function-local static is built on the first call and reused after. The left pair stand at x
// 24 and 292, so their 260-wide portraits end at 284 and 552 without overlapping; everyone else
// shares x 740, ending at 1000.
const std::vector<CastMember>& dialogCast() {
    namespace pal = palette;
    // Corvane and Vosk stand on the left, whoever they question on the right.
    static const std::vector<CastMember> cast = {
        {0, "Corvane", "Corvane", 24, true,
         {mixRgb(pal::kInkSoft, pal::kSlateBlue, 0.45), kFairSkin, rgbHex(0x2b221c), pal::kOxblood, Headwear::TopHat,
          false, false, false, false, false, 0.9, 0.92, 0xC0A1u}},
        {1, "Vosk", "Vosk", 292, true,
         {mixRgb(pal::kWood, pal::kBottleGreen, 0.35), kRuddySkin, rgbHex(0x6a4a30), pal::kBottleGreen,
          Headwear::Bowler, true, false, false, false, false, 1.12, 1.1, 0xB05Cu}},
        {2, "Marl", "Tobias Marl", 740, false,
         {mixRgb(pal::kSlateBlue, pal::kInk, 0.35), kWeatheredSkin, rgbHex(0x9a968c), pal::kBrass, Headwear::PeakedCap,
          true, true, false, false, false, 1.0, 1.05, 0x3A71u}},
        {3, "Harrow", "Nell Harrow", 740, false,
         {pal::kOxblood, kFairSkin, rgbHex(0x8a4a26), pal::kBottleGreen, Headwear::HairBun, false, false, false, true,
          false, 0.94, 0.95, 0x4E11u}},
        {4, "Mower", "Ketty Mower", 740, false,
         {rgbHex(0x5d6a4a), kWeatheredSkin, rgbHex(0xb8b2a6), rgbHex(0x8c6a3a), Headwear::Headscarf, false, false,
          true, false, false, 0.96, 1.0, 0x6A7Eu}},
        // Chapter two: the ironmonger in his cap and leather apron, and the
        // Kestrel Line's officer with the line's white-topped cap.
        {5, "Rusk", "Caleb Rusk", 740, false,
         {rgbHex(0x4a4038), kRuddySkin, rgbHex(0x3a2e26), rgbHex(0x7a4a2a), Headwear::FlatCap, false, true, false,
          false, true, 1.06, 1.12, 0x7B05u}},
        {6, "Vell", "Ambrose Vell", 740, false,
         {mixRgb(pal::kSlateBlue, pal::kInk, 0.55), kFairSkin, rgbHex(0x1e1814), pal::kBrass, Headwear::OfficersCap,
          true, false, false, false, false, 0.92, 1.0, 0xA3B1u}},
    };
    return cast;
}
