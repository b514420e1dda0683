// What stands on a slot and who works it: recipe marks, level-driven deposits, the concretion's own removal,
// tool objects and swings, the danger flash, effects' turn, and the highlight under a dragged civ.
#include "SlotViewFixture.h"
#include "model/Recipe.h"
#include "planet/ConcretionStructureView.h"
#include "planet/NaturalStructureView.h"
#include "planet/SlotResourceView.h"
#include "planet/SlotSeletectHelperView.h"
#include "planet/StructureLevelView.h"
#include "planet/StructureTemplates.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tilt.h"

namespace planettest {
namespace {

using SN = Constants::STRUCTURE_NAMES;
using TASK = Constants::CIV_TASK;
using RN = Constants::RECIPE_NAMES;
using ANIMATION = Constants::CIV_TASK_ANIMATION;

// Adds nothing to the fixture. TEST_F takes the suite name from the class, so this only groups the
// tests below.
class StructureAndCivViewTest : public SlotViewFixture {};

TEST_F(StructureAndCivViewTest, RecipesShowTheirPictureAndARepeatDoesNotPunch)
{
    struct Case {
        RN recipe;
        int picture;
    };
    // Jewel 2 and jewel 4 lie two apart, as do their pictures 5 and 7. The other three recipes,
    // from different families, all give 0.
    for (const Case c : {Case{RN::REC_JEWEL_2, 5}, Case{RN::REC_SCULPTURE_1, 0}, Case{RN::REC_JEWEL_4, 7},
                         Case{RN::REC_PAPER, 0}, Case{RN::REC_SYNTHESIS_2, 0}}) {
        SCOPED_TRACE(Constants::toName(c.recipe));
        EXPECT_EQ(StructureView::recipeSpriteIndex(c.recipe), c.picture);
    }
    const int index = build(SN::JEWELERY_CENTER, true);
    StructureView& view = *slotView(index).structureView();
    ASSERT_NE(view.recipeSpriteRenderer, nullptr);
    const Recipe jewel(Recipe::getRecipeStruct(RN::REC_JEWEL_2));
    view.displayRecipe(&jewel);
    engine::GameObject& icon = view.recipeSpriteRenderer->gameObject();
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_EQ(view.recipeSpriteRenderer->sprite().name, table().recipeSpriteForStructure[5]);
    EXPECT_EQ(engine::Tweens::count(icon), 1) << "punched once";
    // Lets the first punch run out. Only with the count back at 0 can the next check tell a repeat
    // that starts no tween from one that does.
    frames(30);
    ASSERT_EQ(engine::Tweens::count(icon), 0);
    view.displayRecipe(&jewel);
    EXPECT_EQ(engine::Tweens::count(icon), 0) << "the same recipe again";
    view.displayRecipe(nullptr);
    EXPECT_FALSE(icon.activeSelf());
}

// Sets the level straight on the model and asks the view to redraw, so no harvesting or growth is
// needed to reach each state.
TEST_F(StructureAndCivViewTest, ALevelTwoForestShowsTwoPicturesOfItsGround)
{
    const int index = depositSlot(SN::NAT_FOREST);
    ASSERT_GE(index, 0);
    auto& forest = dynamic_cast<NaturalStructure&>(*slot(index).structure);
    auto& view = dynamic_cast<ForestStructureView&>(*slotView(index).structureView());
    ASSERT_EQ(view.levelSprites.size(), 3u);
    // The test accepts any tree picture listed for the slot's ground, since it fixes how many are
    // shown and not which ones.
    const auto& pictures = table().groundRow(slot(index).ground_type)->treeSprite;
    struct Case {
        int level;
        int shown;
    };
    // The order matters: from 2 down to 1 a sprite must be hidden, then up to 3 two must be shown
    // again. It ends on 3 because the level 0 check below needs all three sprites active
    // beforehand.
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.level);
        forest.level = c.level;
        view.changeSpritesFromFirstResource();
        for (int i = 0; i < 3; ++i) {
            const engine::SpriteRenderer& sprite = *view.levelSprites[static_cast<std::size_t>(i)];
            EXPECT_EQ(sprite.gameObject().activeSelf(), i < c.shown);
            if (i < c.shown) {
                EXPECT_NE(std::ranges::find(pictures, sprite.sprite().name), pictures.end());
            }
        }
    }
    // The third sprite was switched on by level 3. Had level 0 been drawn by the same rule, i < 0
    // would have hidden all of them.
    forest.level = 0;
    view.changeSpritesFromFirstResource();
    EXPECT_TRUE(view.levelSprites[2]->gameObject().activeSelf()) << "level 0 keeps what it had";
    EXPECT_NEAR(view.transform().localScale().x, 0.5f, 1e-6f);
}

