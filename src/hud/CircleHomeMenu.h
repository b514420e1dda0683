#pragma once
// The home ring of the planet on screen: its figures around the centre, each beside its icon (six of them in colour
// when the planet has the figure, grey when it has not, and the score's), and the free-civ button. It follows the
// event hub and the model's calls.

#include "model/Subscription.h"
#include "platform/core/Component.h"

#include <array>

class CivMenuButton;

namespace engine {
class Image;
class Label;
}  // namespace engine

class CircleHomeMenu : public engine::Component {
public:
    CivMenuButton* freeCivMenuButton = nullptr;
    std::array<engine::Image*, 6> centralRessourceIcon{};
    // Beside the score, the one figure every planet has.
    engine::Image* scoreIcon = nullptr;
    engine::Label* energieText = nullptr;
    engine::Label* pollutionText = nullptr;
    engine::Label* humanText = nullptr;
    engine::Label* shieldText = nullptr;
    engine::Label* scoreText = nullptr;
    engine::Label* regenText = nullptr;
    engine::Label* ascentionBonusText = nullptr;

    void updateInfos();
    void updateResourcesInfo();
    void updateFreeCivView();
    void InitMenu() { generateRandomCivType(); }
    void generateRandomCivType();
    void UpdateCivView(bool pAnimate);

    // The ascension bonus as the figures write it: the general format, up to seven significant digits.
    static std::string formatBonus(float pValue);

    enum ICON { HUMANS, ENERGY, POLLUTION, SHIELD, ASCENSION_BONUS, REGENERATION };

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void setIcon(ICON pIcon, bool pPresent);

    Subscription mCivSpawn;
    Subscription mCapacityChanged;
    Subscription mBuilt;
    Subscription mDestroyed;
    Subscription mUpgraded;
    Subscription mActivated;
};
