/*
 * Turns a call from the game into one notice on the HUD. AddEvent makes sure a log panel exists
 * first, has makeEvent fill a record on the stack, then passes its fields on one by one, with the
 * text parameters alongside because the record has no place for them.
 */
#include "model/EventManager.h"

#include "model/GameInfo.h"
#include "model/Planet.h"
#include "ports/HudPort.h"

EventManager::STRUCT_EVENT EventManager::makeEvent(EVENT_TYPE pEventType, const Planet* pPlanet,
                                                   const Resource* pResource, Constants::CIV_TYPES pCivType,
                                                   bool pIsAnAlert)
{
    STRUCT_EVENT event;
    event.eventType = pEventType;
    const GameInfo* game = GameInfo::Instance();
    event.nbDays = game ? game->nbDaysElapsed : 0;
    event.planetName = pPlanet ? pPlanet->name : std::string();
    // A resource given with another kind of event is dropped here, so the panel gets null for it.
    if (pResource && pEventType == EVENT_TYPE::EVENT_COLLECT_RESOURCES) {
        event.resource = *pResource;
    }
    event.isAnAlert = pIsAnAlert;
    event.civType = pCivType;
    return event;
}

void EventManager::AddEvent(EVENT_TYPE pEventType, const Planet* pPlanet, const Resource* pResource,
                            Constants::CIV_TYPES pCivType, bool pIsAnAlert, const std::vector<std::string>& pParam)
{
    HudPort* hud = HudPort::current();
    if (!Instance || !hud || !hud->hasLogUI()) {
        return;
    }
    const STRUCT_EVENT event = makeEvent(pEventType, pPlanet, pResource, pCivType, pIsAnAlert);
    // The resource pointer aims into the local record and is good only during this call.
    hud->displayEvent(event.eventType, event.nbDays, event.planetName, event.resource ? &*event.resource : nullptr,
                      event.isAnAlert, event.civType, pParam);
}

void EventManager::AddEvent(EVENT_TYPE pEventType, const Planet* pPlanet, Constants::CIV_TYPES pCivType,
                            bool pIsAnAlert)
{
    AddEvent(pEventType, pPlanet, nullptr, pCivType, pIsAnAlert, {""});
}
