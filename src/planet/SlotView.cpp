/*
 * Shows one Slot of a planet: its ground, the structure and civs on it, worker markers, gauge,
 * product icon, score and bubble, and turns touches on it into menu and drag requests.
 * buildTemplate makes the parts once, init binds them to a Slot, and unbind lets the Slot and the
 * structure view go again. The Slot holds the facts; the update methods read it afresh and set
 * sprites, fills and visibility, so they are to be called after the model has changed. Structure
 * views come from ObjectPool and are held in mStructureView while they stand here. A touch passes
 * touchBegan first, which stamps timeMouseDown, and touchMoved and tapped measure from that stamp
 * under the current control state.
 */
#include "planet/SlotView.h"

#include "data/GoogleSheetDatabase.h"
#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "hud/CircleMessage.h"
#include "hud/ScreenUI.h"
#include "hud/SlotMenu.h"
#include "model/AllResources.h"
#include "model/AnimalsStructure.h"
#include "model/ArtificialStructure.h"
#include "model/BoardSignStructure.h"
#include "model/Civ.h"
#include "model/GameInfo.h"
#include "model/NaturalStructure.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/SlotActions.h"
#include "model/StarshipStructure.h"
#include "planet/BubbleText.h"
#include "planet/CivView.h"
#include "planet/ControleManager.h"
#include "planet/PlanetBodyTouch.h"
#include "planet/PlanetView.h"
#include "planet/ResourceBloc.h"
#include "planet/SlotSeletectHelperView.h"
#include "planet/SpaceShipView.h"
#include "planet/StructureView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/InfoUI.h"

#include <cmath>

namespace {

using STATE = ControleManager::CONTROL_STATE;

constexpr float ART_PIXELS_PER_UNIT = 100;
// The ground art is drawn a slot and a half wide.
constexpr float GROUND_PIXELS_PER_UNIT = 150;
// The touch area: the ground tile as drawn (84 x 52 pixels, its outline 79 wide with its stroke at the planet's
// side) and the structure standing on it, up to TOUCH_TOP.
constexpr float TILE_TOUCH_WIDTH = 79 / GROUND_PIXELS_PER_UNIT;
// Below the slot's origin: -26 / 150 is about -0.17 units. With TOUCH_TOP at 0.75 the touch box is
// about 0.92 high and its centre lies about 0.29 above the origin.
constexpr float TILE_BOTTOM = -26 / GROUND_PIXELS_PER_UNIT;
constexpr float TOUCH_TOP = 0.75f;
constexpr int WORKER_MARKERS = 3;
constexpr float MARKER_SPACING = 0.14f;
constexpr float CREATION_FX_FOR = 2;
constexpr float REMOVED_VIEW_AFTER = 5;
// World units for one canvas pixel: the gauge, 44 pixels wide, is 0.44 units wide on the planet.
constexpr float CANVAS_UNIT = 0.01f;
// Marks that no press has been accepted since init. The level clock does not run below zero, so -1
// cannot be mistaken for a real press time.
constexpr float NOW_UNSET = -1;
constexpr float SCORE_GROWS_FOR = 0.5f;
constexpr float SCORE_STAYS_FOR = 2;

// Makes a child with a renderer that has a pivot and a scale but no picture yet. The display
// methods later copy that sprite and change its name only, so the pivot and scale chosen here
// last.
engine::SpriteRenderer& sprite(engine::GameObject& pParent, const char* pName, engine::Vec3 pAt, int pOrder,
                               engine::Vec2 pPivot = {0.5f, 0.5f}, float pPixelsPerUnit = ART_PIXELS_PER_UNIT)
{
    engine::GameObject& object = engine::GameObject::create(pName, &pParent.transform());
    object.transform().setLocalPosition(pAt);
    auto& renderer =
        object.addComponent<engine::SpriteRenderer>(engine::Sprite{.pivot = pPivot, .pixelsPerUnit = pPixelsPerUnit});
    renderer.setSortingLayer(engine::SortingLayer::Planet);
    renderer.setSortingOrder(pOrder);
    return renderer;
}

engine::Transform& anchor(engine::GameObject& pParent, const char* pName, engine::Vec3 pAt)
{
    engine::GameObject& object = engine::GameObject::create(pName, &pParent.transform());
    object.transform().setLocalPosition(pAt);
    return object.transform();
}

// A ground without a row in the table gives an empty name, so callers may pass the result of a
// failed lookup straight in.
std::string spriteName(const PrefabSO::NaturalStructure* pRow, bool pEmpty)
{
    if (!pRow) {
        return {};
    }
    return pEmpty ? pRow->EmptySlotSprite : pRow->SlotSprite;
}

// A refusal is shown for a few seconds, not until the next landing hides the message.
constexpr float REFUSAL_SECONDS = 3;

// An empty key means there is nothing to tell the player, and no message is shown.
void showCentredMessage(std::string_view pKey)
{
    if (pKey.empty()) {
        return;
    }
    const std::string text = LocalisationDatabase::Instance().getString(std::string(pKey));
    if (CircleMessage::instance) {
        CircleMessage::instance->display(text, REFUSAL_SECONDS);
    }
}

float now()
{
    return engine::Time::timeSinceLevelLoad();
}

}  // namespace

