/*
 * Supplies model records, equality operators, sample builders and the codecs that save them. The
 * builders fill records with varied values, a codec turns them into bytes and back, and the
 * operators compare the result by content. Most codecs give a single field list that serves both
 * writing and reading, so its order is the saved layout. Fields that steer later steps, such as a
 * structure name or a faction flag, must come before the steps that depend on them.
 */
#pragma once
// Small records shaped like the game's saved classes, with their codecs, for the save tests and benchmark.

#include "platform/io/SaveCodec.h"
#include "platform/io/SaveReadError.h"
#include "platform/io/SaveReader.h"
#include "platform/io/SaveWriter.h"

#include <bit>
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace test {

enum class ResourceType : std::int32_t { WOOD, STONE, WATER, CRYSTAL };
// The slot codec switches on this value, so a new structure needs an enumerator here, a case there
// and a codec for its class.
enum class StructureName : std::int32_t { NONE, HOUSE, SIGN_BOARD };
// Numbered 0 to 3 by position; sampleSolarSystem casts p % 4 to this type and relies on that
// range.
enum class CivType : std::int32_t { CHICKEN, CAT, OWL, MOLE };

// Has no constructor, so lists such as {7, ResourceType::WATER} fill it by position; swapping the
// fields would break them.
struct Resource {
    std::int32_t quantity = 0;
    ResourceType type = ResourceType::WOOD;
    bool operator==(const Resource&) const = default;
};

struct Civ {
    CivType type = CivType::CHICKEN;
    float prodTimeModifier = 1.f;
    std::int16_t index = -1;
    bool operator==(const Civ&) const = default;
};

// Slot owns houses and boards through a pointer to this type, so the virtual destructor is needed
// to delete them correctly. It also makes dynamic_cast possible in sameStructure.
struct Structure {
    virtual ~Structure() = default;
    std::int32_t level = 1;
    std::uint32_t lastProduction = 0;
};

// The virtual destructor in the base rules out filling it from a braced list of fields, which is
// why the builders set them one at a time.
struct House : Structure {
    std::vector<Resource> history;
    bool isConstruct = true;
};

struct SignBoard : Structure {
    std::string text;
};

// Can be moved but not copied because of the unique_ptr, and so lists of slots cannot be copied
// either.
struct Slot {
    StructureName structureName = StructureName::NONE;
    std::vector<Resource> minable;
    std::list<Civ> civs;
    // Of the class its name chooses; none for NONE.
    std::unique_ptr<Structure> structure;
    bool visible = false;
};

struct Faction {
    CivType type = CivType::CHICKEN;
    std::int32_t satisfaction = 50;
    std::vector<std::int32_t> actions;
    bool operator==(const Faction&) const = default;
};

struct Planet {
    std::string name;
    std::int32_t size = 0;
    float sunDistance = 0;
    std::vector<Slot> slots;
    std::vector<Civ> freeCivs;
    std::unordered_set<CivType> available;
    // Decides whether the faction is saved at all. With false, a loaded planet keeps the default
    // faction, so one set without this flag is lost.
    bool hasFaction = false;
    Faction faction;
    // Added after the first release: older planets have none.
    std::uint32_t tags = 0;
};

struct SolarSystem {
    std::string name;
    // The entries must not be null: the comparison dereferences them without a check.
    std::vector<std::unique_ptr<Planet>> planets;
    std::list<engine::Vec2> background;
    float distanceMax = 0;
};

struct Profile {
    float version = 1.02f;
    bool soundOn = true;
    std::vector<std::int32_t> achievements;
    std::vector<bool> unlocked;
    // Added later, each behind its own guard.
    bool landscape = false;
    bool decalTop = false;
    bool operator==(const Profile&) const = default;
};

struct GameRecord {
    // Never negative: its setter says so, and a load goes through it.
    std::int32_t getDays() const { return days; }
    // Turns -5 into 0 and keeps 12 as 12.
    void setDays(std::int32_t pDays) { days = pDays < 0 ? 0 : pDays; }

    // Public, so code can store a negative number here past the setter; a save then holds it and
    // the load makes it 0.
    std::int32_t days = 0;
    std::vector<std::int16_t> research;
    std::vector<float> researchParam;
    std::uint32_t time = 0;
    bool gameover = true;
    std::set<std::int32_t> levels;
    // Added later, as one guarded block.
    std::vector<engine::Vec2> population;
    std::vector<engine::Vec2> planetsByCycle;
    bool operator==(const GameRecord&) const = default;
};

// Compares by content and class. Two null pointers are equal, and one null pointer differs from
// any object.
inline bool sameStructure(const Structure* pA, const Structure* pB)
{
    if (!pA || !pB) {
        // At least one pointer is null here, so this is true only when both are.
        return pA == pB;
    }
    if (pA->level != pB->level || pA->lastProduction != pB->lastProduction) {
        return false;
    }
    if (auto* house = dynamic_cast<const House*>(pA)) {
        // Null when the second object is no House, which makes the result false for a house and a
        // board with equal base fields.
        auto* other = dynamic_cast<const House*>(pB);
        return other && house->history == other->history && house->isConstruct == other->isConstruct;
    }
    // Reached when the first object is no House. Anything that is not a SignBoard gives null and
    // compares unequal, so a new structure class needs its own branch here.
    auto* board = dynamic_cast<const SignBoard*>(pA);
    auto* other = dynamic_cast<const SignBoard*>(pB);
    return board && other && board->text == other->text;
}

// Written by hand because a defaulted comparison would compare the addresses held by the
// unique_ptr, and a loaded slot always has a different one.
inline bool operator==(const Slot& pA, const Slot& pB)
{
    return pA.structureName == pB.structureName && pA.minable == pB.minable && pA.civs == pB.civs &&
           pA.visible == pB.visible && sameStructure(pA.structure.get(), pB.structure.get());
}

// Compares the faction even when hasFaction is false, so both planets need the default there to be
// equal after a load.
inline bool operator==(const Planet& pA, const Planet& pB)
{
    return pA.name == pB.name && pA.size == pB.size && pA.sunDistance == pB.sunDistance && pA.slots == pB.slots &&
           pA.freeCivs == pB.freeCivs && pA.available == pB.available && pA.hasFaction == pB.hasFaction &&
           pA.faction == pB.faction && pA.tags == pB.tags;
}

inline bool operator==(const SolarSystem& pA, const SolarSystem& pB)
{
    // The sizes are compared before the loop, which indexes both lists with one counter.
    if (pA.name != pB.name || pA.background != pB.background || pA.distanceMax != pB.distanceMax ||
        pA.planets.size() != pB.planets.size()) {
        return false;
    }
    for (std::size_t i = 0; i < pA.planets.size(); ++i) {
        if (!(*pA.planets[i] == *pB.planets[i])) {
            return false;
        }
    }
    return true;
}

// A solar system of pPlanets planets with pSlots slots each; planet i has slots of every kind.
inline SolarSystem sampleSolarSystem(int pPlanets, int pSlots, std::string pName = "Helia")
{
    SolarSystem system;
    system.name = std::move(pName);
    system.distanceMax = 42.5f;
    system.background = {{1.f, -2.f}, {0.25f, 3.5f}};
    for (int p = 0; p < pPlanets; ++p) {
        auto planet = std::make_unique<Planet>();
        // Odd planets get a name with a line break, so names that span lines are part of the
        // sample.
        planet->name = "Planet " + std::to_string(p) + (p % 2 ? "\nwith a second line" : "");
        planet->size = 8 + p;
        planet->sunDistance = 1.5f * static_cast<float>(p + 1);
        // The second value runs through all four types. For p = 1 it is CAT again, and the set
        // then holds one element instead of two.
        planet->available = {CivType::CAT, static_cast<CivType>(p % 4)};
        planet->hasFaction = p % 2 == 1;
        // Odd planets get a faction, with satisfaction 69 for p = 1. Even ones keep the default,
        // as theirs is not saved.
        planet->faction = planet->hasFaction ? Faction{CivType::OWL, 70 - p, {3, 1, 4}} : Faction{};
        // Gives 0x80000001, 0x40000000 and 0x20000000 in turn; the low bit drops out at the first
        // shift. The value is unsigned, so zeros enter from the left.
        planet->tags = 0x80000001u >> (p % 3);
        planet->freeCivs = {{CivType::MOLE, 0.5f, static_cast<std::int16_t>(p)}};
        for (int s = 0; s < pSlots; ++s) {
            Slot slot;
            slot.visible = s % 3 != 0;
            slot.minable = {{100 * s, ResourceType::STONE}, {s, ResourceType::CRYSTAL}};
            slot.civs = {{CivType::CHICKEN, 1.25f, static_cast<std::int16_t>(s)}};
            // Slots cycle through empty, house and sign board, so pSlots must be at least 3 for a
            // planet to hold all of them.
            switch (s % 3) {
            case 1: {
                auto house = std::make_unique<House>();
                // Levels run from 1 to 4: s = 1 gives 2, s = 4 gives 1 and s = 7 gives 4.
                house->level = 1 + s % 4;
                house->lastProduction = static_cast<std::uint32_t>(1000 * s);
                house->history = {{s, ResourceType::WOOD}};
                slot.structureName = StructureName::HOUSE;
                slot.structure = std::move(house);
                break;
            }
            case 2: {
                auto board = std::make_unique<SignBoard>();
                // The length of 12 counts 7 letters, the NUL and 4 letters; without it the string
                // would end at "Welcome". Slot 2 gets this text and slot 5 an empty one.
                board->text = s % 2 ? std::string() : std::string("Welcome\0home", 12);
                slot.structureName = StructureName::SIGN_BOARD;
                slot.structure = std::move(board);
                break;
            }
            // Slots 0, 3, 6 and so on keep the name NONE and a null structure, which belong
            // together.
            default:
                break;
            }
            planet->slots.push_back(std::move(slot));
        }
        system.planets.push_back(std::move(planet));
    }
    return system;
}

inline Profile sampleProfile()
{
    // Filled by position in the order of the fields in Profile. The three single flags all differ
    // from their defaults, so one that is not restored makes the profiles unequal.
    return {1.02f, false, {0, 25, 100, -1}, {true, false, true}, true, true};
}

inline GameRecord sampleGameRecord()
{
    GameRecord record;
    record.days = 365;
    record.research = {1, -2, 32767};
    // The defaulted comparison treats -0 and 0 as equal, so it would not notice a lost sign here.
    record.researchParam = {0.5f, -0.f};
    // Above 2147483647, the highest signed 32-bit number, so it only survives as an unsigned
    // value.
    record.time = 4000000000u;
    record.gameover = false;
    record.levels = {3, 1, 2};
    record.population = {{0.f, 10.f}, {1.f, 12.f}};
    record.planetsByCycle = {{0.f, 1.f}};
    return record;
}

}  // namespace test

