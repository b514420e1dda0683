// A sample panel of every UI control, drawn by the SDL backend into a fixed frame and kept as a PNG in the
// temporary folder ("orbolith-ui-sample-panel.png") for a person to look at.

#include "SdlTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/io/Assets.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlImageFile.h"
#include "platform/sdl/SdlUi.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgTextureCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EndlessList.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteSheets.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VerticalCarousel.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <cmath>

using engine::Color;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::Transform;
using engine::UiFactory;
using engine::Vec2;

namespace {

// The window, the screen size and the default bounds of count() all use these, so the frame read
// back has the same size as the layout.
constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
// Shared by build() and the pixel checks, so a colour changed here stays in step with what the
// test looks for.
const Color PANEL = Color::hex(0x18223A);
const Color POPULATION = Color::hex(0x55CC55);
const Color RING_GREEN = Color::hex(0x3FD07A);

// Wraps shapes in a 64 x 64 document, so the bodies use coordinates from 0 to 64.
std::string icon(const char* pBody)
{
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">") +
           pBody + "</svg>";
}

// Holds the panel and the means to photograph it. SetUp() prepares window, art and draw hook;
// build() creates the controls and fills the pointers below; shoot() then runs frames and reads
// the picture back. The order matters, since row() needs mColumn and shoot() needs mDropdown, and
// both are null until build() has run.
class UiSamplePanelTest : public sdltest::SdlVideoTest {
protected:
    void SetUp() override
    {
        SdlVideoTest::SetUp();
        // The engine and the sprite sheets are shared by the whole process, so what earlier tests
        // left is cleared before anything is made.
        engine::Engine::reset();
        engine::SpriteSheets::clear();
        ASSERT_TRUE(mWindow.open({.title = "sample panel", .width = WIDTH, .height = HEIGHT, .fixedTarget = true}));
        mTextures.setRenderer(mWindow.renderer());
        writeArt();
        engine::Assets::setRoot(mFolder);
        engine::Screen::setSize({WIDTH, HEIGHT});
        engine::SdlUi::start(mWindow.renderer(), mTextures);
        // shoot() only runs engine frames; the drawing itself happens in this hook. It captures
        // the fixture, so it must not be called once the fixture is gone.
        engine::Engine::setDrawHook([this] {
            mWindow.beginFrame();
            SDL_SetRenderDrawColor(mWindow.renderer(), 0x10, 0x18, 0x30, 255);
            SDL_RenderClear(mWindow.renderer());
            engine::SdlUi::draw({WIDTH, HEIGHT});
            // Captured before presenting, because SDL does not promise what the back buffer holds
            // afterwards.
            mWindow.capture();
            mWindow.present();
        });
    }
    void TearDown() override
    {
        // The game objects go first, while the UI backend and the window they are drawn with are
        // still there.
        engine::Engine::reset();
        engine::SdlUi::stop();
        engine::SpriteSheets::clear();
        engine::UiEventSystem::reset();
        SdlVideoTest::TearDown();
    }

    void writeArt()
    {
        writeFile("sprites/icon_wood.svg",
                  icon("<rect x=\"6\" y=\"18\" width=\"52\" height=\"28\" rx=\"14\" fill=\"#9A6A3A\"/>"
                       "<circle cx=\"46\" cy=\"32\" r=\"11\" fill=\"#D8B07A\"/><circle cx=\"46\" cy=\"32\" r=\"5\" "
                       "fill=\"#9A6A3A\"/>"));
        writeFile("sprites/icon_stone.svg",
                  icon("<polygon points=\"8,50 18,16 42,10 58,34 48,54\" fill=\"#9AA3AD\"/>"));
        writeFile("sprites/icon_iron.svg", icon("<polygon points=\"6,46 16,22 48,22 58,46\" fill=\"#6F8FAF\"/><polygon "
                                                "points=\"16,22 48,22 42,14 22,14\" fill=\"#A9C2DA\"/>"));
        writeFile("sprites/icon_gold.svg", icon("<circle cx=\"32\" cy=\"32\" r=\"26\" fill=\"#F2C230\"/><circle "
                                                "cx=\"32\" cy=\"32\" r=\"18\" fill=\"#FFDD66\"/>"));
        // White art takes on an image's colour unchanged, which lets the test compare ring pixels
        // with the exact tint.
        writeFile("sprites/ring.svg", icon("<circle cx=\"32\" cy=\"32\" r=\"32\" fill=\"#FFFFFF\"/><circle cx=\"32\" "
                                           "cy=\"32\" r=\"20\" fill=\"#FFFFFF\" fill-opacity=\"0.35\"/>"));
        writeFile("sprites/disc.svg", icon("<circle cx=\"32\" cy=\"32\" r=\"32\" fill=\"#FFFFFF\"/>"));
        // The order is what the sprite tags in build() refer to: index 0 is wood, 1 stone, 2 iron
        // and 3 gold.
        engine::SpriteSheets::define("icons_ressources", {engine::Sprite{"icon_wood"}, engine::Sprite{"icon_stone"},
                                                          engine::Sprite{"icon_iron"}, engine::Sprite{"icon_gold"}});
    }

