/*
 * Fills the map with pooled views of one solar system and runs selection, lines and shots on them
 * until the map is cleared. displayPlanets builds the views and hidePlanets gives them back; in
 * between, the view lists, the current object and the state decide what is allowed. Each attack
 * path ends in LaunchMissile, whose routine waits, checks both ends again and only then spawns a
 * missile. Views return to a pool instead of dying, so a pointer kept across a wait proves nothing
 * until it is found in the lists again. Events about destroyed planets and asteroids take their
 * views out of that shared state.
 */
#include "map/SolarSystemView.h"

#include "data/PrefabSO.h"
#include "game/GameManager.h"
#include "game/InterestPoint.h"
#include "game/InterestPointManager.h"
#include "game/SoundManager.h"
#include "hud/CommonBottomUI.h"
#include "hud/ScreenManager.h"
#include "hud/UIManager.h"
#include "map/ChooseDestinationHelperUI.h"
#include "map/InterestPointView.h"
#include "map/MiniPlanet.h"
#include "map/MiniSun.h"
#include "map/MissileView.h"
#include "map/SolarSystemTopUI.h"
#include "map/SolarSystemUI.h"
#include "model/DelegatesAndEvents.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "planet/SpaceShipView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Templates.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace {

// May be null, so each caller tests the result and goes without pictures or names when there is no
// art.
const PrefabSO* art()
{
    return PrefabSO::current();
}

constexpr const char* DECOR_TEMPLATE = "SolarSystemElement";
// Used in two ways: element types numbered below 3 count as stars, and stars are spread over the
// first 3 background layers. The layer at index 3 takes the other types, so backgrounds needs at
// least 4 entries.
constexpr int STAR_LAYERS = 3;
// The decor's pictures are drawn for the title's close view; the map sees them from much farther.
constexpr float STAR_SCALE = 6;
constexpr float NEBULA_SCALE = 12;

}  // namespace

void SolarSystemView::awake()
{
    Instance = this;
    // Each template is added only if it is not registered yet, so a later map view that wakes does
    // not add it a second time.
    if (!engine::Templates::has(MiniPlanet::TEMPLATE)) {
        engine::Templates::add(MiniPlanet::TEMPLATE, [](engine::GameObject& pObject) { MiniPlanet::build(pObject); });
    }
    if (!engine::Templates::has(InterestPointView::TEMPLATE)) {
        engine::Templates::add(InterestPointView::TEMPLATE,
                               [](engine::GameObject& pObject) { InterestPointView::build(pObject); });
    }
    for (const auto kind : {Constants::PROJECTILE_TYPES::CANONBALL, Constants::PROJECTILE_TYPES::MISSILE,
                            Constants::PROJECTILE_TYPES::LASER}) {
        if (!engine::Templates::has(MissileView::templateOf(kind))) {
            // kind is captured by value because the builder is stored and runs after this loop has
            // ended; a reference would dangle.
            engine::Templates::add(MissileView::templateOf(kind),
                                   [kind](engine::GameObject& pObject) { MissileView::build(pObject, kind); });
        }
    }
    if (!engine::Templates::has(DECOR_TEMPLATE)) {
        engine::Templates::add(DECOR_TEMPLATE, [](engine::GameObject& pObject) {
            // Puts the decor behind the sun, at -10, and the lines, at -5.
            pObject.addComponent<engine::SpriteRenderer>().setSortingOrder(-90);
        });
    }
    // The handlers capture this, so the subscriptions are kept in members and dropped in
    // onDestroy. A handler left subscribed would run on a dead object.
    mPlanetDestroyed =
        DelegatesAndEvents::onPlanetDestroyed.subscribe([this](Planet& pPlanet) { onPlanetDestroyed(pPlanet); });
    mAsteroidDestroyed = DelegatesAndEvents::onAsteroidDestroyed.subscribe(
        [this](InterestPoint& pInterestPoint) { onAsteroidDestroyed(pInterestPoint); });
}

void SolarSystemView::start()
{
    if (miniPlanetSelector) {
        // Linear easing keeps the speed constant across the join between two turns; another ease
        // would make the rotation slow down or jerk at each full turn. A loop count of -1 repeats
        // without end.
        engine::Tweens::rotateBy(*miniPlanetSelector, {0, 0, 360}, SELECTOR_TURN_SECONDS)
            .setEase(engine::Ease::Linear)
            .setLoops(-1);
    }
    if (sunParentGameObject) {
        engine::Tweens::rotateBy(*sunParentGameObject, {0, 0, 360}, SUN_TURN_SECONDS)
            .setEase(engine::Ease::Linear)
            .setLoops(-1);
    }
}

void SolarSystemView::onEnable()
{
    if (miniPlanetSelector) {
        miniPlanetSelector->setActive(false);
    }
}

void SolarSystemView::onDestroy()
{
    mPlanetDestroyed = {};
    mAsteroidDestroyed = {};
    // Another map view may have woken and taken Instance over, in which case its pointer must not
    // be wiped here.
    if (Instance == this) {
        Instance = nullptr;
    }
}

bool SolarSystemView::isShown() const
{
    // The active flag of content is the only record of whether the map is open: displayPlanets
    // sets it and hidePlanets clears it. Without content the map counts as closed.
    return content && content->activeSelf();
}

engine::Vec3 SolarSystemView::sunPosition() const
{
    return sunParentGameObject ? sunParentGameObject->transform().position() : engine::Vec3{};
}

void SolarSystemView::update()
{
    // Repeated each frame so that the ring stays on the selected object if that object moves.
    if (currentSpaceObject && miniPlanetSelector) {
        miniPlanetSelector->transform().setPosition(currentSpaceObject->transform().position());
    }
}

// ---- Building and clearing ----

