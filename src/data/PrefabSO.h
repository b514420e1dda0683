#pragma once
// The views' templates, sprites and colours: names the views take from the object pool and the sprite folder,
// read through the data hub. Authored data, one row.

#include "data/Constants.h"
#include "platform/render/Color.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

class SheetDoubts;

class PrefabSO {
public:
    using Rows = nlohmann::json;

    // Template names of the object pool.
    std::string slotsView;
    std::string civView;
    // By the planet's cycle minus 1: a planet of no cycle has no clouds.
    std::vector<std::string> cloudView;
    std::string windView;
    // Sprite names by graphical preset: the halo and the sky behind the planet.
    std::vector<std::string> atmosphere;
    std::vector<engine::Color> atmosphereColor;

    static constexpr std::string_view AUTHORED_FILE = "PrefabSO";
    static constexpr int CLOUD_VIEWS = Constants::NUMBER_OF_PLANET_CYCLES - 1;
    static constexpr int ATMOSPHERES = Constants::PLANET_GRAPHICAL_PRESET_MEMBER_COUNT;

    // One row of the fields above, colours as "RRGGBB". Anything missing or of the wrong kind refuses the
    // whole row and keeps what was loaded before.
    bool loadAuthoredPrefabs(const Rows& pRows, std::string_view pSource = AUTHORED_FILE);
    // --check-data's stricter eye: each array as long as its enumeration, each sprite's file in the game's data.
    static int checkAuthoredRows(const Rows& pRows, std::string_view pSource);

    // The halo of that preset, and its sky colour; empty and black for a preset the table does not reach.
    std::string atmosphereOf(Constants::PLANET_GRAPHICAL_PRESET pPreset) const;
    engine::Color atmosphereColorOf(Constants::PLANET_GRAPHICAL_PRESET pPreset) const;
    // The cloud template of that cycle; empty for NONE.
    std::string cloudViewOf(Constants::PLANET_CYCLE pCycle) const;

    // ring menus
    // By ring button kind (CIRCLE_MENU_BUTTON_TYPES): the icon of a menu button.
    std::vector<std::string> menuSlotSprites;
    // The home ring's central icons in pairs, the figure present then absent: humans, energy, pollution, shield,
    // ascension bonus, regeneration.
    std::vector<std::string> menuHomeResourceIcon;
    // By species: the big portrait of the species offered for sale.
    std::vector<std::string> bigSpriteFaction;
    // The ring's face, its background circle, the selection cursor and the hold gauge; the slot buttons.
    std::string ringButton;
    std::string ringBackgroundCircle;
    std::string ringCursor;
    std::string ringHoldRing;
    std::string scanSprite;
    std::string terraformSprite;
    std::string growSprite;
    std::string addCivSprite;

    static constexpr int MENU_SLOT_SPRITES = Constants::CIRCLE_MENU_BUTTON_TYPES_MEMBER_COUNT;
    static constexpr int HOME_RESOURCE_ICONS = 12;
    static constexpr int BIG_FACTION_SPRITES = Constants::NUMBER_OF_CIV_TYPE;

    // Empty for a kind, figure or species the table does not reach.
    std::string menuSlotSpriteOf(Constants::CIRCLE_MENU_BUTTON_TYPES pType) const;
    // Icon pIcon (0 .. 5) present or absent.
    std::string homeResourceIconOf(int pIcon, bool pPresent) const;
    std::string bigSpriteFactionOf(int pSpecies) const;

private:
    static void readRingMenus(PrefabSO& pRead, const nlohmann::json& pRow);
    static void checkRingMenus(SheetDoubts& pDoubts, const nlohmann::json& pRow);
};
