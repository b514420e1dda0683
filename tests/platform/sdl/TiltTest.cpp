#include "platform/tween/Tilt.h"

#include "SdlTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/io/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlFrameDrawer.h"
#include "platform/sdl/SdlUi.h"
#include "platform/sdl/SvgTextureCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

using engine::GameObject;

namespace {

constexpr std::uint32_t BACKGROUND = 0x000000FF;
constexpr std::uint32_t RED = 0xFF0000FF;
constexpr std::uint32_t BLUE = 0x0000FFFF;

// A 120 x 120 frame at 100 pixels a unit with its centre at (60, 60), where a sprite or a UI image of 60 x 60
// pixels stands: red over its top half, blue over its bottom half.
class TiltTest : public sdltest::SdlVideoTest {
protected:
    void SetUp() override
    {
        SdlVideoTest::SetUp();
        engine::Engine::reset();
        ASSERT_TRUE(mWindow.open({.title = "test", .width = 120, .height = 120, .fixedTarget = true}));
        mTextures.setRenderer(mWindow.renderer());
        mDrawer.setCaptureEachFrame(true);
        writeFile("sprites/halves.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"60\">"
                                        "<rect width=\"60\" height=\"30\" fill=\"#FF0000\"/>"
                                        "<rect y=\"30\" width=\"60\" height=\"30\" fill=\"#0000FF\"/></svg>");
        engine::Assets::setRoot(mFolder);
        auto& camera = GameObject::create("Camera").addComponent<engine::Camera>();
        camera.setOrthographicSize(0.6f);
        camera.setBackgroundColor(engine::Color::black());
        engine::SdlUi::start(mWindow.renderer(), mTextures);
    }
    void TearDown() override
    {
        engine::SdlUi::stop();
        engine::Engine::reset();
        SdlVideoTest::TearDown();
    }

    engine::SdlImageFile drawn()
    {
        mDrawer.drawFrame();
        return sdltest::readCapture(mWindow, mFolder / "frame.png");
    }
    // How many pixels of the column (or row) through the centre are not background.
    static int tallness(const engine::SdlImageFile& pImage)
    {
        int count = 0;
        for (int y = 0; y < 120; ++y) {
            count += pImage.pixel(60, y) != BACKGROUND ? 1 : 0;
        }
        return count;
    }
    static int wideness(const engine::SdlImageFile& pImage)
    {
        int count = 0;
        for (int x = 0; x < 120; ++x) {
            count += pImage.pixel(x, 60) != BACKGROUND ? 1 : 0;
        }
        return count;
    }

    engine::SdlWindow mWindow;
    engine::SvgTextureCache mTextures;
    engine::SdlFrameDrawer mDrawer{mWindow, mTextures};
};

struct TiltCase {
    const char* name;
    float aboutX, aboutY;
    int height, width;
    bool upsideDown;
};

// cos 60 is a half, cos 180 turns the picture over.
const TiltCase TILTS[] = {
    {"flat", 0, 0, 60, 60, false},
    {"60 degrees about x", 60, 0, 30, 60, false},
    {"60 degrees about y", 0, 60, 60, 30, false},
    {"both", 60, 60, 30, 30, false},
    {"half a turn about x", 180, 0, 60, 60, true},
    {"edge on", 90, 0, 0, 0, false},
};

void expectShape(const engine::SdlImageFile& pImage, const TiltCase& pCase, int pTall, int pWide)
{
    EXPECT_NEAR(pTall, pCase.height, 1);
    EXPECT_NEAR(pWide, pCase.width, 1);
    if (pCase.height > 0) {
        // Just inside the top and bottom edges of what shows.
        const int top = 60 - pCase.height / 2 + 2;
        const int bottom = 60 + pCase.height / 2 - 3;
        EXPECT_EQ(pImage.pixel(60, top), pCase.upsideDown ? BLUE : RED);
        EXPECT_EQ(pImage.pixel(60, bottom), pCase.upsideDown ? RED : BLUE);
    }
}

}  // namespace

TEST_F(TiltTest, ATiltedSpriteIsSquashedByTheCosineOfEachTurn)
{
    auto& sprite = GameObject::create("Sprite").addComponent<engine::SpriteRenderer>(engine::Sprite{"halves"});
    // Turned in the plane as well: the squash is along the sprite's own axes.
    sprite.transform().setRotationZ(90);
    engine::Tilt& tilt = engine::Tilt::of(sprite.gameObject());
    for (const TiltCase& c : TILTS) {
        SCOPED_TRACE(c.name);
        tilt.setX(c.aboutX);
        tilt.setY(c.aboutY);
        const auto image = drawn();
        // A quarter turn swaps what is tall and what is wide; the sprite's top goes left.
        EXPECT_NEAR(tallness(image), c.width, 1);
        EXPECT_NEAR(wideness(image), c.height, 1);
        if (c.height > 0) {
            EXPECT_EQ(image.pixel(60 - c.height / 2 + 2, 60), c.upsideDown ? BLUE : RED);
        }
    }
}

TEST_F(TiltTest, ATiltedUiNodeIsSquashedWithWhatHangsFromIt)
{
    auto& canvas = engine::UiFactory::canvas("Canvas");
    auto& panel = engine::UiFactory::node("Panel", canvas.transform(), {60, 60});
    engine::UiFactory::image("Image", panel.transform(), {60, 60}, engine::Sprite{"halves"});
    engine::Tilt& tilt = engine::Tilt::of(panel.gameObject());
    for (const TiltCase& c : TILTS) {
        SCOPED_TRACE(c.name);
        tilt.setX(c.aboutX);
        tilt.setY(c.aboutY);
        const auto image = drawn();
        expectShape(image, c, tallness(image), wideness(image));
    }
}
