/*
 * Builds the ring menus from nodes, pictures and labels, and hands these to the components that
 * drive them by filling their public pointers. buildRingMenus makes a world-space canvas;
 * buildSlotParts then fills the given SlotMenu, buildHomeRing adds the home ring and the free-civ
 * button, and an overlay canvas for the centred message comes last. Places and sizes are in canvas
 * units, except inside text nodes, which are scaled down by TEXT_SCALE. Tap handlers hold
 * references to the menu and its components, so these must live as long as the buttons do.
 */
#include "hud/RingMenus.h"

#include "data/LinkText.h"
#include "data/PrefabSO.h"
#include "hud/AllResourcesText.h"
#include "hud/CamembertGauge.h"
#include "hud/CircleHomeMenu.h"
#include "hud/CircleMessage.h"
#include "hud/CivMenuButton.h"
#include "hud/GaugeButton.h"
#include "hud/GrowTreeButton.h"
#include "hud/RingArt.h"
#include "hud/ScanGauge.h"
#include "hud/SlotMenu.h"
#include "hud/StructureInfo.h"
#include "hud/TerraformButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/UiFactory.h"

#include <cmath>
#include <numbers>

namespace hud {

namespace {

using engine::UiFactory;
using engine::Vec2;

// World units on the ring's canvas; text is laid out in hundredths of them (a pixel at the planet's zoom).
constexpr float TEXT_SCALE = 0.01f;
constexpr int CANVAS_ORDER = 10;
// Distance from the ring's centre to each figure's icon, in canvas units.
constexpr float FIGURES_RADIUS = 1.3f;
// Also the tint of the cards textCard makes, not just of the pie's.
constexpr engine::Color PIE_CARD{0.055f, 0.086f, 0.157f, 0.8f};
constexpr engine::Color PIE_TRACK{1, 1, 1, 0.2f};

// The node is 100 by 100 text units scaled by 0.01, so it covers one canvas unit, and a 400 by 40
// label inside it takes up 4 by 0.4. pAt is in the parent's units, not in text units.
engine::Transform& textNode(const char* pName, engine::Transform& pParent, Vec2 pAt)
{
    engine::RectTransform& node = UiFactory::node(pName, pParent, {1 / TEXT_SCALE, 1 / TEXT_SCALE});
    node.transform().setLocalScale({TEXT_SCALE, TEXT_SCALE, 1});
    node.transform().setLocalPosition({pAt.x, pAt.y, 0});
    return node.transform();
}

// The label starts empty and lets taps through; a caller whose line must be tapped turns the
// raycast target back on afterwards. pAt is in the parent's units, while pSize and pFont are in
// text units.
engine::Label& text(const char* pName, engine::Transform& pParent, Vec2 pAt, Vec2 pSize, float pFont)
{
    engine::Label& label = UiFactory::label(pName, textNode(pName, pParent, pAt), pSize, "", pFont);
    label.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    label.setRaycastTarget(false);
    return label;
}

// Here pAt and pSize are both in the parent's units, as no text node lies between. The raycast
// target stays as the factory set it, so a caller has to turn it off on a picture that must not
// take taps.
engine::Image& picture(const char* pName, engine::Transform& pParent, Vec2 pAt, Vec2 pSize, std::string pSprite)
{
    engine::Image& image = UiFactory::image(pName, pParent, pSize, engine::Sprite{.name = std::move(pSprite)});
    image.transform().setLocalPosition({pAt.x, pAt.y, 0});
    return image;
}

// A dark rounded card under a block of the ring's text, laid out in the text's units, so that white text reads
// over the white clouds that pass there.
engine::Image& textCard(const char* pName, engine::Transform& pParent, Vec2 pAt, Vec2 pSize)
{
    // Slicing leaves a border of this width unstretched on each side, so the corners keep their
    // shape on a 480 by 172 card as on a 560 by 112 one.
    constexpr float ROUNDING = 18;
    engine::Image& card = UiFactory::image(pName, textNode(pName, pParent, pAt), pSize,
                                           engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::resourceCell),
                                                          .border = {ROUNDING, ROUNDING, ROUNDING, ROUNDING}});
    card.setType(engine::Image::Type::SLICED);
    card.setColor(PIE_CARD);
    card.setRaycastTarget(false);
    return card;
}

