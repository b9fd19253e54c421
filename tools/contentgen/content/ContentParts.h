#pragma once

#include <string>

// The parts of the content tree this generator writes itself. Each takes the
// content/ folder and returns false (after printing why) on failure.

bool writeConfigXml(const std::string& contentRoot);  // config/config.xml
bool writeFonts(const std::string& contentRoot);      // fonts/*.fnt and their pages
bool writeCataloguePictures(const std::string& contentRoot);  // every texture of the resource catalogue
bool writeCursors(const std::string& contentRoot);    // images/cursors/pointer.png, hand.png
bool writeIcon(const std::string& contentRoot);       // icon/CVIcon.bmp
// The same icon for desktop menus, outside the content tree: one PNG per size in
// the icon-theme layout, <folder>/<size>x<size>/apps/<name>.png.
bool writeDesktopIcons(const std::string& folder, const std::string& name);
bool writeObjectSamples(const std::string& contentRoot);  // images/objects/<id>.png
bool writeCredits(const std::string& contentRoot);    // CREDITS
bool writeAnimations(const std::string& contentRoot);  // dialog, hint and main-menu animations and their sprites
bool writeIntroContent(const std::string& contentRoot);  // images/logos, images/intro, sfx/intro, config/IntroSettings.xml
bool writeScenes(const std::string& contentRoot);  // config/scene/sceneIndex.xml, the scenes' rule files and images/scenes
bool writeCharacters(const std::string& contentRoot);  // characters/<name>/ portraits and animations, images/dialogs
bool writePathPoints(const std::string& contentRoot);  // config/minigames/path/points.xml, the route puzzles' town map
bool writeStoryScreens(const std::string& contentRoot);  // images/story pictures, the puzzles menu's "coming" cover

// Sizes the game and the tests rely on.
inline constexpr int kDefaultButtonWidth = 200;
inline constexpr int kDefaultButtonHeight = 58;
inline constexpr int kCursorSize = 32;
inline constexpr int kIconSize = 32;
inline constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr int kObjectSampleSize = 120;
