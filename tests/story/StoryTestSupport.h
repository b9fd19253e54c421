#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/WidgetManager.h"
#include "game/story/DialogListener.h"
#include "tests/support/TempDir.h"

// Writes small dialog, characters and labels files for one test.
class StoryFiles final {
public:
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(dir.at(name), std::ios::binary) << text;
        return dir.at(name);
    }
    // Characters 0 and 1 with their boxes; their animations name no real file.
    std::string characters() const {
        return write("Characters.xml",
                     "<Characters><Defaults path=\"" + dir.path() +
                         "/\"/>"
                         "<Character id=\"0\" name=\"Corvane\"><TextBox x=\"10\" y=\"600\" w=\"500\" h=\"100\"/>"
                         "<NameBox x=\"10\" y=\"570\" w=\"200\" h=\"30\"/><EntryAnimation file=\"none.xml\"/>"
                         "</Character>"
                         "<Character id=\"1\" name=\"Nell Harrow\"><TextBox x=\"20\" y=\"610\" w=\"400\" h=\"90\"/>"
                         "<NameBox x=\"600\" y=\"570\" w=\"200\" h=\"30\"/></Character></Characters>");
    }
    // A dialog over the characters above with the given sequence elements.
    std::string dialog(const std::string& sequence, const std::string& extra = "") const {
        return write("Dialog.xml", "<Dialog><Characters file=\"" + characters() + "\"/>" + extra + "<Sequence>" +
                                       sequence + "</Sequence></Dialog>");
    }
    const TempDir& folder() const { return dir; }

private:
    TempDir dir{"cv-story"};
};

// The screen side of a dialog: counts the continue button and the end.
class DialogHostDouble final : public DialogOwner, public DialogListener {
public:
    WidgetManager* getDialogStage() override { return &stage; }
    void showContinueButton() override { ++buttonShown; }
    void dialogFinished(int tag) override { finished.push_back(tag); }

    WidgetManager stage{nullptr};
    int buttonShown = 0;
    std::vector<int> finished;
};