// The codecs, written as the game writes its SaveType_<Class> codecs.

template <>
struct engine::SaveType<test::Resource> {
    // Spelled out as a pair of functions, so a change to one has to be repeated in the other in
    // the same order.
    static void write(const test::Resource& pIn, SaveWriter& pWriter)
    {
        pWriter.writeInt(pIn.quantity);
        pWriter.writeEnum(pIn.type);
    }
    static void read(SaveReader& pReader, test::Resource& pOut)
    {
        pOut.quantity = pReader.readInt();
        pOut.type = pReader.readEnum<test::ResourceType>();
    }
};

// Takes three values where the codec for Resource takes two, which is why a test can use it to run
// past the end of a saved Resource.
template <>
struct engine::SaveType<test::Civ> {
    static void write(const test::Civ& pIn, SaveWriter& pWriter)
    {
        pWriter.writeEnum(pIn.type);
        pWriter.writeFloat(pIn.prodTimeModifier);
        pWriter.writeShort(pIn.index);
    }
    static void read(SaveReader& pReader, test::Civ& pOut)
    {
        pOut.type = pReader.readEnum<test::CivType>();
        pOut.prodTimeModifier = pReader.readFloat();
        pOut.index = pReader.readShort();
    }
};

// The rest as one list of fields each, the form the game's codecs take.

