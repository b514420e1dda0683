/*
 * Picture names come from the table that PrefabSO::current() gives at the time of each call; a
 * missing table or row yields an empty name, not an error.
 */
#include "hud/RingArt.h"

#include "data/PrefabSO.h"

namespace ringart {

std::string structurePicture(Constants::STRUCTURE_NAMES pName, int pLevel)
{
    const PrefabSO* table = PrefabSO::current();
    if (!table || static_cast<int>(pName) < 0 || pLevel < 1) {
        return {};
    }
    const auto& levels = table->structureSpritesOf(pName);
    // Levels count from 1 and the list from 0: level 3 reads entry 2 and needs at least three
    // entries.
    return static_cast<int>(levels.size()) >= pLevel ? levels[static_cast<std::size_t>(pLevel - 1)] : std::string();
}

std::string groundPicture(Constants::GROUND_TYPE pGround)
{
    const PrefabSO* table = PrefabSO::current();
    const PrefabSO::NaturalStructure* row = table ? table->groundRow(pGround) : nullptr;
    return row ? row->SlotSprite : std::string();
}

std::string menuSlotSprite(Constants::CIRCLE_MENU_BUTTON_TYPES pType)
{
    const PrefabSO* table = PrefabSO::current();
    return table ? table->menuSlotSpriteOf(pType) : std::string();
}

}  // namespace ringart
