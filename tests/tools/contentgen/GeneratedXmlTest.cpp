// XML files of the generated tree, through the game's own readers.
#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include "engine/app/Config.h"
#include "engine/render/XmlFile.h"
#include "tests/tools/contentgen/GeneratedTree.h"

// Parses every .xml file and every .fnt description with the game's loader; each must have a root
// element.
TEST(GeneratedXml, EveryXmlAndFontDescriptionParses) {
    std::vector<std::string> files = filesWithSuffix(generatedContentRoot(), ".xml");
    const std::vector<std::string> fonts = filesWithSuffix(generatedContentRoot(), ".fnt");
    // The count of .fnt files is checked on its own, so a missing font fails even if everything
    // else parses.
    EXPECT_EQ(fonts.size(), 15u);
    files.insert(files.end(), fonts.begin(), fonts.end());
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        TiXmlDocument doc;
        EXPECT_TRUE(loadXmlDocument(doc, path)) << path;
        EXPECT_NE(doc.RootElement(), nullptr) << path;
    }
}

TEST(GeneratedXml, ConfigurationReadsBackThroughTheGameReader) {
    Config& config = Config::instance();
    // Config::instance is shared across the run, so both lists are emptied before loading and the
    // size checks do not depend on earlier tests.
    config.cursors.clear();
    config.logoScreens.clear();
    config.load(generatedContentRoot() + "/config/config.xml");
    EXPECT_EQ(config.width, 1024);
    EXPECT_EQ(config.height, 768);
    EXPECT_EQ(config.bitDepth, 32);
    EXPECT_EQ(config.windowCaption, "Corvane and Vosk");
    EXPECT_EQ(config.saveFolder, "CorvaneAndVosk");
    EXPECT_EQ(config.saveFileName, "progress.sav");
    EXPECT_EQ(config.language, "EN");
    EXPECT_EQ(config.labelsFile, "content/config/Labels_EN.xml");
    ASSERT_EQ(config.logoScreens.size(), 1u);
    EXPECT_EQ(config.logoScreens[0].type, "ANIMATION");
    EXPECT_EQ(config.logoScreens[0].folder + config.logoScreens[0].fileName, "content/images/logos/StudioLogo.xml");
    ASSERT_EQ(config.cursors.size(), 2u);
    EXPECT_EQ(config.cursors[0].imageFile, "pointer.png");
    EXPECT_EQ(config.cursors[1].imageFile, "hand.png");
    // Cursor paths are the folder and file name joined as written, relative to the
    // folder that holds content/.
    const std::string root = generatedContentRoot();
    // base is the root up to and including its last slash, for example "../content" gives "../".
    // With no slash, npos plus one is 0 and base is empty.
    const std::string base = root.substr(0, root.find_last_of('/') + 1);
    for (const CursorDef& cursor : config.cursors)
        EXPECT_EQ(::access((base + config.cursorFolder + cursor.imageFile).c_str(), R_OK), 0)
            << config.cursorFolder + cursor.imageFile;
}
