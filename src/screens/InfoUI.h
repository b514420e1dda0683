#pragma once
// The structure panel that slides up over the planet screen on a tapped building or deposit; it has no sign-board
// field yet. It describes the structure (name, description, the figures it adds to the planet, its production and
// workers, its recipes, what it produced so far, what removing it costs and gives back, the biome of its slot, a
// starship's page), compares each figure with the next level in its upgrade tab, and carries the structure's
// actions: remove, upgrade, build, force a production, free a worker.

#include "data/StructureSO.h"
#include "model/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class AllResourcesText;
class ButtonInfoUI;
class CamembertGauge;
class CivView;
class RecipeView;
class ResourceGauge;
class Planet;
class Resource;
class SlotView;
class StarshipInfoUI;
class Structure;

namespace engine {
class Transform;
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class Slider;
}  // namespace engine

class InfoUI : public engine::Component {
public:
    enum class BUTTON_INFO_INDEX { INFO = 0, UPGRADE = 1, SELL = 2 };
    static constexpr int WORKER_ROWS = 3;
    static constexpr float OPEN_SECONDS = 0.5f;
    // The slide-in starts this far below the rest position.
    static constexpr float SLIDE_FROM_BELOW = 150;
    static constexpr int PIE_MAX = 1000;
    // How far a preview's panel stands lower than a built structure's.
    static constexpr float PREVIEW_DROP = 300;
    static constexpr float GAUGE_ROW_X = -230;
    static constexpr float GAUGE_ROW_TOP = 120;
    static constexpr float GAUGE_ROW_STEP = 42;

    engine::Label* title = nullptr;
    engine::Label* description = nullptr;
    engine::Label* productionRate = nullptr;
    engine::Label* nbWorkerMax = nullptr;
    engine::Label* energieText = nullptr;
    engine::Label* polutionText = nullptr;
    AllResourcesText* nbRecipeText = nullptr;
    engine::Label* nbCivCapacityText = nullptr;
    engine::Label* nbEnergieCapacityText = nullptr;
    engine::Label* nbShieldCapacityText = nullptr;
    engine::Label* nbPolutionReduceText = nullptr;
    engine::Label* nbRegenText = nullptr;
    engine::Label* nbAscentionBonusText = nullptr;
    engine::Label* score = nullptr;
    engine::Label* canRegenText = nullptr;
    engine::GameObject* duringConstructionTransform = nullptr;
    engine::GameObject* UpgradeInfoTransform = nullptr;
    engine::GameObject* currentTransformInfo = nullptr;
    ButtonInfoUI* currentButtonInfo = nullptr;
    ButtonInfoUI* firstButtonInfo = nullptr;
    std::array<ButtonInfoUI*, 3> ButtonsInfo{};
    AllResourcesText* upgradePriceText = nullptr;
    AllResourcesText* hystoryResourceText = nullptr;
    AllResourcesText* destructPriceText = nullptr;
    AllResourcesText* costPriceText = nullptr;
    engine::GameObject* productionRateGroup = nullptr;
    engine::Slider* productionRateSlider = nullptr;
    engine::Label* productionTime = nullptr;
    std::array<AllResourcesText*, WORKER_ROWS> ncpProductionBonusText{};
    std::array<engine::Image*, WORKER_ROWS> npcFactionImage{};
    // The free button of each worker row.
    std::array<engine::Button*, WORKER_ROWS> freeCivButton{};
    engine::Button* forceProductionButton = nullptr;
    RecipeView* recipeView = nullptr;
    StarshipInfoUI* starshipInfoUI = nullptr;
    CamembertGauge* resourcesStateInSlot = nullptr;
    engine::Label* slotTypeText = nullptr;
    engine::Button* encyclopediaButton = nullptr;
    engine::GameObject* content = nullptr;
    bool isDetailedView = false;
    bool upgradeMode = false;
    std::string upgradeColor = "#55CC55";
    std::string notEnoughColor = "#FF0000";
    engine::Vec3 initPosition{};
    // Makes a gauge row under the given parent (the scene's row template).
    std::function<ResourceGauge&(engine::Transform&)> resourceGaugePrefab;
    engine::Transform* panel = nullptr;
    std::vector<ResourceGauge*> listOfResourceGauge;
    std::vector<ResourceGauge*> listOfUnusedResourceGauge;

    // Opening, closing and refresh.
    void Open(Structure& pStructure) { Open(pStructure, OPEN_SECONDS); }
    void Open(Structure& pStructure, float pDelay);
    void Open(float pDelay);
    void Close();
    Structure* getStructure() const { return structure; }
    bool isOpen() const { return structure != nullptr; }
    void updateInfo();
    void newProductionDisplay();

    // Tabs.
    void displayInfo(ButtonInfoUI* pButton, engine::GameObject* pContent);
    void displayUpgradeInfo(ButtonInfoUI& pButton);
    void hideUpgrade();

    // One figure line: the next level's value where the preview shows an improvement, red where it lacks.
    void displayTextInfo(bool pDisplayInfoForUpgrade, engine::Label* pLabel, int pCurrentValue, int pNextLevelValue,
                         const std::string& pCharacter, const std::string& pSuffix, bool pNotEnough);
    static std::string ColorNormal(const std::string& pText);
    std::string ColorForUpgrade(const std::string& pText) const;
    std::string ColorForNotEnought(const std::string& pText) const;
    // Ticks as seconds, to one decimal with halves to even and no trailing zero.
    static std::string secondsOf(float pTicks);

    void TaskOnEncyclopediaClick();

    // Gauge rows: pooled, laid out one under the other in the selected tab's content.
    void hideResources();
    ResourceGauge* getResourceGauge();
    void displayResources(const Resource& pResource, int& pIndex, int pMax);
    void displayResources(const std::vector<Resource>* pValues, const std::vector<Resource>& pMaxima, int& pIndex);

    // The actions, through the slot menu's current slot view.
    void RemoveStructure();
    void upgradeStructure();
    void BuildCurrentStructure();
    void LaunchShip();
    // Development builds only.
    void ForceProduction();
    void RemoveACiv(CivView& pCivView);
    // The close button: the slot's focus ends with the panel.
    void closeFromButton();
    // A back press on the open panel closes what lies over it (the open recipe list) first: false when nothing did.
    bool closeTopmost();

    // A view about to drop its structure closes the panel on it first.
    void closeIfShowing(const Structure* pStructure);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    static SlotView* currentSlotView();
    engine::RectTransform* rect();
    void placeAt(float pY);
    bool showsPreview() const;
    void refreshProduction(const StructureSO::ArtificialStructureStruct& pRow);
    void refreshFigures(const StructureSO::ArtificialStructureStruct& pRow);
    void refreshByKind();
    void refreshNames();
    void refreshHistory();
    void showRefund(const std::vector<Resource>& pRefund);
    void onStructureDestroyed(Structure& pStructure);

    Structure* structure = nullptr;
    Planet* mPlanet = nullptr;
    Subscription mStructureDestroyed;
    Subscription mPlanetDestroyed;
};
