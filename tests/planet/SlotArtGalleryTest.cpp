// The planet's slot art, every picture the slot, structure and civ views name: each file loads through the game's
// own SVG cache, and each family, drawn at the size a phone shows it, is written as one gallery image under the
// build folder (art_gallery/<family>.png, and <family>_x3.png magnified) and checked for pictures that cannot be told
// apart.

#include "data/Constants.h"
#include "platform/io/Assets.h"
#include "platform/sdl/SdlTestSupport.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgTextureCache.h"
#include "support/ArtGallery.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Picture {
    std::string name;  // under sprites/, without ".svg"
    float scale;       // of its natural size, as a 720 x 1280 phone screen shows it
};

struct Family {
    std::string name;
    std::vector<Picture> pictures;
};

// Slots stand about 55 px apart on the phone: a tile is drawn about 50 px wide, a building about as wide, a civ
// about half of that and its tool smaller again.
constexpr float TILE = 0.6f;
constexpr float BACKDROP = 0.6f;
constexpr float DEPOSIT_PART = 0.45f;
constexpr float DEPOSIT = 0.55f;
constexpr float BUILDING = 0.55f;
constexpr float ICON = 0.45f;
constexpr float CIV = 0.45f;
constexpr float TOOL = 0.4f;
constexpr float TOOL_OBJECT = 0.4f;
constexpr float DECORATION = 0.6f;

std::string lower(std::string_view pName)
{
    std::string out(pName);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char pChar) { return std::tolower(pChar); });
    return out;
}

nlohmann::json readTable(const char* pFile)
{
    std::ifstream in(engine::Assets::path(std::string("data/") + pFile));
    return nlohmann::json::parse(in);
}

// The grounds where a natural deposit's row gives a weight above 0.
std::vector<std::string> groundsOf(const nlohmann::json& pNatural, const char* pDeposit)
{
    std::vector<std::string> grounds;
    for (const auto& row : pNatural) {
        if (row.value("Name", "") != pDeposit) {
            continue;
        }
        for (const auto& member : Constants::members<Constants::GROUND_TYPE>()) {
            const std::string column(member.name);
            if (row.contains(column) && row[column].is_number() && row[column].get<double>() > 0) {
                grounds.push_back(lower(member.name));
            }
        }
    }
    return grounds;
}

