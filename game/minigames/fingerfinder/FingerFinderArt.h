#pragma once

// The sizes and places of the powder puzzles' pictures, shared by the screen
// and the content generator that draws them.
namespace FingerFinderArt {

// The surface that takes the powder: where the background shows it bare and
// the powder layer (the same surface dusted, prints and all) is drawn over it.
constexpr int kSurfaceX = 70;
constexpr int kSurfaceY = 190;
constexpr int kSurfaceWidth = 420;
constexpr int kSurfaceHeight = 300;
// The brush's footprint (the stick mask) and the cursor.
constexpr int kBrushSize = 64;
// One record card of a person on file, Print1 to Print5.
constexpr int kCardWidth = 300;
constexpr int kCardHeight = 380;
constexpr int kCardX = 585;
constexpr int kCardY = 150;
// Where the print sits on a record card.
constexpr int kCardPrintX = 75;
constexpr int kCardPrintY = 120;
constexpr int kCardPrintWidth = 150;
constexpr int kCardPrintHeight = 190;
// The slip under the card that shows which card of the five is up.
constexpr int kSlipY = kCardY + kCardHeight + 12;
constexpr int kSlipHeight = 34;
// The controls: arrows right of the card, Check under it, the powder jar under the surface.
constexpr int kArrowSize = 72;
constexpr int kArrowX = 905;
constexpr int kArrowUpY = 220;
constexpr int kArrowDownY = 390;
constexpr int kCheckWidth = 180;
constexpr int kCheckHeight = 62;
constexpr int kCheckX = kCardX + (kCardWidth - kCheckWidth) / 2;
constexpr int kCheckY = 596;
constexpr int kJarSize = 96;
constexpr int kJarX = 90;
constexpr int kJarY = 560;
// The gauge of how much of the surface is dusted, under the surface.
constexpr int kGaugeX = 220;
constexpr int kGaugeY = 520;
constexpr int kGaugeWidth = 270;
constexpr int kGaugeHeight = 14;

}  // namespace FingerFinderArt
