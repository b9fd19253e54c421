#pragma once

// Where the footprints puzzle's pictures lie, shared by the puzzle and the
// content generator that draws them, so the parts the game cuts out are the
// parts the generator painted.
namespace FootprintsArt {

// Variant 0, the shingle by the boathouse: a square picture cut into 3 x 3 parts.
constexpr int kShingleColumns = 3;
constexpr int kShinglePart = 160;
constexpr int kShingleSide = kShingleColumns * kShinglePart;
// On screen the parts lie a little apart, so each reads as a piece of its own.
constexpr int kShingleGap = 4;
constexpr int kShingleX = 512 - (kShingleSide + (kShingleColumns - 1) * kShingleGap) / 2;
constexpr int kShingleY = 108;

// Variant 1, the photograph on the rotator: a centre disc and three rings.
constexpr int kRings = 4;
// Outer radius of each part, centre first; a part's inner radius is the outer one of the part inside.
constexpr int kRingOuter[kRings] = {70, 120, 170, 220};
constexpr int kDiscCentreX = 512;
constexpr int kDiscCentreY = 352;
// The rotator's picture is an atlas: each part on its own, in a square of its
// outer diameter, transparent outside the part.
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 440;
constexpr int kCellX[kRings] = {780, 780, 440, 0};
constexpr int kCellY[kRings] = {240, 0, 0, 0};
// The brass rings laid over the parts' seams.
constexpr int kFenceSide = 480;

// The turning arrows: anticlockwise and clockwise side by side in one picture.
constexpr int kArrowWidth = 110;
constexpr int kArrowHeight = 84;
constexpr int kArrowsY = 616;
constexpr int kArrowsGap = 40;

}  // namespace FootprintsArt
