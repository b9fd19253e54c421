#pragma once

// The sizes and numbers of the fingerprint-comparison pictures, shared by the
// puzzle and the content generator that draws them.
namespace FingerCompareArt {

// The print strip: one frame for each kind of print (PrintTraits::kKinds).
constexpr int kPrintWidth = 170;
constexpr int kPrintHeight = 210;
// The card strip: one record card for each person on file.
constexpr int kSuspects = 6;
constexpr int kCardWidth = 300;
constexpr int kCardHeight = 400;
// Where the print sits on a record card.
constexpr int kCardPrintX = 65;
constexpr int kCardPrintY = 128;

}  // namespace FingerCompareArt