    // A row of the panel's column, pHeight canvas units tall.
    RectTransform& row(const char* pName, float pHeight)
    {
        // The width is left at 0 because the column's layout group sets it; only the height is the
        // row's own.
        RectTransform& node = UiFactory::node(pName, mColumn->transform(), {0, pHeight});
        auto& element = node.gameObject().addComponent<engine::LayoutElement>();
        element.setPreferredHeight(pHeight);
        element.setFlexibleSize(1, 0);  // its row group would otherwise pass on its children's wish to grow
        return node;
    }
    static engine::HorizontalLayoutGroup& across(RectTransform& pRow, float pSpacing)
    {
        auto& group = pRow.gameObject().addComponent<engine::HorizontalLayoutGroup>();
        group.setSpacing(pSpacing);
        // The group sizes its children, which is why most controls in a row are created with zero
        // sizes and get their share through width().
        group.setChildControlSize(true, true);
        group.setChildForceExpand(true, true);
        return group;
    }
    static void width(engine::Component& pOf, float pWidth, float pFlexible = 0)
    {
        // A control may already carry a LayoutElement, so that one is changed and another is added
        // only where there is none.
        auto* element = pOf.gameObject().getComponent<engine::LayoutElement>();
        if (!element) {
            element = &pOf.gameObject().addComponent<engine::LayoutElement>();
        }
        element->setPreferredWidth(pWidth);
        // The first argument is the axis, 0 here for width and 1 in row() for height. With a
        // flexible share of 0 a control asks for no more than its preferred width; with 1 it also
        // asks for space left over.
        element->setFlexibleSize(0, pFlexible);
    }