// Every picture the views name, by family; the lists come from the game's enumerations and tables, so a ground,
// species or building added to them without its art fails here.
std::vector<Family> scheme()
{
    std::vector<std::string> grounds;
    std::vector<std::string> natural;
    for (const auto& member : Constants::members<Constants::GROUND_TYPE>()) {
        if (member.value == Constants::GROUND_TYPE::NONE) {
            continue;
        }
        grounds.push_back(lower(member.name));
        if (member.value != Constants::GROUND_TYPE::ARTIFICIAL) {
            natural.push_back(lower(member.name));
        }
    }
    const nlohmann::json naturalTable = readTable("NaturalStructures.json");

    Family tiles{"grounds", {}};
    for (const auto& ground : grounds) {
        tiles.pictures.push_back({"grounds/" + ground + "_tile", TILE});
        tiles.pictures.push_back({"grounds/" + ground + "_tile_spent", TILE});
    }
    Family backdrops{"backdrops", {}};
    for (const auto& ground : natural) {
        for (const char* kind : {"_forest", "_food", "_mountain"}) {
            backdrops.pictures.push_back({"grounds/" + ground + kind, BACKDROP});
        }
    }

    Family deposits{"deposits", {}};
    for (const auto& ground : natural) {
        for (const char* kind : {"_tree_1", "_tree_2", "_mountain_1", "_mountain_2"}) {
            deposits.pictures.push_back({"deposits/" + ground + kind, DEPOSIT_PART});
        }
    }
    for (const auto& ground : groundsOf(naturalTable, "NAT_FOOD")) {
        for (const char* kind : {"_food_1", "_food_2"}) {
            deposits.pictures.push_back({"deposits/" + ground + kind, DEPOSIT_PART});
        }
    }
    for (const auto& ground : groundsOf(naturalTable, "NAT_ANIMALS")) {
        for (const char* kind : {"_pinatosaurus_1", "_pinatosaurus_2"}) {
            deposits.pictures.push_back({"deposits/" + ground + kind, DEPOSIT});
        }
    }
    Family buildings{"buildings", {}};
    for (const auto& member : Constants::members<Constants::STRUCTURE_NAMES>()) {
        const std::string name = lower(member.name);
        using S = Constants::STRUCTURE_NAMES;
        if (member.value == S::NONE || member.value == S::SIGN_BOARD || member.value == S::NAT_FOREST ||
            member.value == S::NAT_MOUNTAIN || member.value == S::NAT_FOOD || member.value == S::NAT_ANIMALS) {
            continue;
        }
        if (name.rfind("nat_", 0) == 0) {
            deposits.pictures.push_back({"deposits/" + name.substr(4), DEPOSIT});
            continue;
        }
        for (const char* level : {"_1", "_2", "_3"}) {
            buildings.pictures.push_back({"buildings/" + name + level, BUILDING});
        }
    }
    buildings.pictures.push_back({"buildings/sign_board", BUILDING});
    buildings.pictures.push_back({"buildings/building_site", BUILDING});
    for (const char* frame : {"1", "2", "3", "4"}) {
        buildings.pictures.push_back({std::string("buildings/wind_energy_rotor_") + frame, BUILDING});
    }
    for (const char* kind : {"sculpture_", "jewel_"}) {
        for (const char* n : {"1", "2", "3", "4"}) {
            buildings.pictures.push_back({std::string("buildings/rec_") + kind + n, ICON});
        }
    }

    Family civs{"civs", {}};
    for (const auto& row : readTable("AnimalsData.json")) {
        civs.pictures.push_back({"civs/" + lower(row.value("Name", "")), CIV});
    }
    civs.pictures.push_back({"civs/suit", CIV});
    civs.pictures.push_back({"civs/suit_survival", CIV});
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) {
        civs.pictures.push_back({"civs/tool_" + std::to_string(n), TOOL});
    }
    for (int n = 0; n < 6; ++n) {
        civs.pictures.push_back({"civs/tool_object_" + std::to_string(n), TOOL_OBJECT});
    }

    Family slots{"slots", {}};
    for (const char* name : {"worker_marker", "highlight", "gauge_back", "gauge_fill", "particle_creation",
                             "particle_destruction", "particle_dismantle", "particle_good", "particle_death"}) {
        slots.pictures.push_back({std::string("slots/") + name, DECORATION});
    }
    return {tiles, backdrops, deposits, buildings, civs, slots};
}

std::string spritePath(const std::string& pName)
{
    return "sprites/" + pName + ".svg";
}

// The gallery's backdrop: the night side of the planet the pictures stand on.
constexpr SDL_Color BACKGROUND{0x24, 0x2C, 0x3E, 0xFF};
constexpr int PAD = 6;
constexpr int COLUMNS = 12;

class SlotArtGalleryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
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
        engine::Assets::setRoot(ORBOLITH_TEST_ASSETS);
        ASSERT_TRUE(mWindow.open({.title = "gallery", .width = 64, .height = 64, .fixedTarget = true}));
        mCache.setRenderer(mWindow.renderer());
    }
    void TearDown() override
    {
        mCache.clear();
        mWindow.close();
    }

    // The size a picture takes on the phone.
    SDL_FRect screenRect(const Picture& pPicture)
    {
        const auto [width, height] = mCache.naturalSize(spritePath(pPicture.name));
        return {0, 0, width * pPicture.scale, height * pPicture.scale};
    }

    // Pixels (ARGB8888) of the renderer's current target.
    std::vector<std::uint32_t> readPixels(int pWidth, int pHeight)
    {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pWidth) * static_cast<std::size_t>(pHeight));
        const SDL_Rect all{0, 0, pWidth, pHeight};
        EXPECT_EQ(SDL_RenderReadPixels(mWindow.renderer(), &all, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pWidth * 4),
                  0)
            << SDL_GetError();
        return pixels;
    }

    engine::SdlWindow mWindow;
    engine::SvgTextureCache mCache;
};

