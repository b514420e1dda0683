/*
 * Draws a Structure on its slot. init() binds the structure that the other methods read, appear()
 * raises a new building site, and updateLevelDisplay() chooses between site picture, level sprite
 * and level object, while displayRecipe() looks after the small icon beside it. Slot effects and
 * pointer input go through getParentSlotView(), whose result can be null and is tested at each
 * use. destruct() plays the farewell first and only then destroys the structure.
 */
#include "planet/StructureView.h"

#include "data/PrefabSO.h"
#include "game/SoundManager.h"
#include "hud/ScreenUI.h"
#include "model/ArtificialStructure.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Recipe.h"
#include "model/Slot.h"
#include "planet/CivView.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "planet/StructureLevelView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "screens/InfoUI.h"

namespace {

// Recipe pictures are counted from this recipe, which therefore has index 0 in the picture table.
constexpr int FIRST_RECIPE_WITH_PICTURE = static_cast<int>(Constants::RECIPE_NAMES::REC_SCULPTURE_1);
constexpr float DESTROYED_PARTICLES_FOR = 5;
constexpr int SHIP_SORTING_ORDER = 20;

}  // namespace

// A renderer assigned beforehand is kept; the one on this object is only the fallback. The recipe
// icon starts hidden and stays so until displayRecipe() has something to show.
void StructureView::awake()
{
    if (!mySpriteRender) {
        mySpriteRender = gameObject().getComponent<engine::SpriteRenderer>();
    }
    if (recipeSpriteRenderer) {
        recipeSpriteRenderer->gameObject().setActive(false);
    }
}

// The structure is kept by address and not owned, so it must outlive this view or be let go
// through release(). It has to be set before the two display calls, which read the member. The
// slot argument is ignored: the slot is found through structure->parentSlot.
void StructureView::init(Structure& pStructure, Slot*)
{
    structure = &pStructure;
    transform().setLocalScale({initScale, initScale, 1});
    updateDisplay();
    updateLevelDisplay(false);
    PlayerInfo::Instance().UnlockStructure(pStructure.getName());
}

void StructureView::updateDisplay()
{
    transform().setLocalScale({initScale, initScale, 1});
    displayRecipe();
}

void StructureView::DisplayMouseOverAnimation()
{
    if (mySpriteRender) {
        engine::Tweens::punchScale(mySpriteRender->gameObject(), {0, 0.2f, 0}, 0.5f).setEase(engine::Ease::OutBounce);
    }
}

// Looked up afresh by the slot's index on each call, so no slot pointer is held here. Null without
// a planet view, without a structure, or when the structure stands on no slot.
SlotView* StructureView::getParentSlotView() const
{
    if (!PlanetView::Instance || !structure || !structure->parentSlot) {
        return nullptr;
    }
    return PlanetView::Instance->slotViewAt(structure->parentSlot->indexInPlanet);
}

void StructureView::appear()
{
    if (!structure) {
        return;
    }
    // Only an ArtificialStructure goes through the building-site stage; anything else skips to the
    // common refresh below.
    if (dynamic_cast<ArtificialStructure*>(structure)) {
        structure->Appear();
        structure->setIsConstruct(false);
        structure->DisplayBubble(Constants::BUBBLE_INFO_STATES::ADD_A_CIV_TO_CONSTRUCT, nullptr);
        transform().setLocalScale({initScale, 0, 1});
        engine::Tweens::scaleTo(gameObject(), {initScale, initScale, 1}, 0.8f).setEase(engine::Ease::OutElastic);
        // The price flies onto the site, block by block, for as long as this view stands.
        if (PlanetView::Instance && structure->parentSlot) {
            // The reference cast cannot throw here, as the pointer cast to the same type has just
            // succeeded.
            const auto& price = dynamic_cast<ArtificialStructure&>(*structure).getPrice();
            startRoutine(
                PlanetView::Instance->AddResourceBlocForConstruction(structure->parentSlot->indexInPlanet, price));
        }
    }
    structure->ReAffectCivs();
    updateDisplay();
    updateLevelDisplay(false);
}

// Changes nothing in the structure itself: IsConstruct() must already be true, or
// updateLevelDisplay() draws the site picture again.
void StructureView::construct()
{
    if (SlotView* slot = getParentSlotView(); slot && PlanetView::Instance) {
        PlanetView::Instance->checkFogWar(*slot);
    }
    updateLevelDisplay(true);
}