// Builds the part tree that the other methods rely on. The PrefabSO table may be absent: the gauge
// then gets empty picture names and feedBackColorBuild keeps its default.
void SlotView::buildTemplate(engine::GameObject& pObject)
{
    auto& view = pObject.addComponent<SlotView>();
    view.background = &sprite(pObject, "Background", {0, 0.1f, 0}, -3, {0.5f, 0}, GROUND_PIXELS_PER_UNIT);
    view.slotSprite = &sprite(pObject, "Ground", {0, 0, 0}, -2, {0.5f, 0.5f}, GROUND_PIXELS_PER_UNIT);
    view.noMoreResources = &sprite(pObject, "NoMoreResources", {0, 0, 0}, -2, {0.5f, 0.5f}, GROUND_PIXELS_PER_UNIT);
    for (int marker = 0; marker < WORKER_MARKERS; ++marker) {
        // Centres the row on the slot: markers 0, 1 and 2 stand at x = -0.14, 0 and 0.14. They are
        // stored from left to right, the order in which updateCivColorInfo fills them.
        const float x = (static_cast<float>(marker) - (WORKER_MARKERS - 1) / 2.f) * MARKER_SPACING;
        view.civColorsInfo.push_back(&sprite(pObject, "WorkerMarker", {x, 0.05f, 0}, -1));
    }
    engine::GameObject& collider = engine::GameObject::create(COLLIDER_NAME, &pObject.transform());
    // The box is placed by its centre, so it sits halfway between the tile's bottom and TOUCH_TOP,
    // and its height below is the distance between the two.
    collider.transform().setLocalPosition({0, (TILE_BOTTOM + TOUCH_TOP) / 2, 0});
    collider.addComponent<engine::BoxCollider2D>().setSize({TILE_TOUCH_WIDTH, TOUCH_TOP - TILE_BOTTOM});
    // A sensor reports contacts without pushing bodies away.
    collider.getComponent<engine::BoxCollider2D>()->setSensor(true);
    collider.addComponent<SlotViewCollider>(view);
    collider.addComponent<SlotTouch>(view);
    // addStructureView picks among these anchors: StructPosition for buildings with workers,
    // ZeroStructPosition for buildings without, NatStructPosition for the rest. CivPosition is
    // where civs stand when no finished structure offers a place of its own, and its z of 1 is the
    // depth civs get in UpdateCivViewPosition.
    view.mStructPositions = &anchor(pObject, "StructPosition", {0, ANCHOR_HEIGHT, 0});
    view.civPositions = &anchor(pObject, "CivPosition", {0.16f, 0.2f, 1});
    view.natStructPositions = &anchor(pObject, "NatStructPosition", {0, 0.14f, 0});
    view.zeroStructPositions = &anchor(pObject, "ZeroStructPosition", {0, 0.14f, 0});

    engine::Canvas& canvas = engine::UiFactory::canvas("Canvas", engine::RenderMode::WORLD_SPACE);
    canvas.transform().setParent(&pObject.transform(), false);
    canvas.transform().setLocalScale({CANVAS_UNIT, CANVAS_UNIT, 1});
    canvas.gameObject().getComponent<engine::RectTransform>()->setSizeDelta({60, 160});
    view.canvas = &canvas;
    const PrefabSO* table = PrefabSO::current();
    engine::Image& back = engine::UiFactory::image("GaugeBack", canvas.transform(), {44, 7},
                                                   engine::Sprite{.name = table ? table->gaugeBack : std::string()});
    back.rectTransform().setAnchoredPosition({0, -14});
    // The gauge, icon and score take no pointer hits, so they do not come between a touch and the
    // slot beneath them.
    back.setRaycastTarget(false);
    // The fill is a child of its back. The update methods therefore switch the parent on and off,
    // which shows or hides both together.
    engine::Image& gauge = engine::UiFactory::image("Gauge", back.transform(), {44, 7},
                                                    engine::Sprite{.name = table ? table->gaugeFill : std::string()});
    gauge.setType(engine::Image::Type::FILLED);
    gauge.setFillMethod(engine::Image::FillMethod::HORIZONTAL);
    gauge.setFillOrigin(engine::Image::FillOrigin::LEFT);
    gauge.setRaycastTarget(false);
    view.feedbackGauge = &gauge;
    engine::RectTransform& product = engine::UiFactory::node("ResourceProduct", canvas.transform(), {22, 22});
    product.setAnchoredPosition({0, 72});
    view.resourceProductGroup = &product.gameObject();
    view.resourceProductImage = &engine::UiFactory::image("Icon", product.transform(), {22, 22});
    view.resourceProductImage->setRaycastTarget(false);
    view.scoreText = &engine::UiFactory::label("Score", canvas.transform(), {120, 24}, "", 16);
    view.scoreText->rectTransform().setAnchoredPosition({0, 95});
    view.scoreText->setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    view.scoreText->setRaycastTarget(false);
    if (table) {
        view.feedBackColorBuild = table->feedBackColorBuild;
    }
    view.bubbleText = &BubbleText::create(pObject.transform());
}

void SlotView::awake()
{
    bindParts();
}

void SlotView::bindParts()
{
    // A template built before this component's parts existed finds them by name.
    if (!mStructPositions) {
        mStructPositions = transform().find("StructPosition");
    }
}

// True only with a bound slot, so code that has checked it may read slotModel->structure without
// another null test.
bool SlotView::hasStructure() const
{
    return slotModel && slotModel->hasStructure();
}