void SolarSystemView::displayPlanets(SolarSystem& pSolarSystem, Planet* pPlanet)
{
    // An open map is cleared first, so that its views go back to the pool instead of being lost
    // when the lists are emptied below.
    if (isShown()) {
        hidePlanets();
    }
    // Set after hidePlanets, which resets it to null, and before any view is made: the indexed
    // CreateInterestPointView, the sight test and factionOf all read it.
    mSolarSystem = &pSolarSystem;
    if (content) {
        content->setActive(true);
    }
    // The planet screen's view stays behind the map until a planet is shown again.
    if (PlanetView::Instance) {
        PlanetView::Instance->gameObject().setActive(false);
        if (PlanetView::Instance->starEffect) {
            PlanetView::Instance->starEffect->setActive(false);
        }
    }
    const PrefabSO* names = art();
    // The sun object is made on the first opening and kept, since hidePlanets does not destroy it.
    // Later openings only change its picture and run Init again for the new system.
    if (!sunGameObject && sunParentGameObject) {
        sunGameObject = &engine::GameObject::create("Sun", &sunParentGameObject->transform());
        sunGameObject->addComponent<engine::SpriteRenderer>().setSortingOrder(-10);
        sunGameObject->addComponent<MiniSun>();
    }
    if (sunGameObject) {
        if (auto* sun = sunGameObject->getComponent<engine::SpriteRenderer>(); sun && names) {
            sun->setSprite(engine::Sprite{.name = names->sunOf(pSolarSystem.sunType)});
        }
        if (auto* sun = sunGameObject->getComponent<MiniSun>()) {
            sun->Init(pSolarSystem);
        }
    }
    miniPlanetsList.clear();
    for (const auto& planet : pSolarSystem.planets) {
        MiniPlanet* mini = CreateMiniPlanet(*planet);
        // Compared by address, so pPlanet must be an object of this very system; a copy would
        // match nothing. With no match, lastViewedPlanet stays null and the camera is left where
        // it is.
        if (mini && planet.get() == pPlanet) {
            lastViewedPlanet = mini;
            if (MainCamera::Instance) {
                // A move still running from the planet screen would carry the camera away again.
                MainCamera::Instance->stopMoving();
                const engine::Vec3 at = mini->transform().position();
                const engine::Vec3 eye = MainCamera::Instance->transform().position();
                // The camera jumps to the planet at once and keeps its own z, so its depth
                // relative to the map does not change.
                MainCamera::Instance->transform().setPosition({at.x, at.y, eye.z});
            }
        }
    }
    listOfInterestPoints.clear();
    for (std::size_t i = 0; i < pSolarSystem.interestPoints.size(); ++i) {
        CreateInterestPointView(static_cast<int>(i));
    }
    // Has to follow the creation of the planet views, because it looks each one up and skips
    // planets that have none.
    UpdateMiniPlanetDisplay(static_cast<int>(pSolarSystem.planets.size()));
    for (std::size_t k = 0; k < pSolarSystem.solarSystemElement.size(); ++k) {
        const SolarSystemBackgroundElement& element = pSolarSystem.solarSystemElement[k];
        engine::GameObject* decor = engine::ObjectPool::spawn(DECOR_TEMPLATE);
        // Each element uses the same template, so if one spawn fails there is no point in trying
        // the rest; the map opens with less decor.
        if (!decor) {
            break;
        }
        if (auto* sprite = decor->getComponent<engine::SpriteRenderer>(); sprite && names) {
            sprite->setSprite(engine::Sprite{.name = names->solarSystemElementOf(element.elementType)});
        }
        const int type = static_cast<int>(element.elementType);
        // Stars take turns over layers 0 to 2 by their index, and other types go to layer 3. The
        // element at index 4 with type 1 lands in layer 4 % 3 = 1, while one of type 3 lands in
        // layer 3 whatever its index.
        engine::Transform* layer = backgrounds[type < STAR_LAYERS ? k % STAR_LAYERS : STAR_LAYERS];
        decor->transform().setParent(layer ? layer : &transform(), false);
        decor->transform().setLocalPosition({element.position.x, element.position.y, 0});
        decor->transform().setLocalRotationZ(element.rotation);
        const float scale = type < STAR_LAYERS ? STAR_SCALE : NEBULA_SCALE;
        decor->transform().setLocalScale({scale, scale, 1});
        listOfSolarSystemBackgroundElement.push_back(decor);
    }
    const GameManager* controller = GameManager::Instance;
    // A waiting ship puts the map in the mode for choosing a destination. This comes before
    // showDestinationMarker, which reads both state and lastViewedPlanet.
    state = controller && controller->starshipStructure ? STATE::STARSHIP : STATE::FREE;
    showDestinationMarker();
}

void SolarSystemView::showDestinationMarker()
{
    ChooseDestinationHelperUI* marker = chooseDestinationHelperUI;
    if (!marker) {
        return;
    }
    StarshipStructure* ship = GameManager::Instance ? GameManager::Instance->starshipStructure : nullptr;
    // Needs all three: the mode, a ship, and a planet to place the marker at. If one is missing,
    // the marker is switched off rather than left over from before.
    const bool shown = state == STATE::STARSHIP && ship && lastViewedPlanet;
    // A ship picture is taken from the pool only if the marker holds none. If there is no art, the
    // name is empty, nothing is spawned, and the marker is still shown and initialised.
    if (shown && !marker->spaceShipView) {
        const PrefabSO* names = art();
        const std::string name = names ? names->structureViewOf(Constants::STRUCTURE_NAMES::SHIP) : std::string();
        engine::GameObject* object = name.empty() ? nullptr : engine::ObjectPool::spawn(name);
        marker->spaceShipView = object ? object->getComponent<SpaceShipView>() : nullptr;
        if (marker->spaceShipView) {
            object->transform().setParent(&marker->transform(), false);
            object->transform().setLocalPosition({});
        }
    }
    marker->gameObject().setActive(shown);
    if (shown) {
        marker->Init(*ship, lastViewedPlanet->transform().position());
    }
}

