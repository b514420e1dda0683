#pragma once
// The one entry point for notices to the player: it stamps a notice with the day and the planet's name and hands
// it at once to the HUD's log panel. It keeps nothing: what the panel refuses is gone.

#include "data/Constants.h"
#include "model/Resource.h"
#include "platform/core/Singleton.h"

#include <optional>
#include <string>
#include <vector>

class Planet;

// The 40 kinds of notice; a member's name is the text key of its message. 11 to 25 follow FACTION_ACTIONS.
// clang-format off
#define ORBOLITH_EVENT_TYPE(X)                                                                                         \
    X(EVENT_NEW_PLANET_COLONIZE, 0) X(EVENT_NEW_CIV, 1) X(EVENT_COLLECT_RESOURCES, 2) X(EVENT_CIV_KILLED, 3)           \
    X(EVENT_NO_MORE_FOOD, 4) X(EVENT_STRUCTURE_BUILT, 5) X(EVENT_STARVATION, 6) X(EVENT_SHUTDOWN, 7)                   \
    X(EVENT_NO_MORE_ROOM, 8) X(EVENT_FACTION_WANT_TO_COMMUNICATE, 9) X(EVENT_FACTION_HELLO, 10)                        \
    X(EVENT_FACTION_ACTION_ADD_MILITARY_PER_CYCLE, 11) X(EVENT_FACTION_ACTION_ADD_MILITARY_GAP, 12)                    \
    X(EVENT_FACTION_ACTION_MISSILE, 13) X(EVENT_FACTION_ACTION_NEVER_GIVE_UP, 14) X(EVENT_FACTION_ACTION_LASER, 15)    \
    X(EVENT_FACTION_ACTION_AGGRESSIVITY, 16) X(EVENT_FACTION_ACTION_ADD_TECHNO_PER_CYCLE, 17)                          \
    X(EVENT_FACTION_ACTION_ADD_TECHNO_GAP, 18) X(EVENT_FACTION_ACTION_REDUCE_FOOD, 19)                                 \
    X(EVENT_FACTION_ACTION_ADD_POPULATION_PER_CYCLE, 20)                                                               \
    X(EVENT_FACTION_ACTION_RESISTENCE, 21) X(EVENT_FACTION_ACTION_SHIELD, 22)                                          \
    X(EVENT_FACTION_ACTION_CHANGE_RESOURCE_NEEDED, 23) X(EVENT_FACTION_ACTION_INCREASE_SHIELD_MAX, 24)                 \
    X(EVENT_FACTION_ACTION_COLONIZE, 25) X(EVENT_NO_MORE_TIME, 26) X(EVENT_GAME_OVER, 27) X(EVENT_VICTORY, 28)         \
    X(EVENT_ALL_PLANET_DISCOVERED, 29) X(EVENT_FACTION_DESTROYED, 30) X(EVENT_DOMINATION, 31) X(EVENT_SCORE, 32)       \
    X(EVENT_FACTION_ALLIED, 33) X(EVENT_RESOURCE_ADDED, 34) X(EVENT_PINATOSAURUS, 35) X(EVENT_RESEARCH_ADDED, 36)      \
    X(EVENT_HELLO, 37) X(EVENT_TAG_EARNED, 38) X(EVENT_TAG_REMOVED, 39)
// clang-format on

class EventManager : public engine::NewestInstanceWins<EventManager> {
public:
    ORBOLITH_DECLARE_ENUM(EVENT_TYPE)

    // One notice, as the log panel receives it.
    struct STRUCT_EVENT {
        EVENT_TYPE eventType = EVENT_TYPE::EVENT_NEW_PLANET_COLONIZE;
        int nbDays = 0;
        std::string planetName;
        // Only EVENT_COLLECT_RESOURCES carries one.
        std::optional<Resource> resource;
        bool isAnAlert = false;
        Constants::CIV_TYPES civType = Constants::CIV_TYPES::NONE;
    };

    // Posts through Instance: without an event manager or a log panel the notice is dropped, never an error.
    // pPlanet and pResource may be null; pParam fills the numbered placeholders of the text.
    static void AddEvent(EVENT_TYPE pEventType, const Planet* pPlanet, const Resource* pResource,
                         Constants::CIV_TYPES pCivType, bool pIsAnAlert, const std::vector<std::string>& pParam);
    // No resource, and one empty parameter.
    static void AddEvent(EVENT_TYPE pEventType, const Planet* pPlanet, Constants::CIV_TYPES pCivType, bool pIsAnAlert);

    // The record AddEvent hands on: the day from the game record, the planet's name or "".
    static STRUCT_EVENT makeEvent(EVENT_TYPE pEventType, const Planet* pPlanet, const Resource* pResource,
                                  Constants::CIV_TYPES pCivType, bool pIsAnAlert);
};

template <>
struct EnumMemberList<EventManager::EVENT_TYPE> {
    using Type = EventManager::EVENT_TYPE;
#define ORBOLITH_EVENT_ENTRY(name, value) EnumMember<Type>{Type::name, #name},
    static constexpr std::array<EnumMember<Type>, EventManager::EVENT_TYPE_MEMBER_COUNT> list{
        {ORBOLITH_EVENT_TYPE(ORBOLITH_EVENT_ENTRY)}};
#undef ORBOLITH_EVENT_ENTRY
};