    void build()
    {
        engine::Canvas& canvas = UiFactory::canvas("Overlay");
        // 1280 * 0.65 / 947 is about 0.88 pixels to a canvas unit, so a row of 250 units comes out
        // about 220 pixels tall.
        canvas.setScaleFactor(static_cast<float>(HEIGHT) * 0.65f / 947.f);
        Image& panel = UiFactory::image("Panel", canvas.transform(), {0, 0});
        panel.setColor(PANEL);
        panel.rectTransform().stretch({20, 20}, {20, 20});
        // Set before the first row() call below, which hangs its node from this column.
        mColumn = &panel.rectTransform();
        auto& column = panel.gameObject().addComponent<engine::VerticalLayoutGroup>();
        column.setPadding({20, 20, 18, 18});
        column.setSpacing(14);
        column.setChildControlSize(true, true);
        // Rows are stretched in width but not in height. Their heights add up to 966 units, and
        // the seven gaps of 14 bring that to 1064 before padding.
        column.setChildForceExpand(true, false);

        Label& title = UiFactory::label("Title", row("Title row", 46).transform(), {0, 0},
                                        "<b>Orbolith</b>  <color=#8FA3C8><size=24>sample panel</size></color>", 36);
        // The title's row has no layout group, so the label fills it by stretching.
        title.rectTransform().stretch();
        title.setColor(Color::hex(UiFactory::TEXT));

        RectTransform& buttons = row("Buttons", 64);
        across(buttons, 12);
        UiFactory::button("Build", buttons.transform(), {0, 0}, "Build");
        UiFactory::button("Research", buttons.transform(), {0, 0}, "<color=#FFDD66>Research</color>");
        // Shows the button's look when it cannot be pressed.
        UiFactory::button("Locked", buttons.transform(), {0, 0}, "Locked").setInteractable(false);

        RectTransform& speed = row("Speed", 36);
        across(speed, 16);
        Label& speedText = UiFactory::label("Speed label", speed.transform(), {0, 0}, "Speed ×25", 26);
        speedText.setColor(Color::hex(UiFactory::TEXT));
        speedText.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
        width(speedText, 170);
        engine::Slider& slider = UiFactory::slider("Speed slider", speed.transform(), {0, 22});
        width(slider, 300, 1);
        // The range is set before the value, so that 25 already lies within it.
        slider.setRange(1, 100);
        slider.setWholeNumbers(true);
        slider.setValue(25);

        RectTransform& options = row("Options", 50);
        across(options, 16);
        engine::Toggle& celsius = UiFactory::toggle("Celsius", options.transform(), {0, 40}, "Celsius", 26);
        celsius.setIsOn(true);
        width(celsius, 230);
        engine::Toggle& offset = UiFactory::toggle("Offset", options.transform(), {0, 40}, "HUD offset", 26);
        width(offset, 230, 1);

        engine::Chart& chart = UiFactory::chart("History", row("Chart row", 250).transform(), {0, 0});
        chart.rectTransform().stretch();
        const int population = chart.addSeries("Population", POPULATION);
        const int level = chart.addSeries("level", Color::hex(0xFFCC33));
        const int planets = chart.addSeries("Planet", Color::hex(0x6FC3FF));
        std::vector<Vec2> people, levels, worlds;
        for (int day = 0; day <= 30; ++day) {
            const float d = static_cast<float>(day);
            // A rising line with a slow wave: 4 on day 0 and about 35.4 on day 30. The other two
            // series are stairs, ending at 6 and 3.
            people.push_back({d, 4 + d * 1.1f + 3 * std::sin(d / 3)});
            levels.push_back({d, 1 + std::floor(d / 6)});
            worlds.push_back({d, 1 + std::floor(d / 11)});
        }
        chart.setPoints(population, people);
        chart.setPoints(level, levels);
        chart.setPoints(planets, worlds);
        // Ends one day past the last point, so that the lines stop short of the chart's edge.
        chart.setXAxis(0, 31);
        // Fits only the vertical axis and leaves the range just set for the days. It comes after
        // the points, since they are what it measures.
        chart.fitAxesToPoints(false, true);

        RectTransform& lists = row("Lists", 250);
        across(lists, 18);
        engine::VerticalCarousel& carousel = UiFactory::carousel("Carousel", lists.transform(), {0, 0}, 58);
        width(carousel, 120);
        const char* marks[] = {"I", "II", "III", "IV"};
        const std::uint32_t tints[] = {0x3A5A8C, 0x7A4A9C, 0x3A8C6A, 0x9C6A3A};
        for (int i = 0; i < 4; ++i) {
            engine::Button& choice =
                UiFactory::button(std::string("Choice ") + marks[i], carousel.transform(), {52, 52}, marks[i], 24);
            choice.gameObject().getComponent<Image>()->setColor(Color::hex(tints[i]));
            choice.gameObject().getComponent<RectTransform>()->setPivot({0, 0.5f});
        }
        // The buttons were hung directly under the carousel, so it is told to take them in before
        // it is moved.
        carousel.rebuild();
        // With no duration the step is finished at once, and the picture does not depend on how
        // far a movement has come.
        carousel.setStepDuration(0);
        carousel.next();

        engine::EndlessList& missions = UiFactory::endlessList("Missions", lists.transform(), {0, 0});
        width(missions, 220);
        // The list gets two callbacks, one that makes a cell and one that writes an index into it.
        // The second sets the whole text each time, so a cell can be given another index without
        // keeping anything of the old one.
        missions.setCells(
            [](Transform& pParent) -> engine::GameObject& {
                Image& cell = UiFactory::image("Cell", pParent, {0, 0});
                cell.setColor(Color::hex(0x2A3A5C));
                Label& text = UiFactory::label("Text", cell.transform(), {0, 0}, "", 22);
                text.rectTransform().stretch({10, 0}, {10, 0});
                text.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
                text.setColor(Color::hex(UiFactory::TEXT));
                return cell.gameObject();
            },
            [](engine::GameObject& pCell, int pIndex) {
                // In C++ the remainder of a negative number is negative, hence the second + 13 and
                // % 13: index -3 gives -2, then 11, and so mission 16. The result stays within 5
                // to 17.
                const int mission = ((pIndex + 1) % 13 + 13) % 13 + 5;
                // Finds the label by the name given to it in the callback above, so the two names
                // must match.
                pCell.transform().find("Text")->gameObject().getComponent<Label>()->setText(
                    "Mission " + std::to_string(mission) + "  <color=#8FA3C8>#" + std::to_string(pIndex) + "</color>");
            },
            46, 4);
        // A negative position with a fraction brings in indices below zero and cells that do not
        // line up with the list's edge.
        missions.setPosition(-1.35f);

        // This node has no layout group, so its children are placed by hand. The two rings and the
        // day label share the centre {0, 30}, and being created in this order they lie back ring,
        // filled ring, text.
        RectTransform& gauges = UiFactory::node("Gauges", lists.transform(), {0, 0});
        width(gauges, 200, 1);
        Image& dayBack = UiFactory::image("Day ring back", gauges.transform(), {150, 150}, engine::Sprite{"ring"});
        dayBack.setColor(Color::hex(0x2A3A5C));
        dayBack.rectTransform().setAnchoredPosition({0, 30});
        Image& day = UiFactory::image("Day ring", gauges.transform(), {150, 150}, engine::Sprite{"ring"});
        day.setColor(RING_GREEN);
        day.setType(Image::Type::FILLED);
        day.setFillMethod(Image::FillMethod::RADIAL_360);
        day.setFillOrigin(Image::FillOrigin::TOP);
        // 65% of a full turn is 234 degrees from the top; the rest of the circle shows the darker
        // ring behind.
        day.setFillAmount(0.65f);
        day.rectTransform().setAnchoredPosition({0, 30});
        // Kept so that the test can work out from its corners which pixels to look at.
        mDayRing = &day;
        Label& dayText = UiFactory::label("Day", gauges.transform(), {150, 40}, "<b>Day 12</b>", 26);
        dayText.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
        dayText.setColor(Color::hex(UiFactory::TEXT));
        dayText.rectTransform().setAnchoredPosition({0, 30});
        Label& pie = UiFactory::label("Ground", gauges.transform(), {200, 40},
                                      "solid <color=#3FD07A>650</color> · liquid <color=#6FC3FF>350</color>", 20);
        pie.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
        pie.setColor(Color::hex(UiFactory::TEXT));
        // The ring reaches down to 30 - 75 = -45 and this label's top is at -85 + 20 = -65, which
        // leaves 20 units between them.
        pie.rectTransform().setAnchoredPosition({0, -85});

        Image& textBox = UiFactory::image("Texts", row("Texts", 220).transform(), {0, 0});
        textBox.setColor(Color::hex(0x131B2E));
        textBox.rectTransform().stretch();
        // Puts links, colours, sizes, styles and inline sprites into one wrapped label, in Latin,
        // Cyrillic and Chinese script. The Chinese sentence has no spaces between its words, so
        // line breaks there cannot depend on them.
        Label& texts = UiFactory::label(
            "Rich text", textBox.transform(), {0, 0},
            "Wood <link=ENCYCLOPEDIA-RESOURCES-WOOD><color=#0092ff>1.5k</color><sprite=\"icons_ressources\" "
            "index=0></link>"
            "  price <color=#FF0000>2k<sprite=\"icons_ressources\" index=2></color> <i>(not enough)</i>\n"
            "Древесина: <color=#55CC55>+12</color><sprite=\"icons_ressources\" index=0> в день, "
            "<b>камень</b> 40<sprite=\"icons_ressources\" index=1>\n"
            "木材<sprite=\"icons_ressources\" index=0>一千五百，黄金<sprite=\"icons_ressources\" index=3>"
            "<size=32>文明</size>正在发展，行星的人口每天都在增长。",
            25);
        texts.rectTransform().stretch({14, 10}, {14, 10});
        texts.setColor(Color::hex(UiFactory::TEXT));
        texts.setLineSpacing(0.15f);

        RectTransform& bottom = row("Bottom", 50);
        across(bottom, 16);
        engine::InputField& name = UiFactory::inputField("Planet name", bottom.transform(), {0, 0}, "Planet name", 24);
        width(name, 300, 1);
        // The text holds markup that is never closed, as somebody could type it into the field.
        name.setText("Nouvelle Terre <b>");
        engine::Dropdown& recipes = UiFactory::dropdown("Recipes", bottom.transform(), {0, 0}, 22);
        width(recipes, 330);
        recipes.setItemHeight(34);
        recipes.setOptions({{"GENERATE -> 3<sprite=\"icons_ressources\" index=0>", {}},
                            {"TRANSFORM <color=#FF0000>2<sprite=\"icons_ressources\" index=1></color> -> "
                             "1<sprite=\"icons_ressources\" index=2>",
                             {}},
                            {"<color=#FF0000>TRANSFORM 5<sprite=\"icons_ressources\" index=2> -> "
                             "1<sprite=\"icons_ressources\" index=3>(lvl 3)</color>",
                             {}}});
        // Picks the second recipe, the one with a coloured part, without telling any listeners.
        recipes.setValueWithoutNotify(1);
        mDropdown = &recipes;
    }

