#include "game/DemoScreen.h"

#include "engine/gui/Transition.h"
#include "engine/render/Graphics.h"

namespace {

const Color kPaper(233, 220, 190);
const Color kPaperShade(214, 198, 162);
const Color kInk(58, 42, 30);
const Color kWood(84, 54, 32);
const Color kWoodDark(52, 32, 18);
const Color kBrass(181, 142, 68);
const Color kBrassLight(222, 190, 112);
const Color kBottleGreen(46, 84, 58);
const Color kOxblood(112, 38, 34);
const Color kSlateBlue(70, 88, 112);

constexpr int kW = 1024;
constexpr int kH = 768;
constexpr int kFrame = 36;

}  // namespace

DemoScreen::DemoScreen() : ScreenBase("DEMO") { setEnterTransition(new FadeInTransition()); }

void DemoScreen::drawBackground(Graphics& g) {
    // Wood frame around a sheet of paper with a faint ruled pattern.
    g.fillRect(0, 0, kW, kH, kWoodDark);
    g.fillRect(8, 8, kW - 16, kH - 16, kWood);
    g.fillRect(kFrame, kFrame, kW - 2 * kFrame, kH - 2 * kFrame, kPaper);
    for (int y = kFrame + 40; y < kH - kFrame; y += 40) g.fillRect(kFrame + 24, y, kW - 2 * kFrame - 48, 1, kPaperShade);

    // The brass plaque in the middle, with a bevel and an inked border.
    const int pw = 420, ph = 150, px = (kW - pw) / 2, py = 250;
    g.fillRect(px + 6, py + 6, pw, ph, kPaperShade);
    g.fillRect(px, py, pw, ph, kBrass);
    g.fillRect(px + 6, py + 6, pw - 12, 4, kBrassLight);
    g.drawRect(px, py, pw, ph, kInk);
    g.drawRect(px + 14, py + 14, pw - 28, ph - 28, kWoodDark);

    // Three accent swatches below it, and a compass-like mark of two triangles.
    const Color accents[] = {kBottleGreen, kOxblood, kSlateBlue};
    for (int i = 0; i < 3; ++i) g.fillRect(px + 30 + i * 130, py + ph + 60, 100, 60, accents[i]);
    const PointF c(kW / 2.0f, 150.0f);
    g.fillTriangle(PointF(c.x, c.y - 60), PointF(c.x - 18, c.y), PointF(c.x + 18, c.y), kOxblood);
    g.fillTriangle(PointF(c.x, c.y + 60), PointF(c.x - 18, c.y), PointF(c.x + 18, c.y), kInk);
}