// Binds the view to a slot and brings each part in line with it, whatever the view showed before.
// It can run again for another slot. pSlot is kept by address, so it must outlive the binding or
// unbind must come first.
void SlotView::init(Slot& pSlot)
{
    bindParts();
    // Set before anything else is drawn, because the ground, structure and civ steps below read
    // the slot through this pointer.
    slotModel = &pSlot;
    selected = false;
    timeMouseDown = NOW_UNSET;
    // select leaves the view enlarged, and a view bound anew must start at its plain size.
    transform().setLocalScale({1, 1, 1});
    updateGroundDisplay(pSlot.ground_type);
    if (pSlot.hasStructure()) {
        addStructure(*pSlot.structure, false);
    }
    if (PlanetView::Instance) {
        // A copy, so the loop stays valid even if placing a civ's view changes the slot's own
        // list.
        const std::vector<Civ*> civs = pSlot.listOfAffectedCiv;
        for (Civ* civ : civs) {
            if (CivView* view = PlanetView::Instance->getCivView(*civ)) {
                addACiv(*view, true);
            }
        }
    }
    updateCivColorInfo();
    const PrefabSO* table = PrefabSO::current();
    const auto* row = table ? table->groundRow(pSlot.ground_type) : nullptr;
    const int decor = static_cast<int>(pSlot.bgNaturalStructureType);
    // The decor type serves directly as an index into the row's pictures. A value outside the
    // list, or a ground without a row, hides the background instead of reading past the end.
    if (background && row && decor >= 0 && decor < static_cast<int>(row->bgSlotSprite.size())) {
        engine::Sprite picture = background->sprite();
        picture.name = row->bgSlotSprite[static_cast<std::size_t>(decor)];
        background->setSprite(picture);
        background->gameObject().setActive(true);
    } else if (background) {
        background->gameObject().setActive(false);
    }
    // Comes after addStructure because the tint reaches the structure's sprites through
    // mStructureView.
    setVisibleByPlayer(pSlot.isVisibleByPlayer);
    if (feedbackGauge) {
        // Full is the starting value that updateNaturalStructureResourcesView compares with at the
        // end: an untouched deposit gives 1 as well, counts as unchanged and keeps its gauge
        // hidden.
        feedbackGauge->setFillAmount(1);
        feedbackGauge->transform().parent()->gameObject().setActive(false);
    }
    if (scoreText) {
        scoreText->gameObject().setActive(false);
    }
    hideBubble();
    listOfResourceBlocs.clear();
    DisplayResourceProduct(Constants::RESOURCE_TYPES::NONE);
    updateNaturalStructureResourcesView();
}

// Shows exactly one of the two ground sprites. A slot whose minable resources are used up goes to
// DisplayNoMoreMinableResources, which takes its picture from the slot's own ground type and not
// from pGround.
void SlotView::updateGroundDisplay(Constants::GROUND_TYPE pGround)
{
    if (slotModel && slotModel->isMinableResourcesEmpty()) {
        DisplayNoMoreMinableResources();
        return;
    }
    const PrefabSO* table = PrefabSO::current();
    if (noMoreResources) {
        noMoreResources->gameObject().setActive(false);
    }
    if (slotSprite) {
        // The whole sprite is copied and only its name replaced, which keeps the pivot and pixels
        // per unit set in buildTemplate.
        engine::Sprite picture = slotSprite->sprite();
        picture.name = spriteName(table ? table->groundRow(pGround) : nullptr, false);
        slotSprite->setSprite(picture);
        slotSprite->gameObject().setActive(true);
    }
}

void SlotView::DisplayNoMoreMinableResources()
{
    const PrefabSO* table = PrefabSO::current();
    if (noMoreResources && slotModel) {
        engine::Sprite picture = noMoreResources->sprite();
        picture.name = spriteName(table ? table->groundRow(slotModel->ground_type) : nullptr, true);
        noMoreResources->setSprite(picture);
        noMoreResources->gameObject().setActive(true);
    }
    if (slotSprite) {
        slotSprite->gameObject().setActive(false);
    }
}

// Catches up with a slot that changed elsewhere. A structure view is added only when none stands
// here, so repeated calls do not stack views, but the creation effect plays on each call with a
// bound slot.
void SlotView::UpdateSlotDisplay()
{
    if (!slotModel) {
        return;
    }
    updateGroundDisplay(slotModel->ground_type);
    if (slotModel->hasStructure() && !mStructureView) {
        addStructure(*slotModel->structure, false);
    }
    showCreationFX();
}

// Spawns the view that fits a structure and puts it on the slot. Animals are looked up by the
// ground they live on, other structures by their name. When no view can be had, an error is logged
// and mStructureView stays as it was, while the model still has its structure.
void SlotView::addStructure(Structure& pStructure, bool pUpdateModel)
{
    if (!slotModel) {
        return;
    }
    const PrefabSO* table = PrefabSO::current();
    std::string name;
    if (table) {
        name = dynamic_cast<const AnimalsStructure*>(&pStructure) ? table->animalsPrefabOf(slotModel->ground_type)
                                                                  : table->structureViewOf(pStructure.getName());
    }
    // The slot owns its structure: construct hands a new building to it before showing it.
    (void)pUpdateModel;
    engine::GameObject* object = name.empty() ? nullptr : engine::ObjectPool::spawn(name);
    StructureView* view = object ? object->getComponent<StructureView>() : nullptr;
    if (!view) {
        engine::Log::error("No view for the structure " + std::string(Constants::toName(pStructure.getName())));
        return;
    }
    view->structure = &pStructure;
    // Asks a deposit to refresh its display, since the view just spawned has not shown its state
    // yet.
    if (auto* deposit = dynamic_cast<NaturalStructure*>(&pStructure)) {
        deposit->mustUpdateDisplay = true;
    }
    addStructureView(*view);
}

// Takes over a spawned view. Its structure must be set beforehand: the anchor is chosen from it,
// and without one the view is placed but not initialised.
void SlotView::addStructureView(StructureView& pView)
{
    mStructureView = &pView;
    pView.transform().setParent(&transform(), false);
    const auto* building = dynamic_cast<const ArtificialStructure*>(pView.structure);
    // A building with getNbWorkerMax() of 2 goes to mStructPositions, one with 0 to
    // zeroStructPositions. Anything that is not an ArtificialStructure, a null structure included,
    // goes to natStructPositions.
    engine::Transform* at =
        building ? (building->getNbWorkerMax() > 0 ? mStructPositions : zeroStructPositions) : natStructPositions;
    if (at) {
        // Parenting above does not keep the world place, so the view is moved to the anchor here
        // and its turn is then set to zero relative to the slot. init comes last and finds the
        // final pose.
        pView.transform().setPosition(at->position());
    }
    pView.transform().setLocalRotationZ(0);
    if (pView.structure) {
        pView.init(*pView.structure, slotModel);
    }
}