void SolarSystemView::hidePlanets()
{
    // Comes first, because waiting launches and flying missiles point at planet and asteroid views
    // that are about to go back to the pool and may be reused for something else.
    cancelShots();
    // Done while the selected view is still live, since it calls that view's own Deselect.
    Deselect();
    targetSpaceObject = nullptr;
    for (MiniPlanet* mini : miniPlanetsList) {
        mini->release();
    }
    miniPlanetsList.clear();
    lastViewedPlanet = nullptr;
    if (chooseDestinationHelperUI) {
        chooseDestinationHelperUI->gameObject().setActive(false);
        // The ship it showed may land, or be dropped, before the map opens again.
        if (chooseDestinationHelperUI->spaceShipView) {
            chooseDestinationHelperUI->spaceShipView->release();
        }
    }
    for (InterestPointView* asteroid : listOfInterestPoints) {
        asteroid->release();
    }
    listOfInterestPoints.clear();
    // No view reads a drifted-out point any more.
    if (InterestPointManager* manager = InterestPointManager::Instance) {
        manager->releaseDeadPoints();
    }
    for (engine::GameObject* decor : listOfSolarSystemBackgroundElement) {
        engine::ObjectPool::despawn(decor);
    }
    listOfSolarSystemBackgroundElement.clear();
    destroyAttackLines();
    destroyTravelLine();
    if (content) {
        content->setActive(false);
    }
    // Cleared at the end. From here on factionOf finds no owner, nothing counts as visible, and
    // asteroid views can no longer be made by index.
    mSolarSystem = nullptr;
}

MiniPlanet* SolarSystemView::CreateMiniPlanet(Planet& pPlanet)
{
    engine::GameObject* object = engine::ObjectPool::spawn(MiniPlanet::TEMPLATE);
    MiniPlanet* mini = object ? object->getComponent<MiniPlanet>() : nullptr;
    if (!mini) {
        return nullptr;
    }
    object->transform().setParent(content ? &content->transform() : &transform(), false);
    // Set after the change of parent and as a world position, so the place of content does not
    // shift the planet.
    object->transform().setPosition(pPlanet.getPositionInSolarSystem());
    // Must come before the insertion below: the sorted search reads planet() on the listed views
    // without a null test, so a view may only be listed once it has its planet.
    mini->init(*this, pPlanet, false, false);
    // Stable: a planet at a distance already listed goes after it, and both are kept.
    const auto after = std::ranges::upper_bound(miniPlanetsList, pPlanet.sunDistance, {},
                                                [](const MiniPlanet* pMini) { return pMini->planet()->sunDistance; });
    // Keeps the list in order of distance from the sun. With distances 1, 2, 2 and 3 listed, a new
    // planet at 2 goes in at index 3, just before the 3.
    miniPlanetsList.insert(after, mini);
    mini->Display();
    return mini;
}

InterestPointView* SolarSystemView::CreateInterestPointView(InterestPoint& pInterestPoint)
{
    engine::GameObject* object = engine::ObjectPool::spawn(InterestPointView::TEMPLATE);
    InterestPointView* view = object ? object->getComponent<InterestPointView>() : nullptr;
    if (!view) {
        return nullptr;
    }
    // Init comes first because the coordinates read two lines below are those of the point it is
    // given.
    view->Init(pInterestPoint);
    object->transform().setParent(content ? &content->transform() : &transform(), false);
    object->transform().setLocalPosition(view->getCoordonates());
    listOfInterestPoints.push_back(view);
    const GameInfo* game = GameInfo::Instance();
    // The view is listed in any case but stays inactive until the asteroid research is done, so
    // listOfInterestPoints can hold asteroids the player does not see.
    object->setActive(game && game->hasAcquiredResearch(Constants::RESEARCH_TYPES::ASTEROID));
    return view;
}

InterestPointView* SolarSystemView::CreateInterestPointView(int pIndex)
{
    // An index out of range, or a call while no system is shown, gives null instead of a view.
    if (!mSolarSystem || pIndex < 0 || pIndex >= static_cast<int>(mSolarSystem->interestPoints.size())) {
        return nullptr;
    }
    return CreateInterestPointView(*mSolarSystem->interestPoints[static_cast<std::size_t>(pIndex)]);
}

void SolarSystemView::UpdateMiniPlanetDisplay(int pSize)
{
    if (!mSolarSystem) {
        return;
    }
    const GameInfo* game = GameInfo::Instance();
    // Clamped, so a size larger than the system is harmless, and zero or a negative size updates
    // nothing.
    const int count = std::min(pSize, static_cast<int>(mSolarSystem->planets.size()));
    for (int i = 0; i < count; ++i) {
        Planet& planet = *mSolarSystem->planets[static_cast<std::size_t>(i)];
        MiniPlanet* mini = getMiniPlanet(planet);
        if (!mini) {
            continue;
        }
        const Faction* owner = factionOf(planet);
        const bool ally = owner && owner->getRelationship() == Faction::RELATIONSHIP::ALLY;
        // The player's own planets and those of allies skip the sight test and are always
        // displayed as visible; the view of a dead one is switched off. Other planets depend on
        // what the player can see, except in debug mode, where they all show.
        if ((game && game->isColonized(planet)) || ally) {
            mini->gameObject().setActive(!planet.isDead());
            mini->setDisplayVisible();
        } else if (!isElementVisibleByPlayer(mini->transform()) && !Constants::IS_DEBUG) {
            mini->setDisplayInvisible();
        } else {
            mini->setDisplayVisible();
        }
    }
}

void SolarSystemView::UpdateAllFactionRange()
{
    for (MiniPlanet* mini : miniPlanetsList) {
        mini->UpdateFactionRange();
    }
}

// ---- Lookups ----

MiniPlanet* SolarSystemView::getMiniPlanet(const Planet& pPlanet) const
{
    // Matches by address with a linear search. Null is a normal answer: a colony in another system
    // has no view on this map, and the attack code relies on that to pass over it.
    const auto found = std::ranges::find_if(
        miniPlanetsList, [&pPlanet](const MiniPlanet* pMini) { return pMini->planet() == &pPlanet; });
    return found != miniPlanetsList.end() ? *found : nullptr;
}