// A deposit that has run down to level 0, as a concretion's model will.
class SpentDeposit : public NaturalStructure {
public:
    // The getter itself answers 0, so the deposit is already spent when the view first looks at it
    // and no stored level has to be run down.
    int getLevel() const override { return 0; }
};

// Removal has to wait because init runs inside addStructureView: emptying the slot there would
// take the structure and its view away from the call that is still adding them. So init only hides
// the picture and marks the removal, and the next frame carries it out.
TEST_F(StructureAndCivViewTest, ASpentConcretionLeavesItsSlotOnlyAfterItsOwnInit)
{
    // Registers a minimal template under a name of the test's own, with just a renderer and the
    // view, so that the pool can spawn the view without the game's full object.
    engine::Templates::add("TestConcretion", [](engine::GameObject& pObject) {
        pObject.addComponent<engine::SpriteRenderer>();
        pObject.addComponent<ConcretionStructureView>();
    });
    const int index = emptySlot();
    auto spent = std::make_unique<SpentDeposit>();
    // Taken before the move, since the unique_ptr is empty afterwards. From addStructure on, the
    // slot owns the deposit and this reference is only borrowed.
    Structure& deposit = *spent;
    slot(index).addStructure(std::move(spent));
    auto& view = *engine::ObjectPool::spawn("TestConcretion")->getComponent<ConcretionStructureView>();
    // Must be set before the view is added to the slot, because init decides on the removal from
    // this structure's level.
    view.structure = &deposit;
    slotView(index).addStructureView(view);
    EXPECT_TRUE(slot(index).hasStructure()) << "still there when init returns";
    EXPECT_TRUE(view.removalPending());
    EXPECT_FALSE(view.mySpriteRender->enabled()) << "hidden meanwhile";
    frame();
    EXPECT_FALSE(slot(index).hasStructure());
    EXPECT_EQ(slotView(index).structureView(), nullptr);
}

// A civ's tool is either a pooled object or a picture on its own renderer, and the two exclude
// each other. The test goes from an object to a picture, then to a task that changes neither.
TEST_F(StructureAndCivViewTest, ASpreadTaskKeepsItsPooledToolWhenGivenAgainAndASpriteToolReturnsIt)
{
    const int index = build(SN::BASIC_FARM, true);
    Civ& civ = seat(index);
    CivView& view = civView(civ);
    civ.setTask(TASK::SPREAD_BIOGAS);
    ASSERT_EQ(civ.Task(), TASK::SPREAD_BIOGAS);
    view.UpdateTaskDisplay();
    ASSERT_NE(view.currentSpecialTool, nullptr);
    // Kept as a reference so that the object can still be asked about after the view lets go of
    // it: returning to the pool does not destroy it.
    engine::GameObject& tool = view.currentSpecialTool->gameObject();
    EXPECT_EQ(tool.name(), planet::toolTemplateName(1));
    EXPECT_FALSE(view.toolSpriteRenderer->enabled());
    view.UpdateTaskDisplay();
    EXPECT_EQ(&view.currentSpecialTool->gameObject(), &tool) << "the same object";
    civ.setTask(TASK::CUT);
    view.UpdateTaskDisplay();
    EXPECT_EQ(view.currentSpecialTool, nullptr);
    EXPECT_TRUE(engine::ObjectPool::isPooled(tool));
    EXPECT_TRUE(view.toolSpriteRenderer->enabled());
    EXPECT_EQ(view.toolSpriteRenderer->sprite().name, table().spriteTool[1]);
    // The picture expected here is the one left by CUT. A search picks no tool itself, so the
    // result depends on the task before it.
    civ.setTask(TASK::SEARCH);
    view.UpdateTaskDisplay();
    EXPECT_EQ(view.toolSpriteRenderer->sprite().name, table().spriteTool[1]) << "a search keeps the tool";
}