void SlotView::AddResourceBloc(ResourceBloc& pBloc)
{
    listOfResourceBlocs.emplace_back(pBloc);
}

// Gives back up to pCount blocs, the earliest added first. With three in the list, 1 leaves two
// and 5 empties it. A bloc that no longer exists is not despawned, but its entry still counts and
// is erased.
void SlotView::releaseBlocs(std::size_t pCount)
{
    const std::size_t count = std::min(pCount, listOfResourceBlocs.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (ResourceBloc* bloc = listOfResourceBlocs[i].get()) {
            engine::ObjectPool::despawn(&bloc->gameObject());
        }
    }
    listOfResourceBlocs.erase(listOfResourceBlocs.begin(), listOfResourceBlocs.begin() + static_cast<long>(count));
}

// Takes down the structure's view and what hangs on it: gauge, product icon, bubble and worker
// markers. It does not clear slotModel->structure itself. Without a structure view it only
// refreshes the markers and hides the bubble.
void SlotView::removeStructure(bool pWithAnimation)
{
    if (mStructureView) {
        // The panel never reads a structure that has left its slot.
        if (ScreenUI::Instance && ScreenUI::Instance->infoUI) {
            ScreenUI::Instance->infoUI->closeIfShowing(mStructureView->structure);
        }
        if (resourceProductGroup) {
            resourceProductGroup->setActive(false);
        }
        HideFeedbackGauge();
        StructureView& view = *mStructureView;
        // The animated way plays the destruction, credits the structure and leaves the view in
        // place for REMOVED_VIEW_AFTER seconds. The other way credits nothing and returns the view
        // to the pool at once, so its tweens are stopped and it is detached from the slot first.
        if (pWithAnimation && view.structure) {
            view.destruct();
            if (dynamic_cast<const ArtificialStructure*>(view.structure)) {
                releaseBlocs(listOfResourceBlocs.size());
            }
            // The structure is still read here, so the credit comes before the view is released.
            SlotActions::creditRemovedStructure(*view.structure);
            view.release();
            engine::ObjectPool::despawn(view.gameObject(), REMOVED_VIEW_AFTER);
        } else {
            view.release();
            engine::Tweens::killAllInTree(view.gameObject());
            view.transform().setParent(nullptr, false);
            engine::ObjectPool::despawn(&view.gameObject());
        }
        mStructureView = nullptr;
    }
    updateCivColorInfo();
    hideBubble();
}

// Lets go of the slot without touching the game's state: no destruction effect and no credit. The
// structure view goes back to the pool, and methods that test slotModel return early until the
// next init.
void SlotView::unbind()
{
    if (mStructureView) {
        mStructureView->release();
        engine::Tweens::killAllInTree(mStructureView->gameObject());
        mStructureView->transform().setParent(nullptr, false);
        engine::ObjectPool::despawn(&mStructureView->gameObject());
        mStructureView = nullptr;
    }
    listOfResourceBlocs.clear();
    slotModel = nullptr;
}

// Puts up a new building if the slot is free and the price can be paid, in the order pay, hand
// over to the slot, show. True means that the model has the building, even if no view was found
// for it.
bool SlotView::construct(Constants::STRUCTURE_NAMES pName, int pLevel)
{
    if (!slotModel) {
        return false;
    }
    if (slotModel->hasStructure()) {
        engine::Log::info("DEJA UNE STRUCTURE " + std::string(Constants::toName(slotModel->structureName)));
        return false;
    }
    GameInfo* game = GameInfo::Instance();
    if (!game || !GoogleSheetDatabase::Instance) {
        return false;
    }
    const StructureSO::ArtificialStructureStruct row = GoogleSheetDatabase::Instance->getStructure(pName, pLevel);
    std::unique_ptr<ArtificialStructure> structure;
    if (pName == Constants::STRUCTURE_NAMES::SHIP) {
        structure = std::make_unique<StarshipStructure>(row, slotModel);
    } else if (pName == Constants::STRUCTURE_NAMES::SIGN_BOARD) {
        structure = std::make_unique<BoardSignStructure>(row, slotModel);
    } else {
        structure = std::make_unique<ArtificialStructure>(row, slotModel);
    }
    // The building is made before paying but belongs only to the local pointer until then, so a
    // refusal destroys it on return and leaves the slot empty.
    const SlotActions::ConstructOutcome outcome = SlotActions::payForConstruction(*slotModel, row, game->allResources);
    if (outcome != SlotActions::ConstructOutcome::PAID) {
        showCentredMessage(SlotActions::messageKey(outcome));
        return false;
    }
    // Taken before the move: the pointer passes to the slot, while the object stays where it is
    // and the reference can still be shown.
    ArtificialStructure& placed = *structure;
    slotModel->addStructure(std::move(structure));
    addStructure(placed, true);
    if (mStructureView) {
        mStructureView->appear();
    }
    if (PlanetView::Instance && PlanetView::Instance->planet()) {
        game->addAColonizedPlanet(*PlanetView::Instance->planet());
    }
    return true;
}

// Raises the existing building in place, keeping the same object and view. The payment comes
// first, so a refusal changes nothing on the building. Unlike construct, a refusal shows no
// message and is told only by the false result.
bool SlotView::upgrade(Constants::STRUCTURE_NAMES pName, int pLevel)
{
    GameInfo* game = GameInfo::Instance();
    auto* building = slotModel && slotModel->hasStructure()
                         ? dynamic_cast<ArtificialStructure*>(slotModel->structure.get())
                         : nullptr;
    if (!game || !building || !GoogleSheetDatabase::Instance) {
        return false;
    }
    const StructureSO::ArtificialStructureStruct row = GoogleSheetDatabase::Instance->getStructure(pName, pLevel);
    if (!SlotActions::payForUpgrade(row, game->allResources)) {
        return false;
    }
    building->upgrade(row);
    if (mStructureView) {
        mStructureView->updateLevelDisplay(true);
    }
    if (ScreenUI::Instance && ScreenUI::Instance->infoUI) {
        ScreenUI::Instance->infoUI->updateInfo();
    }
    return true;
}