MiniPlanet* SolarSystemView::getCurrentMiniPlanet() const
{
    // Gives null when nothing is selected and also when the selection is an asteroid, so callers
    // get both cases from one test.
    return dynamic_cast<MiniPlanet*>(currentSpaceObject);
}

bool SolarSystemView::isCurrentPlanet(const MiniPlanet& pMiniPlanet) const
{
    return currentSpaceObject == &pMiniPlanet;
}

bool SolarSystemView::isElementVisibleByPlayer(const engine::Transform& pElement) const
{
    return isElementVisibleByPlayer(pElement.position());
}

bool SolarSystemView::isElementVisibleByPlayer(engine::Vec3 pPosition) const
{
    return mSolarSystem && mSolarSystem->isElementVisibleByPlayer(pPosition);
}

bool SolarSystemView::isDuringAttack() const
{
    // Shots that are still under way keep this true after the attack mode has been left, and
    // Select refuses to change the selection for as long as it holds.
    return state == STATE::ATTACK || shotsInFlight() > 0;
}

// ---- Selection ----

bool SolarSystemView::Select(SpaceObjectView& pSpaceObject)
{
    const GameManager* controller = GameManager::Instance;
    // Callers must be ready for a refusal: during an attack, after the end of the game and while a
    // planet is being placed, the old selection, panel and camera stay untouched.
    if (isDuringAttack() || (controller && controller->GameIsOver()) || state == STATE::CREATE_PLANET) {
        return false;
    }
    SolarSystemUI* panel = SolarSystemUI::Instance;
    SolarSystemTopUI* banner = panel ? panel->topUI : nullptr;
    if (banner) {
        // Hidden before the new object is known. Only the branches for an owned planet show it
        // again, so for asteroids and free planets it stays away.
        banner->SetDisplay(false);
    }
    // Clears the old selection first, since this also closes the panel and hides the ring. Run
    // later, it would undo what the lines below set up for the new object.
    Deselect(currentSpaceObject);
    currentSpaceObject = &pSpaceObject;
    if (miniPlanetSelector) {
        miniPlanetSelector->setActive(true);
        miniPlanetSelector->transform().setPosition(pSpaceObject.transform().position());
    }
    if (auto* mini = dynamic_cast<MiniPlanet*>(&pSpaceObject); mini && mini->planet()) {
        Planet& planet = *mini->planet();
        if (panel) {
            panel->displayPlanetUI(planet);
        }
        const GameInfo* game = GameInfo::Instance();
        // The player's ownership is tested before the faction's, so a colonized planet gets the
        // player's banner and a faction's banner appears only for a planet that is not colonized.
        if (banner && game && game->isColonized(planet)) {
            banner->SetDisplay(true);
            banner->DisplayPlayer();
        } else if (Faction* owner = factionOf(planet); banner && owner) {
            banner->SetDisplay(true);
            banner->DisplayFaction(*owner);
        }
        // The line joins the chosen planet to the one the ship is waiting at. Planets held by a
        // faction get none, which agrees with canZoomOnCurrentPlanet refusing them as
        // destinations.
        if (state == STATE::STARSHIP && !factionOf(planet) && lastViewedPlanet) {
            DrawTravelLine(mini->transform().position(), *lastViewedPlanet, TRAVEL_LINE_COLOR);
        }
    } else if (auto* asteroid = dynamic_cast<InterestPointView*>(&pSpaceObject); asteroid && panel) {
        if (asteroid->interestPoint()) {
            panel->displayInterestPointUI(*asteroid->interestPoint());
        }
    }
    pSpaceObject.Select();
    MoveCameraTo(pSpaceObject.transform().position(), 0, SELECT_CAMERA_SPEED);
    return true;
}

void SolarSystemView::Deselect()
{
    if (currentSpaceObject) {
        currentSpaceObject->Deselect();
    }
    currentSpaceObject = nullptr;
    if (miniPlanetSelector) {
        miniPlanetSelector->setActive(false);
    }
    // Runs even if nothing was selected, so the panel and the banner are closed after this call in
    // any case.
    if (SolarSystemUI* panel = SolarSystemUI::Instance) {
        panel->hidePlanetUI();
        if (panel->topUI) {
            panel->topUI->SetDisplay(false);
        }
    }
}

void SolarSystemView::Deselect(SpaceObjectView* pSpaceObjectView)
{
    // A null view does nothing at all, which lets Select call this on the first selection. With a
    // view, the whole selection is cleared, whichever view was passed.
    if (pSpaceObjectView) {
        pSpaceObjectView->Deselect();
        Deselect();
    }
}

bool SolarSystemView::selectCurrentMiniPlanet()
{
    MiniPlanet* mini = getCurrentMiniPlanet();
    return mini && Select(*mini);
}

bool SolarSystemView::selectCurrentMiniPlanet(const Faction& pFaction)
{
    // Selects again only if the current planet belongs to pFaction, so news about one faction
    // cannot refresh the panel of another. Returns false for an asteroid, for no selection and
    // when Select refuses.
    MiniPlanet* mini = getCurrentMiniPlanet();
    return mini && mini->planet() && factionOf(*mini->planet()) == &pFaction && Select(*mini);
}

void SolarSystemView::waitAndSelect(MiniPlanet* pPlanet, float pDelay)
{
    startRoutine(selectAfter(pPlanet, pDelay));
}

// Select applies its own conditions when the wait is over, so the request is silently dropped if
// an attack is running by then.
engine::Routine SolarSystemView::selectAfter(MiniPlanet* pPlanet, float pDelay)
{
    co_await engine::waitSeconds(pDelay);
    // The map may have been cleared meanwhile, and the view pooled again for another planet.
    if (pPlanet && pPlanet->planet() && std::ranges::find(miniPlanetsList, pPlanet) != miniPlanetsList.end()) {
        Select(*pPlanet);
    }
}

// Returns at once; the display changes later, asteroids after one SIGHT_STEP_SECONDS and planets
// after a second one.
void SolarSystemView::UpdateInterestPointAndPlanet()
{
    startRoutine(showWhatCameIntoSight());
}

