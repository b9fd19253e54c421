#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Action.h"
#include "game/minigames/frame/MiniGameBase.h"
#include "game/minigames/potion/PotionMix.h"
#include "game/minigames/potion/PotionRecipe.h"

class ActiveFadingImageWidget;
class FadingImageWidget;
class ImageWidget;
class StaticImageButton;

// The colour-mixing puzzle: measures of red, green and blue are poured into a
// flask until it shows the colour of the target glass. Variant 1 hints the
// recipe with a poem; variant 2 then wants a jar of petals poured in as well.
class MgPotionMixing final : public MiniGameBase, public ActionListener {
public:
    static constexpr int kVariants = PotionRecipe::kVariants;
    enum ButtonId { RedBottle = 0, GreenBottle = 1, BlueBottle = 2, Jar = 3 };
    static constexpr int kPetalsMs = 1000;
    static constexpr int kTubeFlashMs = 200;

    MgPotionMixing(int variant, bool popOnLeave, bool replayMode);
    ~MgPotionMixing() override;

    void buttonEvent(int id, int kind) override;
    void actionFinished(int id) override;

    // The puzzle's state, as a test or an automated player reads it.
    const PotionMix& getMix() const { return mix; }
    Color getTargetColor() const { return targetColor; }
    // Measures of red, green and blue that give the target.
    const int* getRecipe() const { return recipe; }
    Color getFlaskColor() const;
    StaticImageButton* getBottle(int liquid) const;
    ActiveFadingImageWidget* getJarButton() const { return jarButton; }
    ImageWidget* getClosedJar() const { return closedJar; }
    bool isPouringPetals() const { return pourPetals != nullptr; }
    int getVariant() const { return variant; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void onUpdate(int dt) override;
    void drawBackground(Graphics& g) override;
    void onEntered() override;
    // Resets in place: nothing is dealt at random.
    void restart() override;

private:
    void pour(int liquid);
    void openJar();
    void pourThePetals();
    void showClosedJar();
    void refreshFlask();
    void setBottlesEnabled(bool on);

    std::vector<StaticImageButton*> bottles;
    std::vector<FadingImageWidget*> tubes;
    ImageWidget* flask = nullptr;
    ImageWidget* target = nullptr;
    ImageWidget* mainImage = nullptr;
    PotionMix mix;
    Color targetColor = Color::white;
    int variant;
    bool petalsToFinish;
    ImageWidget* closedJar = nullptr;
    ImageWidget* petals = nullptr;
    ActiveFadingImageWidget* jarButton = nullptr;
    std::unique_ptr<ParalelAction> pourPetals;
    int recipe[3];
    Texture* background = nullptr;
};