// With a level outside the sprite list, the picture, colour and sorting order stay as they were,
// but the particles are already stopped and currentStructureLevel is already cleared.
void StructureView::updateLevelDisplay(bool pShowFx)
{
    if (!structure) {
        return;
    }
    const int k = structure->getLevel() - 1;
    // Set again only by displayGameObject(). It stays null for buildings drawn as plain sprites,
    // and displayNewProduction() tests for that.
    currentStructureLevel = nullptr;
    SlotView* slot = getParentSlotView();
    if (particleSystem) {
        particleSystem->stop();
    }
    // Level 3 gives k = 2 and needs at least three sprites. The sprite list is the measure even
    // for buildings with level objects, so it must be as long as their number of levels.
    const bool valid = k >= 0 && k < static_cast<int>(artificialLevelSprites.size());
    const bool ship = structure->getName() == Constants::STRUCTURE_NAMES::SHIP;
    if (valid && mySpriteRender) {
        if (structure->IsConstruct()) {
            if (particleSystem) {
                particleSystem->play();
            }
            if (gameObjectPerLevel.empty()) {
                mySpriteRender->setEnabled(true);
                mySpriteRender->setSprite(artificialLevelSprites[static_cast<std::size_t>(k)]);
            } else {
                // The renderer is switched off so that the flat picture is not drawn together with
                // the level object.
                mySpriteRender->setEnabled(false);
                displayGameObject(k);
            }
            if (!ship) {
                if (slot) {
                    slot->displayPoint(structure->getScoreValue());
                }
                mySpriteRender->setSortingOrder(1);
            } else {
                mySpriteRender->setSortingOrder(SHIP_SORTING_ORDER);
            }
        } else {
            mySpriteRender->setEnabled(true);
            // A copy of the current sprite with only the name replaced, so its other settings
            // survive. Without a table the present picture stays.
            engine::Sprite site = mySpriteRender->sprite();
            if (const PrefabSO* table = PrefabSO::current()) {
                site.name = table->structureDuringBuildSprite;
            }
            mySpriteRender->setSprite(site);
            // No index equals -1, so this hides every level object while the site is shown.
            displayGameObject(-1);
            mySpriteRender->setSortingOrder(1);
        }
        mySpriteRender->setColor(engine::Color::white());
        if (pShowFx && slot) {
            slot->showCreationFX();
            if (InfoUI* panel = ScreenUI::Instance ? ScreenUI::Instance->infoUI : nullptr;
                panel && panel->getStructure() == structure) {
                panel->updateInfo();
            }
        }
    }
    // Outside the block above on purpose of order: the slot's civ colours are refreshed even when
    // the level has no picture.
    if (!ship && slot) {
        slot->updateCivColorInfo();
    }
}

// Activates the object at pIndex and hides the others; an index outside the list hides them all
// and leaves currentStructureLevel alone.
void StructureView::displayGameObject(int pIndex)
{
    const Planet* planet = structure ? structure->getPlanet() : nullptr;
    for (int i = 0; i < static_cast<int>(gameObjectPerLevel.size()); ++i) {
        StructureLevelView* level = gameObjectPerLevel[static_cast<std::size_t>(i)];
        if (i == pIndex) {
            level->gameObject().setActive(true);
            currentStructureLevel = level;
            // A windSpeed of 25 is passed on as 0.5, and a structure without a planet gets 0.
            level->DisplayWindSpeed(planet ? static_cast<float>(planet->windSpeed) / 50.f : 0.f);
            level->DisplayEnergy(structure ? static_cast<float>(structure->getEnergieProduce()) : 0.f);
        } else {
            level->gameObject().setActive(false);
        }
    }
}

// The first pictured recipe gives 0 and the next gives 1; recipes before it, or past the end of
// the table, fall back to 0.
int StructureView::recipeSpriteIndex(Constants::RECIPE_NAMES pRecipe)
{
    const int index = static_cast<int>(pRecipe) - FIRST_RECIPE_WITH_PICTURE;
    return index >= 0 && index < PrefabSO::RECIPE_SPRITES ? index : 0;
}

// The icon needs a finished building, a choice of several recipes and at least one worker. A null
// structure fails the cast and so hides the icon too.
void StructureView::displayRecipe()
{
    const auto* building = dynamic_cast<const ArtificialStructure*>(structure);
    if (building && building->IsConstruct() && building->haveMoreThanOneRecipe() && building->getNbWorker() > 0) {
        displayRecipe(building->CurrentRecipe());
    } else if (recipeSpriteRenderer) {
        recipeSpriteRenderer->gameObject().setActive(false);
    }
}