engine::Routine SolarSystemView::showWhatCameIntoSight()
{
    co_await engine::waitSeconds(SIGHT_STEP_SECONDS);
    // Copies: a view may leave the lists while this waits.
    const std::vector<InterestPointView*> asteroids = listOfInterestPoints;
    for (InterestPointView* asteroid : asteroids) {
        if (std::ranges::find(listOfInterestPoints, asteroid) != listOfInterestPoints.end() && asteroid->isVisible() &&
            isElementVisibleByPlayer(asteroid->transform())) {
            asteroid->setVisible(true);
        }
    }
    co_await engine::waitSeconds(SIGHT_STEP_SECONDS);
    const std::vector<MiniPlanet*> planets = miniPlanetsList;
    for (MiniPlanet* mini : planets) {
        // The sight test runs after the wait, so it uses what the player can see at that moment.
        // Planets are only revealed here; hiding them again is left to UpdateMiniPlanetDisplay.
        if (std::ranges::find(miniPlanetsList, mini) != miniPlanetsList.end() &&
            isElementVisibleByPlayer(mini->transform())) {
            mini->setDisplayVisible();
        }
    }
}

// ---- Zooming onto a planet ----

bool SolarSystemView::canZoomOnCurrentPlanet() const
{
    const MiniPlanet* mini = getCurrentMiniPlanet();
    if (!mini || !mini->planet() || factionOf(*mini->planet())) {
        return false;
    }
    const GameInfo* game = GameInfo::Instance();
    const ControleManager* control = ControleManager::Instance;
    // A free planet can be entered in two cases: it is already the player's, or a ship is being
    // given its destination. A planet held by a faction was turned down above, whatever the
    // control state.
    return (game && game->isColonized(*mini->planet())) ||
           (control && control->ControlState() == ControleManager::CONTROL_STATE::SELECT_DESTINATION);
}

void SolarSystemView::zoomOnCurrentPlanet()
{
    MiniPlanet* mini = getCurrentMiniPlanet();
    if (!mini || !canZoomOnCurrentPlanet()) {
        engine::Log::debug("Resident deja présent");
        return;
    }
    // Taken before the map is cleared below. The planet belongs to the solar system, so the
    // reference outlives the view it was read from.
    Planet& planet = *mini->planet();
    mini->Deselect();
    if (PlanetView::Instance) {
        // Undoes the switch-off made by displayPlanets, star effect included, before the game is
        // told to show the planet.
        PlanetView::Instance->gameObject().setActive(true);
        if (PlanetView::Instance->starEffect) {
            PlanetView::Instance->starEffect->setActive(true);
        }
    }
    if (GameManager::Instance) {
        // Clears the map, this object among the rest.
        GameManager::Instance->zoomOnAPlanet(true, planet);
    }
}

void SolarSystemView::zoomOnLastViewedPlanet()
{
    if (!lastViewedPlanet) {
        return;
    }
    Deselect(currentSpaceObject);
    // Assigned directly because zoomOnCurrentPlanet works on the current object. Going through
    // Select would open the panel and start a camera move, and could be refused.
    currentSpaceObject = lastViewedPlanet;
    zoomOnCurrentPlanet();
}

// ---- Camera ----

void SolarSystemView::MoveCameraTo(engine::Vec3 pPosition, float pDecal, float pSpeed)
{
    if (MainCamera* eye = MainCamera::Instance) {
        const float z = eye->transform().position().z;
        // pDecal is a share of the orthographic size, so the offset looks the same at any zoom.
        // With a size of 10 and a decal of -0.35, the camera aims 3.5 units below the position.
        // The camera's z is kept.
        eye->MoveToWithSpeed({pPosition.x, pPosition.y + eye->orthographicSize() * pDecal, z}, pSpeed);
    }
}

void SolarSystemView::MoveCameraByTimeTo(engine::Vec3 pPosition, float pTime, float pDecal)
{
    if (MainCamera* eye = MainCamera::Instance) {
        const float z = eye->transform().position().z;
        eye->MoveToWithTime({pPosition.x, pPosition.y + eye->orthographicSize() * pDecal, z}, pTime);
    }
}

// ---- Modes and lines ----

void SolarSystemView::SetToAttackMode()
{
    state = STATE::ATTACK;
    if (MainCamera::Instance) {
        MainCamera::Instance->dezoomAtAttackMode();
    }
    for (MiniPlanet* mini : miniPlanetsList) {
        // Run after state has changed, here and in setToNormalMode, so that a view which looks at
        // the map's mode sees the new one.
        mini->UpdateLifeAndShieldView();
    }
}

void SolarSystemView::setToNormalMode()
{
    // Must come before the call to Select below, which refuses while the state is ATTACK. Shots
    // still in flight make it refuse all the same, and then the selection stays as it was.
    state = STATE::FREE;
    for (MiniPlanet* mini : miniPlanetsList) {
        mini->UpdateLifeAndShieldView();
    }
    // Falls back on the planet the map was opened from when nothing is selected. With neither,
    // nothing is selected.
    if (SpaceObjectView* again = currentSpaceObject ? currentSpaceObject : lastViewedPlanet) {
        Select(*again);
    }
    destroyAttackLines();
    if (UIManager::Instance) {
        UIManager::Instance->setCommonUIActive(true);
    }
    if (ScreenManager::Instance && ScreenManager::Instance->commonBottomUI) {
        ScreenManager::Instance->commonBottomUI->DisplaySolarSystem();
    }
}

void SolarSystemView::DrawAttackLines()
{
    if (!currentSpaceObject) {
        return;
    }
    const GameInfo* game = GameInfo::Instance();
    const engine::Vec3 start = currentSpaceObject->transform().position();
    for (MiniPlanet* mini : miniPlanetsList) {
        // Lines run from the current object to the colonies that are able to attack it, so the
        // player sees who can take part. Colonies in other systems have no view in this list and
        // get no line.
        if (mini->planet() && game && game->isColonized(*mini->planet()) && mini->planet()->canAttack()) {
            DrawLine(start, *mini, ATTACK_LINE_COLOR);
        }
    }
}

