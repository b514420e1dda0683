/*
 * Draws one civ, carried or at work, and passes touches on it to the view of its slot or, when it
 * has no slot, to the ControleManager. init() binds the view to a civ and affectToSlot() puts it
 * on a slot; UpdateTaskDisplay() then derives the tool, its swing and the danger pulse from the
 * civ's task and slot. A tool is either the picture in toolSpriteRenderer or a pooled object in
 * currentSpecialTool, and showing one puts the other away. The civ is held by a plain pointer that
 * Desaffect() clears.
 */
#include "planet/CivView.h"

#include "data/PrefabSO.h"
#include "game/SoundManager.h"
#include "hud/CircleHomeMenu.h"
#include "hud/SlotMenu.h"
#include "model/ArtificialStructure.h"
#include "model/Civ.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Recipe.h"
#include "model/Slot.h"
#include "planet/ControleManager.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tilt.h"
#include "platform/tween/Tweens.h"

namespace {

using TASK = Constants::CIV_TASK;
using ANIMATION = Constants::CIV_TASK_ANIMATION;

void play(SoundManager::SOUND_ID pSound)
{
    if (SoundManager::Instance) {
        SoundManager::Instance->playSound(pSound);
    }
}

// A tool by its task: a picture held in the hand or an object of its own, and its swing.
struct TaskTool {
    TASK task;
    int sprite;  // spriteTool index, -1 for none
    int object;  // prefabTool index, -1 for none
    ANIMATION animation;
};

// Each row fills one of the two indexes and leaves the other at -1. They are positions in the
// PrefabSO lists spriteTool and prefabTool, so reordering those lists changes which tool a task
// shows.
constexpr TaskTool TOOLS[] = {
    {TASK::BUILD, 2, -1, ANIMATION::HIT},
    {TASK::MINE, 5, -1, ANIMATION::HIT},
    {TASK::HUNT, 0, -1, ANIMATION::HIT},
    {TASK::PICK_FOOD, 4, -1, ANIMATION::HIT},
    {TASK::DEFAULT_TASK, 3, -1, ANIMATION::ACTIVATE},
    {TASK::DRAG_WATER, -1, 4, ANIMATION::SPREAD},
    {TASK::CUT, 1, -1, ANIMATION::HIT},
    {TASK::SPREAD_WATER, -1, 3, ANIMATION::SPREAD},
    {TASK::SPREAD_FERTILIZER, -1, 2, ANIMATION::SPREAD},
    {TASK::SPREAD_BIOGAS, -1, 1, ANIMATION::SPREAD},
    {TASK::SC_TORCH, -1, 0, ANIMATION::LOOK},
    {TASK::SC_LIQUID, 9, -1, ANIMATION::LOOK},
    {TASK::SC_BOOK, 10, -1, ANIMATION::LOOK},
    {TASK::SC_TABLET, 12, -1, ANIMATION::LOOK},
    {TASK::FOOD_MINUTE, 7, -1, ANIMATION::LOOK},
    {TASK::FOOD_JUICE, 6, -1, ANIMATION::LOOK},
    {TASK::FOOD_ICE, 8, -1, ANIMATION::LOOK},
    {TASK::TRANSFORM, -1, 5, ANIMATION::TRANSFORM},
};

constexpr float DEATH_FX_FOR = 3;
constexpr int CIV_PICK_PRIORITY = 2;
// A civ at work is drawn at half this, about a third of a slot.
constexpr float CIV_PIXELS_PER_UNIT = 150;
// Of each second, the first 0.9 s show the normal colours and the last 0.1 s the danger colour.
constexpr float DANGER_PERIOD = 1;
constexpr float DANGER_NORMAL_FOR = 0.9f;

// Adds a child with a renderer but no picture name yet; pOrder stacks the parts of a civ, from the
// shadows at 2 through body and suit to the tool at 5.
engine::SpriteRenderer& part(engine::GameObject& pRoot, const char* pName, int pOrder,
                             engine::Vec2 pPivot = {0.5f, 0.5f})
{
    engine::GameObject& object = engine::GameObject::create(pName, &pRoot.transform());
    auto& sprite = object.addComponent<engine::SpriteRenderer>(
        engine::Sprite{.pivot = pPivot, .pixelsPerUnit = CIV_PIXELS_PER_UNIT});
    sprite.setSortingLayer(engine::SortingLayer::Planet);
    sprite.setSortingOrder(pOrder);
    return sprite;
}

}  // namespace

