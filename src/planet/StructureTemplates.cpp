/*
 * Registers a named builder for each structure, animal group, particle effect and tool, so that
 * objects can be made from templates by name. A builder receives a bare object and adds its
 * sprites, children and view component, with the small helpers at the top giving the parts a
 * common layer and scale. Picture names come from the current PrefabSO when a builder runs;
 * without one the objects are still built, but with empty names. The parts that depend on state,
 * such as levels, seats and the recipe mark, start inactive.
 */
#include "planet/StructureTemplates.h"

#include "data/PrefabSO.h"
#include "planet/AnimalStructureView.h"
#include "planet/CapsuleStructureView.h"
#include "planet/NaturalStructureView.h"
#include "planet/SlotSeletectHelperView.h"
#include "planet/SpaceShipView.h"
#include "planet/StructureLevelView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/pool/Templates.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace planet {

namespace {

using NAME = Constants::STRUCTURE_NAMES;

// A picture 100 pixels wide covers one world unit. Multiplying this value shrinks a picture: at
// twice the value it is drawn at half size.
constexpr float ART_PIXELS_PER_UNIT = 100;
constexpr float ROTOR_FRAMES_PER_SECOND = 12;
constexpr int LEVEL_PICTURES = 3;
constexpr float SEAT_SCALE = 1;
// Far above the orders 1 and 2 used by the hull and the recipe mark, so the crew is drawn over
// both.
constexpr int SHIP_SEAT_ORDER = 30;
// Where the art attaches things, in picture pixels over the pixels per unit: buildings stand 4 px above their
// picture's bottom; the turbine's hub by level; the transform tool's icon holders.
constexpr float BUILDING_FOOT = 0.04f;
// The hub rises by 0.14 with each level. The number of entries also caps how many turbine levels
// are built.
constexpr float ROTOR_HUB[] = {0.56f, 0.70f, 0.84f};
constexpr engine::Vec2 TRANSFORM_HOLDERS[] = {{-0.12f, 0.32f}, {0, 0.38f}, {0.12f, 0.32f}};

// The default pivot is the middle of the bottom edge, so a picture stands on its object's
// position. Parts that are centred or turn about their middle pass {0.5, 0.5} instead.
engine::Sprite picture(std::string pName, engine::Vec2 pPivot = {0.5f, 0})
{
    return engine::Sprite{.name = std::move(pName), .pivot = pPivot, .pixelsPerUnit = ART_PIXELS_PER_UNIT};
}

// Everything built through here shares the Planet layer, so the order alone decides which part of
// an object covers another.
engine::SpriteRenderer& spriteOn(engine::GameObject& pObject, engine::Sprite pSprite, int pOrder)
{
    auto& renderer = pObject.addComponent<engine::SpriteRenderer>(std::move(pSprite));
    renderer.setSortingLayer(engine::SortingLayer::Planet);
    renderer.setSortingOrder(pOrder);
    return renderer;
}

engine::GameObject& child(engine::GameObject& pParent, const char* pName, engine::Vec3 pAt)
{
    engine::GameObject& object = engine::GameObject::create(pName, &pParent.transform());
    object.transform().setLocalPosition(pAt);
    return object;
}

// The parts every structure view has: its own picture, the civs' anchor and the recipe mark.
template <class View>
View& baseView(engine::GameObject& pObject, engine::Sprite pSprite)
{
    // Order 1 leaves room on both sides: the recipe mark at 2 is drawn over the picture, and the
    // further level pictures at 0 and -1 go behind it.
    engine::SpriteRenderer& own = spriteOn(pObject, std::move(pSprite), 1);
    engine::GameObject& anchor = child(pObject, "CivPosition", {0.55f, 0.1f, 0});
    engine::GameObject& recipe = child(pObject, "Recipe", {0.45f, 0.95f, 0});
    engine::SpriteRenderer& mark = spriteOn(recipe, picture({}, {0.5f, 0.5f}), 2);
    View& view = pObject.addComponent<View>();
    view.mySpriteRender = &own;
    view.civPosition = &anchor.transform();
    view.recipeSpriteRenderer = &mark;
    // Switched off only after the view has its pointer to the mark, which is how the mark is
    // reached later.
    recipe.setActive(false);
    return view;
}

void levelSprites(NaturalStructureView& pView, engine::GameObject& pObject)
{
    // Three pictures side by side, the first in front.
    const float places[LEVEL_PICTURES][2] = {{0, 0}, {-0.32f, 0.04f}, {0.32f, 0.04f}};
    for (int i = 0; i < LEVEL_PICTURES; ++i) {
        engine::GameObject& part = child(pObject, "Level", {places[i][0], places[i][1], 0});
        // The orders run 1, 0, -1, which puts the first picture in front. The pictures are pushed
        // in the same sequence, so an index in levelSprites is also an index in places.
        pView.levelSprites.push_back(&spriteOn(part, picture({}), 1 - i));
        part.setActive(false);
    }
}

// Flame and smoke under a ship's hull, blown downward while it plays.
engine::ParticleSystem& exhaust(engine::GameObject& pObject)
{
    const PrefabSO* table = PrefabSO::current();
    engine::ParticleSystem::Settings settings;
    settings.loop = true;
    // The exhaust stays silent when the ship appears. SpaceShipView starts it for a lift-off or a
    // landing, and since it loops it goes on until it is told to stop.
    settings.playOnEnable = false;
    settings.duration = 1;
    // At 40 particles a second, each living 0.4 to 0.8 seconds, about 24 are in the air at once.
    settings.rateOverTime = 40;
    settings.startLifetime = {0.4f, 0.8f};
    settings.startSpeed = {1.5f, 3};
    settings.startSize = {0.15f, 0.3f};
    settings.shapeArc = 40;
    settings.endTint = {0.5f, 0.5f, 0.5f, 0};
    settings.endSize = 2;
    // In world space the puffs stay where they were blown out and form a trail; in the ship's own
    // space they would travel along with it.
    settings.space = engine::ParticleSystem::SimulationSpace::World;
    settings.sprite =
        engine::Sprite{.name = table ? table->shipExhaust : std::string(), .pixelsPerUnit = ART_PIXELS_PER_UNIT};
    // Out of the hull's foot, pointing down.
    pObject.transform().setLocalRotationZ(180);
    auto& particles = pObject.addComponent<engine::ParticleSystem>(std::move(settings));
    particles.setSortingLayer(engine::SortingLayer::FX);
    return particles;
}

void buildStructure(engine::GameObject& pObject, NAME pName)
{
    const PrefabSO* table = PrefabSO::current();
    // Gives the reference below something to bind to when there is no table, and has to live as
    // long as that reference does.
    const std::vector<std::string> none;
    const std::vector<std::string>& pictures = table ? table->structureSpritesOf(pName) : none;
    // Stays empty for a structure without pictures, since front may not be called on an empty
    // vector.
    const std::string first = pictures.empty() ? std::string() : pictures.front();
    // The kinds with a view class or parts of their own return from the switch. What is left goes
    // on to the name test for natural deposits and then to the ordinary building.
    switch (pName) {
    case NAME::NAT_FOREST:
        // The object's own picture stays blank here, because these three kinds show themselves
        // through the level pictures instead.
        levelSprites(baseView<ForestStructureView>(pObject, picture({})), pObject);
        return;
    case NAME::NAT_MOUNTAIN:
        levelSprites(baseView<MountainStructureView>(pObject, picture({})), pObject);
        return;
    case NAME::NAT_FOOD:
        levelSprites(baseView<FoodStructureView>(pObject, picture({})), pObject);
        return;
    case NAME::NAT_WATER:
        baseView<WaterStructureView>(pObject, picture(first));
        return;
    case NAME::NAT_CAPSULE: {
        auto& view = baseView<CapsuleStructureView>(pObject, picture(first));
        engine::GameObject& species = child(pObject, "Species", {0, 0.35f, 0});
        // At 200 pixels per unit the species picture is drawn at half the size of the other art,
        // and order 2 puts it in front of the capsule.
        view.factionSpriteRenderer = &spriteOn(species, engine::Sprite{.pixelsPerUnit = 2 * ART_PIXELS_PER_UNIT}, 2);
        return;
    }
    case NAME::SHIP: {
        auto& view = baseView<SpaceShipView>(pObject, picture(first, {0.5f, BUILDING_FOOT}));
        for (const std::string& level : pictures) {
            view.artificialLevelSprites.push_back(picture(level, {0.5f, BUILDING_FOOT}));
        }
        // The order matters, because SpaceShipView::seatOf returns indices into it. Seat 1 is the
        // raised middle one, so a lone civ on a level-1 ship sits there.
        const float seats[3][2] = {{-0.18f, 0.45f}, {0, 0.75f}, {0.18f, 0.45f}};
        for (const auto& seat : seats) {
            engine::GameObject& place = child(pObject, "Seat", {seat[0], seat[1], 0});
            // The crew's bodies sit over the hull, at their own scale.
            place.transform().setLocalScale({SEAT_SCALE, SEAT_SCALE, 1});
            view.civSprite.push_back(&spriteOn(place, picture({}, {0.5f, 0.5f}), SHIP_SEAT_ORDER));
            place.setActive(false);
        }
        view.launchParticle.push_back(&exhaust(child(pObject, "Exhaust", {0, 0, 0})));
        return;
    }
    default:
        break;
    }
    // Catches the natural kinds not named in the switch by their prefix. The cases above must have
    // returned by now, or they would get a second view here.
    if (Constants::toName(pName).starts_with("NAT_")) {
        baseView<DepositStructureView>(pObject, picture(first));
        return;
    }
    auto& view = baseView<StructureView>(pObject, picture(first, {0.5f, BUILDING_FOOT}));
    // One sprite per level in the table's order, with the same foot as the first picture, so a
    // building does not shift up or down when its level changes.
    for (const std::string& level : pictures) {
        view.artificialLevelSprites.push_back(picture(level, {0.5f, BUILDING_FOOT}));
    }
    // The table is tested too, because the loop below reads the rotor's frames from it.
    if (pName != NAME::WIND_ENERGY || !table) {
        return;
    }
    // The turbine's levels are objects of their own: the mast and its turning rotor.
    for (std::size_t index = 0; index < pictures.size() && index < std::size(ROTOR_HUB); ++index) {
        engine::GameObject& part = child(pObject, "Level", {0, 0, 0});
        spriteOn(part, picture(pictures[index], {0.5f, BUILDING_FOOT}), 1);
        // The rotor is a child of the mast's part, so it is shown and hidden with its level and
        // its hub height is measured from the mast's foot.
        engine::GameObject& rotor = child(part, "Rotor", {0, ROTOR_HUB[index], 0});
        spriteOn(rotor, picture({}, {0.5f, 0.5f}), 2);
        auto& clip = rotor.addComponent<engine::SpriteAnimation>();
        engine::SpriteAnimationClip turning{
            .name = "turn", .frames = {}, .framesPerSecond = ROTOR_FRAMES_PER_SECOND, .loop = true};
        for (const std::string& frame : table->windRotor) {
            turning.frames.push_back(picture(frame, {0.5f, 0.5f}));
        }
        // The clip is moved away here, so its frames have to be complete before this line.
        clip.addClip(std::move(turning));
        // The part is switched off at the end of the loop, so this is what sets the rotor turning
        // when its level is switched on.
        clip.setPlayOnEnable(true);
        auto& levelView = part.addComponent<StructureLevelView>();
        // This link lets StructureLevelView::DisplayWindSpeed change the rotor's speed.
        levelView.windEnergie = &clip;
        view.gameObjectPerLevel.push_back(&levelView);
        part.setActive(false);
    }
}

void buildAnimals(engine::GameObject& pObject, Constants::GROUND_TYPE pGround)
{
    const PrefabSO* table = PrefabSO::current();
    // A single test covers both ends of the range: a negative ground value turns into a huge
    // number when cast to size_t and fails it as well.
    const std::vector<std::string>* frames = table && static_cast<std::size_t>(pGround) < table->animalFrames.size()
                                                 ? &table->animalFrames[static_cast<std::size_t>(pGround)]
                                                 : nullptr;
    auto& view = baseView<AnimalStructureView>(pObject, picture(frames && !frames->empty() ? frames->front() : ""));
    view.initScale = 0.5f;
    auto& clip = pObject.addComponent<engine::SpriteAnimation>();
    engine::SpriteAnimationClip grazing{.name = "graze", .frames = {}, .framesPerSecond = 2, .loop = true};
    // Without frames the loop runs over an empty temporary, which lives until the loop ends, and
    // the clip is still added, with nothing in it.
    for (const std::string& frame : frames ? *frames : std::vector<std::string>{}) {
        grazing.frames.push_back(picture(frame));
    }
    clip.addClip(std::move(grazing));
}

void buildGfx(engine::GameObject& pObject, Constants::GFX_TYPE pType)
{
    const PrefabSO* table = PrefabSO::current();
    const auto index = static_cast<std::size_t>(pType);
    engine::ParticleSystem::Settings settings;
    settings.duration = 0.6f;
    settings.loop = false;
    settings.playOnEnable = false;
    settings.startLifetime = {0.6f, 1.1f};
    settings.startSpeed = {0.4f, 1.2f};
    settings.startSize = {0.08f, 0.16f};
    // With no steady rate, all the particles come from the single burst at time 0: 24 for a
    // destruction and 12 for the other effects. They live up to 1.1 seconds, so some outlast the
    // 0.6 seconds of the effect itself.
    settings.rateOverTime = 0;
    settings.bursts = {{0, pType == Constants::GFX_TYPE::STRUCTURE_DESTRUCTION ? 24 : 12}};
    // A natural death sends its particles through a narrow arc of 60, the other effects through a
    // wide one of 160.
    settings.shapeArc = pType == Constants::GFX_TYPE::NATURAL_DEATH ? 60 : 160;
    settings.endTint = {1, 1, 1, 0};
    settings.endSize = 0.4f;
    settings.sprite =
        engine::Sprite{.name = table && index < table->gfxSprites.size() ? table->gfxSprites[index] : std::string(),
                       .pixelsPerUnit = ART_PIXELS_PER_UNIT};
    auto& particles = pObject.addComponent<engine::ParticleSystem>(std::move(settings));
    particles.setSortingLayer(engine::SortingLayer::FX);
}

void buildTool(engine::GameObject& pObject, int pIndex)
{
    const PrefabSO* table = PrefabSO::current();
    const auto index = static_cast<std::size_t>(pIndex);
    // Order 5 draws a tool over the pictures of ordinary structures, which use 2 at most, and the
    // holders below go over the tool at 6.
    spriteOn(
        pObject,
        picture(table && index < table->toolObjectSprites.size() ? table->toolObjectSprites[index] : "", {0.5f, 0}), 5);
    if (pIndex != 5) {
        return;
    }
    // The transform tool holds the current recipe's inputs.
    for (const engine::Vec2 holder : TRANSFORM_HOLDERS) {
        engine::GameObject& slot = child(pObject, "Input", {holder.x, holder.y, 0});
        // At 400 pixels per unit an input picture is a quarter of its usual size, so the three fit
        // side by side. They have no picture yet when built.
        spriteOn(slot, engine::Sprite{.pixelsPerUnit = 4 * ART_PIXELS_PER_UNIT}, 6);
    }
}

}  // namespace