// Spawns a ship view and lets it fly to this slot. It is not stored in mStructureView here, so
// removeStructure and unbind do not reach it through this method. The level is displayed before
// the landing starts.
void SlotView::landSpaceShip(StarshipStructure* pShip)
{
    if (!pShip) {
        engine::Log::info("ATTENTION c'est nul ");
        return;
    }
    const PrefabSO* table = PrefabSO::current();
    const std::string name = table ? table->structureViewOf(Constants::STRUCTURE_NAMES::SHIP) : std::string();
    engine::GameObject* object = name.empty() ? nullptr : engine::ObjectPool::spawn(name);
    auto* ship = object ? object->getComponent<SpaceShipView>() : nullptr;
    if (!ship) {
        engine::Log::error("No view for the landing ship");
        return;
    }
    ship->structure = pShip;
    ship->updateLevelDisplay(false);
    ship->land(*this);
}

// Puts a civ's view on this slot and, if needed, the civ into the model. The model comes first
// because the markers and the bounce below count listOfAffectedCiv.
void SlotView::addACiv(CivView& pCivView, bool pDuringInit)
{
    pCivView.gameObject().setActive(true);
    Civ* civ = pCivView.civ();
    if (slotModel && civ) {
        const auto& civs = slotModel->listOfAffectedCiv;
        // A civ already listed is not added again. That is the case in init, which walks the
        // slot's own list.
        if (std::find(civs.begin(), civs.end(), civ) == civs.end() && slotModel->parentPlanet) {
            slotModel->parentPlanet->addACiv(*slotModel, *civ);
        }
    }
    pCivView.affectToSlot(this, pDuringInit);
    updateCivColorInfo();
    CivAddedToSlot(pDuringInit);
}

// Brings the civs on the slot to the planet's layer and lets them bounce, except during init, when
// they simply stand there. Civs without a view are skipped.
void SlotView::CivAddedToSlot(bool pDuringInit)
{
    if (!slotModel || !PlanetView::Instance) {
        return;
    }
    const auto& civs = slotModel->listOfAffectedCiv;
    const int count = static_cast<int>(civs.size());
    for (int i = 0; i < count; ++i) {
        CivView* view = PlanetView::Instance->findCivView(*civs[static_cast<std::size_t>(i)]);
        if (!view) {
            continue;
        }
        for (engine::SpriteRenderer* sprite : {view->bodySpriteRenderer, view->spaceSuit}) {
            if (sprite) {
                sprite->setSortingLayer(engine::SortingLayer::Planet);
            }
        }
        engine::Tweens::killAll(view->gameObject());
        if (!pDuringInit) {
            // Read before the squash below, so the bounce ends at the size the civ had and not at
            // the squashed one.
            const engine::Vec3 own = view->transform().localScale();
            engine::Tweens::scaleTo(view->gameObject(), own, 0.3f)
                .setEase(engine::Ease::OutBounce)
                .setDelay(static_cast<float>(count - i - 1) * 0.05f);
            view->transform().setLocalScale({1.2f, 0.8f, 1});
        }
    }
}

// Lays out the civs by their index in the slot's list. A finished starship gives them seats,
// another finished structure its civPosition, and otherwise they stand at the slot's own anchor. A
// structure still being built offers no place.
void SlotView::UpdateCivViewPosition()
{
    if (!slotModel || !PlanetView::Instance) {
        return;
    }
    const Structure* structure = slotModel->hasStructure() ? slotModel->structure.get() : nullptr;
    const bool built = structure && structure->IsConstruct();
    const auto* ship = built ? dynamic_cast<const StarshipStructure*>(structure) : nullptr;
    const auto* shipView = ship ? dynamic_cast<const SpaceShipView*>(mStructureView) : nullptr;
    const engine::Transform* structureAnchor = built && mStructureView ? mStructureView->civPosition : nullptr;
    const auto& civs = slotModel->listOfAffectedCiv;
    for (std::size_t i = 0; i < civs.size(); ++i) {
        CivView* view = PlanetView::Instance->findCivView(*civs[i]);
        if (!view) {
            continue;
        }
        engine::Transform& place = view->transform();
        const float n = static_cast<float>(i);
        // Each civ is slightly larger than the one before: 0.5 for the first, 0.55 for the third.
        const float scale = 0.5f + 0.025f * n;
        place.setLocalScale({scale, scale, 1});
        // Laid out in this slot view's frame.
        if (place.parent() != &transform()) {
            place.setParent(&transform(), false);
        }
        // A starting place that also sets the depth. A ship's civ for whom no seat is found stays
        // here.
        place.setLocalPosition({0, 0, civPositions ? civPositions->localPosition().z : 0});
        if (shipView) {
            const auto seat = SpaceShipView::seatOf(ship->getLevel(), civs.size(), i);
            if (seat && *seat < shipView->civSprite.size()) {
                const engine::Vec3 at = shipView->civSprite[*seat]->transform().position();
                const engine::Vec3 was = place.position();
                // Only x and y come from the seat. The civ keeps its own z, and with it the depth
                // set above.
                place.setPosition({at.x, at.y, was.z});
                if (mStructureView->civPosition) {
                    place.setRotationZ(mStructureView->civPosition->rotationZ());
                }
            }
            continue;
        }
        const engine::Transform* from = structureAnchor ? structureAnchor : civPositions;
        if (!from) {
            continue;
        }
        // The anchor in this slot view's frame.
        const engine::Vec3 anchorAt = transform().inverseTransformPoint(from->position());
        // Civs are stacked upwards with a slight lean to the left: the third stands 0.02 left of
        // the anchor and 0.5 above it.
        place.setLocalPosition({anchorAt.x - 0.01f * n, anchorAt.y + 0.25f * n, place.localPosition().z});
        place.setRotationZ(from->rotationZ());
    }
}

