#pragma once
// The scenario table: one record per game mode and challenge mission (worksheet "ScenarioData"), and the start
// loadouts of the custom game, which no worksheet holds.

#include "data/PGScriptableObject.h"
#include "model/ResourceGroup.h"
#include "model/Scenario.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class ScenarioSO : public PGScriptableObject {
public:
    // Shared, so that a game keeps its record through a refresh that replaces the list; lookups hand out the
    // table's own record (the custom-game screen edits the CUSTOM one in place).
    std::vector<std::shared_ptr<Scenario>> listOfScenarioStruct;
    std::vector<ResourceGroup> customLoadout;

    static constexpr std::string_view WORKSHEET = "ScenarioData";
    static constexpr std::string_view AUTHORED_FILE = "ScenarioSO";

    // The importer of the worksheet's rows. A row without "Name", "Structure", "Pack", "Type", "Loadout" or
    // "Difficulty", or with a cell outside the grammar, refuses the whole import and the list stays as it was.
    // A row without "SunType" draws one at import, which then holds until the next import.
    bool DoSomethingWithTheData(const Rows& pRows, std::string_view pSource = WORKSHEET);
    // The loadouts, rows of "Name" and "Resources" (a resource list): all or nothing, names unique.
    bool loadCustomLoadouts(const Rows& pRows, std::string_view pSource = AUTHORED_FILE);
    // --check-data's stricter eye on the worksheet: every scenario exactly once, counts that a system can hold.
    // Each doubt is reported; returns how many there were.
    static int checkWorksheetRows(const Rows& pRows, std::string_view pSource);

    // The first record of that name, else the first record; an empty table logs and gives a blank record.
    std::shared_ptr<Scenario> getScenario(Constants::SCENARIO_NAME pName) const;
    // The records of a challenge group, and the modes (true) or the missions (false), in table order.
    std::vector<std::shared_ptr<Scenario>> getListOfScenario(Constants::PACKID pPackId) const;
    std::vector<std::shared_ptr<Scenario>> getListOfScenario(bool pIsModeType) const;

    // One row made into a record, by the import's rules.
    static Scenario readScenario(const Row& pRow);

private:
    std::vector<std::shared_ptr<Scenario>> recordsWhere(const std::function<bool(const Scenario&)>& pKeep) const;
};