void CivView::buildTemplate(engine::GameObject& pObject)
{
    auto& view = pObject.addComponent<CivView>();
    view.shadow = &part(pObject, "Shadow", 2);
    view.shadow->transform().setLocalPosition({0.03f, -0.03f, 0});
    view.shadow->setColor({0, 0, 0, 0.35f});
    view.spaceSuitShadow = &part(pObject, "SuitShadow", 2);
    view.spaceSuitShadow->transform().setLocalPosition({0.03f, -0.03f, 0});
    view.spaceSuitShadow->setColor({0, 0, 0, 0.35f});
    view.bodySpriteRenderer = &part(pObject, "Body", 3);
    view.spaceSuit = &part(pObject, "Suit", 4);
    // The tool is held by the bottom of its handle, in the civ's right hand.
    view.toolSpriteRenderer = &part(pObject, "Tool", 5, {0.5f, 0.05f});
    view.toolSpriteRenderer->transform().setLocalPosition({0.12f, 0.02f, 0});
    auto& collider = pObject.addComponent<engine::BoxCollider2D>();
    collider.setSize({0.3f, 0.35f});
    collider.setSensor(true);
    // Above the slot it works, so a touch on a civ is the civ's.
    collider.setPriority(CIV_PICK_PRIORITY);
    view.shadow->setEnabled(false);
    view.spaceSuitShadow->setEnabled(false);
    view.toolSpriteRenderer->setEnabled(false);
    view.spaceSuit->setEnabled(false);
}

void CivView::init(Civ& pCiv, Planet*)
{
    Display(true);
    // Select() switches the collider off, so a view pooled while carried would otherwise ignore
    // touches when it is used again.
    setPickable(true);
    // A view pooled while it was carried keeps the shadow it was lifted with.
    ActiveShadow(false);
    mCiv = &pCiv;
    selected = false;
    initDisplay(&pCiv);
}

void CivView::initDisplay(Civ* pCiv)
{
    const PrefabSO* table = PrefabSO::current();
    if (!table) {
        // Leaves before mCiv is assigned; a call from init() has already stored the civ by then.
        return;
    }
    mCiv = pCiv;
    if (!pCiv) {
        engine::Log::info("Civ est nul");
    } else if (bodySpriteRenderer) {
        engine::Sprite body = bodySpriteRenderer->sprite();
        // Body and shadow share one picture, so the shadow has the outline of the species.
        body.name = table->npcBodySpriteOf(pCiv->getCivType());
        bodySpriteRenderer->setSprite(body);
        if (shadow) {
            shadow->setSprite(body);
        }
    }
    const Planet* shown = PlanetView::Instance ? PlanetView::Instance->planet() : nullptr;
    // The suit is worn when the planet on view has no atmosphere; with no planet on view it is
    // off.
    displaySuit(shown && !shown->hasAtmosphere());
}

void CivView::displaySuit(bool pForceDisplay)
{
    if (!spaceSuit) {
        return;
    }
    // The argument alone decides whether the suit is visible; the research below only changes its
    // picture.
    spaceSuit->setEnabled(pForceDisplay);
    const PrefabSO* table = PrefabSO::current();
    const GameInfo* game = GameInfo::Instance();
    const bool survival = game && game->hasAcquiredResearch(Constants::RESEARCH_TYPES::SURVIVAL, 1);
    // Needs exactly two pictures, the first without the survival research and the second with it.
    // With any other count the suit keeps the picture it had.
    if (table && table->spaceSuit.size() == 2) {
        engine::Sprite suit = spaceSuit->sprite();
        suit.name = table->spaceSuit[survival ? 1 : 0];
        spaceSuit->setSprite(suit);
        if (spaceSuitShadow) {
            spaceSuitShadow->setSprite(suit);
        }
    }
}

void CivView::Display(bool pDisplay)
{
    gameObject().setActive(pDisplay);
}

void CivView::setPickable(bool pPickable)
{
    if (auto* collider = gameObject().getComponent<engine::BoxCollider2D>()) {
        collider->setEnabled(pPickable);
    }
}

void CivView::Select()
{
    selected = true;
    // Carried, it must not hide the slots under the finger from the drag.
    setPickable(false);
    engine::Tweens::scaleTo(gameObject(), {1.5f, 1.5f, 1}, 0.5f);
    for (engine::SpriteRenderer* sprite : {bodySpriteRenderer, spaceSuit}) {
        if (sprite) {
            sprite->setSortingLayer(engine::SortingLayer::UI);
        }
    }
    ActiveShadow(true);
    gameObject().setActive(true);
}

