// The 33 resource icons as the bar's text shows them inline, about 20 px high on a phone: each loads through the
// game's SVG cache, the set is written as a gallery under the build folder (art_gallery/resource_icons.png and
// resource_icons_x4.png magnified), no two look alike, and the gems, the liquids and the metals, which the
// player weighs against each other, stand well apart within their families.

#include "data/Constants.h"
#include "data/PrefabSO.h"
#include "platform/io/Assets.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgTextureCache.h"
#include "support/ArtGallery.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using RES = Constants::RESOURCE_TYPES;

// An inline icon stands a line of the bar's text high.
constexpr int ICON = 20;
// Half of this goes on each side, so the icons of neighbouring cells stand at least 4 px apart and
// a cell is 24 px square.
constexpr int PAD = 4;
constexpr int CELL = ICON + PAD;
// The 33 icons fill three rows of 11, a picture of 264 by 72 px.
constexpr int COLUMNS = 11;
constexpr int ZOOM = 4;
// The bar's backdrop under the icons.
constexpr SDL_Color BACKGROUND{0x2A, 0x33, 0x48, 0xFF};

// Packs the channels in the order of SDL_PIXELFORMAT_ARGB8888, the format drawAll() reads back, so
// an untouched pixel compares equal to the result. BACKGROUND gives 0xFF2A3348. The alpha is
// forced to opaque and pColor.a is not read.
std::uint32_t argb(SDL_Color pColor)
{
    return 0xFF000000u | (std::uint32_t{pColor.r} << 16) | (std::uint32_t{pColor.g} << 8) | pColor.b;
}

// SDL is started once for the suite, while the window, the texture cache and the prefab table are
// set up for each test.
class ResourceIconGalleryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The last argument, 0, keeps a driver already chosen in the environment. The variable
        // must be set before SDL_Init, which picks the driver.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite()
    {
        IMG_Quit();
        SDL_Quit();
    }
    void SetUp() override
    {
        engine::Assets::setRoot(std::getenv("ORBOLITH_ASSETS"));
        ASSERT_TRUE(mWindow.open({.title = "icons", .width = 64, .height = 64, .fixedTarget = true}));
        // The cache makes its textures with the window's renderer, so the window has to be open
        // first.
        mCache.setRenderer(mWindow.renderer());
        std::ifstream shipped(engine::Assets::path("data/PrefabSO.json"));
        ASSERT_TRUE(mTable.loadAuthoredPrefabs(nlohmann::json::parse(shipped)));
        // drawAll() indexes the icon names up to this count, so a table of another size stops the
        // test before its body runs.
        ASSERT_EQ(static_cast<int>(mTable.resourcesIcons.size()), Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES);
    }
    void TearDown() override
    {
        // The textures belong to the window's renderer, so they are let go before the window
        // closes.
        mCache.clear();
        mWindow.close();
    }

    // Every icon drawn in its cell of one picture, in type order; each cell's pixels.
    std::vector<std::vector<std::uint32_t>> drawAll()
    {
        const int count = Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES;
        // Rounds up, so a last row that is only partly filled still gets its height: 33 icons give
        // 43 / 11 = 3 rows, 34 would give 4.
        const int rows = (count + COLUMNS - 1) / COLUMNS;
        const int width = COLUMNS * CELL;
        const int height = rows * CELL;
        SDL_Renderer* renderer = mWindow.renderer();
        // The window is only 64 px square, so the picture is drawn on a target texture of its own
        // size.
        SDL_Texture* canvas =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        EXPECT_NE(canvas, nullptr) << SDL_GetError();
        SDL_SetRenderTarget(renderer, canvas);
        SDL_SetRenderDrawColor(renderer, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
        SDL_RenderClear(renderer);
        for (int i = 0; i < count; ++i) {
            const std::string path = "sprites/" + mTable.resourcesIcons[static_cast<std::size_t>(i)] + ".svg";
            const auto [naturalWidth, naturalHeight] = mCache.naturalSize(path);
            // The longer side becomes 20 px and the shape is kept: a drawing of 100 by 50 gets a
            // scale of 0.2 and stands 20 by 10.
            const float scale = static_cast<float>(ICON) / std::max(naturalWidth, naturalHeight);
            const auto& entry = mCache.texture(path, scale);
            EXPECT_NE(entry.texture, nullptr) << path;
            // Icon 12 lies in column 1 of row 1, so its corner is at 24 + 2 = 26 both ways. A
            // narrow icon keeps to the left of its cell and is not centred.
            const SDL_FRect place{static_cast<float>((i % COLUMNS) * CELL + PAD / 2),
                                  static_cast<float>((i / COLUMNS) * CELL + PAD / 2), naturalWidth * scale,
                                  naturalHeight * scale};
            SDL_RenderCopyF(renderer, entry.texture, nullptr, &place);
        }
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        const SDL_Rect all{0, 0, width, height};
        // This must come before the target is reset, since SDL reads from the current render
        // target. The pitch is four bytes a pixel with no gap between rows, as the vector is laid
        // out.
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4), 0);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(canvas);

        const std::filesystem::path folder = gallery::folder();
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(gallery::savePng(pixels, width, height, folder / "resource_icons.png"));
        EXPECT_TRUE(gallery::savePng(gallery::magnified(pixels, width, height, ZOOM), width * ZOOM, height * ZOOM,
                                     folder / "resource_icons_x4.png"));

        std::vector<std::vector<std::uint32_t>> cells;
        // Cuts the picture back into cells of 24 * 24 = 576 pixels. Cell 12 starts at pixel 24 *
        // 264 + 24 = 6360, and each further row of it lies 264 pixels on.
        for (int i = 0; i < count; ++i) {
            std::vector<std::uint32_t> cell;
            for (int y = 0; y < CELL; ++y) {
                const auto row = pixels.begin() +
                                 static_cast<std::ptrdiff_t>(((i / COLUMNS) * CELL + y) * width + (i % COLUMNS) * CELL);
                cell.insert(cell.end(), row, row + CELL);
            }
            cells.push_back(std::move(cell));
        }
        return cells;
    }

    engine::SdlWindow mWindow;
    engine::SvgTextureCache mCache;
    PrefabSO mTable;
};