struct SaveType_TestHouse : engine::SaveCodec<test::House, SaveType_TestHouse> {
    // The same list runs for writing and for reading, depending on what is passed as pFields. The
    // fields of the base class have to be listed here too, as no codec for Structure adds them.
    static void fields(auto& pFields, test::House& pHouse)
    {
        pFields.value(pHouse.level);
        pFields.value(pHouse.lastProduction);
        pFields.value(pHouse.history);
        pFields.value(pHouse.isConstruct);
    }
};
template <>
struct engine::SaveType<test::House> : SaveType_TestHouse {
};

// Starts with the text, while a House starts with its level, so the bytes of one cannot be read as
// the other. The order here is free to differ from the order of declaration.
struct SaveType_TestSignBoard : engine::SaveCodec<test::SignBoard, SaveType_TestSignBoard> {
    static void fields(auto& pFields, test::SignBoard& pBoard)
    {
        pFields.value(pBoard.text);
        pFields.value(pBoard.level);
        pFields.value(pBoard.lastProduction);
    }
};
template <>
struct engine::SaveType<test::SignBoard> : SaveType_TestSignBoard {
};

struct SaveType_TestSlot : engine::SaveCodec<test::Slot, SaveType_TestSlot> {
    static void fields(auto& pFields, test::Slot& pSlot)
    {
        pFields.value(pSlot.minable);
        pFields.value(pSlot.civs);
        // Has to come before the switch: on reading, this line fills in the name that the switch
        // looks at.
        pFields.value(pSlot.structureName);
        // The name chooses the codec, and so the class that comes back.
        switch (pSlot.structureName) {
        case test::StructureName::HOUSE:
            // The word template is needed because the type of pFields is only known when the
            // function is instantiated; without it, < would be taken as a comparison.
            pFields.template as<test::House>(pSlot.structure);
            break;
        case test::StructureName::SIGN_BOARD:
            pFields.template as<test::SignBoard>(pSlot.structure);
            break;
        // Nothing is written for an empty slot, so on reading the next value is visible.
        case test::StructureName::NONE:
            break;
        }
        pFields.value(pSlot.visible);
    }
};
template <>
struct engine::SaveType<test::Slot> : SaveType_TestSlot {
};