// The tool has three holders, and holder i is shown when the recipe has more than i inputs. With
// two inputs, holders 0 and 1 are active and 2 is hidden; a house has no recipe, so the count is 0
// and all three are hidden.
TEST_F(StructureAndCivViewTest, TheTransformToolShowsARecipesInputsAndHidesItsHoldersWithoutOne)
{
    struct Case {
        SN building;
        bool recipe;
    };
    for (const Case c : {Case{SN::PRESS, true}, Case{SN::HOUSE, false}}) {
        SCOPED_TRACE(Constants::toName(c.building));
        const int index = build(c.building, true);
        const auto& building = dynamic_cast<const ArtificialStructure&>(*slot(index).structure);
        ASSERT_EQ(building.CurrentRecipe() != nullptr, c.recipe);
        Civ& civ = seat(index);
        CivView& view = civView(civ);
        // The call below passes only a prefab and an animation, so the recipe has to be found
        // through the slot the civ sits in.
        ASSERT_EQ(civ.ParentSlot(), &slot(index));
        view.affectPrefabAndAnimation(table().prefabTool[5], ANIMATION::TRANSFORM);
        ASSERT_NE(view.currentSpecialTool, nullptr);
        engine::Transform& tool = *view.currentSpecialTool;
        ASSERT_EQ(tool.childCount(), 3u);
        const std::size_t inputs = c.recipe ? building.CurrentRecipe()->getInResources().size() : 0;
        // Without this guard a press whose recipe had no inputs would pass with every holder
        // hidden, just like the house.
        if (c.recipe) {
            ASSERT_GT(inputs, 0u);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(tool.child(i).gameObject().activeSelf(), i < inputs);
        }
    }
}

TEST_F(StructureAndCivViewTest, ActivatingOffThePreferredGroundTurnsHalfAboutXInSevenTenths)
{
    const int index = build(SN::BASIC_FARM, true);
    // The ground is changed on the slot before the animation starts, because the swing time
    // depends on whether it is the species' preferred ground: 0.2 s off it and 0.05 s on it.
    slot(index).ground_type = Constants::GROUND_TYPE::ROCK;
    Civ& civ = seat(index, Constants::CIV_TYPES::BEAR);
    CivView& view = civView(civ);
    ASSERT_NE(civ.getAnimalStuct().groundTypePref, Constants::GROUND_TYPE::ROCK);
    EXPECT_FLOAT_EQ(view.swingTime(), 0.2f);
    view.affectSpriteAndAnimation(engine::Sprite{.name = table().spriteTool[3]}, ANIMATION::ACTIVATE);
    engine::GameObject& tool = view.toolSpriteRenderer->gameObject();
    // Waits t + 0.51 s, then turns 180 degrees over t + 0.5 s.
    seconds(0.7f);
    EXPECT_NEAR(engine::Tilt::of(tool).x(), 0, 1e-3f);
    // Now at 1.06 s, half-way through the turn. The wide bounds leave room for easing, which need
    // not give 90 degrees here.
    seconds(0.36f);
    EXPECT_GT(engine::Tilt::of(tool).x(), 20);
    EXPECT_LT(engine::Tilt::of(tool).x(), 170);
    // Now at 1.40 s, just short of the end at 1.41, hence the tolerance of 2 degrees.
    seconds(0.34f);
    EXPECT_NEAR(engine::Tilt::of(tool).x(), 180, 2) << "the half-turn done by 0.7 s into it";
    EXPECT_NEAR(engine::Tilt::of(tool).y(), 0, 1e-3f);
    slot(index).ground_type = civ.getAnimalStuct().groundTypePref;
    EXPECT_FLOAT_EQ(view.swingTime(), 0.05f) << "on its own ground";
}

TEST_F(StructureAndCivViewTest, TheHammerSoundsOnEverySecondEndOfItsSwing)
{
    const int index = build(SN::HOUSE, false);
    Civ& civ = seat(index);
    CivView& view = civView(civ);
    ASSERT_EQ(civ.Task(), TASK::BUILD) << "a site's civ builds";
    view.UpdateTaskDisplay();
    const float t = view.swingTime();
    // A lead of t + 0.01 s, then four swings of t, then 0.01 s over so that the fourth end has
    // surely passed. With a sound on every second end, four ends give two sounds.
    seconds(t + 0.01f + 4 * t + 0.01f);
    EXPECT_EQ(view.buildSounds, 2) << "four ends";
}