engine::LineRenderer& SolarSystemView::newLine(const char* pName, engine::Vec3 pStart, engine::Vec3 pEnd,
                                               engine::Color pColor, float pEndWidth)
{
    engine::GameObject& object = engine::GameObject::create(pName, content ? &content->transform() : &transform());
    object.transform().setPosition(pStart);
    auto& line = object.addComponent<engine::LineRenderer>();
    // The two ends are given as world positions, so the line does not depend on where its object
    // or parent sits.
    line.setUseWorldSpace(true);
    line.setColors(pColor, pColor);
    line.setWidth(LINE_WIDTH, pEndWidth);
    line.setPositions({pStart, pEnd});
    line.setSortingOrder(-5);
    return line;
}

void SolarSystemView::DrawLine(engine::Vec3 pStart, MiniPlanet& pMiniPlanet, engine::Color pColor)
{
    engine::LineRenderer& line = newLine("AttackLine", pStart, pMiniPlanet.transform().position(), pColor, LINE_WIDTH);
    // The planet only borrows the line; its object is kept in listOfGameObjectAfterAttack and
    // destroyed from there. Whoever destroys it has to deal with both places.
    pMiniPlanet.lineForAttack = &line;
    listOfGameObjectAfterAttack.push_back(&line.gameObject());
}

void SolarSystemView::DrawTravelLine(engine::Vec3 pStart, MiniPlanet& pMiniPlanet, engine::Color pColor)
{
    // Removes the previous line first, so there is at most one travel line and travelLine never
    // loses hold of an older object.
    destroyTravelLine();
    travelLine =
        &newLine("TravelLine", pStart, pMiniPlanet.transform().position(), pColor, TRAVEL_LINE_END_WIDTH).gameObject();
}

void SolarSystemView::destroyAttackLines()
{
    // The borrowed pointers are reset before the lines are destroyed, so no listed planet keeps
    // one to a dead line.
    for (MiniPlanet* mini : miniPlanetsList) {
        mini->lineForAttack = nullptr;
    }
    for (engine::GameObject* line : listOfGameObjectAfterAttack) {
        engine::destroy(*line);
    }
    listOfGameObjectAfterAttack.clear();
}

void SolarSystemView::destroyTravelLine()
{
    if (travelLine) {
        engine::destroy(*travelLine);
        travelLine = nullptr;
    }
}

// ---- Attacks ----

Faction* SolarSystemView::factionOf(const Planet& pPlanet) const
{
    return mSolarSystem ? mSolarSystem->factionOf(pPlanet) : nullptr;
}

// Being in the lists is what counts, since a view back in the pool is still a valid object. A
// planet must also be alive; an asteroid must have its point, and onAsteroidDestroyed takes it off
// the list when it is destroyed.
bool SolarSystemView::isLiveTarget(const SpaceObjectView* pObject) const
{
    if (!pObject) {
        return false;
    }
    if (const auto* mini = dynamic_cast<const MiniPlanet*>(pObject)) {
        return std::ranges::find(miniPlanetsList, mini) != miniPlanetsList.end() && mini->planet() &&
               !mini->planet()->isDead();
    }
    const auto* asteroid = dynamic_cast<const InterestPointView*>(pObject);
    return asteroid && asteroid->interestPoint() &&
           std::ranges::find(listOfInterestPoints, asteroid) != listOfInterestPoints.end();
}

void SolarSystemView::AttackTotal(const std::vector<Resource>& pAttackPrice)
{
    SpaceObjectView* target = currentSpaceObject;
    if (!isLiveTarget(target)) {
        return;
    }
    using PT = Constants::PROJECTILE_TYPES;
    // Shots allowed per kind of projectile, indexed by the enum's value. A kind with no entry in
    // the price keeps 0 and does not fire.
    int budgets[Constants::PROJECTILE_TYPES_MEMBER_COUNT] = {};
    for (const Resource& entry : pAttackPrice) {
        for (const PT kind : {PT::CANONBALL, PT::MISSILE, PT::LASER}) {
            if (entry.PrimaryType() == Constants::GET_RESOURCE_FROM_PROJECTILE(kind)) {
                // Assigned rather than added up, so the price is expected to hold one entry per
                // resource; a second one would replace the first.
                budgets[static_cast<int>(kind)] = entry.Quantity();
            }
        }
    }
    const GameInfo* game = GameInfo::Instance();
    int shot = 0;
    if (game) {
        for (Planet* colony : game->colonizedPlanets) {
            MiniPlanet* launcher = colony ? getMiniPlanet(*colony) : nullptr;
            if (!launcher) {
                continue;
            }
            for (const PT kind : {PT::CANONBALL, PT::MISSILE, PT::LASER}) {
                int& budget = budgets[static_cast<int>(kind)];
                const int weapons = colony->getNumberOfStructure(Constants::GET_STRUCTURE_FROM_PROJECTILE(kind));
                // Colonies use up the shared budget in list order. With 3 missiles paid for and
                // two colonies of 2 launchers each, the first fires 2 and the second 1. shot runs
                // on over all kinds and colonies, so these three start at 0, 1 and 2 times
                // SHOT_STEP_SECONDS.
                for (int fired = 0; fired < weapons && budget > 0; ++fired, ++shot, --budget) {
                    Attack(*launcher, *target, kind, 1, static_cast<float>(shot) * SHOT_STEP_SECONDS);
                }
            }
        }
    }
    const auto* aimed = dynamic_cast<MiniPlanet*>(target);
    // Only a planet held by a faction answers. For an asteroid or a free planet the pointer is
    // null and nothing follows the salvo.
    if (Faction* faction = aimed && aimed->planet() ? factionOf(*aimed->planet()) : nullptr) {
        faction->fightBack(*aimed->planet());
    }
}

