#pragma once

#include <string>
#include <vector>

// One logo shown at start (the game plays them in file order).
struct LogoScreenDef {
    std::string type;
    std::string folder;
    std::string fileName;
};

// One mouse-cursor image; `id` is informative, cursors are chosen by position.
struct CursorDef {
    int id = 0;
    std::string imageFile;
};

// The process-wide configuration read from content/config/config.xml before the
// window opens: window, caption, where player data goes, language, logos, cursors.
class Config final {
public:
    static Config& instance();

    // Reads the file. A missing or malformed file changes nothing; absent elements
    // leave their fields alone; absent attributes read as "" (0 for numbers). The
    // logos and cursors of a file replace those held; they never add up.
    void load(const std::string& path);

    // Makes cursor `index` (in file order) the application's software cursor.
    // False, with nothing changed, before an application exists, when out of
    // range, or when the image does not load.
    bool setCursor(int index);

    // Where the settings and progress store lives: the save folder under the
    // user-data root, and the store file in it.
    std::string storeFolder() const;
    std::string storePath() const;

    // The window size a config without "ScreenResolution" leaves: the game's own size.
    int width = 1024;
    int height = 768;
    int bitDepth = 32;
    std::string windowCaption;
    std::string saveFolder;
    std::string saveFileName;
    std::string language;
    std::string labelsFile;
    std::string cursorFolder;
    int currentCursor = -1;
    std::vector<LogoScreenDef> logoScreens;
    std::vector<CursorDef> cursors;
};