// Shows one marker for each free working place. With room for 3 and one civ present, markers 0 and
// 1 are on. More free places than markers light them all, and a free count of zero or less lights
// none.
void SlotView::updateCivColorInfo()
{
    const Structure* structure = hasStructure() ? slotModel->structure.get() : nullptr;
    const int free =
        structure ? structure->getNbWorkerMax() - static_cast<int>(slotModel->listOfAffectedCiv.size()) : 0;
    for (std::size_t j = 0; j < civColorsInfo.size(); ++j) {
        civColorsInfo[j]->gameObject().setActive(structure && static_cast<int>(j) < free);
    }
}

// Only refreshes the view: the civ must already be out of listOfAffectedCiv, or it is counted and
// placed again.
void SlotView::removeACiv()
{
    updateCivColorInfo();
    UpdateCivViewPosition();
}

// Shows how much of a natural deposit is left. The gauge is hidden for a slot without a deposit,
// one the player cannot see, a deposit that takes no workers, and a full one.
void SlotView::updateNaturalStructureResourcesView()
{
    if (!feedbackGauge) {
        return;
    }
    engine::GameObject& shown = feedbackGauge->transform().parent()->gameObject();
    const auto* deposit = hasStructure() ? dynamic_cast<const NaturalStructure*>(slotModel->structure.get()) : nullptr;
    if (!deposit || !slotModel->isVisibleByPlayer || deposit->getNbWorkerMax() < 1) {
        feedbackGauge->setColor(feedBackColorNormal);
        shown.setActive(false);
        return;
    }
    const int max = deposit->getExternalResourceMax();
    const float f = max != 0 ? static_cast<float>(deposit->getExternalResourceQty()) / static_cast<float>(max) : 0.f;
    engine::Color colour = feedBackColorNormal;
    // The rate check and the punch run only when the filling has changed, so repeated calls on a
    // still deposit do not restart the animation. The red is likewise set only on such a change;
    // the next unchanged call turns the gauge back to normal.
    if (f != feedbackGauge->fillAmount()) {
        feedbackGauge->setFillAmount(f);
        // A tenth of the production time, rounded to two decimals: 25 gives 2.5. It can round to
        // zero, which the test below keeps out of the division.
        const double t = std::round(static_cast<double>(deposit->getProductionTime()) / 10.0 * 100.0) / 100.0;
        const Planet* planet = slotModel->parentPlanet;
        if (t > 0 && planet) {
            // The amount taken in one planet period, cut to a whole number. A period of 10, a
            // quantity of 2 and t = 2.5 give 8, so the gauge turns red when a deposit that can
            // regrow gets back less than 8.
            const auto w =
                static_cast<long long>(static_cast<double>(planet->period) * deposit->getQuantityForProduction() / t);
            // A punch that was cut short could leave the gauge at an odd size, so it starts from 1
            // again.
            shown.transform().setLocalScale({1, 1, 1});
            if (deposit->canRegen && w > planet->getNaturalRegenWithBonus()) {
                engine::Tweens::killAll(shown);
                engine::Tweens::punchScale(shown, {-2, -2, 0}, 0.5f);
                colour = feedBackColorRed;
            }
        }
    }
    feedbackGauge->setColor(colour);
    // A quantity equal to the maximum divides to exactly 1, so the comparison is exact. A maximum
    // of zero gives 0 and leaves an empty gauge showing.
    shown.setActive(f != 1);
}

// Shows the progress of a building site. Each call while the building is unfinished also uses up
// one resource bloc, so it is to be called once per step of work and not as a plain refresh. A
// finished building gives back the blocs that remain.
void SlotView::updateBuildStructureView()
{
    if (!feedbackGauge) {
        return;
    }
    engine::GameObject& shown = feedbackGauge->transform().parent()->gameObject();
    const auto* building =
        hasStructure() ? dynamic_cast<const ArtificialStructure*>(slotModel->structure.get()) : nullptr;
    if (building && !building->IsConstruct()) {
        feedbackGauge->setColor(feedBackColorBuild);
        const int all = building->getTimeForConstruction();
        // The share of work still to do: 3 hits left of 4 give 0.75 and a gauge filled to 0.25. At
        // 1 nothing has been done yet and the gauge stays hidden, as it does for a building with
        // no construction time.
        const float r = all != 0 ? static_cast<float>(building->NbHitBeforeBuildDone()) / static_cast<float>(all) : 1;
        feedbackGauge->setFillAmount(1 - r);
        shown.setActive(r != 1);
        releaseBlocs(1);
        if (resourceProductGroup) {
            resourceProductGroup->setActive(false);
        }
    } else if (building) {
        shown.setActive(false);
        releaseBlocs(listOfResourceBlocs.size());
    } else {
        shown.setActive(false);
    }
}

void SlotView::HideFeedbackGauge()
{
    if (feedbackGauge) {
        feedbackGauge->setColor(feedBackColorNormal);
        feedbackGauge->transform().parent()->gameObject().setActive(false);
    }
}

// NONE takes the icon away, and so does a type for which the table has no picture.
void SlotView::DisplayResourceProduct(Constants::RESOURCE_TYPES pType)
{
    if (!resourceProductGroup) {
        return;
    }
    const PrefabSO* table = PrefabSO::current();
    const std::string icon = table && pType != Constants::RESOURCE_TYPES::NONE ? table->resourceIconOf(pType) : "";
    // Without its picture the icon would be a blank square.
    resourceProductGroup->setActive(!icon.empty());
    if (!icon.empty() && resourceProductImage) {
        resourceProductImage->setSprite(engine::Sprite{.name = icon});
    }
}