TEST_F(StructureAndCivViewTest, TheDangerColourFollowsTheSurvivalBase)
{
    struct Case {
        int survival;
        // A pointer to member, so a row can name a material without a table at hand. It is read
        // from the fixture's table by the .* operator below.
        engine::Material PrefabSO::*material;
    };
    // The upper bounds are inclusive: 40 is still orange and 41 yellow, 60 yellow and 61 green, 80
    // green and 81 blue.
    const Case cases[] = {{20, &PrefabSO::redSpriteMaterial},    {40, &PrefabSO::orangeSpriteMaterial},
                          {41, &PrefabSO::yellowSpriteMaterial}, {60, &PrefabSO::yellowSpriteMaterial},
                          {61, &PrefabSO::greenSpriteMaterial},  {80, &PrefabSO::greenSpriteMaterial},
                          {81, &PrefabSO::blueSpriteMaterial}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.survival);
        EXPECT_EQ(CivView::dangerMaterial(table(), c.survival), table().*c.material);
    }
    // If these two materials were equal, the rows for 40 and 41 could not tell the two bands
    // apart.
    EXPECT_NE(table().orangeSpriteMaterial, table().yellowSpriteMaterial);
}

TEST_F(StructureAndCivViewTest, ACivInDangerFlashesInTheLastTenthOfEachSecond)
{
    const int index = build(SN::BASIC_FARM, true);
    Civ& civ = seat(index);
    CivView& view = civView(civ);
    slot(index).ground_type = Constants::GROUND_TYPE::VOLCANIC;
    ASSERT_TRUE(slot(index).IsInDanger());
    view.UpdateTaskDisplay();
    const engine::Material danger = CivView::dangerMaterial(table(), civ.getSurvivalBase());
    // The flash is recognised by its material, so the danger material has to differ from the one
    // the body normally wears.
    ASSERT_NE(danger, table().defaultSpriteMaterial);
    struct Probe {
        float at;
        bool flashing;
    };
    float now = 0;
    // The fraction of the second decides: 0.96 and 1.96 lie in the last tenth and flash, while
    // 1.04 has just entered a new second and does not.
    for (const Probe p :
         {Probe{0.5f, false}, Probe{0.96f, true}, Probe{1.04f, false}, Probe{1.5f, false}, Probe{1.96f, true}}) {
        SCOPED_TRACE(p.at);
        // Probe times count from the start of the danger display, so only the difference to the
        // previous probe is waited.
        seconds(p.at - now);
        now = p.at;
        EXPECT_EQ(view.bodySpriteRenderer->material() == danger, p.flashing);
    }
    slot(index).ground_type = Constants::GROUND_TYPE::FERTILE;
    view.UpdateTaskDisplay();
    // The last probe was at 1.96 s, inside a flash. One second more lands at 2.96, where the old
    // rhythm would flash again, so the default material shows that it has stopped.
    seconds(1);
    EXPECT_EQ(view.bodySpriteRenderer->material(), table().defaultSpriteMaterial) << "out of danger";
}

TEST_F(StructureAndCivViewTest, EffectsStartTurnedByTheZAngleItself)
{
    const int index = build(SN::BASIC_FARM, true);
    Civ& civ = seat(index);
    CivView& view = civView(civ);
    // Without a parent the view's rotation is its own, so the tilt of the slot on the planet does
    // not add to the 60 degrees set next.
    view.transform().setParent(nullptr, false);
    view.transform().setRotationZ(60);
    engine::GameObject* effect = view.displayFX(Constants::GFX_TYPE::CIV_GOOD_FEDBACK);
    ASSERT_NE(effect, nullptr);
    // The z component of the quaternion for a 60 degree turn is sin 30, that is 0.5, far enough
    // from 60 for the check to separate the two.
    EXPECT_FLOAT_EQ(effect->getComponent<engine::ParticleSystem>()->settings().startRotation.min, 60)
        << "not the rotation's quaternion component";
}