// One picture's cell of a gallery, as drawn.
struct Cell {
    std::string name;
    std::vector<std::uint32_t> pixels;
};

}  // namespace

TEST_F(SlotArtGalleryTest, EveryPictureTheViewsNameLoads)
{
    for (const Family& family : scheme()) {
        for (const Picture& picture : family.pictures) {
            SCOPED_TRACE(picture.name);
            const std::string file = spritePath(picture.name);
            ASSERT_TRUE(std::filesystem::is_regular_file(engine::Assets::path(file)));
            const auto [width, height] = mCache.naturalSize(file);
            EXPECT_GT(width, 0);
            EXPECT_GT(height, 0);
            EXPECT_NE(mCache.texture(file, picture.scale).texture, nullptr);
        }
    }
}

// Pictures the views tint (the highlight by its three colours, the gauge by its state) must be drawn white, or the
// tint would come out darkened.
TEST_F(SlotArtGalleryTest, TintedPicturesAreWhite)
{
    for (const char* name : {"slots/highlight", "slots/gauge_fill"}) {
        SCOPED_TRACE(name);
        const std::string file = spritePath(name);
        const auto& entry = mCache.texture(file, 1.0f);
        ASSERT_NE(entry.texture, nullptr);
        SDL_Texture* target = SDL_CreateTexture(mWindow.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                entry.naturalWidth, entry.naturalHeight);
        ASSERT_NE(target, nullptr) << SDL_GetError();
        SDL_SetRenderTarget(mWindow.renderer(), target);
        SDL_SetRenderDrawColor(mWindow.renderer(), 0, 0, 0, 0);
        SDL_RenderClear(mWindow.renderer());
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(mWindow.renderer(), entry.texture, nullptr, nullptr);
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        int coloured = 0;
        int opaque = 0;
        for (const std::uint32_t pixel : readPixels(entry.naturalWidth, entry.naturalHeight)) {
            if ((pixel >> 24) < 0x20) {
                continue;
            }
            ++opaque;
            const int red = static_cast<int>((pixel >> 16) & 0xFF);
            const int green = static_cast<int>((pixel >> 8) & 0xFF);
            const int blue = static_cast<int>(pixel & 0xFF);
            if (std::min({red, green, blue}) < 0xF0) {
                ++coloured;
            }
        }
        SDL_SetRenderTarget(mWindow.renderer(), nullptr);
        SDL_DestroyTexture(target);
        EXPECT_GT(opaque, 0);
        EXPECT_EQ(coloured, 0);
    }
}