void SolarSystemView::Attack(Constants::PROJECTILE_TYPES pProjectileType, MiniPlanet& pPlanetAttacker,
                             int pNumberOfProjectiles, float pBaseDelay)
{
    // Without a live selection the order is dropped silently, as there would be nothing to aim at.
    if (isLiveTarget(currentSpaceObject)) {
        Attack(pPlanetAttacker, *currentSpaceObject, pProjectileType, pNumberOfProjectiles, pBaseDelay);
    }
}

void SolarSystemView::Attack(SpaceObjectView& pAttackerPlanet, SpaceObjectView& pTargetPlanet,
                             Constants::PROJECTILE_TYPES pProjectileType, int pProjectileNumber, float pBaseDelay)
{
    auto* attacker = dynamic_cast<MiniPlanet*>(&pAttackerPlanet);
    if (!attacker || !attacker->planet() || !isLiveTarget(&pTargetPlanet)) {
        return;
    }
    // A faction's salvo leaves at once; the player's launchers fire one after the other.
    const float step = factionOf(*attacker->planet()) ? SHOT_STEP_SECONDS : PLAYER_SHOT_SECONDS;
    // Shot i starts i steps after pBaseDelay: with 3 shots, a base of 1 second and a step of 0.5,
    // they start at 1, 1.5 and 2 seconds. Zero or a negative number fires nothing.
    for (int i = 0; i < pProjectileNumber; ++i) {
        LaunchMissile(*attacker, pTargetPlanet, pProjectileType, static_cast<float>(i) * step + pBaseDelay);
    }
}

void SolarSystemView::Attack(Constants::PROJECTILE_TYPES pProjectileType, float pBaseDelay)
{
    const GameInfo* game = GameInfo::Instance();
    SpaceObjectView* target = currentSpaceObject;
    if (!game || !isLiveTarget(target)) {
        return;
    }
    // An asteroid gets a single shot from the first colony only, and only with at least one
    // missile in stock. If that colony is not in the system shown, nothing is fired.
    if (dynamic_cast<InterestPointView*>(target)) {
        MiniPlanet* first = game->colonizedPlanets.empty() ? nullptr : getMiniPlanet(*game->colonizedPlanets.front());
        if (first && game->allResources.getResourceQuantity(Constants::RESOURCE_TYPES::MISSILE) > 0) {
            LaunchMissile(*first, *target, pProjectileType, pBaseDelay);
        }
        return;
    }
    const Constants::STRUCTURE_NAMES weapon = Constants::GET_STRUCTURE_FROM_PROJECTILE(pProjectileType);
    for (std::size_t i = 0; i < game->colonizedPlanets.size(); ++i) {
        Planet* colony = game->colonizedPlanets[i];
        if (MiniPlanet* launcher = colony ? getMiniPlanet(*colony) : nullptr) {
            // The offset follows the index in the colony list, and colonies without a view here
            // still count. If colony 0 is in another system, colony 1 still starts one
            // COLONY_STEP_SECONDS after the base delay.
            Attack(*launcher, *target, pProjectileType, colony->getNumberOfStructure(weapon),
                   pBaseDelay + static_cast<float>(i) * COLONY_STEP_SECONDS);
        }
    }
}

void SolarSystemView::FactionAttack(Planet& pAttacker, Planet& pTarget, Constants::PROJECTILE_TYPES pProjectile,
                                    int pNumber)
{
    MiniPlanet* attacker = getMiniPlanet(pAttacker);
    MiniPlanet* target = getMiniPlanet(pTarget);
    // Both planets need a view on the map; an attack in a system that is not shown leaves the
    // selection and the panel alone.
    if (!attacker || !target) {
        return;
    }
    // Assigned directly, since Select would open the planet's panel and would refuse while earlier
    // shots are still in flight.
    currentSpaceObject = attacker;
    if (SolarSystemUI* panel = SolarSystemUI::Instance) {
        panel->displayAttackMode(false);
    }
    Attack(*attacker, *target, pProjectile, pNumber, 0);
    SolarSystemUI* panel = SolarSystemUI::Instance;
    if (Faction* faction = factionOf(pAttacker); faction && panel && panel->topUI) {
        panel->topUI->SetDisplay(true);
        panel->topUI->DisplayFaction(*faction);
    }
}

void SolarSystemView::LaunchMissile(MiniPlanet& pAttackerPlanet, SpaceObjectView& pTargetPlanet,
                                    Constants::PROJECTILE_TYPES pProjectileType, float pDelay)
{
    // A ticket names the launch from before its routine exists, and the counter gives each launch
    // its own number, so the routine can find its entry without knowing its handle.
    const std::uint64_t ticket = ++nextTicket;
    // Listed before it starts: a launch with no delay runs to its end at once and takes itself off.
    pendingLaunches.emplace_back(ticket, engine::RoutineHandle{});
    const engine::RoutineHandle handle =
        startRoutine(launchAfter(&pAttackerPlanet, &pTargetPlanet, pProjectileType, pDelay, ticket));
    // Searched again by ticket, because the routine may already have run and erased its entry. No
    // entry means that the launch is over and there is no handle to store.
    const auto found =
        std::ranges::find(pendingLaunches, ticket, &std::pair<std::uint64_t, engine::RoutineHandle>::first);
    if (found != pendingLaunches.end()) {
        if (handle) {
            found->second = handle;
        } else {
            // No routine was started, so nothing would ever take this entry off; left in place, it
            // would stay until the map is cleared.
            pendingLaunches.erase(found);
        }
    }
}

