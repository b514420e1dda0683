#pragma once
// One planet of the solar system: its ring of slots, the civs living on it and their species, the totals its
// structures give (housing, energy, pollution, regeneration, ascension bonus, shield), its life and shield, its
// tags and score, its range on the map, the last resources produced on it, and its daily update.

#include "data/Constants.h"
#include "data/NumberCast.h"
#include "data/StructureSO.h"
#include "model/Civ.h"
#include "model/Resource.h"
#include "model/ResourceHistory.h"
#include "model/Slot.h"
#include "platform/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Faction;
class SolarSystem;

class Planet {
public:
    static constexpr int SLOT_COUNT = 24;
    // The last resources produced here, oldest first, at most this many.
    static constexpr std::size_t HISTORIC_RESOURCES_MAX = 17;
    static constexpr int MAX_CLOUDS = 10;
    // Shield points a planet recharges a day, before the research bonus of a colonised one.
    static constexpr int SHIELD_CHARGE_PER_DAY = 5;
    // A planet polluted past this is toxic too.
    static constexpr int TOXIC_POLLUTION = 5;
    // More species than this make a planet multicultural.
    static constexpr int MULTICULTURAL_SPECIES = 2;
    // More civs than this in the game make each new one a notice, when the scenario counts population.
    static constexpr int NEW_CIV_NOTICE_FROM = 2;

    // Generation. The ideal temperature divides by the sun distance: a distance below this counts as this.
    static constexpr float MIN_SUN_DISTANCE = 0.1f;
    // A first planet with air is drawn again until a forest gives its starting ship a landing slot, at most
    // this many times in all.
    static constexpr int MAX_FIRST_PLANET_DRAWS = 64;
    // The chance, in percent, of a new ground after a slot, at its largest (a ground of weight 0).
    static constexpr float GROUND_CHANGE_PERCENT = 25.0f;
    // Each slot that keeps its ground makes a change this much more likely.
    static constexpr float GROUND_CHANGE_GROWTH = 1.5f;
    // Wind draws above this make a planet windy.
    static constexpr int WINDY_SPEED = 50;
    // The strongest wind a preset can give a planet (half as much again as the table's strongest).
    static constexpr int WIND_SPEED_MAX = 300;
    static constexpr int MAX_FIRST_CLOUDS = 4;
    // 1 AU from a yellow dwarf, in kelvin; the ideal temperature falls with the distance.
    static constexpr float TEMPERATURE_AT_1_AU = 288.0f;
    // The band of temperatures, in kelvin, where presets have an atmosphere.
    static constexpr float ATMOSPHERE_MIN_TEMPERATURE = 182.0f;
    static constexpr float ATMOSPHERE_MAX_TEMPERATURE = 363.0f;

    // A planet with its ring of empty, hidden slots, at full life, with the day length and range of the
    // tunable constants. The save reader and the artificial planets fill the rest.
    explicit Planet(std::string pName = {});
    // A generated planet of a new system, everything drawn but its name; pRotation is its orbit angle as a
    // fraction of a turn. The temperature reads the current game's system (its sun), not pSystem.
    Planet(SolarSystem& pSystem, float pDistanceFromSun, float pRotation, bool pIsFirstPlanet);
    Planet(const Planet&) = delete;
    Planet& operator=(const Planet&) = delete;
    ~Planet();

    // Generation.
    // Fills the planet from a preset: temperature, preset, wind, air and clouds, the ring of grounds and
    // deposits, on the first planet its colonisation and the starting ship's landing slot, on an artificial one
    // its lunar house, crystal and two civs.
    void createNewPlanet(float pDistanceFromSun, int pSize, bool pIsFirstPlanet, bool pIsArtificial);
    // A planet the player builds at that map position: its distance from the map's sun, its angle, the
    // ARTIFICIAL preset.
    void createNewArtificialPlanet(engine::Vec3 pPosition);
    // Sets the temperature to the ideal one; the clouds on screen follow.
    int calculateTemperature();
    // Kelvin, from the sun distance and the current system's sun; never below 0.
    int getIdealTemperature() const;
    // The sun distances, in AU, between which the ideal temperature stays in the atmosphere band.
    static float getMaxDistanceForAthmosphere(Constants::SUN_TYPES pSun);
    static float getMinDistanceForAthmosphere(Constants::SUN_TYPES pSun);
    // Degrees from pVec1 to pVec2, negative when pVec2 lies clockwise of pVec1.
    static float AngleBetweenVector2(engine::Vec2 pVec1, engine::Vec2 pVec2);
    static float RadianToDegree(float pAngle) { return pAngle * 57.295776f; }

