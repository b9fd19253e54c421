/*
 * Rolls the credit lines up through a clipped band over a dimmed backdrop, and closes the screen
 * when the roll has passed or the player clicks or presses Escape. loadResources fetches the
 * pictures and fonts, loads the roll and calls layout, which gives each line a fixed offset and
 * height from the top of the roll. onUpdate adds to the distance risen in thousandths of a pixel,
 * and drawForeground turns that distance into a pixel offset and draws only the lines inside the
 * band. leave lets the screen close only once, and onLeft pops it if it is still on top.
 */
#include "game/menus/CreditsScreen.h"

#include "engine/app/GameApp.h"
#include "engine/app/KeyEvent.h"
#include "engine/app/MouseEvent.h"
#include "engine/core/LogicalSize.h"
#include "engine/gui/Transition.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"

namespace {
// The ASCII code of Escape, compared with event.key in handleKeyEvent.
constexpr uint32_t keyEscape = 27;
constexpr int titleTop = 24;
constexpr int gapHeight = 28;
constexpr int lineSpacing = 6;
// Dark enough that the study is only a hint behind the words.
const Color dimmed(0, 0, 0, 215);
const Color titleColor(246, 222, 160);
const Color headingColor(222, 186, 118);
const Color textColor(236, 226, 204);
}  // namespace

CreditsScreen::CreditsScreen(GameApp& gameApp, std::string creditsFile)
    : ScreenBase("CREDITS"), app(gameApp), file(std::move(creditsFile)) {
    setEnterTransition(new FadeInTransition());
    setLeaveTransition(new FadeOutTransition());
}

CreditsScreen::~CreditsScreen() = default;

void CreditsScreen::loadResources() {
    registerCatalogue(CatalogueName::CreditsScreen, *resources);
    background = resources->getTexture("CREDITS_GUI_BG");
    title = resources->getTexture("CREDITS_GUI_ZT");
    titleFont = catalogueFont(CatalogueId::FONT_MENU_LABEL_OVER);
    headingFont = catalogueFont(CatalogueId::FONT_OPTS_LABELS);
    textFont = catalogueFont(CatalogueId::FONT_DIALOGS_WHITE);
    roll.load(file);
    layout();
}

void CreditsScreen::layout() {
    placed.clear();
    placed.reserve(roll.getLines().size());
    int y = 0;
    for (const CreditsRoll::Line& line : roll.getLines()) {
        Font* font = line.style == CreditsRoll::Title     ? titleFont
                     : line.style == CreditsRoll::Heading ? headingFont
                     : line.style == CreditsRoll::Text    ? textFont
                                                          : nullptr;
        // A line whose style matches none of the three gets no font and becomes a blank gap of
        // gapHeight. The other lines take their font's line height plus lineSpacing, so a 20-pixel
        // font gives 26.
        const int height = font ? font->getLineHeight() + lineSpacing : gapHeight;
        placed.push_back(Placed{&line, font, y, height});
        y += height;
    }
    // From just below the band until the last line has passed its top.
    totalRise = y + (bandBottom - bandTop);
}

void CreditsScreen::onUpdate(int dt) {
    // The roll holds still while the screen fades in, so it starts rising only once it is fully
    // shown. After leave it freezes where it is.
    if (leaving || phase == Entering) return;
    // risen counts thousandths of a pixel, so dt values adding up to 1000 add 45000 at speed 45,
    // which is 45 pixels.
    risen += dt * speed;
    // The comparison is in whole pixels. With a band of 618 pixels and a 1000-pixel roll,
    // totalRise is 1618, about 36 seconds at 45 pixels a second.
    if (risen / 1000 >= totalRise) leave();
}

void CreditsScreen::leave() {
    // A click followed by Escape, or the roll ending after a click, would otherwise call close a
    // second time.
    if (leaving) return;
    leaving = true;
    close(0, true);
}

void CreditsScreen::handleEvent(MouseEvent& event) {
    if (event.type == MouseEvent::Pressed) leave();
}

void CreditsScreen::handleKeyEvent(KeyEvent& event) {
    if (event.type == KeyEvent::Pressed && event.key == keyEscape) leave();
}

void CreditsScreen::onLeft(int result) {
    (void)result;
    // The pop happens only while this screen is on top, so a state launched above it is left
    // alone.
    if (app.topState() == this) app.popState();
}

void CreditsScreen::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
    // The dimming covers the backdrop, and the title is drawn after it, so the title is not
    // darkened.
    g.fillRect(0, 0, LogicalSize::width, LogicalSize::height, dimmed);
    if (title) g.drawImage((LogicalSize::width - title->getWidth()) / 2, titleTop, title, Color::white);
}

void CreditsScreen::drawForeground(Graphics& g) {
    // At risen 0 the top of the roll sits on the band's lower edge, and it moves up from there.
    const int top = bandBottom - risen / 1000;
    g.setClipRect(0, bandTop, LogicalSize::width, bandBottom - bandTop);
    g.setClipping(true);
    for (const Placed& p : placed) {
        const int y = top + p.y;
        // Lines lying wholly above the band are skipped. Since p.y grows down the list, the first
        // line that starts below the band ends the loop.
        if (y + p.height < bandTop) continue;
        if (y > bandBottom) break;
        // A gap still takes up its height but draws nothing.
        if (!p.font) continue;
        const Color& color = p.line->style == CreditsRoll::Title     ? titleColor
                             : p.line->style == CreditsRoll::Heading ? headingColor
                                                                     : textColor;
        p.font->drawTextInRect(g, Rect(0, y, LogicalSize::width, p.height), p.line->text, color, 2, 0, false);
    }
    g.setClipping(false);
}