// 5 reads "+5 pts" in white and -5 reads "-5 pts" in red, the minus coming from the number itself.
// Zero would fall on the red side, but displayPoint does not pass it on.
std::string SlotView::pointsText(int pValue)
{
    const engine::Color colour = pValue > 0 ? engine::Color::white() : engine::Color{1, 0, 0, 1};
    return "<color=#" + TextUtilsPG::ColorToHex(colour) + ">" + (pValue > 0 ? "+" : "") + std::to_string(pValue) +
           " pts</color>";
}

// Pops the score up over the slot and takes it away again: it grows for 0.5 seconds, stays for 2
// and shrinks for 0.5, so it is gone after 3. A change of zero shows nothing.
void SlotView::displayPoint(int pValue)
{
    if (pValue == 0 || !scoreText) {
        return;
    }
    engine::GameObject& text = scoreText->gameObject();
    text.setActive(true);
    scoreText->setText(pointsText(pValue));
    // Stops the tweens of a score still on show, whose pending shrink would otherwise act on the
    // new text.
    engine::Tweens::killAll(text);
    text.transform().setLocalScale({0.01f, 0.01f, 1});
    engine::Tweens::scaleTo(text, {1, 1, 1}, SCORE_GROWS_FOR);
    // Both scalings are started together, so the delay has to cover the growth as well as the
    // stay: 0.5 + 2 = 2.5 seconds.
    engine::Tweens::scaleTo(text, {0, 0, 1}, SCORE_GROWS_FOR)
        .setDelay(SCORE_GROWS_FOR + SCORE_STAYS_FOR)
        .onComplete([this] { hideScore(); });
}

void SlotView::hideScore()
{
    if (scoreText) {
        scoreText->gameObject().setActive(false);
    }
}

// Plays the building effect where structures with workers stand, or at the slot's origin if that
// anchor is missing. Without a table or a pooled effect nothing happens.
void SlotView::showCreationFX()
{
    const PrefabSO* table = PrefabSO::current();
    engine::GameObject* fx =
        table ? engine::ObjectPool::spawn(table->gfxOf(Constants::GFX_TYPE::STRUCTURE_CREATION)) : nullptr;
    if (!fx) {
        return;
    }
    const engine::Transform* at = mStructPositions ? mStructPositions : &transform();
    // Detached from any parent, the effect does not inherit the slot's scale. It therefore needs
    // the anchor's world place and turn, and the particles get the same turn.
    fx->transform().setParent(nullptr, false);
    fx->transform().setPosition(at->position());
    fx->transform().setRotationZ(at->rotationZ());
    if (auto* particles = fx->getComponent<engine::ParticleSystem>()) {
        particles->setStartRotation(at->rotationZ());
        particles->play();
    }
    engine::ObjectPool::despawn(*fx, CREATION_FX_FOR);
}

// Puts the slot in focus: it grows, is drawn on the FX layer and shows one hint. A bubble already
// open comes first, then a call for a worker on an unattended building site, and an empty slot
// gets the marker.
void SlotView::select()
{
    selected = true;
    // Stops the shrinking that a recent unselect may have started, which would otherwise pull
    // against the growth.
    engine::Tweens::killAll(gameObject());
    engine::Tweens::scaleTo(gameObject(), {1.18f, 1.2f, 1}, 0.2f);
    if (bubbleShown()) {
        // The focus changes the form only: the bubble keeps its timing.
        bubbleText->DisplayDetails(bubbleText->state, bubbleText->resource ? &*bubbleText->resource : nullptr, false);
    } else if (hasStructure()) {
        const Structure& structure = *slotModel->structure;
        if (!structure.IsConstruct() && slotModel->listOfAffectedCiv.empty()) {
            structure.DisplayBubble(Constants::BUBBLE_INFO_STATES::ADD_A_CIV_TO_CONSTRUCT, nullptr);
        }
    } else if (ControleManager::Instance) {
        ControleManager::Instance->displaySelectedSlotHelper(*this);
    }
    ChangeChildLayers("FX", gameObject());
}

// Undoes select: plain size, planet layer, and the bubble back to its icon.
void SlotView::unselect()
{
    selected = false;
    engine::Tweens::killAll(gameObject());
    engine::Tweens::scaleTo(gameObject(), {1, 1, 1}, 0.3f);
    // The marker belongs to ControleManager and is not a part of this view, so it is switched off
    // there.
    if (ControleManager::Instance && ControleManager::Instance->selectedSlotHelperView) {
        engine::GameObject& marker = ControleManager::Instance->selectedSlotHelperView->gameObject();
        engine::Tweens::killAll(marker);
        marker.setActive(false);
    }
    if (bubbleShown()) {
        bubbleText->DisplayIcon(bubbleText->state, bubbleText->resource ? &*bubbleText->resource : nullptr, false);
    }
    ChangeChildLayers("Planet", gameObject());
}

// A focused slot gets the detailed bubble and others the icon. The object is made active first,
// since bubbleShown goes by that, and select and unselect later switch the form of a bubble that
// is shown.
void SlotView::displayBubble(Constants::BUBBLE_INFO_STATES pState, const Resource* pResource)
{
    if (!bubbleText) {
        return;
    }
    bubbleText->gameObject().setActive(true);
    const ControleManager* control = ControleManager::Instance;
    if (control && control->ControlState() == ControleManager::CONTROL_STATE::SLOT_FOCUS &&
        control->SelectedSlotView() == this) {
        bubbleText->DisplayDetails(pState, pResource, true);
    } else {
        bubbleText->DisplayIcon(pState, pResource, true);
    }
}

bool SlotView::bubbleShown() const
{
    return bubbleText && bubbleText->gameObject().activeSelf();
}