    // Properties with rules.
    int Life() const { return life; }
    // Kept at most initLife. Going from above 0 to 0 or less destroys the planet, once: later writes at or below
    // 0 store the value and nothing more.
    void setLife(int pValue);
    int ShieldValue() const { return shieldValue; }
    // Kept within 0 .. MaxShieldValue.
    void setShieldValue(int pValue);
    // A saved shield as it stood: above the maximum where the maximum fell since the last recharge (a shield
    // building lost, a faction gone), since the game holds it there until the planet's next day.
    void restoreShieldValue(int pValue);
    int MaxShieldValue() const { return maxShieldValue; }
    // Lowers the shield to the new maximum when it stood above.
    void setMaxShieldValue(int pValue);
    int NbClouds() const { return nbClouds; }
    // Kept within 0 .. MAX_CLOUDS.
    void setNbClouds(int pValue);
    int NbHumanCapacity() const { return nbHumanCapacity; }
    // Tells the event hub when the capacity changes.
    void setNbHumanCapacity(int pValue);

    // Totals and energy.
    // Every total again from the structures standing on the slots, then the energy shut-down decided.
    void UpdateMainResources();
    // After loading: the slots and structures linked back, the civs seated again and counted (once: a second
    // call counts them twice), the totals recomputed. The save reader puts every civ it reads in listOfCiv.
    void UpdateDependencies();
    // Switches the built energy consumers on or off (a bubble for each one switched off).
    void ActivateAllStructureWithEnergy(bool pValue);
    int getNbEnergieCapacityWithBonus() const;
    int getNbHumanCapacityWithBonus() const;
    // 0 on a planet without atmosphere.
    int getNbPollutionWithBonus() const;
    int getNaturalRegenWithBonus() const;
    int getFoodEatenByPeriod() const { return foodEatenPerPeriod; }
    // Ascension a day with research: each point of bonus adds 1 %, each point of pollution takes 5 % off.
    int getAscentionPerPeriod() const;
    bool HasEnoughEnergy() const;
    bool HasEnoughEnergieForStructure(const Structure& pStructure) const;
    // The check before building that row.
    bool HasEnoughEnergieForStructure(const StructureSO::ArtificialStructureStruct& pRow) const;
    // Switches on the first inactive structure, in slot order, the energy suffices for; false when none.
    bool checkStructuresWithEnergie();
    // Tells the event hub when pValue is not 0.
    void addHumainCapacity(int pValue);
    void addEnergieCapacity(int pValue) { nbEnergieCapacity = NumberCast::add(nbEnergieCapacity, pValue); }
    void addEnergie(int pValue) { nbEnergie = NumberCast::add(nbEnergie, pValue); }
    void addPollution(int pValue) { nbPollution = NumberCast::add(nbPollution, pValue); }
    void AddFoodEatenPerCycle(int pValue) { foodEatenPerPeriod = NumberCast::add(foodEatenPerPeriod, pValue); }
    void AddAscentionPerPeriod(int pValue) { ascentionPerPeriod = NumberCast::add(ascentionPerPeriod, pValue); }
    void UpdateAllProductionTime();

    // Life, destruction and danger.
    bool isDead() const { return life <= 0; }
    // A shot's hit, as the map deals it: the shield takes it first, the rest comes off the life, and a slot drawn
    // at random is ruined for each step of initLife / size the life crosses; nothing on a destroyed planet.
    void takeDamage(int pDamage);
    // Out of the game through its controller, then the destroyed event for the views and the asteroids.
    void killPlanet();
    // After a day of starvation, and every day from the day limit of a timed game on.
    bool IsInDanger() const;
    void removeFaction(Faction* pFaction);
    // An active cannon, missile launcher or laser stands here.
    bool canAttack() const;
    // The owning faction's military, else what the active structures can attack with.
    int MilitaryPower() const;
    // Active structures of that name, and of that name at that level or above.
    int getNumberOfStructure(Constants::STRUCTURE_NAMES pName) const;
    int getNumberOfStructure(Constants::STRUCTURE_NAMES pName, int pLevel) const;
    int getNumberOfArtificialStructure() const;
    bool hasAtmosphere() const { return planetCycle != Constants::PLANET_CYCLE::NONE; }
    void AddScore(int pValue) { score += pValue; }

