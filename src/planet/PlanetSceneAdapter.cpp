/*
 * Carries calls from the game logic to the live scene objects: the control manager, the planet
 * view and the main camera, each found through its static Instance at the moment of the call.
 * Slots are named by index and civs by reference, and slotView, structureView and the planet
 * view's civ lookups turn these into views. When a target is absent, a command does nothing and a
 * query gives a neutral answer, so the logic can run without a planet on screen. Nothing is
 * queued: a command dropped this way is not repeated later.
 */
#include "planet/PlanetSceneAdapter.h"

#include "model/Slot.h"
#include "planet/CivView.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "planet/NaturalStructureView.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/GameObject.h"

using STATE = PlanetScenePort::CONTROL_STATE;

// Without a control manager the state reads as NORMAL, so callers need no separate case for a
// scene without one.
STATE PlanetSceneAdapter::ControlState() const
{
    return ControleManager::Instance ? ControleManager::Instance->ControlState() : STATE::NORMAL;
}

STATE PlanetSceneAdapter::OldState() const
{
    return ControleManager::Instance ? ControleManager::Instance->OldState() : STATE::NORMAL;
}

// The view is turned into its slot's index in the planet. The answer is -1 without a manager,
// without a selection, or when the selected view is bound to no slot.
int PlanetSceneAdapter::SelectedSlotView() const
{
    const SlotView* selected = ControleManager::Instance ? ControleManager::Instance->SelectedSlotView() : nullptr;
    return selected && selected->slot() ? selected->slot()->indexInPlanet : -1;
}

void PlanetSceneAdapter::displayEncyclopedia()
{
    if (ControleManager::Instance) {
        ControleManager::Instance->displayEncyclopedia();
    }
}

void PlanetSceneAdapter::hideEncyclopedia()
{
    if (ControleManager::Instance) {
        ControleManager::Instance->hideEncyclopedia();
    }
}

void PlanetSceneAdapter::displayPopup(bool pValue)
{
    if (ControleManager::Instance) {
        ControleManager::Instance->displayPopup(pValue);
    }
}

void PlanetSceneAdapter::hidePopup()
{
    if (ControleManager::Instance) {
        ControleManager::Instance->hidePopup();
    }
}

void PlanetSceneAdapter::MustLandAShip()
{
    if (ControleManager::Instance) {
        ControleManager::Instance->MustLandAShip();
    }
}

bool PlanetSceneAdapter::hasPlanetView() const
{
    return PlanetView::Instance != nullptr;
}

// Asks for activity in the hierarchy, so a planet view under a hidden parent counts as inactive
// even if its own flag is on.
bool PlanetSceneAdapter::isPlanetViewActive() const
{
    return PlanetView::Instance && PlanetView::Instance->gameObject().activeInHierarchy();
}

Planet* PlanetSceneAdapter::planet() const
{
    return PlanetView::Instance ? PlanetView::Instance->planet() : nullptr;
}

// True only while the ring stands: a planet view that exists but has been torn down answers false.
bool PlanetSceneAdapter::hasSlotViews() const
{
    return PlanetView::Instance && PlanetView::Instance->hasRing();
}

// Does nothing without a planet view, and the caller is not told; hasPlanetView answers that
// beforehand.
void PlanetSceneAdapter::init(Planet& pPlanet)
{
    if (PlanetView::Instance) {
        PlanetView::Instance->init(pPlanet);
    }
}

// Hiding disables the planet view, whose onDisable gives the ring and the civ views back to the
// pool. Showing it again does not rebuild them: that takes a call to init. The star effect is a
// separate object, so it is switched along with the planet here.
void PlanetSceneAdapter::setDisplayPlanet(bool pShown)
{
    PlanetView* view = PlanetView::Instance;
    if (!view) {
        return;
    }
    view->gameObject().setActive(pShown);
    if (view->starEffect) {
        view->starEffect->setActive(pShown);
    }
}

void PlanetSceneAdapter::DisplayResourceBlocExtract(int pSlotIndex, const Resource& pResource)
{
    if (PlanetView::Instance) {
        PlanetView::Instance->DisplayResourceBlocExtract(pSlotIndex, pResource);
    }
}

void PlanetSceneAdapter::AddBonusResourceToCollect(int pSlotIndex, const Resource& pResource)
{
    if (PlanetView::Instance) {
        PlanetView::Instance->AddBonusResourceToCollect(pSlotIndex, pResource);
    }
}