void SlotView::hideBubble()
{
    if (bubbleText) {
        engine::Tweens::killAll(bubbleText->gameObject());
        bubbleText->hide();
    }
}

// Moves the sprites below pObject, at whatever depth, to the named layer. An unknown name changes
// nothing. Sprites attached after the call keep the layer they had.
void SlotView::ChangeChildLayers(const std::string& pNewLayer, engine::GameObject& pObject)
{
    const auto layer = engine::sortingLayerFromName(pNewLayer);
    if (!layer) {
        return;
    }
    pObject.transform().forEachDescendant([&](engine::Transform& pChild) {
        if (auto* sprite = pChild.gameObject().getComponent<engine::SpriteRenderer>()) {
            sprite->setSortingLayer(*layer);
        }
    });
}

// Darkens a slot the player cannot see, except in the title scene, where slots keep their full
// colours. tapped goes by the model's flag and not by the copy kept here.
void SlotView::setVisibleByPlayer(bool pVisible)
{
    visibleByPlayer = pVisible;
    const bool title = engine::SceneManager::activeSceneName().find("TitleScene") != std::string::npos;
    ChangeColor(!pVisible && !title ? slotNotVisibleColor : engine::Color::white());
}

// Tints direct children only. The structure's sprites lie a level deeper, so its view is tinted in
// a second pass, with its main sprite handled separately because it need not be a child of that
// view.
void SlotView::ChangeColor(engine::Color pColor)
{
    const auto tint = [&](engine::Transform& pParent) {
        for (std::size_t i = 0; i < pParent.childCount(); ++i) {
            if (auto* sprite = pParent.child(i).gameObject().getComponent<engine::SpriteRenderer>()) {
                sprite->setColor(pColor);
            }
        }
    };
    tint(transform());
    if (hasStructure() && mStructureView) {
        tint(mStructureView->transform());
        if (mStructureView->mySpriteRender) {
            mStructureView->mySpriteRender->setColor(pColor);
        }
    }
}

bool SlotView::canInteract()
{
    return !engine::Input::isPointerOverUi();
}

// Accepts or ignores a press according to the control state. In NORMAL the pointer must be off the
// interface, while slot focus and a waiting ship accept it regardless. The build menu accepts it
// once its transition is over, or when there is no menu object.
void SlotView::touchBegan()
{
    ControleManager* control = ControleManager::Instance;
    if (!control) {
        return;
    }
    const STATE state = control->ControlState();
    const bool menuSettled = !SlotMenu::Instance || !SlotMenu::Instance->DuringTransistion();
    const bool accepted = (canInteract() && state == STATE::NORMAL) || state == STATE::SLOT_FOCUS ||
                          state == STATE::MUST_LAND_A_SHIP || (state == STATE::BUILD_MENU && menuSettled);
    if (!accepted) {
        return;
    }
    // The start of both measures: touchMoved waits for timeDelay from here, and tapped allows
    // TAP_WITHIN.
    timeMouseDown = now();
    if (PlanetView::Instance) {
        PlanetView::Instance->pressAtPointer();
    }
    if (Constants::IS_DEBUG && slotModel) {
        for (const Resource& resource : slotModel->listOfMinableRessources) {
            engine::Log::info(std::string(Constants::toName(resource.PrimaryType())) + " " +
                              std::to_string(resource.Quantity()));
        }
    }
}

// Turns a press held longer than timeDelay into a drag, and only in the normal and focus states.
// Earlier movement is left alone, so a short tap with a shaky finger does not start one.
void SlotView::touchMoved()
{
    ControleManager* control = ControleManager::Instance;
    if (!control || timeMouseDown == NOW_UNSET) {
        return;
    }
    const STATE state = control->ControlState();
    if (((canInteract() && state == STATE::NORMAL) || state == STATE::SLOT_FOCUS) &&
        now() > timeMouseDown + timeDelay) {
        control->DragFromSlotView(*this);
    }
}

// Ends a planet drag whatever the control state is, as the state may have changed since the press
// began.
void SlotView::touchEnded()
{
    if (PlanetView::Instance) {
        PlanetView::Instance->setDuringDragPlanet(false);
    }
}

// Opens the slot menu for a short press. It needs an accepted press less than TAP_WITHIN ago, a
// pointer off the interface and a bound slot; in states other than the three below nothing opens.
void SlotView::tapped()
{
    ControleManager* control = ControleManager::Instance;
    if (!control || !canInteract() || timeMouseDown == NOW_UNSET || !(now() < timeMouseDown + TAP_WITHIN) ||
        !slotModel) {
        return;
    }
    const STATE state = control->ControlState();
    SlotMenu* menu = PlanetView::Instance ? PlanetView::Instance->slotMenu : nullptr;
    bool open = false;
    if (state == STATE::NORMAL || state == STATE::MUST_LAND_A_SHIP) {
        // A ship that must land may go to a slot the player cannot see yet; otherwise the slot has
        // to be visible.
        open = (slotModel->isVisibleByPlayer || state == STATE::MUST_LAND_A_SHIP) && menu;
    } else if (state == STATE::BUILD_MENU) {
        // With the build menu already open, a tap moves it to another slot only if that slot is
        // visible and empty and the menu is not in transition.
        open = menu && !menu->DuringTransistion() && slotModel->isVisibleByPlayer && !hasStructure();
        engine::Log::info("Tap on a slot during the build menu");
    }
    if (open) {
        menu->selectSlot(*this);
    }
}

// The hover animation is kept to the normal state, so it does not play during a focus, a landing
// or an open build menu.
void SlotView::pointerEntered()
{
    ControleManager* control = ControleManager::Instance;
    if (canInteract() && mStructureView && control && control->ControlState() == STATE::NORMAL) {
        mStructureView->DisplayMouseOverAnimation();
    }
}