void CivView::ActiveShadow(bool pValue)
{
    if (shadow) {
        shadow->setEnabled(pValue);
        shadow->setSortingLayer(engine::SortingLayer::UI);
    }
    if (spaceSuitShadow) {
        // A suit that is not worn casts no shadow, so the suit's own state has to be settled
        // before this call.
        spaceSuitShadow->setEnabled(pValue && spaceSuit && spaceSuit->enabled());
        spaceSuitShadow->setSortingLayer(engine::SortingLayer::UI);
    }
}

void CivView::affectToSlot(SlotView* pSlotView, bool pDuringInit)
{
    if (!pSlotView) {
        engine::Log::info("Attention la c'est null !!! on est dans un civview qui est dans le bouton central");
        return;
    }
    if (!pSlotView->hasStructure()) {
        if (mCiv) {
            // A slot without a structure has no work to give: the civ is released in the model and
            // the view is not attached.
            mCiv->desaffect();
        }
        return;
    }
    setPickable(true);
    transform().setParent(&pSlotView->transform(), true);
    // Tool, swing speed and danger are read from the civ's task and ParentSlot(), so the model
    // must have placed the civ before the view is.
    UpdateTaskDisplay();
    pSlotView->UpdateCivViewPosition();
    // Civs placed while the planet is being set up make no sound and show no effect.
    if (!pDuringInit && mCiv) {
        const Slot* slot = pSlotView->slot();
        // Working on the ground its species prefers earns the civ the effect and the bonus sound,
        // and swingTime() makes it work faster there.
        if (slot && slot->ground_type == mCiv->getAnimalStuct().groundTypePref) {
            displayFX(Constants::GFX_TYPE::CIV_GOOD_FEDBACK);
            play(SoundManager::SOUND_ID::CIV_AFFECTED_BONUS);
        } else {
            play(SoundManager::SOUND_ID::CIV_AFFECTED);
        }
        ActiveShadow(false);
        if (CircleHomeMenu* home = SlotMenu::Instance ? SlotMenu::Instance->homeMenuButtons : nullptr) {
            home->updateInfos();
        }
    }
}

void CivView::UpdateTaskDisplay()
{
    const PrefabSO* table = PrefabSO::current();
    const TASK task = mCiv ? mCiv->Task() : TASK::NONE;
    if (task == TASK::NONE || task == TASK::IDLE || task == TASK::SHIP) {
        Idle();
    } else if (task != TASK::SEARCH && table) {
        for (const TaskTool& tool : TOOLS) {
            if (tool.task != task) {
                continue;
            }
            if (tool.sprite >= 0 && tool.sprite < static_cast<int>(table->spriteTool.size())) {
                // Starting from the current sprite keeps its pivot near the bottom of the handle,
                // so the new tool is held and swung from the same point.
                engine::Sprite picture = toolSpriteRenderer ? toolSpriteRenderer->sprite() : engine::Sprite{};
                picture.name = table->spriteTool[static_cast<std::size_t>(tool.sprite)];
                affectSpriteAndAnimation(picture, tool.animation);
            } else if (tool.object >= 0 && tool.object < static_cast<int>(table->prefabTool.size())) {
                affectPrefabAndAnimation(table->prefabTool[static_cast<std::size_t>(tool.object)], tool.animation);
            }
            break;
        }
    }
    if (!inDanger()) {
        cancelInvoke("playInDangerFX");
        ColorToNormal();
    } else {
        // Cancelled before it is started again, so that repeated updates do not pile up several
        // pulses.
        cancelInvoke("playInDangerFX");
        invokeRepeating("playInDangerFX", 0, DANGER_PERIOD, [this] { playInDangerFX(); });
    }
}

void CivView::releaseTool()
{
    if (currentSpecialTool) {
        // These swings loop without end. They are stopped and the tool is detached before it goes
        // to the pool, or it would go back still swinging and still a child of this civ.
        engine::Tweens::killAll(currentSpecialTool->gameObject());
        currentSpecialTool->setParent(nullptr, false);
        engine::ObjectPool::despawn(&currentSpecialTool->gameObject());
        currentSpecialTool = nullptr;
    }
}

void CivView::affectSpriteAndAnimation(const engine::Sprite& pSprite, ANIMATION pAnimation)
{
    if (toolSpriteRenderer) {
        toolSpriteRenderer->setSprite(pSprite);
        toolSpriteRenderer->setEnabled(true);
        affectToolAnimation(toolSpriteRenderer->gameObject(), pAnimation);
    }
    releaseTool();
}