// The AllResourcesText sits on the same object as the label it points to, so the returned
// component also gives callers the label, through resourceText.
AllResourcesText& priceLine(const char* pName, engine::Transform& pParent, Vec2 pAt, Vec2 pSize, float pFont)
{
    engine::Label& label = text(pName, pParent, pAt, pSize, pFont);
    AllResourcesText& line = label.gameObject().addComponent<AllResourcesText>();
    line.resourceText = &label;
    return line;
}

template <class Call>
void onTap(engine::GameObject& pObject, Call pCall)
{
    // The handler keeps its own copy of pCall, but that copy does not keep alive what pCall
    // captured by reference.
    pObject.addComponent<engine::EventTrigger>().add(engine::UiEventType::CLICK,
                                                     [pCall](engine::UiPointerEvent&) { pCall(); });
}

// Cards are created before the text they back, and tracks before the slices laid over them. Keep
// that order when adding parts: they are siblings in one place, with no sorting order of their
// own.
void buildSlotParts(SlotMenu& pMenu, engine::Transform& pCanvas)
{
    engine::Image& circle =
        picture("BackgroundCircle", pCanvas, {0, 0}, {5, 5}, PrefabSO::currentPicture(&PrefabSO::ringBackgroundCircle));
    circle.setRaycastTarget(false);
    pMenu.bgCircle = &circle.transform();
    pMenu.selectedButtonCursor =
        &picture("Cursor", pCanvas, {0, 0}, {1.2f, 1.2f}, PrefabSO::currentPicture(&PrefabSO::ringCursor));
    pMenu.selectedButtonCursor->setRaycastTarget(false);

    // The selected structure's name and price, above the ring.
    engine::RectTransform& description = UiFactory::node("Description", pCanvas, {4, 1});
    description.transform().setLocalPosition({0, 3.75f, 0});
    StructureInfo& info = description.gameObject().addComponent<StructureInfo>();
    // The card is 1.72 units high around -0.36, so it runs from 0.5 down to -1.22. That takes in
    // the top of the name at 0.42 and the foot of the link line at -1.12; a taller line needs a
    // taller card.
    textCard("Card", description.transform(), {0, -0.36f}, {480, 172});
    info.nameText = &text("Name", description.transform(), {0, 0.22f}, {400, 40}, 30);
    info.priceText = &priceLine("Price", description.transform(), {0, -0.18f}, {420, 36}, 22);
    // Its resources link to their pages: the line takes taps.
    info.priceText->resourceText->setRaycastTarget(true);
    info.descriptionText = &text("Description", description.transform(), {0, -0.62f}, {440, 56}, 17);
    info.descriptionText->setWrap(true);
    info.linkText = &text("MoreInfo", description.transform(), {0, -0.98f}, {300, 28}, 17);
    info.linkText->setRaycastTarget(true);
    // The link line gets a resource text of its own, on its own object, separate from the one
    // priceLine made for the price.
    info.linkText->gameObject().addComponent<AllResourcesText>().resourceText = info.linkText;
    info.structureImageBG = &picture("Picture", description.transform(), {-1.9f, 0.02f}, {0.6f, 0.6f}, "");
    info.structureImageBG->setPreserveAspect(true);
    info.structureImageBG->setRaycastTarget(false);
    pMenu.descriptionInfo = &info;
    // Beside the name while the structure can be built here and paid: the build icon, which says so.
    const PrefabSO* table = PrefabSO::current();
    engine::Image& buy =
        picture("Buy", description.transform(), {1.9f, 0.22f}, {0.5f, 0.5f},
                table ? table->menuSlotSpriteOf(Constants::CIRCLE_MENU_BUTTON_TYPES::MENU_BUILD) : std::string());
    buy.setRaycastTarget(false);
    // The menu receives the whole object, not the image, so it can show or hide the icon by
    // switching the object.
    pMenu.buyButton = &buy.gameObject();

    // The biome under the ring.
    engine::RectTransform& biome = UiFactory::node("SlotInfo", pCanvas, {4, 1});
    biome.transform().setLocalPosition({0, -3.55f, 0});
    // Half the height is 0.56, so the card spans 0.5 to -0.62, around the name's top at 0.4 and
    // the description's foot at -0.55.
    textCard("Card", biome.transform(), {0, -0.06f}, {560, 112});
    pMenu.slotName = &text("Biome", biome.transform(), {0, 0.2f}, {400, 40}, 28);
    pMenu.slotDescription = &text("BiomeDescription", biome.transform(), {0, -0.25f}, {520, 60}, 18);
    pMenu.slotDescription->setWrap(true);
    pMenu.slotDescription->setRichText(true);
    pMenu.slotDescription->gameObject().addComponent<LinkText>();
    pMenu.slotInfo = &biome.transform();

    // The ground's split of solid and liquid, inside the ring: each part's gauge, over a faint whole ring, and its
    // count sit on a dark card, read over whatever ground or sea the planet turns under them.
    engine::RectTransform& pie = UiFactory::node("GroundPie", pCanvas, {1, 1});
    pie.transform().setLocalPosition({0, 0.75f, 0});
    CamembertGauge& chart = pie.gameObject().addComponent<CamembertGauge>();
    const engine::Color parts[] = {engine::Color::hex(0xC8A165), engine::Color::hex(0x4FA3E0)};
    // Pass 0 is the solid part on the left, pass 1 the liquid part on the right. Each pass pushes
    // one slice and one count, so an index means the same part in pieParts and quantitiesText;
    // values given to the chart have to follow that order.
    for (int part = 0; part < 2; ++part) {
        const float side = part == 0 ? -0.3f : 0.3f;
        // Centred at -0.13 and 0.82 high, the card reaches from 0.28 to -0.54 and so holds both
        // the gauge, which ends at 0.25, and the count, which ends at -0.51.
        engine::Image& card = picture(part == 0 ? "SolidCard" : "LiquidCard", pie.transform(), {side, -0.13f},
                                      {0.56f, 0.82f}, PrefabSO::currentPicture(&PrefabSO::resourceCell));
        card.setColor(PIE_CARD);
        card.setRaycastTarget(false);
        engine::Image& track = picture(part == 0 ? "SolidTrack" : "LiquidTrack", pie.transform(), {side, 0},
                                       {0.5f, 0.5f}, PrefabSO::currentPicture(&PrefabSO::ringHoldRing));
        track.setColor(PIE_TRACK);
        track.setRaycastTarget(false);
        engine::Image& slice = picture(part == 0 ? "Solid" : "Liquid", pie.transform(), {side, 0}, {0.5f, 0.5f},
                                       PrefabSO::currentPicture(&PrefabSO::ringHoldRing));
        // Slice and track share picture, size and place, so whatever the fill leaves out of the
        // slice shows the faint track behind it.
        slice.setType(engine::Image::Type::FILLED);
        slice.setFillMethod(engine::Image::FillMethod::RADIAL_360);
        slice.setFillOrigin(engine::Image::FillOrigin::TOP);
        slice.setColor(parts[part]);
        slice.setRaycastTarget(false);
        chart.pieParts.push_back(&slice);
        chart.quantitiesText.push_back(
            &text(part == 0 ? "SolidCount" : "LiquidCount", pie.transform(), {side, -0.38f}, {52, 26}, 22));
    }
    pMenu.slotResourcePieChart = &chart;

    // Scan, terraform and grow, side by side in the ring's middle.
    engine::Image& scanFace =
        picture("ScanButton", pCanvas, {-0.75f, -0.2f}, {0.7f, 0.7f}, PrefabSO::currentPicture(&PrefabSO::scanSprite));
    ScanGauge& scan = scanFace.gameObject().addComponent<ScanGauge>();
    // A little wider than the button's face, 0.85 against 0.7, so the ring shows around it.
    scan.gauge = &picture("ScanGauge", scanFace.transform(), {0, 0}, {0.85f, 0.85f},
                          PrefabSO::currentPicture(&PrefabSO::ringHoldRing));
    scan.gauge->setType(engine::Image::Type::FILLED);
    scan.gauge->setFillMethod(engine::Image::FillMethod::RADIAL_360);
    scan.gauge->setRaycastTarget(false);
    scan.textGauge = &text("ScanText", scanFace.transform(), {0, -0.5f}, {160, 26}, 18);
    // The scan tap goes through the slot menu, whereas the terraform and grow taps call their own
    // components directly.
    onTap(scanFace.gameObject(), [&pMenu] { pMenu.scan(); });
    pMenu.scanButton = &scan;

    engine::Image& terraformFace = picture("TerraformButton", pCanvas, {0, -0.2f}, {0.7f, 0.7f},
                                           PrefabSO::currentPicture(&PrefabSO::terraformSprite));
    TerraformButton& terraform = terraformFace.gameObject().addComponent<TerraformButton>();
    // The button's face is its own gauge image, unlike the scan button, which has a separate ring.
    // The grow button does the same.
    terraform.gaugeImage = &terraformFace;
    terraform.slotImageIn = &picture("GroundBefore", terraformFace.transform(), {-0.18f, 0.42f}, {0.3f, 0.3f}, "");
    // The ground before is prepared for a vertical fill and starts whole, so its amount can
    // change; the ground after is a plain picture beside it. Neither has a picture name yet.
    terraform.slotImageIn->setType(engine::Image::Type::FILLED);
    terraform.slotImageIn->setFillMethod(engine::Image::FillMethod::VERTICAL);
    terraform.slotImageIn->setFillAmount(1);
    terraform.slotImageIn->setRaycastTarget(false);
    terraform.slotImageOut = &picture("GroundAfter", terraformFace.transform(), {0.18f, 0.42f}, {0.3f, 0.3f}, "");
    terraform.slotImageOut->setRaycastTarget(false);
    terraform.terraformPrice = &priceLine("TerraformPrice", terraformFace.transform(), {0, -0.5f}, {200, 26}, 16);
    onTap(terraformFace.gameObject(), [&terraform] { terraform.Terraform(); });
    pMenu.terraformButton = &terraform;

    // The three faces are 0.7 wide with centres 0.75 apart, which leaves 0.05 between neighbours;
    // widening one means moving the others.
    engine::Image& growFace =
        picture("GrowButton", pCanvas, {0.75f, -0.2f}, {0.7f, 0.7f}, PrefabSO::currentPicture(&PrefabSO::growSprite));
    GrowTreeButton& grow = growFace.gameObject().addComponent<GrowTreeButton>();
    grow.gaugeImage = &growFace;
    grow.growPrice = &priceLine("GrowPrice", growFace.transform(), {0, -0.5f}, {200, 26}, 16);
    onTap(growFace.gameObject(), [&grow] { grow.Grow(); });
    pMenu.growButton = &grow;

    // A scan's findings, closed by a tap.
    engine::Image& result = picture("ScanResult", pCanvas, {0, 0}, {3.2f, 1}, "");
    result.setColor(engine::Color::hex(0x0B1530, 0.85f));
    // The line is 3 by 0.8 canvas units inside the 3.2 by 1 panel, which leaves a margin of 0.1
    // all round; wrapping, set next, lets a long list use the height.
    pMenu.allScanResourcesText = &priceLine("ScanResources", result.transform(), {0, 0}, {300, 80}, 22);
    pMenu.allScanResourcesText->resourceText->setWrap(true);
    // The tap is meant for the panel itself, so its raycast target is not turned off, while the
    // text over it lets taps through.
    onTap(result.gameObject(), [&pMenu] { pMenu.hideScan(); });
    pMenu.ScanResourceTransform = &result.transform();
}

