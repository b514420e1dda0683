#pragma once
// The tunable numbers of the game: day length, travel costs, construction time, regeneration, the price of a civ,
// planet ranges, the planet view's base rotation speed, planet-creation percentages, the message duration.

#include <nlohmann/json.hpp>

#include <string_view>

class ConstantsSO {
public:
    // No worksheet key: read from the authored file alone, never refreshed.
    int TRAVEL_COST_BASE = 0;
    int TRAVEL_COST_PER_CIV = 0;
    // Seconds between two salvos of one colony's weapon button, by weapon; no worksheet key either.
    float CANON_TIME_BETWEEN_ATTACKS = 0;
    float MISSILE_TIME_BETWEEN_ATTACKS = 0;
    float LASER_TIME_BETWEEN_ATTACKS = 0;
    int CONSTRUCTION_TIME_PER_LEVEL = 0;
    // The clock divides by it, so it never falls below 1 (see setPlanetDefaultTimePeriod).
    int PLANET_DEFAULT_TIME_PERIOD = 20;
    // The lengths of a day, in seconds, that the tables accept.
    static constexpr int DAY_LENGTH_MIN = 1;
    static constexpr int DAY_LENGTH_MAX = 3600;
    float PLANET_ROTATION_SPEED = 0;
    int REGEN_PER_LEVEL = 0;
    int FOOD_EATEN_PER_PERIOD_PER_CIV = 0;
    int CIV_ASCENTION_PRICE = 0;
    float PLANET_RANGE = 0;
    float PLANET_RANGE_REAL_BASE = 0;
    int PLANET_CREATION_PRC_TELLURIC = 0;
    int PLANET_CREATION_PRC_METALIC = 0;
    int PLANET_CREATION_PRC_SANDY = 0;
    int PLANET_CREATION_PRC_DIAMOND = 0;
    int PLANET_CREATION_PRC_NETHERIUM = 0;
    int PLANET_CREATION_PRC_CYCLE_WATER = 0;
    int PLANET_CREATION_PRC_CYCLE_IRON = 0;
    int PLANET_CREATION_PRC_CYCLE_GOLD = 0;
    int PLANET_CREATION_PRC_CYCLE_NONE = 0;
    int PLANET_CREATION_PRC_VOLCANIC = 0;
    int PLANET_CREATION_PRFCT_TEMP = 0;
    int PLANET_CREATION_MIN_TEMP = 0;
    int PLANET_CREATION_MAX_TEMP = 0;
    float PLANET_CREATION_ECART_TYPE = 0;
    int PLANET_CREATION_PRC_NTRL_STRUCT = 0;
    int PLANET_CREATION_PRC_FOREST = 0;
    int PLANET_CREATION_PRC_FOOD = 0;
    int PLANET_CREATION_PRC_WATER = 0;
    int PLANET_CREATION_PRC_MOUNTAIN = 0;
    int PLANET_CREATION_PRC_CONCRETION = 0;
    float DEFAULT_MESSAGE_DURATION = 0;

    // The worksheet that refills the keyed values, and the file of the values that have none.
    static constexpr std::string_view WORKSHEET = "Constants";
    static constexpr std::string_view AUTHORED_FILE = "ConstantsSO";
    static constexpr int KEYED_VALUE_COUNT = 29;

    // The importer of the worksheet's rows ("Name", "Value"): a row without "Name", or whose name is no key
    // (the authored values included), is ignored; a repeated key takes the last value; an
    // absent "Value" reads 0. A "Value" that is not a number leaves every value as it was and reports it.
    bool DoSomethingWithTheData(const nlohmann::json& pRows, std::string_view pSource = WORKSHEET);
    // The values with no key, from rows of the same shape. Every other name is refused; all or nothing.
    bool loadAuthoredValues(const nlohmann::json& pRows, std::string_view pSource = AUTHORED_FILE);
    // --check-data's stricter eye on the worksheet's rows: every key exactly once, no unknown name, a "Value" on
    // every row. Each doubt is reported; returns how many there were.
    static int checkWorksheetRows(const nlohmann::json& pRows, std::string_view pSource);

    // A day shorter than 1 is refused with a log and the previous length kept. True when taken.
    bool setPlanetDefaultTimePeriod(int pDays);

    // Its own copies of the value parsers: 0 for an absent column; a bool only from "True" or "TRUE".
    static int getIntValue(std::string_view pKey, const nlohmann::json& pRow);
    static float getFloatValue(std::string_view pKey, const nlohmann::json& pRow);
    static bool getBoolValue(std::string_view pKey, const nlohmann::json& pRow);
};

// The tunable constants as the game reads them: the data hub's, or the shipped defaults while there is no hub
// (logged at the first read of each stretch without one).
const ConstantsSO& tunableConstants();