void CivView::affectPrefabAndAnimation(const std::string& pTemplate, ANIMATION pAnimation)
{
    if (toolSpriteRenderer) {
        // Disabling the renderer only hides the picture; its endless swing has to be ended
        // separately.
        engine::Tweens::killAll(toolSpriteRenderer->gameObject());
        toolSpriteRenderer->setEnabled(false);
    }
    if (currentSpecialTool) {
        // The same tool is kept rather than exchanged through the pool. This relies on a spawned
        // object bearing the name of its template.
        const bool kept =
            currentSpecialTool->parent() == &transform() && currentSpecialTool->gameObject().name() == pTemplate;
        if (!kept) {
            releaseTool();
        }
    }
    engine::GameObject* tool =
        currentSpecialTool ? &currentSpecialTool->gameObject() : engine::ObjectPool::spawn(pTemplate);
    if (!tool) {
        // The previous tool has been released by now, so when nothing could be spawned the civ is
        // left empty-handed.
        return;
    }
    tool->setActive(true);
    tool->transform().setParent(&transform(), false);
    // An object from the pool may carry the scale, turn and tilt of its last use, so all three are
    // set afresh.
    tool->transform().setLocalScale({1, 1, 1});
    tool->transform().setLocalRotationZ(0);
    engine::Tilt::of(*tool).setX(0);
    // The hand is where the picture tool sits; its transform still serves while its renderer is
    // off.
    tool->transform().setPosition(toolSpriteRenderer ? toolSpriteRenderer->transform().position()
                                                     : transform().position());
    currentSpecialTool = &tool->transform();
    affectToolAnimation(*tool, pAnimation);
}

// Seconds for one stroke in one direction: 0.2, or 0.05 on the preferred ground. A planet without
// atmosphere makes it four times longer until the survival research is acquired, so 0.05 becomes
// 0.2 and 0.2 becomes 0.8.
float CivView::swingTime() const
{
    float t = 0.2f;
    const Slot* slot = mCiv ? mCiv->ParentSlot() : nullptr;
    // A slot is only found through mCiv, so testing the slot covers the civ as well.
    if (slot && mCiv->getAnimalStuct().groundTypePref == slot->ground_type) {
        t = 0.05f;
    }
    const GameInfo* game = GameInfo::Instance();
    const Planet* planet = slot ? slot->parentPlanet : nullptr;
    if (planet && !planet->hasAtmosphere() &&
        !(game && game->hasAcquiredResearch(Constants::RESEARCH_TYPES::SURVIVAL, 1))) {
        t *= 4;
    }
    return t;
}

void CivView::affectToolAnimation(engine::GameObject& pTool, ANIMATION pAnimation)
{
    const float t = swingTime();
    engine::Tweens::killAll(pTool);
    // The swing just ended may have stopped halfway, and rotateBy() turns from the current angle;
    // without this reset the tool would drift a little with every update.
    pTool.transform().setLocalRotationZ(0);
    engine::Tilt::of(pTool).setX(0);
    pTool.setActive(true);
    // Lets the first completed stroke of the new swing make its sound.
    canPlaySoundForLoop = true;
    const TASK task = mCiv ? mCiv->Task() : TASK::NONE;
    switch (pAnimation) {
    case ANIMATION::IDLE:
        return;
    case ANIMATION::HIT: {
        // Strikes through 90 degrees and back. Each direction counts as a step, so the callbacks
        // below run at both ends of the swing and have to skip every other call.
        engine::Tween swing = engine::Tweens::rotateBy(pTool, {0, 0, -90}, t)
                                  .setEase(engine::Ease::Linear)
                                  .setLoops(-1, engine::LoopType::PingPong)
                                  .setDelay(t + 0.01f);
        if (task == TASK::BUILD) {
            swing.onStepComplete([this] { playBuildSound(); });
        } else if (task == TASK::HUNT) {
            swing.onStepComplete([this] { playAttackSound(); });
        }
        return;
    }
    case ANIMATION::ACTIVATE:
        // Turns about X instead of Z: with t at 0.2, half a turn takes 0.7 s and then starts over.
        engine::Tweens::rotateBy(pTool, {180, 0, 0}, t + 0.5f, engine::Axes::X)
            .setLoops(-1, engine::LoopType::Restart)
            .setDelay(t + 0.51f);
        return;
    case ANIMATION::LOOK:
        engine::Tweens::rotateBy(pTool, {0, 0, 20}, t).setLoops(-1, engine::LoopType::PingPong).setDelay(t + 0.01f);
        return;
    case ANIMATION::TRANSFORM: {
        const Slot* slot = mCiv ? mCiv->ParentSlot() : nullptr;
        const auto* building = slot ? dynamic_cast<const ArtificialStructure*>(slot->structure.get()) : nullptr;
        const Recipe* recipe = building ? building->CurrentRecipe() : nullptr;
        const PrefabSO* table = PrefabSO::current();
        // Without a current recipe there is nothing to show in the holders.
        const std::size_t inputs = recipe ? recipe->getInResources().size() : 0;
        // The tool's children are holders for the recipe's inputs, in order: a recipe with two
        // inputs fills children 0 and 1 and hides the rest. Inputs beyond the number of children
        // are not shown.
        for (std::size_t i = 0; i < pTool.transform().childCount(); ++i) {
            engine::GameObject& holder = pTool.transform().child(i).gameObject();
            const bool shown = i < inputs;
            holder.setActive(shown);
            if (shown && table) {
                if (auto* icon = holder.getComponent<engine::SpriteRenderer>()) {
                    engine::Sprite picture = icon->sprite();
                    picture.name = table->resourceIconOf(recipe->getInResources()[i].PrimaryType());
                    icon->setSprite(picture);
                }
            }
        }
        // With its holders filled, the tool sways just as the spreading ones do.
        [[fallthrough]];
    }
    case ANIMATION::SPREAD:
        engine::Tweens::rotateBy(pTool, {0, 0, -20}, t).setLoops(-1, engine::LoopType::PingPong).setDelay(t + 0.01f);
        return;
    }
}

