// The art of the slot ring, the home ring and the species portraits, drawn by the SDL backend at the size a phone
// shows it (720 x 1280): one gallery picture per family, where every picture must load, draw something and come out
// unlike the others of its family. ORBOLITH_SHOTS names a folder where the galleries are kept to be looked at.
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/sdl/SdlImageFile.h"
#include "platform/sdl/SdlTestSupport.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgTextureCache.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The planet screen's night sky, behind every picture.
constexpr SDL_Color SKY{11, 21, 48, 255};
constexpr int MARGIN = 10;
constexpr int COLUMNS = 4;
// A ring button on a phone, and the icon on its face.
constexpr int BUTTON = 90;
constexpr int ICON = 60;

struct Picture {
    std::string sprite;  // under sprites/, without ".svg"
    int size;            // pixels across on the phone
};

struct Family {
    std::string name;
    std::vector<Picture> pictures;
    int cell;               // pixels of each picture's square in the gallery
    bool onButton = false;  // icons are drawn on the ring button's face, as the ring shows them
};

std::vector<Picture> sized(std::initializer_list<const char*> pSprites, const std::string& pFolder, int pSize,
                           const std::string& pSuffix = "")
{
    std::vector<Picture> pictures;
    for (const char* sprite : pSprites) {
        pictures.push_back({pFolder + sprite + pSuffix, pSize});
    }
    return pictures;
}

std::vector<Family> families()
{
    std::vector<Picture> figures;
    for (const char* figure : {"humans", "energy", "pollution", "shield", "ascension_bonus", "regeneration"}) {
        for (const char* state : {"_present", "_absent"}) {
            figures.push_back({std::string("hud/home/") + figure + state, 64});
        }
    }
    return {
        {"ring_frame",
         {{"hud/ring/button", BUTTON},
          {"hud/ring/background_circle", 230},
          {"hud/ring/cursor", 110},
          {"hud/ring/hold_ring", 100}},
         240},
        {"ring_icons",
         sized({"category_habitation", "category_energy", "category_food", "category_extraction",
                "category_transformation", "category_ascendance", "category_science", "category_wonder", "category_war",
                "close", "back", "home_free_civ", "home_build", "home_stat", "add_civ"},
               "hud/ring/", ICON),
         110, true},
        {"home_figures", figures, 80},
        {"slot_buttons", sized({"scan", "terraform", "grow"}, "hud/ring/", BUTTON), 110},
        {"portraits",
         sized({"crododile", "chicken", "bear", "elephant", "fennec", "pig", "monkey", "mole", "panda", "lion", "koala",
                "rhino", "beaver", "owl", "unicorn", "penguin"},
               "portraits/", 200),
         220},
    };
}

std::string assetOf(const std::string& pSprite)
{
    return "sprites/" + pSprite + ".svg";
}

