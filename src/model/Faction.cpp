#include "model/Faction.h"

Faction::RELATIONSHIP Faction::getRelationship() const
{
    if (satisfaction >= SATISFACTION_MAX - 10) {
        return RELATIONSHIP::ALLY;
    }
    if (satisfaction >= SATISFACTION_FRIEND) {
        return RELATIONSHIP::FRIEND;
    }
    if (satisfaction > SATISFACTION_MIN + 10) {
        return RELATIONSHIP::NEIGHBOR;
    }
    return RELATIONSHIP::WORST_ENEMY;
}