void CivView::Idle()
{
    if (toolSpriteRenderer) {
        engine::Tweens::killAll(toolSpriteRenderer->gameObject());
        toolSpriteRenderer->setEnabled(false);
    }
    releaseTool();
    const Planet* shown = PlanetView::Instance ? PlanetView::Instance->planet() : nullptr;
    // Runs even though the tool is all that changed, so an idle civ's suit follows the atmosphere
    // of the planet on view.
    displaySuit(shown && !shown->hasAtmosphere());
}

void CivView::playBuildSound()
{
    // Sounds on the first, third and fifth call and so on, which makes one hit for each swing
    // there and back. The flag is shared with playAttackSound(), and affectToolAnimation() sets it
    // again for each new swing.
    if (canPlaySoundForLoop) {
        ++buildSounds;
        play(SoundManager::SOUND_ID::HAMMER_HIT);
    }
    canPlaySoundForLoop = !canPlaySoundForLoop;
}

void CivView::playAttackSound()
{
    if (canPlaySoundForLoop) {
        ++attackSounds;
        play(SoundManager::SOUND_ID::HIT_PINATOSAURE);
    }
    canPlaySoundForLoop = !canPlaySoundForLoop;
}

void CivView::playWorkingAnimation()
{
    if (!toolSpriteRenderer) {
        return;
    }
    engine::GameObject& tool = toolSpriteRenderer->gameObject();
    // Ends the endless working swing too; this single stroke does not start it again, the next
    // affectToolAnimation() does.
    engine::Tweens::killAll(tool);
    tool.transform().setLocalRotationZ(0);
    // from() reverses the tween: the tool begins 45 degrees off and comes to rest upright.
    engine::Tweens::rotateBy(tool, {0, 0, -45}, 0.3f).from().setEase(engine::Ease::InBack);
}

// Spawns the effect at the civ's place and turn. The caller may get null, when there is no table
// or nothing could be spawned, and should not keep the pointer, since the object returns to the
// pool after DEATH_FX_FOR seconds whatever the effect.
engine::GameObject* CivView::displayFX(Constants::GFX_TYPE pType)
{
    const PrefabSO* table = PrefabSO::current();
    engine::GameObject* fx = table ? engine::ObjectPool::spawn(table->gfxOf(pType)) : nullptr;
    if (!fx) {
        return nullptr;
    }
    // Left without a parent, so the effect plays on in place when the civ moves or its view is
    // hidden.
    fx->transform().setParent(nullptr, false);
    fx->transform().setPosition(transform().position());
    fx->transform().setRotationZ(transform().rotationZ());
    if (auto* particles = fx->getComponent<engine::ParticleSystem>()) {
        // The particles start turned as the civ stands.
        particles->setStartRotation(transform().rotationZ());
        particles->play();
    }
    engine::ObjectPool::despawn(*fx, DEATH_FX_FOR);
    return fx;
}