    engine::SdlImageFile shoot()
    {
        // The first frame lays the panel out, which the dropdown's list depends on.
        engine::Engine::frame(1.f / 60);
        // The open list is built over the laid-out panel, so it comes once the panel has its place.
        mDropdown->show();
        // The list adds new objects, so more frames follow before the picture is taken; the last
        // frame drawn is the one read back.
        engine::Engine::frame(1.f / 60);
        engine::Engine::frame(1.f / 60);
        const auto file = mFolder / "sample-panel.png";
        auto image = sdltest::readCapture(mWindow, file);
        std::error_code ignored;
        // The copy is only for looking at. With an error code the call reports failure instead of
        // throwing, and the result is ignored, so a temporary folder that cannot be written does
        // not fail the test.
        std::filesystem::copy_file(file, std::filesystem::temp_directory_path() / "orbolith-ui-sample-panel.png",
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        return image;
    }

    // Counts exact matches only, so pixels blended at a smooth edge are left out. The right and
    // bottom bounds are exclusive, and the defaults cover the whole frame.
    static int count(const engine::SdlImageFile& pImage, std::uint32_t pColor, int pLeft = 0, int pTop = 0,
                     int pRight = WIDTH, int pBottom = HEIGHT)
    {
        int found = 0;
        for (int y = pTop; y < pBottom; ++y) {
            for (int x = pLeft; x < pRight; ++x) {
                found += pImage.pixel(x, y) == pColor;
            }
        }
        return found;
    }
    static std::uint32_t rgba(Color pColor)
    {
        // Rounds to the nearest value, because a channel that went through a float can come back
        // just under its whole number, and cutting it off would give one less.
        const auto c = [](float pValue) { return static_cast<std::uint32_t>(std::lround(pValue * 255)); };
        // Packs red into the top byte and full alpha into the lowest, as pixel() returns it; the
        // colour's own alpha is ignored, since the finished frame is opaque.
        return c(pColor.r) << 24 | c(pColor.g) << 16 | c(pColor.b) << 8 | 0xFF;
    }

    // The window is declared before the textures and so is destroyed after them, while its
    // renderer still exists for their release.
    engine::SdlWindow mWindow;
    engine::SvgTextureCache mTextures;
    // These three point at parts of objects the fixture does not own; they are of no use once
    // TearDown() has reset the engine.
    RectTransform* mColumn = nullptr;
    Image* mDayRing = nullptr;
    engine::Dropdown* mDropdown = nullptr;
};

TEST_F(UiSamplePanelTest, TheSamplePanelIsDrawnWithEveryControl)
{
    build();
    const engine::SdlImageFile frame = shoot();
    // The pixel checks below use coordinates of this size, so a frame of another size ends the
    // test here.
    ASSERT_EQ(frame.width(), WIDTH);
    ASSERT_EQ(frame.height(), HEIGHT);

    // The ring is filled clockwise from the top for 65%: its right side is green, the upper left quarter not.
    const auto corners = mDayRing->rectTransform().worldCorners();
    // World corners measure y upwards and the picture measures it downwards, hence HEIGHT minus
    // the middle. Corners 0 and 2 are opposite, so their mean is the centre.
    const Vec2 centre{(corners[0].x + corners[2].x) / 2, HEIGHT - (corners[0].y + corners[2].y) / 2};
    // 0.45 of the width is 90% of the radius, which keeps the samples just inside the outer edge.
    const float reach = (corners[2].x - corners[0].x) * 0.45f;
    EXPECT_EQ(frame.pixel(static_cast<int>(centre.x + reach), static_cast<int>(centre.y)), rgba(RING_GREEN));
    // 0.7 of the reach both left and up is 0.99 of it along the diagonal, at 315 degrees clockwise
    // from the top. That is past the 234 degrees filled, so the ring behind must show.
    EXPECT_EQ(frame.pixel(static_cast<int>(centre.x - reach * 0.7f), static_cast<int>(centre.y - reach * 0.7f)),
              rgba(Color::hex(0x2A3A5C)));

    // Only pixels of the line's pure colour count, so the threshold is a modest one for a line
    // that crosses the whole chart.
    EXPECT_GT(count(frame, rgba(POPULATION)), 200) << "the chart's population line";
    // The flat fills use few colours; a count this high needs the many blended shades at the edges
    // of letters and shapes.
    EXPECT_GT(frame.distinctColours(), 500u) << "smooth text and art";
    // The list opened in shoot() must still be open after the frames that followed.
    EXPECT_TRUE(mDropdown->isExpanded());
    EXPECT_EQ(mDropdown->items().size(), 3u);
}

}  // namespace