// Draws each family at phone size into art_gallery/<family>.png beside the tests, and asks that no picture be blank
// and that no two of a family come out alike: a player tells them apart by look alone.
TEST_F(SlotArtGalleryTest, EachFamilyIsDrawnAndNoTwoPicturesOfItLookAlike)
{
    // Two pictures that differ on less than this share of what they draw are the same picture to the eye.
    constexpr double ALIKE = 0.05;
    constexpr int ZOOM = 3;
    // A cell with fewer drawn pixels than this shows nothing a player would see.
    constexpr std::size_t BLANK = 40;
    const std::filesystem::path folder = gallery::folder();
    std::filesystem::create_directories(folder);
    SDL_Renderer* renderer = mWindow.renderer();

    for (const Family& family : scheme()) {
        SCOPED_TRACE(family.name);
        float cellWidth = 0;
        float cellHeight = 0;
        for (const Picture& picture : family.pictures) {
            const SDL_FRect size = screenRect(picture);
            cellWidth = std::max(cellWidth, size.w);
            cellHeight = std::max(cellHeight, size.h);
        }
        const int cellW = static_cast<int>(std::ceil(cellWidth)) + PAD;
        const int cellH = static_cast<int>(std::ceil(cellHeight)) + PAD;
        const int count = static_cast<int>(family.pictures.size());
        const int columns = std::min(COLUMNS, count);
        const int rows = (count + columns - 1) / columns;
        const int width = columns * cellW;
        const int height = rows * cellH;

        SDL_Texture* canvas =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        ASSERT_NE(canvas, nullptr) << SDL_GetError();
        SDL_SetRenderTarget(renderer, canvas);
        SDL_SetRenderDrawColor(renderer, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
        SDL_RenderClear(renderer);
        for (int i = 0; i < count; ++i) {
            const Picture& picture = family.pictures[static_cast<std::size_t>(i)];
            SDL_FRect place = screenRect(picture);
            // Standing on the cell's floor, centred across it, as a structure stands on its slot.
            place.x = static_cast<float>((i % columns) * cellW) + (static_cast<float>(cellW) - place.w) / 2;
            place.y = static_cast<float>((i / columns) * cellH + cellH) - PAD / 2.0f - place.h;
            const auto& entry = mCache.texture(spritePath(picture.name), picture.scale);
            ASSERT_NE(entry.texture, nullptr) << picture.name;
            SDL_RenderCopyF(renderer, entry.texture, nullptr, &place);
        }
        const std::vector<std::uint32_t> pixels = readPixels(width, height);

        const std::string file = (folder / (family.name + ".png")).string();
        EXPECT_TRUE(gallery::savePng(pixels, width, height, file)) << IMG_GetError();
        EXPECT_TRUE(gallery::savePng(gallery::magnified(pixels, width, height, ZOOM), width * ZOOM, height * ZOOM,
                                     (folder / (family.name + "_x3.png")).string()))
            << IMG_GetError();
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(canvas);

        std::vector<Cell> cells;
        const std::uint32_t background =
            0xFF000000u | (std::uint32_t{BACKGROUND.r} << 16) | (std::uint32_t{BACKGROUND.g} << 8) | BACKGROUND.b;
        const std::vector<std::uint32_t> empty(static_cast<std::size_t>(cellW) * static_cast<std::size_t>(cellH),
                                               background);
        for (int i = 0; i < count; ++i) {
            Cell cell{family.pictures[static_cast<std::size_t>(i)].name, {}};
            const int x0 = (i % columns) * cellW;
            const int y0 = (i / columns) * cellH;
            for (int y = 0; y < cellH; ++y) {
                const auto row = pixels.begin() + static_cast<std::ptrdiff_t>((y0 + y) * width + x0);
                cell.pixels.insert(cell.pixels.end(), row, row + cellW);
            }
            const auto drawn = static_cast<std::size_t>(std::count_if(
                cell.pixels.begin(), cell.pixels.end(), [&](std::uint32_t p) { return p != background; }));
            EXPECT_GT(drawn, BLANK) << cell.name << " draws nothing";
            cells.push_back(std::move(cell));
        }
        double closest = 1e9;
        std::string closestPair;
        for (std::size_t a = 0; a < cells.size(); ++a) {
            for (std::size_t b = a + 1; b < cells.size(); ++b) {
                const double difference = gallery::visibleDifference(cells[a].pixels, cells[b].pixels, background);
                EXPECT_GT(difference, ALIKE) << cells[a].name << " and " << cells[b].name << " look alike";
                if (difference < closest) {
                    closest = difference;
                    closestPair = cells[a].name + " / " + cells[b].name;
                }
            }
        }
        std::cout << family.name << ": " << count << " pictures in " << file << ", closest pair " << closestPair << " ("
                  << closest << ")\n";
    }
}
