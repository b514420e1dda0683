#pragma once
// Keeps the current screen of the game scene and switches between the planet, task, research and map screens:
// it moves the main camera to each screen's place and raises the screen-changed event once the screen is set.
// It also runs the scene's start sequence. The title scene has none, which is how the planet scene tells it is
// on the title.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

class CommonBottomUI;
class ListOfTasksUI;
class Planet;
class ResearchUI;

namespace engine {
class GameObject;
}

class ScreenManager : public engine::Component {
public:
    using SCREEN = Constants::SCREEN_TYPES;

    // Null once its scene is gone.
    static inline ScreenManager* Instance = nullptr;

    // The screens' camera places.
    static constexpr engine::Vec3 PLANET_PLACE{0, 0, -10};
    static constexpr engine::Vec3 MENU_PLACE{0, 8, -10};
    static constexpr float SCREEN_MOVE_SECONDS = 1;
    // The first arrival: a slow settle at y 0, then a drop from y 10 easing out.
    static constexpr float ARRIVAL_SETTLE_SECONDS = 5;
    static constexpr float ARRIVAL_DROP_FROM_Y = 10;
    static constexpr float ARRIVAL_DROP_SECONDS = 2;
    // The planet views of the title's choices: up to y 8.5 after a pause.
    static constexpr float SHOW_PLANET_Y = 8.5f;
    static constexpr float SHOW_PLANET_SECONDS = 2;
    static constexpr float SHOW_PLANET_DELAY = 0.5f;
    static constexpr float TITLE_Y = 50;

    void displayGameScreen();
    void displayPlanetUI();
    void displayTaskUI();
    void displayResearchMenu();
    void hideResearchMenu();
    void displayPlanet();
    // pCurrentPlanet is not used.
    void displaySolarystemUI(Planet* pCurrentPlanet, bool pValue);
    void ChangeScreen(SCREEN pScreen);
    bool isDuringGame() const;
    // The camera tween's completion in displayCurrentPlanet.
    void displayPLanetUI();

    // Bound to controls of a scene, if any.
    void displayTitleScreen();
    void displayHomeScreen() {}
    void loadGame() { displayGameScreen(); }
    void StartNewGame();
    void displayChooseTeam();
    void displayCurrentPlanet();

    engine::GameObject* GameScreen = nullptr;
    engine::GameObject* RecapScreen = nullptr;
    ListOfTasksUI* listOfTasksUI = nullptr;
    ResearchUI* researchUI = nullptr;
    // The map's HUD object.
    engine::GameObject* SolarSystemUI = nullptr;
    CommonBottomUI* commonBottomUI = nullptr;
    SCREEN CurrentScreen = SCREEN::TASK_SCREEN;

protected:
    void awake() override { Instance = this; }
    // The start sequence: a game never run gets its first planet, then the game screen is shown.
    void start() override;
    void onDestroy() override;

private:
    engine::Routine waitAndDisplayPlanet(Planet* pPlanet, float pDelay);
    // Sets the screen and raises the event.
    void setScreen(SCREEN pScreen);
    static Planet* firstColonizedPlanet();
};
