#pragma once
// What the title's flow asks of the title's screens: its groups shown and hidden, the decor's scale, the version
// label, the loading view with its species picture, the planet shown before a game, the camera's height and its
// information popup. The title's views implement it and register it while they live; with none registered the
// flow runs without showing anything.

#include "data/Constants.h"
#include "ports/PortRegistration.h"

#include <string>

class Planet;

class TitlePort {
public:
    // The title's groups, and the objects switched with them.
    enum class GROUP {
        TITLE_GROUP = 0,
        TITLE = 1,
        CHOOSE_GAME = 2,
        MISSION_LIST = 3,
        CHOOSE_NEW_GAME = 4,
        CHOOSE_OPTION = 5,
        CHOOSE_FACTION = 6,
        PLANET_VIEW = 7,
        COMMON_BOTTOM = 8,
        LOADING = 9,
        LOAD_BUTTON = 10,
        // The canvas of every menu, hidden under the encyclopedia.
        CANVAS = 11,
    };
    static constexpr int GROUP_COUNT = 12;

    using Registration = PortRegistration<TitlePort>;

    virtual ~TitlePort() = default;

    static TitlePort* current() { return Registration::current(); }

    virtual void setShown(GROUP pGroup, bool pShown) = 0;
    virtual void scaleSolarSystem(float pScale) = 0;
    virtual void setVersionText(const std::string& pText) = 0;
    virtual void setLoadingCiv(Constants::CIV_TYPES pCivType) = 0;
    // The planet view of the title (PlanetView::init).
    virtual void showPlanet(Planet& pPlanet) = 0;
    // The main camera's height, tweened over that time (0: placed at once).
    virtual void moveCameraY(float pY, float pTime) = 0;
    // The information popup (PopupInfo::displayInfo).
    virtual void displayInfo(const std::string& pText) = 0;
    // The mission list refreshes its cells.
    virtual void InitMenu() = 0;
};