TEST_F(StructureAndCivViewTest, ACivViewPooledWhileCarriedComesBackToWorkWithItsShadowOff)
{
    // Every view in the pool was lifted: the carried one, and those waiting on the free-civ button.
    const int farm = build(SN::BASIC_FARM, true);
    Civ& civ = *planet().listOfCiv.front();
    // Lifting the civ switches its shadow on. That is the state a pooled view carries along and
    // must lose when it is used again.
    control().SelectCivView(civView(civ));
    ASSERT_TRUE(civView(civ).shadow->enabled());
    // The planet goes while the civ is in the air, and the civ is put to work meanwhile.
    control().setControlState(STATE::NORMAL);
    GameManager::Instance->setDisplayPlanet(false);
    frame();
    // The civ is put to work while the planet is not displayed, so its place has to be taken from
    // the model when the views are made again.
    planet().addACiv(slot(farm), civ);
    GameManager::Instance->displayPlanet(planet());
    // The view is looked up afresh, because after the pool the civ may be shown by another view
    // object than before.
    CivView& back = civView(civ);
    EXPECT_EQ(back.transform().parent(), &slotView(farm).transform()) << "at work on the farm";
    EXPECT_FALSE(back.shadow->enabled());
    EXPECT_FALSE(back.spaceSuitShadow->enabled());
}

// The same view is asked to show a death twice, first with the ship task and then with a building
// task. The second run proves that the count does rise when an effect is played.
TEST_F(StructureAndCivViewTest, AShipsCrewShowsNoDeathEffect)
{
    const int index = build(SN::BASIC_FARM, true);
    Civ& civ = seat(index);
    CivView& view = civView(civ);
    // Counts effects that have finished and gone back to the pool, not those still playing. That
    // is why each check first waits 3.1 s.
    const auto deaths = [] {
        return engine::ObjectPool::pooledCount(planet::gfxTemplateName(Constants::GFX_TYPE::NATURAL_DEATH));
    };
    civ.setTask(TASK::SHIP);
    ASSERT_EQ(civ.Task(), TASK::SHIP);
    view.displayDeath();
    seconds(3.1f);
    EXPECT_EQ(deaths(), 0u);
    civ.setTask(TASK::BUILD);
    view.displayDeath();
    seconds(3.1f);
    EXPECT_EQ(deaths(), 1u) << "played, then pooled";
}

TEST_F(StructureAndCivViewTest, TheHighlightOffersASiteEvenFullAndRefusesAFullBuilding)
{
    const int site = build(SN::BASIC_FARM, false);
    const int full = build(SN::BASIC_FARM, true);
    const int open = build(SN::BASIC_FARM, true);
    // Two civs fill a basic farm. The site gets two as well, so it differs from the full building
    // only in being unfinished.
    for (int i = 0; i < 2; ++i) {
        seat(site);
        seat(full);
    }
    ASSERT_FALSE(slot(full).structure->hasRoomForNewWorker());
    const int dark = emptySlot(false);
    struct Case {
        const char* name;
        int slot;
        int colour;
    };
    // Colour 1 offers the slot and colour 2 refuses it. The unfinished site gives 1 even with its
    // two civs seated, while the finished farm with the same two gives 2.
    for (const Case c :
         {Case{"full site", site, 1}, Case{"full building", full, 2}, Case{"room", open, 1}, Case{"dark", dark, 2}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlotSeletectHelperView::colorIndexFor(slot(c.slot)), c.colour);
    }
    SlotSeletectHelperView* marker = control().selectedSlotHelperView;
    ASSERT_NE(marker, nullptr);
    control().OverSlotDuringCivDrag(slotView(full));
    EXPECT_EQ(marker->spriteRenderer->color(), marker->colors[2]);
    EXPECT_TRUE(marker->gameObject().activeSelf());
    // The colour check above would prove nothing if offering and refusing looked the same.
    EXPECT_NE(marker->colors[1], marker->colors[2]);
}

