/*
 * Builds small UI trees on the 720 x 1280 screen and checks which object a touch reaches. Some
 * tests ask the event system directly with raycast() at a screen point. The others send down, move
 * and up events for pointer 1 through the fixture's helpers and watch the returned flag and the
 * button's callbacks. Graphics need a layout before they can be hit where the numbers expect them,
 * so each test lays out after building its tree and before the first query.
 */
#include "platform/ui/UiEventSystem.h"

#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/FadeOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"

using engine::GameObject;
using engine::UiEventSystem;
using engine::UiFactory;
using engine::Vec2;

namespace {

class UiEventSystemTest : public uitest::UiTest {};

TEST_F(UiEventSystemTest, TheTopmostGraphicUnderThePointerIsHit)
{
    auto& back = UiFactory::image("Back", root(), {300, 300});
    auto& front = UiFactory::image("Front", root(), {100, 100});
    auto& label = UiFactory::label("Caption", front.transform(), {100, 100}, "x");
    // With the caption out of the raycast, the hit goes to the image it covers.
    label.setRaycastTarget(false);
    layout();
    EXPECT_EQ(UiEventSystem::raycast({360, 640}), &front.gameObject()) << "later siblings are on top";
    // x = 480 is past Front, which ends at 410, but within Back, which reaches 510.
    EXPECT_EQ(UiEventSystem::raycast({360 + 120, 640}), &back.gameObject());
    EXPECT_EQ(UiEventSystem::raycast({10, 10}), nullptr);

    front.gameObject().setActive(false);
    EXPECT_EQ(UiEventSystem::raycast({360, 640}), &back.gameObject()) << "hidden objects catch nothing";
    back.setRaycastTarget(false);
    EXPECT_FALSE(UiEventSystem::isPointerOverUi(Vec2{360, 640}));
}

TEST_F(UiEventSystemTest, OverlaysAreAboveWorldCanvasesAndHigherSortingOrdersAboveLower)
{
    auto& camera = GameObject::create("Camera").addComponent<engine::Camera>();
    camera.setOrthographicSize(6.4f);  // 100 pixels a unit on the 1280 pixel tall screen
    auto& world = UiFactory::canvas("World", engine::RenderMode::WORLD_SPACE);
    // At this scale the 200 wide ring is 2 world units, or 200 pixels, so it spans x 260 to 460.
    world.transform().setLocalScale({0.01f, 0.01f, 1});
    world.gameObject().getComponent<engine::RectTransform>()->setSizeDelta({400, 400});
    auto& ring = UiFactory::image("Ring", world.transform(), {200, 200});
    auto& top = UiFactory::canvas("Top", engine::RenderMode::SCREEN_SPACE_OVERLAY);
    top.setSortingOrder(5);
    auto& popup = UiFactory::image("Popup", top.transform(), {50, 50});
    // Made after Popup, yet hit only beside it: the canvas's sorting order decides, not the order
    // of creation.
    auto& under = UiFactory::image("Under", root(), {80, 80});
    // Three canvases are in play here, while the fixture's layout() handles only its own.
    engine::UiLayout::update();

    EXPECT_EQ(UiEventSystem::raycast({360, 640}), &popup.gameObject());
    // Popup ends at x = 385 and Under at 400, so 395 finds Under; 450 is left to the ring and 470
    // to nothing.
    EXPECT_EQ(UiEventSystem::raycast({360 + 35, 640}), &under.gameObject());
    EXPECT_EQ(UiEventSystem::raycast({360 + 90, 640}), &ring.gameObject()) << "a world canvas 2 units wide on screen";
    EXPECT_EQ(UiEventSystem::raycast({360 + 110, 640}), nullptr);
}

TEST_F(UiEventSystemTest, AMaskHidesWhatItsChildrenShowOutsideIt)
{
    auto& window = UiFactory::image("Window", root(), {100, 100});
    // The window is no target itself, so a hit inside it can only come from Wide.
    window.setRaycastTarget(false);
    window.gameObject().addComponent<engine::RectMask>();
    auto& wide = UiFactory::image("Wide", window.transform(), {300, 50});
    layout();
    EXPECT_EQ(UiEventSystem::raycast({360 + 40, 640}), &wide.gameObject());
    // x = 460 lies within Wide, which reaches 510, but past the mask's edge at 410.
    EXPECT_EQ(UiEventSystem::raycast({360 + 100, 640}), nullptr);
}

TEST_F(UiEventSystemTest, APressThatBeganOnTheUiStaysTheUisUntilReleased)
{
    UiFactory::button("Button", root(), {100, 100}, "b");
    layout();
    EXPECT_TRUE(press({360, 640}));
    EXPECT_TRUE(move({10, 10})) << "the drag off the button is still the UI's";
    // This overload takes a pointer's id, not a place: 1 is the finger the fixture's helpers use.
    EXPECT_TRUE(UiEventSystem::isPointerOverUi(1));
    EXPECT_TRUE(release({10, 10}));
    EXPECT_FALSE(UiEventSystem::isPointerOverUi(1));
    // The same point belonged to the UI during the drag; a press that starts there does not.
    EXPECT_FALSE(press({10, 10})) << "the world's";
    release({10, 10});
}

TEST_F(UiEventSystemTest, AFadeOnItsWayLetsNoTouchThrough)
{
    auto& button = UiFactory::button("Button", root(), {100, 100}, "b");
    layout();
    int clicks = 0;
    int ups = 0;
    button.onClick.add([&clicks] { ++clicks; });
    button.onPointerUp.add([&ups](engine::UiPointerEvent&) { ++ups; });
    press({360, 640});
    auto& fade = GameObject::create("Fade").addComponent<engine::FadeOverlay>();
    // The black fade appears between down and up: the button still gets its pointer up, but no
    // click.
    fade.setColor(engine::Color::black());
    release({360, 640});
    EXPECT_EQ(ups, 1) << "the press under way ends";
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(press({360, 640}));
    release({360, 640});
    EXPECT_EQ(clicks, 0);
    // The overlay object stays; its clear colour alone lets touches reach the button again.
    fade.setColor(engine::Color::clear());
    tap({360, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, AnObjectDestroyedDuringAPressIsForgotten)
{
    auto& button = UiFactory::button("Button", root(), {100, 100}, "b");
    layout();
    int ups = 0;
    button.onPointerUp.add([&ups](engine::UiPointerEvent&) { ++ups; });
    press({360, 640});
    engine::destroy(button.gameObject());
    engine::Engine::frame(0.02f);
    // release() is the left operand, so it runs before ups is read. Its own result is left open as
    // long as no up was counted.
    EXPECT_FALSE(release({360, 640}) && ups > 0);
    EXPECT_EQ(ups, 0);
}

}  // namespace
