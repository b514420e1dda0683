#pragma once
// The species table (worksheet "AnimalsData"): per species of civ what it eats, what it favours, what a game of
// it starts with, how its rival faction behaves, and the two researches it brings. Row t is species t.

#include "data/PGScriptableObject.h"
#include "model/Resource.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class AnimalsSO : public PGScriptableObject {
public:
    struct AnimalStruct {
        // The species' member name.
        std::string name;
        Constants::CIV_TYPES civType = Constants::CIV_TYPES::NONE;
        // Eaten by a civ per day.
        int food = 0;
        // A share of the production period saved on the preferred ground.
        float prodTimeModifier = 0;
        // The first is what a critical production adds.
        std::vector<Resource> prefResoures;
        // What the player's first planet gets in a game of this species.
        std::vector<Resource> loadoutResoures;
        Constants::GROUND_TYPE groundTypePref = Constants::GROUND_TYPE::NONE;
        // Percent chance per day that a civ in danger survives.
        int survivalBase = 0;
        int hostility = 0;
        int susceptibility = 0;
        int techno = 0;
        int military = 0;
        int contact = 0;
        int abandon = 0;
        // Ascension points a civ brings per day.
        int ascensionSpeed = 0;
        // The chance, as a share, that a production is critical.
        float criticalProd = 0;
        std::array<Constants::RESEARCH_TYPES, 2> researchTypes{Constants::RESEARCH_TYPES::NONE,
                                                               Constants::RESEARCH_TYPES::NONE};
        // Its place in the lists on screen.
        int displayId = 0;
    };

    std::vector<AnimalStruct> listOfAnimalStruct;

    static constexpr std::string_view WORKSHEET = "AnimalsData";

    // Rows come in any order and are sorted by species. A row without "Name", "FavResources",
    // "GroundTypePref", "LoadoutResources", "Research_1" or "Research_2", an empty favoured or loadout list, a
    // species missing or given twice, or a cell outside the grammar refuses the whole import: lookups by species
    // need exactly one row per species. A good import makes the game in progress, if any, read the species anew.
    bool DoSomethingWithTheData(const Rows& pRows, std::string_view pSource = WORKSHEET);
    // --check-data's stricter eye: numbers a faction and a civ can live with. Returns how many doubts there were.
    static int checkWorksheetRows(const Rows& pRows, std::string_view pSource);

    // The row of the species. A species outside the table (NONE) throws std::out_of_range; an empty table (its
    // load failed) logs and gives an empty row.
    AnimalStruct getAnimalStruct(Constants::CIV_TYPES pType) const;
    // The same row read in place, null for an empty table; valid until the next import.
    const AnimalStruct* row(Constants::CIV_TYPES pType) const;
    int getDisplayId(Constants::CIV_TYPES pType) const;
    // Every row by display place; equal places keep species order.
    std::vector<AnimalStruct> getListOfAnimalStructByDisplayId() const;

    // The text keys of a species' name, story and encyclopedia page ("FACTION_" and the species' number).
    static std::string nameKey(Constants::CIV_TYPES pType);
    static std::string storyKey(Constants::CIV_TYPES pType);
    static std::string encyclopediaKey(Constants::CIV_TYPES pType);
};