engine::Routine SolarSystemView::launchAfter(MiniPlanet* pAttackerPlanet, SpaceObjectView* pTargetPlanet,
                                             Constants::PROJECTILE_TYPES pProjectileType, float pDelay,
                                             std::uint64_t pTicket)
{
    if (pDelay > 0) {
        co_await engine::waitSeconds(pDelay);
    }
    // Done before the checks below, so that each early exit leaves no entry behind for a launch
    // that is no longer waiting.
    std::erase_if(pendingLaunches, [pTicket](const auto& pLaunch) { return pLaunch.first == pTicket; });
    // Either end may have been destroyed or given back to the pool during the wait, so both are
    // looked up again. A shot that has lost one of them is dropped without sound or missile.
    if (!isLiveTarget(pAttackerPlanet) || !isLiveTarget(pTargetPlanet)) {
        co_return;
    }
    engine::GameObject* object = engine::ObjectPool::spawn(MissileView::templateOf(pProjectileType));
    MissileView* missile = object ? object->getComponent<MissileView>() : nullptr;
    if (!missile) {
        co_return;
    }
    if (SoundManager* sound = SoundManager::Instance) {
        using SID = SoundManager::SOUND_ID;
        sound->playSound(pProjectileType == Constants::PROJECTILE_TYPES::MISSILE ? SID::MISSILE_SHOT
                         : pProjectileType == Constants::PROJECTILE_TYPES::LASER ? SID::LASER_SHOT
                                                                                 : SID::CANON_SHOT);
    }
    object->transform().setParent(content ? &content->transform() : &transform(), false);
    const int point = engine::Random::range(0, LAUNCH_POINTS);
    // The angle runs clockwise from straight up, since x takes the sine and y the cosine. A
    // quarter of the way round is 90 degrees: the missile starts LAUNCH_RADIUS to the right of the
    // launcher and is turned by -90.
    const float angle = static_cast<float>(point) / static_cast<float>(LAUNCH_POINTS) * 2 * engine::PI;
    const engine::Vec3 centre = pAttackerPlanet->transform().position();
    object->transform().setPosition(
        {centre.x + LAUNCH_RADIUS * std::sin(angle), centre.y + LAUNCH_RADIUS * std::cos(angle), centre.z});
    // Its back to the launcher: the shot leaves outwards.
    object->transform().setRotationZ(-angle * engine::RAD_TO_DEG);
    missile->Init(*pAttackerPlanet, *pTargetPlanet);
    // The flight to the target begins only when the short rise has ended, so Move must not be
    // called before that.
    engine::Tweens::moveBy(*object, {0, RISE_DISTANCE, 0}, RISE_SECONDS).onComplete([missile] { missile->Move(); });
    listOfMissile.push_back(missile);
}

void SolarSystemView::RemoveMissile(MissileView& pMissile)
{
    // Only takes the missile off the list; it does not release it. A missile that is not listed
    // changes nothing.
    std::erase(listOfMissile, &pMissile);
}

void SolarSystemView::cancelShots()
{
    for (const auto& [ticket, handle] : pendingLaunches) {
        if (handle) {
            // A stopped routine does not reach the line that erases its own entry, which is why
            // the whole list is cleared after the loop.
            stopRoutine(handle);
        }
    }
    pendingLaunches.clear();
    for (MissileView* missile : listOfMissile) {
        // RemoveMissile erases from the list being walked here, so release must not lead back to
        // it.
        missile->release();
    }
    listOfMissile.clear();
}

void SolarSystemView::MouseUp(MiniPlanet* /*pMiniPlanet*/)
{
    const MiniPlanet* from = getCurrentMiniPlanet();
    const GameInfo* game = GameInfo::Instance();
    // Fires only for a drag that starts from one of the player's colonies and has a target. A
    // non-null from also proves that currentSpaceObject is set, so it can be dereferenced below.
    if (!targetSpaceObject || !from || !from->planet() || !game || !game->isColonized(*from->planet())) {
        return;
    }
    Attack(*currentSpaceObject, *targetSpaceObject, Constants::PROJECTILE_TYPES::MISSILE, 1, 0);
    // Dropped once the shot is ordered, so that releasing the mouse again does not fire a second
    // missile at the same target.
    targetSpaceObject = nullptr;
    duringDrag = false;
}

float SolarSystemView::getDistanceAstronomicDistanceBetweenTwoElement(engine::Vec3 pPosition1, engine::Vec3 pPosition2)
{
    return SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement(pPosition1, pPosition2);
}

// ---- Events ----

void SolarSystemView::onPlanetDestroyed(Planet& pPlanet)
{
    MiniPlanet* mini = getMiniPlanet(pPlanet);
    if (!mini) {
        return;
    }
    // Remembered now because Deselect resets the current object, and the answer is needed again at
    // the end.
    const bool wasSelected = isCurrentPlanet(*mini);
    if (wasSelected) {
        Deselect();
    }
    if (targetSpaceObject == mini) {
        targetSpaceObject = nullptr;
    }
    // setToNormalMode falls back on this planet when nothing is selected, and the zoom and the
    // destination marker use it too, so it must not keep pointing at a lost one.
    if (lastViewedPlanet == mini) {
        lastViewedPlanet = nullptr;
    }
    if (mini->lineForAttack) {
        engine::GameObject* line = &mini->lineForAttack->gameObject();
        // Taken off the list before it is destroyed; destroyAttackLines destroys each listed
        // object and would otherwise destroy this one again.
        std::erase(listOfGameObjectAfterAttack, line);
        engine::destroy(*line);
    }
    // Once off the list, the planet is no longer a live target, so launches still waiting to leave
    // from it or to hit it end without a missile.
    std::erase(miniPlanetsList, mini);
    mini->onPlanetDestroyed();
    if (wasSelected && SolarSystemUI::Instance) {
        // Left to the end, so that the return to the normal mode finds the lists and pointers
        // without the lost planet.
        SolarSystemUI::Instance->displayNormalMode();
    }
}

void SolarSystemView::onAsteroidDestroyed(InterestPoint& pInterestPoint)
{
    const auto found = std::ranges::find_if(listOfInterestPoints, [&pInterestPoint](const InterestPointView* pView) {
        return pView->interestPoint() == &pInterestPoint;
    });
    // The asteroid may belong to a system that is not shown, and then there is no view to take
    // away.
    if (found == listOfInterestPoints.end()) {
        return;
    }
    if (currentSpaceObject == *found) {
        Deselect();
    }
    if (targetSpaceObject == *found) {
        targetSpaceObject = nullptr;
    }
    // From here on isLiveTarget refuses the asteroid, so shots that are still waiting for it are
    // dropped when their delay ends.
    listOfInterestPoints.erase(found);
}
