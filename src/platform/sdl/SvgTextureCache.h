#pragma once
// Textures rasterised from the game's SVG art, kept per sprite, per power-of-two scale of its natural size and per
// variant (the picture, or its alpha as a white shape for solid flashes). The natural size is the one the file's
// header declares, read without rasterising; a picture is rasterised when first drawn, and no texture is larger
// than MAX_TEXTURE_SIDE on either side.

#include "platform/render/DrawList.h"
#include "platform/render/PictureSizes.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SvgTextureCache : public PictureSizes {
public:
    // A texture of the asset (such as "sprites/title_background.svg") and its natural size in pixels.
    struct Entry {
        SDL_Texture* texture = nullptr;  // null when the file could not be read
        int naturalWidth = 0;
        int naturalHeight = 0;
        int step = 0;  // rasterised at naturalSize * 2^step
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;  // the frame it was last asked for in
    };

    explicit SvgTextureCache(SDL_Renderer* pRenderer = nullptr) : mRenderer(pRenderer) {}
    ~SvgTextureCache() override;
    SvgTextureCache(const SvgTextureCache&) = delete;
    SvgTextureCache& operator=(const SvgTextureCache&) = delete;

    void setRenderer(SDL_Renderer* pRenderer);

    // The texture for drawing the asset at pScale times its natural size. A file that cannot be read is
    // reported once and gives an entry without texture from then on.
    const Entry& texture(std::string_view pAsset, float pScale, TextureVariant pVariant = TextureVariant::Picture);

    // The natural size, as the file's header declares it (nothing is rasterised). {0, 0} when the file cannot be
    // read.
    std::pair<int, int> naturalSize(std::string_view pAsset);
    Vec2 pictureSize(std::string_view pAsset) override;

    // The power-of-two step drawn for a scale: the smallest one at least as large (so art is never stretched
    // up), within MIN_STEP..MAX_STEP.
    static int stepFor(float pScale);

    static constexpr int MIN_STEP = -4;
    static constexpr int MAX_STEP = 4;
    // No texture is larger on either side, however large the art declares itself: past it a step is drawn from a
    // texture scaled down into it. Twice the width of the largest view of a phone's screen.
    static constexpr int MAX_TEXTURE_SIDE = 2048;

    // The texture's size for a step of a picture of that natural size, within pMaxSide on each side with the
    // picture's proportions.
    static std::pair<int, int> rasterSize(int pNaturalWidth, int pNaturalHeight, int pStep, int pMaxSide);

    std::size_t rasterisedCount() const { return mRasterised; }
    void clear();

    // Ends a frame. Past the budget, the textures no frame asked for in the last KEEP_FRAMES are released, the
    // longest unused first, until the rest fit: a late game's planets and map do not all stay in memory. A picture
    // released is rasterised again, the same, when it is next drawn. A picture about to be rasterised past the
    // budget (with the rasteriser's picture of it) makes room so at once.
    void endFrame();
    std::size_t bytes() const { return mBytes; }
    void setBudget(std::size_t pBytes) { mBudget = pBytes; }
    // Above what a planet at one zoom, or the map, holds with the pictures made ahead for a loading game; the
    // steps a zoom went past and what is left from an earlier screen go first.
    static constexpr std::size_t DEFAULT_BUDGET = 48u << 20;
    static constexpr std::uint64_t KEEP_FRAMES = 60;
    // A step of a picture drawn at another since is released as one unused past this many frames.
    static constexpr std::uint64_t PASSED_FRAMES = 2;

private:
    using Key = std::tuple<std::string, int, TextureVariant>;
    using KeyView = std::tuple<std::string_view, int, TextureVariant>;
    // Orders keys and their views alike, so that an entry is found without a copy of its name and drawing what
    // is already loaded allocates nothing.
    struct KeyOrder {
        using is_transparent = void;
        static KeyView view(const Key& pKey) { return {std::get<0>(pKey), std::get<1>(pKey), std::get<2>(pKey)}; }
        static const KeyView& view(const KeyView& pKey) { return pKey; }
        template <class A, class B>
        bool operator()(const A& pA, const B& pB) const
        {
            return view(pA) < view(pB);
        }
    };
    // What the file's header declares, read once; drawable turns false once the picture failed to rasterise, so
    // that it is reported once.
    struct Declared {
        int width = 0;
        int height = 0;
        bool drawable = false;
    };
    Declared& declared(std::string_view pAsset);
    // Releases unused textures until pBytes more fit within the budget, or none is left to release.
    void makeRoom(std::size_t pBytes);
    void learnMaxTextureSize();
    const Entry& load(std::string_view pAsset, int pStep, TextureVariant pVariant, Declared& pSize);
    // A picture kept as bytes (DownloadedPictures), drawn at its own size whatever the step.
    const Entry& loadDownloaded(Entry& pEntry, std::string_view pAsset, const std::string& pBytes, bool pIsNatural,
                                TextureVariant pVariant);
    // The surface made a texture of the variant; the surface is freed.
    const Entry& finish(Entry& pEntry, SDL_Surface* pSurface, const std::string& pFile, TextureVariant pVariant);

    SDL_Renderer* mRenderer = nullptr;
    std::map<Key, Entry, KeyOrder> mEntries;
    std::map<std::string, Declared, std::less<>> mDeclared;
    // Handed out for a picture that cannot be drawn.
    Entry mNone;
    std::size_t mRasterised = 0;
    int mMaxTextureSize = 0;
    std::size_t mBytes = 0;
    std::size_t mBudget = DEFAULT_BUDGET;
    std::uint64_t mFrame = 0;
};

}  // namespace engine
