#include "tools/contentgen/art/Buttons.h"
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/writers/JpegWriter.h"

bool writeMenuButtons(const std::string& contentRoot) {
    const std::string dir = contentRoot + "/images/menus/";
    // One seed for both looks, so the grain does not jump when the pointer arrives.
    const uint32_t seed = 0xB077u;
    SurfacePtr normal = renderButton(kDefaultButtonWidth, kDefaultButtonHeight, ButtonLook::Normal, seed);
    SurfacePtr over = renderButton(kDefaultButtonWidth, kDefaultButtonHeight, ButtonLook::Over, seed);
    return writeJpegWithAlpha(normal.get(), dir + "DefBtnN.jpg") && writeJpegWithAlpha(over.get(), dir + "DefBtnO.jpg");
}