// The parts go in two trees: figures, buy panel, gauge and messages hang under the canvas, while
// the civ anchors and their backdrop hang under a separate scene object. pTable may be null, and
// the figures' icons then get an empty picture name.
void buildHomeRing(engine::Scene& pScene, SlotMenu& pMenu, engine::Transform& pCanvas, const PrefabSO* pTable)
{
    engine::RectTransform& root = UiFactory::node("CircleHomeMenu", pCanvas, {4, 4});
    CircleHomeMenu& home = root.gameObject().addComponent<CircleHomeMenu>();
    pMenu.homeMenuButtons = &home;
    // The figures around the centre, each beside its icon, clockwise from the top.
    struct Figure {
        // Address of the home menu's own member, through which the loop below stores the new
        // label.
        engine::Label** label;
        // Index into centralRessourceIcon, or -1 for the score, whose icon has a member of its
        // own.
        int icon;
    };
    // Row order is the order around the ring, and the row count is passed to ringOffset, so adding
    // a row shifts the places of the others.
    const Figure figures[] = {{&home.humanText, CircleHomeMenu::HUMANS},
                              {&home.energieText, CircleHomeMenu::ENERGY},
                              {&home.pollutionText, CircleHomeMenu::POLLUTION},
                              {&home.shieldText, CircleHomeMenu::SHIELD},
                              {&home.ascentionBonusText, CircleHomeMenu::ASCENSION_BONUS},
                              {&home.regenText, CircleHomeMenu::REGENERATION},
                              {&home.scoreText, -1}};
    const int count = static_cast<int>(std::size(figures));
    for (int i = 0; i < count; ++i) {
        // The icon is centred on this point and the label 0.28 lower, just past the icon's lower
        // edge at 0.21.
        const engine::Vec2 at = SlotMenu::ringOffset(i, count, FIGURES_RADIUS);
        *figures[i].label = &text("Figure", root.transform(), {at.x, at.y - 0.28f}, {140, 30}, 24);
        // Settled before the cast to an unsigned index below, where -1 would turn into a huge
        // number.
        const bool score = figures[i].icon < 0;
        std::string sprite;
        if (pTable) {
            sprite = score ? pTable->homeScoreIcon : pTable->homeResourceIconOf(figures[i].icon, true);
        }
        engine::Image& icon = picture("Icon", root.transform(), at, {0.42f, 0.42f}, std::move(sprite));
        icon.setRaycastTarget(false);
        if (score) {
            home.scoreIcon = &icon;
        } else {
            home.centralRessourceIcon[static_cast<std::size_t>(figures[i].icon)] = &icon;
        }
    }

    // The free-civ button: the civ views stand on a world object of their own; its buy panel is on the canvas.
    engine::GameObject& holder = pScene.createObject("CivMenuButton");
    // A world position: the holder is not under the canvas, so moving the canvas does not carry
    // the civs along.
    holder.transform().setPosition({0, -0.15f, 0});
    CivMenuButton& button = holder.addComponent<CivMenuButton>();
    const engine::Vec3 anchors[] = {{-0.45f, 0.05f, 0}, {0, 0.25f, 0}, {0.45f, 0.05f, 0}};
    // Anchors run left, middle, right, and keep that index in transformPosition, which must have
    // room for all three.
    for (std::size_t i = 0; i < std::size(anchors); ++i) {
        engine::GameObject& anchor = engine::GameObject::create("CivPosition", &holder.transform());
        anchor.transform().setLocalPosition(anchors[i]);
        button.transformPosition[i] = &anchor.transform();
    }
    engine::GameObject& background = engine::GameObject::create("FreeCivBackground", &holder.transform());
    background.transform().setLocalScale({0.3f, 0.3f, 1});
    auto& backdrop = background.addComponent<engine::SpriteRenderer>(
        engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::ringBackgroundCircle)});
    // Well below the ring's canvas, which sorts at 10, so the buy panel comes over this backdrop.
    backdrop.setSortingOrder(1);
    button.bgFreeCiv = &backdrop;

    engine::Image& panel =
        picture("BuyCiv", root.transform(), {0, -0.1f}, {1.1f, 1.1f}, PrefabSO::currentPicture(&PrefabSO::ringButton));
    // The touch part is on the panel but serves a button in the other tree, so it is given that
    // button by reference.
    panel.gameObject().addComponent<CivMenuButtonTouch>(button);
    button.buyInfoGO = &panel.gameObject();
    button.bigCivImageButton = &picture("Portrait", panel.transform(), {0, 0.05f}, {0.8f, 0.8f}, "");
    button.bigCivImageButton->setPreserveAspect(true);
    button.bigCivImageButton->setRaycastTarget(false);
    engine::Image& gauge =
        picture("Gauge", panel.transform(), {0, 0}, {1.25f, 1.25f}, PrefabSO::currentPicture(&PrefabSO::ringHoldRing));
    gauge.setType(engine::Image::Type::FILLED);
    gauge.setFillMethod(engine::Image::FillMethod::RADIAL_360);
    gauge.setFillOrigin(engine::Image::FillOrigin::TOP);
    gauge.setFillAmount(0);
    gauge.setRaycastTarget(false);
    // The gauge component sits on the ring it fills. Buying hangs on its actionEvent, not on a tap
    // handler like the scan, terraform and grow buttons.
    GaugeButton& hold = gauge.gameObject().addComponent<GaugeButton>();
    hold.gaugeImage = &gauge;
    hold.actionEvent = [&button] { button.BuyACiv(); };
    button.gaugeButton = &hold;
    // The price and the message belong to the ring's root, not to the panel, so switching
    // buyInfoGO off does not hide them.
    button.civPriceText = &priceLine("CivPrice", root.transform(), {0, -0.85f}, {220, 30}, 22);
    button.buildMoreHousesMessages = &text("Message", root.transform(), {0, -0.1f}, {220, 60}, 22);
    button.buildMoreHousesMessages->setWrap(true);
    button.buildMoreHousesMessages->gameObject().addComponent<LinkText>();
    // Hidden at first: the message and the buy panel are both centred at -0.1 and would cover each
    // other.
    button.buildMoreHousesMessages->gameObject().setActive(false);
    home.freeCivMenuButton = &button;
}

}  // namespace