TEST_F(ResourceIconGalleryTest, EveryIconReadsAtItsInlineSizeAndTheFamiliesStandApart)
{
    const auto cells = drawAll();
    const std::uint32_t background = argb(BACKGROUND);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const auto drawn =
            std::count_if(cells[static_cast<std::size_t>(i)].begin(), cells[static_cast<std::size_t>(i)].end(),
                          [&](std::uint32_t p) { return p != background; });
        // At least 81 of the cell's 576 pixels must differ from the backdrop. Softened edges count
        // as drawn too.
        EXPECT_GT(drawn, ICON * ICON / 5) << mTable.resourcesIcons[static_cast<std::size_t>(i)] << " draws too little";
    }
    // The cells are in type order, so a type's number is also the index of its cell.
    const auto differenceOf = [&](RES pA, RES pB) {
        return gallery::visibleDifference(cells[static_cast<std::size_t>(pA)], cells[static_cast<std::size_t>(pB)],
                                          argb(BACKGROUND));
    };
    // Any two icons of the bar.
    constexpr double ALIKE = 0.05;
    for (int a = 0; a < static_cast<int>(cells.size()); ++a) {
        // Starting past a takes each pair once and never an icon against itself, 528 pairs for 33
        // icons.
        for (int b = a + 1; b < static_cast<int>(cells.size()); ++b) {
            EXPECT_GT(differenceOf(static_cast<RES>(a), static_cast<RES>(b)), ALIKE)
                << Constants::toName(static_cast<RES>(a)) << " and " << Constants::toName(static_cast<RES>(b))
                << " look alike";
        }
    }
    // Within a family the player compares, most of what they draw differs.
    constexpr double APART = 0.4;
    const struct {
        const char* name;
        std::vector<RES> members;
    } families[] = {
        {"gems", {RES::DIAMOND, RES::RUBY, RES::EMERALD}},
        {"liquids", {RES::WATER, RES::OIL, RES::RARE_GAS}},
        {"metals", {RES::IRON, RES::GOLD, RES::COPPER, RES::NETHERIUM, RES::STEEL}},
    };
    for (const auto& family : families) {
        SCOPED_TRACE(family.name);
        // Only feeds the printed summary. The check below is made on each pair, so a failure names
        // every pair that is too close.
        double closest = 1;
        for (std::size_t a = 0; a < family.members.size(); ++a) {
            for (std::size_t b = a + 1; b < family.members.size(); ++b) {
                const double difference = differenceOf(family.members[a], family.members[b]);
                closest = std::min(closest, difference);
                EXPECT_GT(difference, APART) << Constants::toName(family.members[a]) << " and "
                                             << Constants::toName(family.members[b]) << " are too close";
            }
        }
        std::cout << family.name << ": closest pair differs on " << closest << " of what they draw\n";
    }
}

}  // namespace
