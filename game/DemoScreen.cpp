/*
 * Draws a static showcase screen. loadResources fetches shared fonts and labels and loads up to 24
 * object pictures from a folder. createWidgets adds one hover button and remembers its rectangle.
 * drawBackground paints a framed paper page with ruled lines and a two-row shelf of the objects,
 * and drawForeground writes the title, subtitle and button caption over it. The remembered
 * rectangle links the passes: the caption appears only if a button was made, and a missing font
 * simply skips its text.
 */
#include "game/DemoScreen.h"

#include <dirent.h>

#include <algorithm>

#include "engine/app/GameApp.h"
#include "engine/core/Alignment.h"
#include "engine/core/LogicalSize.h"
#include "engine/gui/ImageWidget.h"
#include "engine/gui/Transition.h"
#include "engine/render/Font.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"

namespace {

const Color kPaper(233, 220, 190);
const Color kPaperShade(214, 198, 162);
const Color kInk(58, 42, 30);
const Color kWood(84, 54, 32);
const Color kWoodDark(52, 32, 18);
const Color kSepia(112, 74, 44);

constexpr int kW = LogicalSize::width;
constexpr int kH = LogicalSize::height;
// Inset of the paper from the screen edge; the wood border inside it starts 8 pixels in.
constexpr int kFrame = 36;
// Caps the loaded objects and, halved, sets the shelf's row length: 24 gives two rows of 12.
constexpr int kObjectsShown = 24;
const char* const kObjectFolder = "content/images/objects/";

// The default button: the over picture while the pointer rests on it.
class HoverButton final : public ImageWidget {
public:
    HoverButton(Texture* normal, Texture* over, int x, int y)
        : ImageWidget(normal, x, y), normalLook(normal), overLook(over) {}

    // With no over texture the normal one stays, so hovering never leaves the button without a
    // picture.
    void mouseEnter() override { setTexture(overLook ? overLook : normalLook); }
    void mouseLeave() override { setTexture(normalLook); }

private:
    Texture* normalLook;
    Texture* overLook;
};

// Names, not paths, of the .png files in the folder, sorted so each run picks the same files, then
// cut to the first 24. A missing folder gives an empty list, the match is case-sensitive, and a
// bare ".png" is skipped because the name must be longer than the suffix.
std::vector<std::string> objectFiles() {
    std::vector<std::string> names;
    if (DIR* dir = opendir(kObjectFolder)) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    if (names.size() > size_t(kObjectsShown)) names.resize(size_t(kObjectsShown));
    return names;
}

}  // namespace

DemoScreen::DemoScreen() : ScreenBase("DEMO") { setEnterTransition(new FadeInTransition()); }

void DemoScreen::loadResources() {
    ResourceManager* shared = GameApp::instance()->getResourceManager();
    titleFont = shared->getFont("FONT_MENU_LABEL_OVER");
    textFont = shared->getFont("FONT_DIALOGS");
    buttonFont = shared->getFont("FONT_BTN_TEXT");
    LabelManager* labels = GameApp::instance()->getLabelManager();
    title = "Corvane and Vosk";
    subtitle = labels->getLabel("LABEL_WELCOME_INSPECTOR");
    buttonCaption = labels->getLabel("LABEL_PLAY");

    for (const std::string& name : objectFiles()) {
        // The folder plus the name makes the path to load, while the bare name is the key in the
        // screen's own manager.
        Texture* texture = new GLTexture(kObjectFolder + name);
        resources->addTexture(name, texture);
        objects.push_back(texture);
    }
}

void DemoScreen::createWidgets() {
    ResourceManager* shared = GameApp::instance()->getResourceManager();
    Texture* normal = shared->getTexture("GTEX_BTN");
    // Without a usable default texture no button is made and buttonRect stays unset;
    // drawForeground then draws the caption only if its width is positive.
    if (!normal || normal->getWidth() <= 0) return;
    // Centred horizontally: a 200-wide button on a 1024-wide screen gets x = 412.
    auto* button = new HoverButton(normal, shared->getTexture("GTEX_BTN_OVER"), (kW - normal->getWidth()) / 2, 600);
    addWidget(button);
    buttonRect = button->getRect();
}

void DemoScreen::drawBackground(Graphics& g) {
    g.fillRect(0, 0, kW, kH, kWoodDark);
    g.fillRect(8, 8, kW - 16, kH - 16, kWood);
    g.fillRect(kFrame, kFrame, kW - 2 * kFrame, kH - 2 * kFrame, kPaper);
    for (int y = kFrame + 40; y < kH - kFrame; y += 40)
        g.fillRect(kFrame + 24, y, kW - 2 * kFrame - 48, 1, kPaperShade);

    // A shelf of the objects a player will hunt for, in two rows.
    const int perRow = kObjectsShown / 2, cell = 72, left = (kW - perRow * cell) / 2;
    // Object i goes to column i % 12 and row i / 12 in 72-wide cells, rows 110 apart from y 300;
    // object 13 lands at left + 72, y 410. The push and pop keep the 0.55 shrink from reaching
    // later drawing.
    for (size_t i = 0; i < objects.size(); ++i) {
        const int x = left + int(i % size_t(perRow)) * cell, y = 300 + int(i / size_t(perRow)) * 110;
        g.pushTransform();
        g.translate(float(x), float(y));
        g.scale(0.55f, 0.55f);
        g.drawImage(0, 0, objects[i], Color::white);
        g.popTransform();
    }
    // Shelf boards lie 72 below each row's top (y 372 and 482), 10 pixels wider than the row on
    // each side, and are drawn however many objects loaded.
    g.fillRect(left - 10, 300 + 72, perRow * cell + 20, 4, kSepia);
    g.fillRect(left - 10, 410 + 72, perRow * cell + 20, 4, kSepia);
}

void DemoScreen::drawForeground(Graphics& g) {
    if (titleFont)
        titleFont->drawTextInRect(g, Rect(0, 90, kW, 80), title, Color::white, AlignCentre, AlignMiddle, false);
    if (textFont) textFont->drawTextInRect(g, Rect(0, 180, kW, 60), subtitle, kInk, AlignCentre, AlignMiddle, false);
    if (buttonFont && buttonRect.w > 0)
        buttonFont->drawTextInRect(g, buttonRect, buttonCaption, Color(236, 214, 160), AlignCentre, AlignMiddle,
                                   false);
}