// The planet is changed after the slot gets its focus, so a marker placed once at selection would
// be left behind. Position, rotation and scale are compared in world terms, since the marker need
// not share the slot's parent.
TEST_F(StructureAndCivViewTest, AFocusedEmptySlotsHighlightStaysOnItsTileWhileThePlanetShrinksAndTurns)
{
    SlotSeletectHelperView* marker = control().selectedSlotHelperView;
    ASSERT_NE(marker, nullptr);
    SlotView& focused = slotView(emptySlot());
    focused.select();
    ASSERT_TRUE(marker->gameObject().activeSelf());
    // What a ring menu does to the planet under it, and a turn of the planet.
    view().transform().setLocalScale({0.6f, 0.6f, 1});
    view().transform().setRotationZ(view().transform().rotationZ() + 25);
    frames(20);
    const engine::Vec3 at = marker->transform().position();
    const engine::Vec3 slotAt = focused.transform().position();
    EXPECT_NEAR(at.x, slotAt.x, 1e-4f);
    EXPECT_NEAR(at.y, slotAt.y, 1e-4f);
    EXPECT_NEAR(marker->transform().rotationZ(), focused.transform().rotationZ(), 1e-3f);
    // lossyScale includes the scales of the parents, so the planet's shrink to 0.6 counts on the
    // slot's side and the marker has to match it.
    EXPECT_NEAR(marker->transform().lossyScale().x, focused.transform().lossyScale().x, 1e-4f) << "the tile as drawn";
    focused.unselect();
    EXPECT_FALSE(marker->gameObject().activeSelf());
}

}  // namespace
}  // namespace planettest

namespace planettest {
namespace {

// Another empty class on the same fixture, which gives the tests on turbines and resource icons a
// suite of their own.
class SlotDecorationTest : public SlotViewFixture {};

TEST_F(SlotDecorationTest, TheTurbinesRotorTurnsAtTheWindOverFifty)
{
    // Set before the build, so the wind is in place when the turbine's view is made. The rotor
    // speed follows as 25 / 50 = 0.5.
    planet().windSpeed = 25;
    const int index = build(SN::WIND_ENERGY, true);
    StructureView& view = *slotView(index).structureView();
    ASSERT_EQ(view.gameObjectPerLevel.size(), 3u);
    ASSERT_NE(view.currentStructureLevel, nullptr);
    // Level objects are stored from index 0, so a turbine of level 1 uses the first one and the
    // others stay hidden.
    EXPECT_EQ(view.currentStructureLevel, view.gameObjectPerLevel[0]);
    EXPECT_FALSE(view.mySpriteRender->enabled()) << "the level objects stand for the picture";
    ASSERT_NE(view.currentStructureLevel->windEnergie, nullptr);
    EXPECT_FLOAT_EQ(view.currentStructureLevel->windEnergie->speed(), 0.5f);
    EXPECT_FALSE(view.gameObjectPerLevel[1]->gameObject().activeSelf());
    // No level object has the index -1, so asking for it hides all of them, including the one
    // shown until now.
    view.displayGameObject(-1);
    for (const StructureLevelView* level : view.gameObjectPerLevel) {
        EXPECT_FALSE(level->gameObject().activeSelf());
    }
}

// The icon count goes up by one for each started hundred: 100 gives one, 101 to 200 two, and 201
// three. The group is put together by hand, so its icons must be in the list before init draws
// them.
TEST_F(SlotDecorationTest, AResourceGroupShowsOneTwoOrThreeIconsByQuantity)
{
    engine::GameObject& holder = engine::GameObject::create("Resources");
    SlotResourceView& group = holder.addComponent<SlotResourceView>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& icon = engine::GameObject::create("Icon", &holder.transform());
        group.resourcesIcones.push_back(&icon.addComponent<engine::SpriteRenderer>());
    }
    const auto shown = [&] {
        std::vector<bool> seen;
        for (const engine::SpriteRenderer* icon : group.resourcesIcones) {
            seen.push_back(icon->gameObject().activeSelf());
        }
        return seen;
    };
    group.init(Resource(Constants::RESOURCE_TYPES::WOOD, 100));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false})) << "the middle one";
    group.updateDisplay(Resource(Constants::RESOURCE_TYPES::WOOD, 150));
    // The test fixes that two icons are shown but not which two. It keeps this state so that the
    // update to 200, again two icons, can be checked to leave the same ones on.
    const std::vector<bool> two = shown();
    EXPECT_EQ(std::ranges::count(two, true), 2);
    group.updateDisplay(Resource(Constants::RESOURCE_TYPES::WOOD, 200));
    EXPECT_EQ(shown(), two) << "the same count draws nothing again";
    group.updateDisplay(Resource(Constants::RESOURCE_TYPES::WOOD, 201));
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    // The lower edge of the two-icon band, asked of the static function directly; the updates
    // above only covered 150 and 200.
    EXPECT_EQ(SlotResourceView::iconsFor(101), 2);
}

}  // namespace
}  // namespace planettest
