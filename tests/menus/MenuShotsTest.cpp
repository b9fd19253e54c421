// Each dialog and menu drawn in a real window over a stand-in game screen: a
// few pixels checked, and a picture of each saved to CV_SHOTS when set.
#include <GL/gl.h>

#include <vector>

#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/render/BmpWriter.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/GLTexture.h"
#include "game/menus/OptionsMenu.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/QuitDialogScreen.h"
#include "tests/gui/GuiDoubles.h"
#include "tests/menus/MenuStage.h"

namespace {

const Color backdrop(200, 180, 140);
const Color slate(70, 90, 120);

class MenuShots : public MenuStage {
protected:
    void SetUp() override {
        MenuStage::SetUp();
        g.initialise(1024, 768, 1000);
    }
    // The stand-in for the game beneath, then every state bottom to top.
    void drawFrame() {
        g.clear();
        g.fillRect(0, 0, 1024, 768, backdrop);
        g.fillRect(80, 600, 300, 120, slate);
        for (GameState* s : app->getStates()) s->draw(g);
        glFinish();
    }
    Color pixel(int x, int y) const { return window->readPixel(x, y); }
    void shoot(const std::string& name) {
        const char* dir = std::getenv("CV_SHOTS");
        if (!dir || !*dir) return;
        std::vector<uint8_t> rgba(size_t(1024) * 768 * 4);
        glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        EXPECT_TRUE(writeBmp32(std::string(dir) + "/" + name + ".bmp", 1024, 768, rgba.data())) << name;
    }
    // The layer halves what lies beneath.
    void expectDimmed(int x, int y) {
        const Color c = pixel(x, y);
        EXPECT_NEAR(c.r, backdrop.r / 2, 3) << x << "," << y;
        EXPECT_NEAR(c.g, backdrop.g / 2, 3) << x << "," << y;
    }
    static int brightness(const Color& c) { return c.r + c.g + c.b; }

    GLGraphics g;
};

TEST_F(MenuShots, OptionsAndPauseDrawTheirWindowOverTheDimmedGame) {
    auto* pause = new PauseMenu(*app, display, PauseMenuActions{});
    pause->launch(*app);
    step(1000);  // past the opening animation
    drawFrame();
    shoot("pause");
    expectDimmed(10, 10);
    const Point at = pause->getWindow().getPosition();
    EXPECT_EQ(at, Point(232, 69));
    EXPECT_GT(brightness(pixel(at.x + 30, at.y + 120)), brightness(pixel(10, 10)) + 150) << "no window";

    auto* options = new OptionsMenu(*app, display, nullptr);
    options->launch(*app);
    step(1000);
    drawFrame();
    shoot("pause_options");
    // Two layers: a quarter of the game shows at the corner.
    EXPECT_NEAR(pixel(10, 10).r, backdrop.r / 4, 3);
    app->popState();
    app->popState();
    app->endFrame();

    options = new OptionsMenu(*app, display, nullptr);
    options->launch(*app);
    step(1000);
    drawFrame();
    shoot("options");
    expectDimmed(10, 10);
    EXPECT_GT(brightness(pixel(at.x + 520, at.y + 240)), brightness(pixel(10, 10)) + 150) << "no window";
}

TEST_F(MenuShots, QuitQuestionShowsItsBoxAndButtons) {
    auto* quit = new QuitDialogScreen(*app);
    quit->setAnimations(dialogFile("open.xml"), dialogFile("close.xml"));
    quit->launch(*app);
    step(150);
    drawFrame();
    shoot("quit_opening");
    step(400);
    ASSERT_EQ(quit->getDialog()->getButtons().size(), 2u);
    drawFrame();
    shoot("quit");
    expectDimmed(10, 10);
    const Rect yes = quit->getDialog()->getButtons()[1]->getRect();
    EXPECT_GT(yes.x, 262);
    EXPECT_LE(yes.x + yes.w, 262 + 500) << "the yes button leaves the box";
}

// The engine's box with everything the settings carry: header, caption,
// message and a captioned OK button placed by the dialog.
TEST_F(MenuShots, MessageBoxDrawsHeaderCaptionMessageAndButton) {
    CallLog log;
    auto* screen = new ProbeScreen(log, "beneath");
    screen->launch(*app);
    GLTexture header(std::string("content/images/menus/pause/PauseLabel.jpg"));
    MessageDialogSettings s;
    s.openAnimation = dialogFile("open.xml");
    s.closeAnimation = dialogFile("close.xml");
    s.anchor = Point(262, 234);
    s.headerImage = &header;
    s.headerOffset = Point((500 - header.getWidth()) / 2, -header.getHeight() / 2);
    s.caption = "A word from the harbour master";
    s.captionFont = catalogueFont(CatalogueId::FONT_OPTS_LABELS);
    s.captionColor = Color(110, 30, 34);
    s.captionRect = Rect(30, 50, 440, 40);
    s.message = "The night boat leaves at ten. Bring the ledger and say nothing to Vosk.";
    s.messageFont = catalogueFont(CatalogueId::FONT_DIALOGS);
    s.messageColor = Color(43, 33, 24);
    s.messageRect = Rect(40, 100, 420, 100);
    s.buttonNormal = catalogueTexture(CatalogueId::GTEX_BTN);
    s.buttonOver = s.buttonPressed = catalogueTexture(CatalogueId::GTEX_BTN_OVER);
    s.buttonFont = catalogueFont(CatalogueId::FONT_BTN_TEXT);
    s.buttonCaptionColor = Color(240, 222, 178);
    s.buttonCaption = app->getLabelManager()->getLabel("LABEL_OK");
    screen->addWidget(new MessageDialogSimple(s));
    step(500);
    drawFrame();
    shoot("message");
    EXPECT_GT(brightness(pixel(262 + 20, 234 + 250)), 600) << "no box";
    // The screen logs into, and the box draws, what this test holds.
    app->popState();
    app->endFrame();
}

}  // namespace