struct SaveType_TestFaction : engine::SaveCodec<test::Faction, SaveType_TestFaction> {
    static void fields(auto& pFields, test::Faction& pFaction)
    {
        pFields.value(pFaction.type);
        pFields.value(pFaction.satisfaction);
        pFields.value(pFaction.actions);
    }
};
template <>
struct engine::SaveType<test::Faction> : SaveType_TestFaction {
};

struct SaveType_TestPlanet : engine::SaveCodec<test::Planet, SaveType_TestPlanet> {
    static void fields(auto& pFields, test::Planet& pPlanet)
    {
        pFields.value(pPlanet.name);
        pFields.value(pPlanet.size);
        pFields.value(pPlanet.sunDistance);
        pFields.value(pPlanet.slots);
        pFields.value(pPlanet.freeCivs);
        pFields.value(pPlanet.available);
        pFields.value(pPlanet.hasFaction);
        // On reading, the flag has just been loaded by the line above, so both directions take the
        // same branch. Testing it any earlier would look at the default.
        if (pPlanet.hasFaction) {
            pFields.value(pPlanet.faction);
        }
        // Must stay last: an older planet is recognised by its record ending here, and a value
        // placed after it without a guard would fail on such a planet.
        pFields.guarded([&] { pFields.value(pPlanet.tags); });
    }
};
template <>
struct engine::SaveType<test::Planet> : SaveType_TestPlanet {
};

struct SaveType_TestSolarSystem : engine::SaveCodec<test::SolarSystem, SaveType_TestSolarSystem> {
    static void fields(auto& pFields, test::SolarSystem& pSystem)
    {
        pFields.value(pSystem.name);
        // Each planet is saved as a record of its own, which keeps its tags guard from reaching
        // into the next planet or the background.
        pFields.value(pSystem.planets);
        pFields.value(pSystem.background);
        pFields.value(pSystem.distanceMax);
    }
};
template <>
struct engine::SaveType<test::SolarSystem> : SaveType_TestSolarSystem {
};

struct SaveType_TestProfile : engine::SaveCodec<test::Profile, SaveType_TestProfile> {
    static void fields(auto& pFields, test::Profile& pProfile)
    {
        pFields.value(pProfile.version);
        pFields.value(pProfile.soundOn);
        pFields.value(pProfile.achievements);
        pFields.value(pProfile.unlocked);
        // The guarded flags come after all the values of the first layout. A further addition
        // belongs behind them, so that earlier values keep their places.
        pFields.guarded([&] { pFields.value(pProfile.landscape); });
        pFields.guarded([&] { pFields.value(pProfile.decalTop); });
    }
};
template <>
struct engine::SaveType<test::Profile> : SaveType_TestProfile {
};

struct SaveType_TestGameRecord : engine::SaveCodec<test::GameRecord, SaveType_TestGameRecord> {
    static void fields(auto& pFields, test::GameRecord& pGame)
    {
        // Goes through the getter when writing and the setter when reading, so a negative number
        // in the bytes becomes 0. Listing the field as a plain value would bypass that rule.
        pFields.property(pGame, &test::GameRecord::getDays, &test::GameRecord::setDays);
        pFields.value(pGame.research);
        pFields.value(pGame.researchParam);
        pFields.value(pGame.time);
        pFields.value(pGame.gameover);
        pFields.value(pGame.levels);
        pFields.guarded([&] {
            pFields.value(pGame.population);
            pFields.value(pGame.planetsByCycle);
        });
    }
};
template <>
struct engine::SaveType<test::GameRecord> : SaveType_TestGameRecord {
};