void CivView::displayDeath()
{
    // A civ with the SHIP task gets neither the effect nor the sound.
    if (mCiv && mCiv->Task() == TASK::SHIP) {
        return;
    }
    displayFX(Constants::GFX_TYPE::NATURAL_DEATH);
    play(SoundManager::SOUND_ID::CIV_DEAD);
    cancelInvoke("playInDangerFX");
}

bool CivView::inDanger() const
{
    const Slot* slot = mCiv ? mCiv->ParentSlot() : nullptr;
    if (!slot) {
        return false;
    }
    // Danger to the whole planet counts for each civ on it, danger to a slot only for the civ
    // working there; a civ without a slot is in none.
    return (slot->parentPlanet && slot->parentPlanet->IsInDanger()) || slot->IsInDanger();
}

// The bounds are tested upwards and include their own value: 20 is red, 21 orange, 80 green and 81
// blue. The result refers into pTable, so it must not be kept longer than the table.
const engine::Material& CivView::dangerMaterial(const PrefabSO& pTable, int pSurvival)
{
    if (pSurvival <= 20) {
        return pTable.redSpriteMaterial;
    }
    if (pSurvival <= 40) {
        return pTable.orangeSpriteMaterial;
    }
    if (pSurvival <= 60) {
        return pTable.yellowSpriteMaterial;
    }
    if (pSurvival <= 80) {
        return pTable.greenSpriteMaterial;
    }
    return pTable.blueSpriteMaterial;
}

void CivView::ColorToNormal()
{
    const PrefabSO* table = PrefabSO::current();
    const engine::Material normal = table ? table->defaultSpriteMaterial : engine::Material::normal();
    for (engine::SpriteRenderer* sprite : {bodySpriteRenderer, toolSpriteRenderer}) {
        if (sprite) {
            sprite->setMaterial(normal);
        }
    }
}

void CivView::ColorToRed()
{
    const PrefabSO* table = PrefabSO::current();
    if (!table || !mCiv) {
        return;
    }
    // Danger decides whether the civ pulses, its own survival value decides the colour.
    const engine::Material& danger = dangerMaterial(*table, mCiv->getSurvivalBase());
    // Body and tool take the colour, the same two that ColorToNormal() resets; a renderer added to
    // one list belongs in the other.
    for (engine::SpriteRenderer* sprite : {bodySpriteRenderer, toolSpriteRenderer}) {
        if (sprite) {
            sprite->setMaterial(danger);
        }
    }
}

// One beat of the pulse: back to normal now, the danger colour 0.9 s later, until the next beat
// 0.1 s after that.
void CivView::playInDangerFX()
{
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    ColorToNormal();
    invoke("dangerColour", DANGER_NORMAL_FOR, [this] {
        // Everything is tested again because 0.9 s have passed: the civ may have left its slot,
        // the view may be hidden or the danger over.
        if (mCiv && mCiv->ParentSlot() && gameObject().activeInHierarchy() && inDanger()) {
            ColorToRed();
        }
    });
}

void CivView::Desaffect()
{
    mCiv = nullptr;
    selected = false;
    // Without a name this drops every timer of the view, including a danger colour still waiting
    // to be applied.
    cancelInvoke();
    releaseTool();
}

void CivView::onDisable()
{
    // A hidden view stops pulsing. Showing it again does not resume the pulse; the next
    // UpdateTaskDisplay() does.
    cancelInvoke("playInDangerFX");
}

void CivView::onPointerDown()
{
    if (!mCiv) {
        return;
    }
    // A civ at work covers part of its slot, so the touch counts as one on the slot. Only a civ
    // without a slot is selected itself.
    if (const Slot* slot = mCiv->ParentSlot()) {
        if (SlotView* view = PlanetView::Instance ? PlanetView::Instance->slotViewAt(slot->indexInPlanet) : nullptr) {
            view->touchBegan();
        }
    } else if (ControleManager::Instance) {
        ControleManager::Instance->SelectCivView(*this);
    }
}

void CivView::onPointerUpAsButton()
{
    const Slot* slot = mCiv ? mCiv->ParentSlot() : nullptr;
    // The slot's view gets the end of the tap as it got the beginning. A civ without a slot was
    // already dealt with when the touch began, so nothing happens here.
    if (SlotView* view =
            slot && PlanetView::Instance ? PlanetView::Instance->slotViewAt(slot->indexInPlanet) : nullptr) {
        view->tapped();
    }
}
