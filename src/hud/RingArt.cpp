#include "hud/RingArt.h"

#include "data/PrefabSO.h"
#include "data/ScriptableObjectManager.h"

#include <algorithm>
#include <cctype>

namespace ringart {

namespace {

std::string lower(std::string_view pName)
{
    std::string written(pName);
    std::ranges::transform(written, written.begin(), [](char pLetter) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(pLetter)));
    });
    return written;
}

}  // namespace

const PrefabSO* prefabs()
{
    const auto* hub = ScriptableObjectManager::Instance;
    return hub ? hub->prefabSo.get() : nullptr;
}

std::string structurePicture(Constants::STRUCTURE_NAMES pName, int pLevel)
{
    if (static_cast<int>(pName) < 0 || pLevel < 1) {
        return {};
    }
    return "buildings/" + lower(Constants::toName(pName)) + "_" + std::to_string(pLevel);
}

std::string groundPicture(Constants::GROUND_TYPE pGround)
{
    if (static_cast<int>(pGround) < 0) {
        return {};
    }
    return "grounds/" + lower(Constants::toName(pGround)) + "_tile";
}

std::string menuSlotSprite(Constants::CIRCLE_MENU_BUTTON_TYPES pType)
{
    const PrefabSO* table = prefabs();
    return table ? table->menuSlotSpriteOf(pType) : std::string();
}

}  // namespace ringart