// Only the planet view is required here, not its ring: PlanetView::LandAShip has its own way of
// landing when the slot has no view.
void PlanetSceneAdapter::LandAShip(StarshipStructure& pShip, int pSlotIndex)
{
    if (PlanetView::Instance) {
        PlanetView::Instance->LandAShip(pShip, pSlotIndex);
    }
}

void PlanetSceneAdapter::ReinitRotation()
{
    if (PlanetView::Instance) {
        PlanetView::Instance->ReinitRotation();
    }
}

void PlanetSceneAdapter::checkClouds()
{
    if (PlanetView::Instance) {
        PlanetView::Instance->checkClouds();
    }
}

void PlanetSceneAdapter::UpdateCivView()
{
    if (PlanetView::Instance) {
        PlanetView::Instance->UpdateCivView();
    }
}

// Uses findCivView, since getCivView would create a view just to remove it.
void PlanetSceneAdapter::removeACivView(Civ& pCiv)
{
    if (!PlanetView::Instance) {
        return;
    }
    if (CivView* view = PlanetView::Instance->findCivView(pCiv)) {
        PlanetView::Instance->removeACivView(*view);
    }
}

// The shared lookup of the slot commands below. It gives null without a planet view, without a
// ring or for an index outside it, so an index of -1 ends as a command that does nothing.
SlotView* PlanetSceneAdapter::slotView(int pSlotIndex)
{
    return PlanetView::Instance ? PlanetView::Instance->slotViewAt(pSlotIndex) : nullptr;
}

// Goes through the slot's view, so it is null in each case where slotView is, and also when the
// slot's view has no structure view to give.
StructureView* PlanetSceneAdapter::structureView(int pSlotIndex)
{
    SlotView* view = slotView(pSlotIndex);
    return view ? view->structureView() : nullptr;
}

void PlanetSceneAdapter::updateNewProductionPeriod(int pSlotIndex, const std::vector<Resource>& pResources)
{
    if (StructureView* view = structureView(pSlotIndex)) {
        view->displayNewProduction(pResources);
    }
}

void PlanetSceneAdapter::updateStructureView(int pSlotIndex)
{
    if (StructureView* view = structureView(pSlotIndex)) {
        view->updateDisplay();
    }
}

// getCivView creates the view if the civ has none yet, so this call can bring a civ onto the
// planet.
void PlanetSceneAdapter::UpdateTaskDisplay(Civ& pCiv)
{
    if (CivView* view = PlanetView::Instance ? PlanetView::Instance->getCivView(pCiv) : nullptr) {
        view->UpdateTaskDisplay();
    }
}

// Only a civ already shown can display its death; none is created for it.
void PlanetSceneAdapter::displayDeath(Civ& pCiv)
{
    if (CivView* view = PlanetView::Instance ? PlanetView::Instance->findCivView(pCiv) : nullptr) {
        view->displayDeath();
    }
}

// The civ view is created if need be. An index without a slot view does not stop the call: the civ
// view is then handed a null slot.
void PlanetSceneAdapter::affectToSlot(Civ& pCiv, int pSlotIndex, bool pDuringInitialisation)
{
    if (CivView* view = PlanetView::Instance ? PlanetView::Instance->getCivView(pCiv) : nullptr) {
        view->affectToSlot(slotView(pSlotIndex), pDuringInitialisation);
    }
}

void PlanetSceneAdapter::removeStructure(int pSlotIndex, bool pWithAnimation)
{
    if (SlotView* view = slotView(pSlotIndex)) {
        view->removeStructure(pWithAnimation);
    }
}

void PlanetSceneAdapter::UpdateSlotDisplay(int pSlotIndex)
{
    if (SlotView* view = slotView(pSlotIndex)) {
        view->UpdateSlotDisplay();
    }
}

void PlanetSceneAdapter::setVisibleByPlayer(int pSlotIndex, bool pVisible)
{
    if (SlotView* view = slotView(pSlotIndex)) {
        view->setVisibleByPlayer(pVisible);
    }
}

// pResource goes on as it came, null included; it is not checked here.
void PlanetSceneAdapter::displayBubble(int pSlotIndex, Constants::BUBBLE_INFO_STATES pState, const Resource* pResource)
{
    if (SlotView* view = slotView(pSlotIndex)) {
        view->displayBubble(pState, pResource);
    }
}

void PlanetSceneAdapter::DisplayNoMoreMinableResources(int pSlotIndex)
{
    if (SlotView* view = slotView(pSlotIndex)) {
        view->DisplayNoMoreMinableResources();
    }
}