    // Range, position, temperature, slots and history.
    // In AU: the range the player sees around the planet at the current ascension level, and at the one below.
    float getRangeWithBonnus() const;
    float getPreviousRangeWithBonnus() const;
    // A faction planet's range at that faction level, no research bonus.
    float getFactionRange(int pLevel) const;
    // 30 world units per AU; angle 0 on +y, growing clockwise toward +x.
    engine::Vec3 getPositionInSolarSystem() const;
    // The temperature's whole part in that unit, followed by the unit's short text.
    std::string getTemperature(Constants::TEMPERATURE_MODE pMode) const;
    // The neighbours around the ring.
    Slot& getSlotLeft(const Slot& pSlot) const;
    Slot& getSlotRight(const Slot& pSlot) const;
    int getNumberOfSlotsDiscover() const;
    // Reveals around every building; on screen the slot views follow.
    void CheckDiscoverAllSlots();
    // The deposit of a slot's natural structure; null for an empty slot or a building.
    std::vector<Resource>* getExternalResources(Slot& pSlot) const;
    // Per extractable entry, what the first minable entry of its type lets be taken (the smaller quantity), or
    // nothing when no minable entry has that type. Nothing at all without a minable list.
    static std::optional<std::vector<std::optional<Resource>>>
    getResourceExtract(const std::vector<Resource>* pMinable, const std::vector<Resource>& pExtractable);
    // The main resources of the first preset of the planet's picture set; the factions trade them.
    std::vector<Constants::RESOURCE_TYPES> getMainResourcesTypeFromMatrice() const;
    // Keeps the last HISTORIC_RESOURCES_MAX; the map's planet panel follows when it shows this planet.
    void addResourceHistory(const Resource& pResource) { addResourceHistory(pResource, 1); }
    // pTimes entries of pResource, the panel told of each.
    void addResourceHistory(const Resource& pResource, int pTimes);
    // Within a day of `period` (a period below 1 counts as 1).
    int getTimeLeftBeforePeriod(std::uint32_t pTime) const;
    bool isTimeForPeriod(std::uint32_t pTime) const;
    float getPercentageTimeLeftBeforePeriode(int pTime) const;
    bool isDisplayedOnScreen() const;

    // The day: starvation, deaths of civs in danger, the slots' danger, regrowth of the deposits, the shield.
    void updateSimulation(int pFoodEatenPerDay);

    // The first visit: every slot's ground resources and, on a planet that may have one, a capsule.
    void init();
    // A slot's ground: its biome's resources first, then drawn from the deposits on and beside it.
    std::vector<Resource> getRandomResource(const Slot& pSlot) const;
    // The weight of a type in the ground around a slot's natural structure (or around no deposit).
    static int getResourceWeightFromSlot(const Slot& pSlot, Constants::RESOURCE_TYPES pType);

    // Residents.
    // A civ of a species drawn from the planet's, counted in the game.
    Civ& addAResident();
    // The planet takes the civ as a free resident.
    Civ& addAResident(std::unique_ptr<Civ> pCiv, bool pChangeNumberOfGlobalCiv);
    void addHumain(int pValue, bool pChangeNumberOfGlobalCiv);
    // Puts a civ on one of this planet's slots: on a slot with a structure it leaves the free civs.
    bool addACiv(Slot& pSlot, Civ& pCiv);
    // Takes the civ off its slot and off the planet, and hands it over (a starship takes it aboard); null for a
    // civ that does not live here. Its species goes with its last civ.
    std::unique_ptr<Civ> removeCiv(Civ& pCiv, bool pChangeNumberOfGlobalCiv, bool pDisplayDeath);
    // A civ dies: it leaves its slot and the planet (and is freed), and the player is told.
    void KillACiv(Civ& pCiv);
    // The first free civ, else the first civ; nothing on a planet without civs.
    void killACiv();
    // The death rule of a civ in danger for pBase seconds: its survival chance against one draw.
    static bool drawsDeath(const Civ& pCiv, int pBase);
    bool isTheLastOfHisSpecie(Constants::CIV_TYPES pType) const;
    // The species and its free researches, then the multicultural tag.
    void addAnAvailableCivType(Constants::CIV_TYPES pType);
    // Only that species, nothing else changed.
    void setAvailableCivType(Constants::CIV_TYPES pType);
    // CHICKEN, logged, when the planet has no species.
    Constants::CIV_TYPES getRandomCivTypes() const;
    Constants::CIV_TYPES getFirstCivTypes() const;
    Civ* getAFreeCiv() const;
    Civ* getAFreeCiv(Constants::CIV_TYPES pType) const;
    int getNbFreeHuman() const { return static_cast<int>(listOfFreeCiv.size()); }
    int getNbFreeHuman(Constants::CIV_TYPES pType) const;