// The slot learns the product before the icon is considered, so it is told even when this view has
// no icon renderer. Only the first output resource counts.
void StructureView::displayRecipe(const Recipe* pRecipe)
{
    if (SlotView* slot = getParentSlotView(); pRecipe && slot && !pRecipe->getOutResources().empty()) {
        slot->DisplayResourceProduct(pRecipe->getOutResources().front().PrimaryType());
    }
    if (!recipeSpriteRenderer) {
        return;
    }
    engine::GameObject& icon = recipeSpriteRenderer->gameObject();
    if (!pRecipe) {
        icon.setActive(false);
        return;
    }
    const PrefabSO* table = PrefabSO::current();
    const int index = recipeSpriteIndex(pRecipe->getName());
    engine::Sprite picture = recipeSpriteRenderer->sprite();
    if (table && index < static_cast<int>(table->recipeSpriteForStructure.size())) {
        picture.name = table->recipeSpriteForStructure[static_cast<std::size_t>(index)];
    }
    // updateDisplay() runs often, so the bump plays only for a new picture or an icon that was
    // hidden.
    const bool changed = picture != recipeSpriteRenderer->sprite();
    if (changed || !icon.activeSelf()) {
        recipeSpriteRenderer->setSprite(picture);
        icon.setActive(true);
        // A bump still running is ended and the scale put back to 1, or the next one would start
        // from a half-stretched icon.
        engine::Tweens::killAll(icon);
        icon.transform().setLocalScale({1, 1, 1});
        engine::Tweens::punchScale(icon, {0, -2, 0}, 0.5f);
    }
}

void StructureView::displayNewProduction(const std::vector<Resource>&)
{
    updateDisplay();
    if (currentStructureLevel) {
        currentStructureLevel->DisplayProduction();
    }
    DisplayProductionAnimation();
}

void StructureView::displayCivWorkAnimation()
{
    if (!structure || !structure->parentSlot || !PlanetView::Instance) {
        return;
    }
    for (Civ* civ : structure->parentSlot->listOfAffectedCiv) {
        if (CivView* view = PlanetView::Instance->findCivView(*civ)) {
            view->playWorkingAnimation();
        }
    }
}

// A non-zero destruction price means an explosion with sound and a collapse within 0.01 s; a price
// of zero means a dismantling that shrinks over 2 s.
void StructureView::destruct()
{
    if (!structure) {
        return;
    }
    const PrefabSO* table = PrefabSO::current();
    const bool explodes = structure->getDestructionPrice() != 0;
    const auto type = explodes ? Constants::GFX_TYPE::STRUCTURE_DESTRUCTION : Constants::GFX_TYPE::STRUCTURE_DOMONTAGE;
    if (explodes) {
        if (SoundManager::Instance) {
            SoundManager::Instance->playSound(SoundManager::SOUND_ID::PLANET_EXPLOSION);
        }
        engine::Tweens::scaleTo(gameObject(), {initScale, 0, 1}, 0.01f, engine::Axes::Y);
    } else {
        engine::Tweens::scaleTo(gameObject(), {initScale, 0, 1}, 2, engine::Axes::Y).setEase(engine::Ease::InOutBounce);
    }
    if (engine::GameObject* fx = table ? engine::ObjectPool::spawn(table->gfxOf(type)) : nullptr) {
        fx->transform().setParent(&transform(), false);
        fx->transform().setLocalPosition({0, 0, 0});
        fx->transform().setLocalRotationZ(0);
        if (auto* particles = fx->getComponent<engine::ParticleSystem>()) {
            particles->setStartRotation(transform().rotationZ());
            particles->play();
        }
        // The effect goes back to the pool after this delay, which leaves its particles time to
        // play.
        engine::ObjectPool::despawn(*fx, DESTROYED_PARTICLES_FOR);
    }
    // Takes back what updateLevelDisplay() showed: a score value of 3 appears as -3. Unfinished or
    // inactive buildings show nothing.
    if (SlotView* slot = getParentSlotView(); slot && structure->IsConstruct() && structure->IsActive()) {
        slot->displayPoint(-structure->getScoreValue());
    }
    // Must stay last, since the slot lookup and the score above still read the structure.
    structure->Destroy();
}

void StructureView::onPointerDown()
{
    if (SlotView* slot = getParentSlotView()) {
        slot->touchBegan();
    }
}

void StructureView::onPointerDrag()
{
    if (SlotView* slot = getParentSlotView()) {
        slot->touchMoved();
    }
}
