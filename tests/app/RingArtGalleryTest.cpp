// The art of the slot ring, the home ring, the species portraits and the species pages' emblems and grounds, drawn
// by the SDL backend at the size a phone shows it (720 x 1280): one gallery picture per family, where every picture
// must load, draw something and come out unlike the others of its family. ORBOLITH_SHOTS names a folder where the
// galleries are kept to be looked at.
#include "AppTestSupport.h"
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
    figures.push_back({"hud/home/score", 64});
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
        // The species pages' emblems and big grounds, at the size the details show them.
        {"emblems",
         sized({"crododile", "chicken", "bear", "elephant", "fennec", "pig", "monkey", "mole", "panda", "lion", "koala",
                "rhino", "beaver", "owl", "unicorn", "penguin"},
               "emblems/", 146),
         160},
        {"big_grounds",
         sized({"fertile", "iron", "sandy", "diamond", "netherium", "gold", "ice", "rock", "swamp", "volcanic",
                "jungle", "savanna", "artificial"},
               "big_grounds/", 200),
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

// A picture placed on the phone's screen: its centre and its size in pixels, and a tint for the white gauges.
struct Placement {
    std::string sprite;
    float x, y, size;
    SDL_Color tint{255, 255, 255, 255};
};

constexpr float PHONE_WIDTH = 720;
constexpr float PHONE_HEIGHT = 1280;
// The planet at the centre of the screen, at the planet's zoom of 100 pixels per world unit.
constexpr float PLANET_X = PHONE_WIDTH / 2;
constexpr float PLANET_Y = PHONE_HEIGHT / 2;
constexpr float PIXELS_PER_UNIT = 100;

// Position p of a ring of pSlots around the planet, clockwise from the top, at pRadius world units.
SDL_FPoint onRing(std::size_t pPosition, std::size_t pSlots, float pRadius)
{
    const double angle = static_cast<double>(pPosition) / static_cast<double>(pSlots) * 2 * std::numbers::pi;
    return {PLANET_X + static_cast<float>(std::sin(angle)) * pRadius * PIXELS_PER_UNIT,
            PLANET_Y - static_cast<float>(std::cos(angle)) * pRadius * PIXELS_PER_UNIT};
}

void addButton(std::vector<Placement>& pScreen, const std::string& pIcon, SDL_FPoint pAt)
{
    pScreen.push_back({"hud/ring/button", pAt.x, pAt.y, BUTTON});
    pScreen.push_back({"hud/ring/" + pIcon, pAt.x, pAt.y, ICON});
}

// The category ring of an empty slot: the backdrop grown to 1.08, nine categories and close on ten positions of
// radius 2, and the three slot buttons below.
std::vector<Placement> categoryRing()
{
    std::vector<Placement> screen{{"planet/atmosphere_temperate", PLANET_X, PLANET_Y, 640},
                                  {"hud/ring/background_circle", PLANET_X, PLANET_Y, 512 * 1.08f},
                                  {"planet/core", PLANET_X, PLANET_Y, 370}};
    const char* icons[] = {
        "category_habitation", "category_energy",  "category_food",   "category_extraction", "category_transformation",
        "category_ascendance", "category_science", "category_wonder", "category_war",        "close"};
    for (std::size_t i = 0; i < std::size(icons); ++i) {
        addButton(screen, icons[i], onRing(i, std::size(icons), 2));
    }
    const char* slotButtons[] = {"hud/ring/scan", "hud/ring/terraform", "hud/ring/grow"};
    for (std::size_t i = 0; i < std::size(slotButtons); ++i) {
        screen.push_back({slotButtons[i], PLANET_X + (static_cast<float>(i) - 1) * 120, PLANET_Y + 420, BUTTON});
    }
    return screen;
}

// A structure ring of twelve on thirteen positions of radius 2.6 around the planet grown to 1.2, the backdrop at
// 1.25, back last: the cursor tinted red on the first (it cannot be bought) and the hold gauge, tinted green, on the
// second. The faces stand empty where the structures' pictures go.
std::vector<Placement> structureRing()
{
    std::vector<Placement> screen{{"planet/atmosphere_temperate", PLANET_X, PLANET_Y, 640 * 1.2f},
                                  {"hud/ring/background_circle", PLANET_X, PLANET_Y, 512 * 1.25f},
                                  {"planet/core", PLANET_X, PLANET_Y, 370 * 1.2f}};
    constexpr std::size_t POSITIONS = 13;
    for (std::size_t i = 0; i < POSITIONS; ++i) {
        const SDL_FPoint at = onRing(i, POSITIONS, 2.6f);
        if (i == 1) {
            screen.push_back({"hud/ring/hold_ring", at.x, at.y, 100, {90, 220, 90, 255}});
        }
        if (i + 1 == POSITIONS) {
            addButton(screen, "back", at);
        } else {
            screen.push_back({"hud/ring/button", at.x, at.y, BUTTON});
        }
        if (i == 0) {
            screen.push_back({"hud/ring/cursor", at.x, at.y, 110, {224, 72, 62, 255}});
        }
    }
    return screen;
}

// The home ring when no slot is open: its three kinds at radius 1.8 on eight positions, the six figures present or
// absent, and the civ on offer, its hold frozen red, beside the button that adds a civ.
std::vector<Placement> homeRing()
{
    std::vector<Placement> screen{{"planet/atmosphere_temperate", PLANET_X, PLANET_Y, 640},
                                  {"planet/core", PLANET_X, PLANET_Y, 370}};
    const char* kinds[] = {"home_free_civ", "home_build", "home_stat"};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        addButton(screen, kinds[i], onRing(i, 8, 1.8f));
    }
    const char* figures[] = {"humans_present", "energy_present",          "pollution_absent",
                             "shield_absent",  "ascension_bonus_present", "regeneration_present"};
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        screen.push_back({std::string("hud/home/") + figures[i], 70 + static_cast<float>(i) * 116, 180, 48});
    }
    screen.push_back({"hud/ring/hold_ring", PLANET_X, PLANET_Y + 440, 230, {224, 72, 62, 255}});
    screen.push_back({"portraits/fennec", PLANET_X, PLANET_Y + 440, 200});
    addButton(screen, "add_civ", {PLANET_X + 200, PLANET_Y + 440});
    return screen;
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
            const fs::path file = engine::Assets::path(assetOf(picture.sprite));
            EXPECT_TRUE(fs::is_regular_file(file));
            // The rasteriser skips these silently, and the picture would lose its words, copies or cut-outs.
            const std::string text = apptest::readAll(file);
            for (const char* skipped : {"<text", "<use", "<style", "clip-path", "<mask", "filter"}) {
                EXPECT_EQ(text.find(skipped), std::string::npos) << "uses " << skipped;
            }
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

        double closest = 1;
        for (std::size_t i = 0; i < family.pictures.size(); ++i) {
            SCOPED_TRACE(family.pictures[i].sprite);
            EXPECT_GT(drawnShare(*gallery, corner(i, family.cell), family.cell), 0.02) << "it draws something";
            for (std::size_t j = i + 1; j < family.pictures.size(); ++j) {
                const double share =
                    differingShare(*gallery, corner(i, family.cell), corner(j, family.cell), family.cell);
                EXPECT_GT(share, 0.04) << "looks like " << family.pictures[j].sprite << " (" << share * 100
                                       << " % of the pixels differ)";
                closest = std::min(closest, share);
            }
        }
        RecordProperty(family.name + "_closestPair", std::to_string(closest));
    }
}

// The rings as a phone shows them, to be looked at: every picture draws, and together they fill the screen.
TEST_F(RingArtGalleryTest, TheRingsReadOnAPhoneScreen)
{
    const struct {
        const char* name;
        std::vector<Placement> screen;
    } screens[] = {{"category_ring", categoryRing()}, {"structure_ring", structureRing()}, {"home_ring", homeRing()}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        open(static_cast<int>(PHONE_WIDTH), static_cast<int>(PHONE_HEIGHT));
        for (const Placement& placement : screen.screen) {
            SCOPED_TRACE(placement.sprite);
            EXPECT_TRUE(draw(placement.sprite, placement.x, placement.y, placement.size, placement.tint));
        }
        const auto shot = finish(screen.name);
        ASSERT_TRUE(shot);
        EXPECT_GT(drawnShare(*shot, {0, 0}, static_cast<int>(PHONE_WIDTH)), 0.2);
    }
}