void PlanetSceneAdapter::HideFeedbackGauge(int pSlotIndex)
{
    if (SlotView* view = slotView(pSlotIndex)) {
        view->HideFeedbackGauge();
    }
}

void PlanetSceneAdapter::updateNaturalStructureResourcesView(int pSlotIndex)
{
    if (SlotView* view = slotView(pSlotIndex)) {
        view->updateNaturalStructureResourcesView();
    }
}

void PlanetSceneAdapter::updateCivColorInfo(int pSlotIndex)
{
    if (SlotView* view = slotView(pSlotIndex)) {
        view->updateCivColorInfo();
    }
}

void PlanetSceneAdapter::UpdateCivViewPosition(int pSlotIndex)
{
    if (SlotView* view = slotView(pSlotIndex)) {
        view->UpdateCivViewPosition();
    }
}

void PlanetSceneAdapter::updateBuildStructureView(int pSlotIndex)
{
    if (SlotView* view = slotView(pSlotIndex)) {
        view->updateBuildStructureView();
    }
}

void PlanetSceneAdapter::displayPoint(int pSlotIndex, int pPoints)
{
    if (SlotView* view = slotView(pSlotIndex)) {
        view->displayPoint(pPoints);
    }
}

// Has the same effect as updateStructureView; the port asks for both.
void PlanetSceneAdapter::updateDisplay(int pSlotIndex)
{
    if (StructureView* view = structureView(pSlotIndex)) {
        view->updateDisplay();
    }
}

void PlanetSceneAdapter::displayRecipe(int pSlotIndex)
{
    if (StructureView* view = structureView(pSlotIndex)) {
        view->displayRecipe();
    }
}

void PlanetSceneAdapter::displayRecipe(int pSlotIndex, const Recipe* pRecipe)
{
    if (StructureView* view = structureView(pSlotIndex)) {
        view->displayRecipe(pRecipe);
    }
}

void PlanetSceneAdapter::construct(int pSlotIndex)
{
    if (StructureView* view = structureView(pSlotIndex)) {
        view->construct();
    }
}

void PlanetSceneAdapter::updateLevelDisplay(int pSlotIndex, bool pShowEffect)
{
    if (StructureView* view = structureView(pSlotIndex)) {
        view->updateLevelDisplay(pShowEffect);
    }
}

// Regrowth belongs to the natural structures alone. The cast gives null for another kind of
// structure, and also when there is no structure view, so both cases are passed over.
void PlanetSceneAdapter::DisplayRegenerate(int pSlotIndex)
{
    if (auto* view = dynamic_cast<NaturalStructureView*>(structureView(pSlotIndex))) {
        view->DisplayRegenerate();
    }
}

bool PlanetSceneAdapter::hasMainCamera() const
{
    return MainCamera::Instance != nullptr;
}

void PlanetSceneAdapter::zoomAt(float pSize)
{
    if (MainCamera::Instance) {
        MainCamera::Instance->zoomAt(pSize);
    }
}

void PlanetSceneAdapter::dezoomAt(float pSize, float pDamper)
{
    if (MainCamera::Instance) {
        MainCamera::Instance->dezoomAt(pSize, pDamper);
    }
}

// Calls the camera without a damper, unlike the level-up animation in PlanetView, which passes its
// own.
void PlanetSceneAdapter::zoomAtSolarSystem()
{
    if (MainCamera::Instance) {
        MainCamera::Instance->zoomAtSolarSystem();
    }
}

void PlanetSceneAdapter::changeColor(engine::Color pColor)
{
    if (MainCamera::Instance) {
        MainCamera::Instance->changeColor(pColor);
    }
}

void PlanetSceneAdapter::changeColorToSolarSystemColor()
{
    if (MainCamera::Instance) {
        MainCamera::Instance->changeColorToSolarSystemColor();
    }
}

void PlanetSceneAdapter::MoveTo(engine::Vec3 pPosition, float pTime)
{
    if (MainCamera::Instance) {
        MainCamera::Instance->MoveTo(pPosition, pTime);
    }
}

void PlanetSceneAdapter::FadeToClear(float pDelay)
{
    if (MainCamera::Instance) {
        MainCamera::Instance->FadeToClear(pDelay);
    }
}

void PlanetSceneAdapter::FadeToBlack(float pDelay)
{
    if (MainCamera::Instance) {
        MainCamera::Instance->FadeToBlack(pDelay);
    }
}