// The share of a cell's pixels where two cells differ by more than a faint shade in any channel.
double differingShare(const engine::SdlImageFile& pImage, SDL_Point pA, SDL_Point pB, int pCell)
{
    int differing = 0;
    for (int y = 0; y < pCell; ++y) {
        for (int x = 0; x < pCell; ++x) {
            const std::uint32_t a = pImage.pixel(pA.x + x, pA.y + y);
            const std::uint32_t b = pImage.pixel(pB.x + x, pB.y + y);
            for (int shift : {24, 16, 8}) {
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 32) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return static_cast<double>(differing) / (pCell * pCell);
}

// The share of a cell's pixels that are not the sky: what the picture drew.
double drawnShare(const engine::SdlImageFile& pImage, SDL_Point pCorner, int pCell)
{
    const std::uint32_t sky = (std::uint32_t{SKY.r} << 24) | (std::uint32_t{SKY.g} << 16) | (SKY.b << 8) | 0xFF;
    int drawn = 0;
    for (int y = 0; y < pCell; ++y) {
        for (int x = 0; x < pCell; ++x) {
            drawn += pImage.pixel(pCorner.x + x, pCorner.y + y) != sky;
        }
    }
    return static_cast<double>(drawn) / (pCell * pCell);
}

class RingArtGalleryTest : public sdltest::SdlVideoTest {
protected:
    void SetUp() override
    {
        SdlVideoTest::SetUp();
        engine::Assets::setRoot(engine::Assets::find(std::nullopt, {}));
    }

    void open(int pWidth, int pHeight)
    {
        mCache.setRenderer(nullptr);
        mWindow.close();
        ASSERT_TRUE(mWindow.open({.title = "gallery", .width = pWidth, .height = pHeight, .fixedTarget = true}));
        mCache.setRenderer(mWindow.renderer());
        mWindow.beginFrame();
        SDL_SetRenderDrawColor(mWindow.renderer(), SKY.r, SKY.g, SKY.b, SKY.a);
        SDL_RenderClear(mWindow.renderer());
    }

    // The sprite centred on (pX, pY), pSize pixels across its longer side; false when it has no texture.
    bool draw(const std::string& pSprite, float pX, float pY, float pSize, SDL_Color pTint = {255, 255, 255, 255})
    {
        const auto& entry = mCache.texture(assetOf(pSprite), pSize / std::max(1, sideOf(pSprite)));
        if (!entry.texture) {
            return false;
        }
        const float scale = pSize / static_cast<float>(std::max(entry.naturalWidth, entry.naturalHeight));
        const SDL_FRect target{pX - entry.naturalWidth * scale / 2, pY - entry.naturalHeight * scale / 2,
                               entry.naturalWidth * scale, entry.naturalHeight * scale};
        SDL_SetTextureColorMod(entry.texture, pTint.r, pTint.g, pTint.b);
        const bool drawn = SDL_RenderCopyF(mWindow.renderer(), entry.texture, nullptr, &target) == 0;
        SDL_SetTextureColorMod(entry.texture, 255, 255, 255);
        return drawn;
    }

    int sideOf(const std::string& pSprite)
    {
        const auto [width, height] = mCache.naturalSize(assetOf(pSprite));
        return std::max(width, height);
    }

    // Writes what was drawn, keeps a copy when asked and reads it back as pixels.
    std::optional<engine::SdlImageFile> finish(const std::string& pName)
    {
        EXPECT_TRUE(mWindow.capture());
        mWindow.present();
        const fs::path shot = mFolder / (pName + ".png");
        if (!mWindow.writeCapture(shot)) {
            ADD_FAILURE() << "no gallery " << pName;
            return std::nullopt;
        }
        if (const char* folder = std::getenv("ORBOLITH_SHOTS")) {
            std::error_code error;
            fs::copy_file(shot, fs::path(folder) / shot.filename(), fs::copy_options::overwrite_existing, error);
        }
        return engine::SdlImageFile::load(shot);
    }

    static SDL_Point corner(std::size_t pIndex, int pCell)
    {
        return {MARGIN + static_cast<int>(pIndex % COLUMNS) * (pCell + MARGIN),
                MARGIN + static_cast<int>(pIndex / COLUMNS) * (pCell + MARGIN)};
    }

    engine::SdlWindow mWindow;
    engine::SvgTextureCache mCache;
};

}  // namespace

TEST_F(RingArtGalleryTest, EveryPictureLoadsDrawsAndDiffersFromTheRestOfItsFamily)
{
    for (const Family& family : families()) {
        SCOPED_TRACE(family.name);
        const int rows = static_cast<int>((family.pictures.size() + COLUMNS - 1) / COLUMNS);
        open(MARGIN + COLUMNS * (family.cell + MARGIN), MARGIN + rows * (family.cell + MARGIN));
        engine::LogCapture log;
        for (std::size_t i = 0; i < family.pictures.size(); ++i) {
            const Picture& picture = family.pictures[i];
            SCOPED_TRACE(picture.sprite);
            EXPECT_TRUE(fs::is_regular_file(engine::Assets::path(assetOf(picture.sprite))));
            const SDL_Point at = corner(i, family.cell);
            const float x = at.x + family.cell / 2.f;
            const float y = at.y + family.cell / 2.f;
            if (family.onButton) {
                EXPECT_TRUE(draw("hud/ring/button", x, y, BUTTON));
            }
            EXPECT_TRUE(draw(picture.sprite, x, y, static_cast<float>(picture.size))) << "it loads";
        }
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
        const auto gallery = finish(family.name);
        ASSERT_TRUE(gallery);

        for (std::size_t i = 0; i < family.pictures.size(); ++i) {
            SCOPED_TRACE(family.pictures[i].sprite);
            EXPECT_GT(drawnShare(*gallery, corner(i, family.cell), family.cell), 0.02) << "it draws something";
            for (std::size_t j = i + 1; j < family.pictures.size(); ++j) {
                const double share =
                    differingShare(*gallery, corner(i, family.cell), corner(j, family.cell), family.cell);
                EXPECT_GT(share, 0.04) << "looks like " << family.pictures[j].sprite << " (" << share * 100
                                       << " % of the pixels differ)";
            }
        }
    }
}

// The category ring of an empty slot as the phone shows it: the backdrop grown to 1.08, nine categories and close
// on ten positions of radius 2 (200 pixels at the planet's zoom), the cursor on the first and a hold gauge tinted
// green on the second; the structure ring's backdrop at 1.25 beside it.
TEST_F(RingArtGalleryTest, TheCategoryRingReadsAtPhoneSize)
{
    const char* icons[] = {
        "category_habitation", "category_energy",  "category_food",   "category_extraction", "category_transformation",
        "category_ascendance", "category_science", "category_wonder", "category_war",        "close"};
    constexpr int SIDE = 720;
    open(SIDE, SIDE);
    constexpr float CENTRE = SIDE / 2.f;
    EXPECT_TRUE(draw("hud/ring/background_circle", CENTRE, CENTRE, sideOf("hud/ring/background_circle") * 1.25f));
    EXPECT_TRUE(draw("hud/ring/background_circle", CENTRE, CENTRE, sideOf("hud/ring/background_circle") * 1.08f));
    EXPECT_TRUE(draw("portraits/penguin", CENTRE, CENTRE, 160));
    const std::size_t count = std::size(icons);
    for (std::size_t i = 0; i < count; ++i) {
        const double angle = static_cast<double>(i) / count * 2 * std::numbers::pi;
        const float x = CENTRE + static_cast<float>(std::sin(angle) * 200);
        const float y = CENTRE - static_cast<float>(std::cos(angle) * 200);
        EXPECT_TRUE(draw("hud/ring/button", x, y, BUTTON));
        if (i == 1) {
            EXPECT_TRUE(draw("hud/ring/hold_ring", x, y, 100, {90, 220, 90, 255}));
        }
        EXPECT_TRUE(draw(std::string("hud/ring/") + icons[i], x, y, ICON));
        if (i == 0) {
            EXPECT_TRUE(draw("hud/ring/cursor", x, y, 110));
        }
    }
    const auto ring = finish("category_ring");
    ASSERT_TRUE(ring);
    EXPECT_GT(drawnShare(*ring, {0, 0}, SIDE), 0.3);
}