// Meant to run once for a menu: nothing here looks for earlier objects, so a second call would
// build a second set and point pMenu at it. The table's names are read during the call, so the
// table has to be current beforehand.
void buildRingMenus(engine::Scene& pScene, SlotMenu& pMenu)
{
    const PrefabSO* table = PrefabSO::current();
    engine::GameObject& canvasObject = pScene.createObject("SlotMenuCanvas");
    engine::Canvas& canvas = canvasObject.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::RenderMode::WORLD_SPACE);
    canvas.setSortingOrder(CANVAS_ORDER);
    // The lookup counts on the object having a RectTransform once the Canvas is added. The size
    // leaves 6 units each way from the centre, and the panels reach only 4.25 up and 4.17 down.
    canvasObject.getComponent<engine::RectTransform>()->setSizeDelta({12, 12});
    pMenu.canvas = &canvas;
    buildSlotParts(pMenu, canvas.transform());
    buildHomeRing(pScene, pMenu, canvas.transform(), table);

    engine::GameObject& overlayObject = pScene.createObject("MessageCanvas");
    engine::Canvas& overlay = overlayObject.addComponent<engine::Canvas>();
    // This gives 20 against the ring canvas's 10, putting the message in front. Sizes on this
    // canvas are its own, without TEXT_SCALE.
    overlay.setSortingOrder(CANVAS_ORDER + 10);
    engine::Label& title = UiFactory::label("Message", overlay.transform(), {640, 120}, "", 40);
    title.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    title.setWrap(true);
    title.setRaycastTarget(false);
    engine::GameObject& message = title.gameObject();
    // The component sits on the label's own object. No pointer to it is handed back, since
    // RingMenuHud finds it through CircleMessage::instance.
    CircleMessage& centred = message.addComponent<CircleMessage>();
    centred.title = &title;
}

}  // namespace hud
