#pragma once
// The page behind the mission list: the card of the scenario in view (its title, story, icon, the player's best
// result, planets, day limit, rivals and objectives), and for the custom game the controls that edit its row
// before it starts. The choose button starts the scenario, the leaderboard button opens its scores.

#include "data/Constants.h"
#include "model/Resource.h"
#include "screens/CarousselContent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class EndlessList;
class GameObject;
class Image;
class Label;
class Slider;
class Toggle;
}  // namespace engine

class ObjectiveInfo;
class Scenario;

class CarrousselChooseMission : public CarousselContent {
public:
    // The card.
    engine::Label* packDescription = nullptr;
    engine::Label* missionTitle = nullptr;
    engine::Label* turnTxt = nullptr;
    engine::Image* rankFactionImage = nullptr;
    engine::Label* scoreTxt = nullptr;
    engine::Image* rankImage = nullptr;
    engine::Image* bigIconImage = nullptr;
    engine::Image* background = nullptr;
    engine::Label* planetNumberText = nullptr;
    std::shared_ptr<Scenario> scenario;
    engine::Label* periodText = nullptr;
    engine::Label* factionNumberText = nullptr;

    // The objectives: the template row, those in use, those free for reuse; a new row is made by makeObjective.
    ObjectiveInfo* firstObjective = nullptr;
    std::vector<ObjectiveInfo*> listOfObjective;
    std::vector<ObjectiveInfo*> listOfFreeObjective;
    std::function<ObjectiveInfo&()> makeObjective;

    // Buttons and lists.
    engine::Button* buttonChoose = nullptr;
    engine::EndlessList* verticalMenu = nullptr;
    engine::GameObject* checkBoxesGroup = nullptr;
    engine::GameObject* menuImage1 = nullptr;
    engine::GameObject* menuImage2 = nullptr;
    // By the mode's SCENARIO_NAME value.
    std::vector<engine::Toggle*> listOfToggles;
    std::vector<engine::GameObject*> customObjects;
    // What those take the place of: shown for every other scenario.
    std::vector<engine::GameObject*> standardObjects;

    // The custom game's controls.
    engine::Slider* nbFactionSlider = nullptr;
    engine::Slider* nbPlanetSlider = nullptr;
    engine::Slider* distanceSlider = nullptr;
    engine::Dropdown* dropDownSunType = nullptr;
    int maxNbIA = 4;
    engine::Image* solarSystemSunImage = nullptr;
    engine::Label* distanceToSun = nullptr;
    engine::Slider* solarSystemDistanceSlider = nullptr;
    std::vector<engine::Image*> listOfPlanets;
    engine::Label* minAthmoUA = nullptr;
    engine::Label* maxAthmoUA = nullptr;
    engine::Slider* minSolarSystemDistanceSlider = nullptr;
    engine::Slider* maxSolarSystemDistanceSlider = nullptr;
    engine::Slider* scaleSlider = nullptr;
    engine::Label* scaleText = nullptr;
    engine::Image* solarSystemPlanetImage = nullptr;
    int distanceMax = 4;
    std::vector<engine::Image*> listOfFactions;
    engine::Slider* ascensionSlider = nullptr;
    engine::Label* ascensionText = nullptr;
    engine::Label* ascensionSolarSystemText = nullptr;
    engine::Dropdown* dropDownLoadout = nullptr;
    // The font the loadout list is built with; its options shrink from it to fit the box.
    float loadoutFontSize = 20;
    engine::Label* loadoutCaption = nullptr;
    engine::Toggle* loadoutToggleButton = nullptr;
    engine::Toggle* distanceToggleButton = nullptr;
    engine::Button* showLeaderBoardButton = nullptr;

    std::vector<Resource> allLoadoutlistOfResources = allLoadout();
    bool useAllLoadout = false;
    bool randomDistance = true;
    bool isInit = false;

    // The title's wishes: modes or challenges, and the start of a game (a species of NONE leaves it to choose).
    std::function<bool()> isModeList;
    std::function<void(Constants::CIV_TYPES, std::shared_ptr<Scenario>)> onLaunch;

    static constexpr float RANDOM_DISTANCE_MIN = 0.5f;
    static constexpr float RANDOM_DISTANCE_MAX = 4;
    static constexpr int ALL_LOADOUT_QUANTITY = 100000;

    // Every resource in a big stock but science and ascension.
    static std::vector<Resource> allLoadout();
    // A distance from the sun as the card writes it: one decimal, a half to the even digit, then the unit.
    static std::string distanceText(float pAstronomicalUnits);
    // The scale of the system as the card writes it.
    static std::string scaleLabel(float pScale);

    bool UpdateContent(CarousselButton& pButton) override;
    void InitMenu() override {}
    // The screen has become active.
    void UpdateMenu();
    void changeCurrentMission(Constants::SCENARIO_NAME pScenario);
    void changeCurrentMission(int pScenario) { changeCurrentMission(static_cast<Constants::SCENARIO_NAME>(pScenario)); }

    void UpdateNbPlanet(float pValue);
    void UpdateNbFaction(float pValue);
    void UpdateSunType(int pValue);
    void UpdateSunDistance(float pValue);
    void ToggleRandomDistance(bool pRandom);
    void UpdateScale(float pValue);
    void UpdateStartAscension(float pValue);
    void toggleLoadout(bool pAll);
    void selectLoadout(int pIndex);

    void LaunchCurrentScenario();
    void DisplayLeaderBoard();

    bool customInView() const;

private:
    void click() const;
    void releaseObjectives();
    ObjectiveInfo& objectiveRow();
    void showBest(Constants::SCENARIO_NAME pScenario);
    void showObjectives();
    void fillLoadouts();
    void setPreviewScale(float pScale);
};