    // Tags. AddTag is false when every bit is already set, RemoveTag when one is missing.
    bool AddTag(Constants::PLANET_TAGS pTag);
    bool RemoveTag(Constants::PLANET_TAGS pTag);
    bool hasTag(Constants::PLANET_TAGS pTag) const;
    bool hasOneTag() const { return static_cast<int>(planetTag) > 0; }
    // POLLUTED and TOXIC from the pollution, MULTICULTURAL from the species; other tags are ignored.
    void checkTag(Constants::PLANET_TAGS pTag);
    // Every tag the tag table gives for buildings, earned or lost by the active structures.
    void UpdateStructureTag();

    std::string name;
    // The day length in seconds.
    int period = Constants::PLANET_DEFAULT_TIME_PERIOD;
    // In AU.
    float sunDistance = 0;
    int size = SLOT_COUNT;
    // In kelvin.
    int temperature = 0;
    bool isInitialised = false;
    int windSpeed = 0;
    int nbHuman = 0;
    int nbPollution = 0;
    // Used by every built structure, switched on or not.
    int nbEnergie = 0;
    // Produced by the active ones.
    int nbEnergieCapacity = 0;
    int nbPollutionReduce = 0;
    int nbRegenNatural = 0;
    // In percent.
    float nbAscentionBonusPerTurn = 0;
    Constants::PLANET_CYCLE planetCycle = Constants::PLANET_CYCLE::WATER;
    // Entry i has IndexInPlanet i.
    std::vector<std::unique_ptr<Slot>> slots;
    // Every civ of the planet, at work or free; the free ones are also listed in listOfFreeCiv.
    std::vector<std::unique_ptr<Civ>> listOfCiv;
    std::vector<Civ*> listOfFreeCiv;
    int foodEatenPerPeriod = 0;
    int ascentionPerPeriod = 0;
    std::set<Constants::CIV_TYPES> listOfCivTypesAvailables;
    // Set by the last day: the stock held less food than this planet eats.
    bool starvation = false;
    Faction* faction = nullptr;
    bool hasFaction = false;
    // The owner's id, 0 for none: the views find the faction by it (SolarSystem::findFaction), never through a
    // pointer that may outlive it.
    std::uint32_t factionId = 0;
    // The copy of its faction the save reader found with the planet, until the factions are rebuilt from them.
    std::unique_ptr<Faction> factionRead;
    // The orbit angle as a fraction of a turn.
    float positionInSolarSystem = 0;
    int initLife = Constants::INIT_PLANET_LIFE;
    // AU per ascension level.
    float range = 0;
    Constants::PLANET_MATRICE_TYPE miniPlanetGraphType = Constants::PLANET_MATRICE_TYPE::TEMPERATE;
    Constants::PLANET_GRAPHICAL_PRESET graphicalPreset = Constants::PLANET_GRAPHICAL_PRESET::TEMPERATE;
    bool isColonized = false;
    // The CIV_TYPES value of the civ the player can buy next here.
    int nextCivBuyable = 0;
    bool isVisibleByPlayer = false;
    bool wasDiscoverByPlayer = false;
    bool isShutDown = false;
    int score = 0;
    ResourceHistory<HISTORIC_RESOURCES_MAX> historicResources;
    bool isFirstPlanet = false;
    Constants::PLANET_TAGS planetTag = static_cast<Constants::PLANET_TAGS>(0);

private:
    // One draw of the planet, steps 1 to 10; true when the first planet's ring met a forest.
    bool drawPlanet(float pDistanceFromSun, int pSize, bool pIsFirstPlanet, bool pIsArtificial);
    // The ring of pSize slots drawn from the preset's ground weights; on the first planet the landing search
    // runs slot by slot. True when a forest was met.
    bool drawRing(const std::vector<int>& pGroundWeights, int pSize, bool pIsFirstPlanet);
    // The slot before a forest becomes the landing slot unless its ground is volcanic.
    bool acceptLanding(int pIndex);
    // The landing slot of a first planet where no forest gave one: the first slot that is not volcanic.
    void chooseFallbackLanding();
    void placeArtificialStart();

    // The shut-down when production falls short, the restart when it suffices again; at most one of the two.
    void decideShutDown();
    // Every slot holding an active structure, in slot order.
    template <class Test>
    int countActive(Test pTest) const;
    // The home circle menu's figures, when this planet is on screen and the slot menu exists.
    void refreshHomeMenu() const;
    void refreshTags() const;

    int life = Constants::INIT_PLANET_LIFE;
    int nbHumanCapacity = 0;
    int shieldValue = 0;
    int maxShieldValue = 0;
    int nbClouds = 0;
    // The first planet's landing search has accepted a slot during this draw.
    bool landingFound = false;
};