// Registration takes its names from these four functions, so a lookup that uses them too cannot
// drift apart from it. The prefixes keep the families separate even where two enums share a member
// name. Tool 5, for example, becomes "Tool_5".
std::string structureTemplateName(NAME pName)
{
    return "Structure_" + std::string(Constants::toName(pName));
}

std::string animalsTemplateName(Constants::GROUND_TYPE pGround)
{
    return "Animals_" + std::string(Constants::toName(pGround));
}

std::string gfxTemplateName(Constants::GFX_TYPE pType)
{
    return "Gfx_" + std::string(Constants::toName(pType));
}

std::string toolTemplateName(int pIndex)
{
    return "Tool_" + std::to_string(pIndex);
}

void addStructureTemplates()
{
    for (const auto& member : Constants::members<NAME>()) {
        if (member.value != NAME::NONE) {
            // Copied out of the loop's member so that the builder can hold the value itself and
            // still be called after the loop has ended.
            const NAME name = member.value;
            engine::Templates::add(structureTemplateName(name),
                                   [name](engine::GameObject& pObject) { buildStructure(pObject, name); });
        }
    }
    for (const auto& member : Constants::members<Constants::GROUND_TYPE>()) {
        if (member.value != Constants::GROUND_TYPE::NONE) {
            const auto ground = member.value;
            engine::Templates::add(animalsTemplateName(ground),
                                   [ground](engine::GameObject& pObject) { buildAnimals(pObject, ground); });
        }
    }
    // Unlike the two enums above, this one has no member left out, so each effect type gets a
    // template.
    for (const auto& member : Constants::members<Constants::GFX_TYPE>()) {
        const auto type = member.value;
        engine::Templates::add(gfxTemplateName(type), [type](engine::GameObject& pObject) { buildGfx(pObject, type); });
    }
    for (int tool = 0; tool < PrefabSO::TOOL_OBJECTS; ++tool) {
        engine::Templates::add(toolTemplateName(tool),
                               [tool](engine::GameObject& pObject) { buildTool(pObject, tool); });
    }
    engine::Templates::add(SlotSeletectHelperView::TEMPLATE, &SlotSeletectHelperView::buildTemplate);
}

}  // namespace planet
