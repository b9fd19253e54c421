#pragma once

#include <string>

#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/ScreenBase.h"

class GameApp;

// Tells the player, over whatever is showing, that progress cannot be kept
// and where the store is; OK takes it away and play goes on below.
class StoreNoticeScreen final : public ScreenBase, public MessageDialogListener {
public:
    enum { NoticeId = 1 };

    // `messageId` is a label with one "%s" for the store's path.
    StoreNoticeScreen(GameApp& app, const char* messageId, std::string storePath);
    ~StoreNoticeScreen() override;

    void messageDialogClosed(int dialogId, int result) override;
    MessageDialogSimple* getDialog() const { return dialog; }
    const std::string& getMessage() const { return settings.message; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void onLeft(int result) override;

private:
    GameApp& app;
    const char* messageId;
    std::string storePath;
    MessageDialogSettings settings;
    MessageDialogSimple* dialog = nullptr;
};
