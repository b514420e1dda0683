#include "platform/sdl/SvgTextureCache.h"

#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/SvgHeader.h"
#include "platform/render/DownloadedPictures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace engine {

namespace {

// On the software renderer a picture with alpha becomes a streaming texture of the format SDL would have chosen
// for it, the same pixels: the frame drawer reads it to blend turned pictures itself. Null where SDL's own choice
// stands.
SDL_Texture* readableTexture(SDL_Renderer* pRenderer, SDL_Surface* pSurface)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(pRenderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0 ||
        pSurface->format->Amask == 0 || SDL_MUSTLOCK(pSurface) ||
        std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, pSurface->format->format) ==
            info.texture_formats + info.num_texture_formats) {
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(pRenderer, pSurface->format->format, SDL_TEXTUREACCESS_STREAMING, pSurface->w, pSurface->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, pSurface->pixels, pSurface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

// Scales within this much above a step still use it: float noise around 1.0 must not double the texture.
constexpr float STEP_TOLERANCE = 0.01f;

// The step of the picture at its declared size.
constexpr int NATURAL = 0;

// Keeps each pixel's alpha and makes it white, so that a vertex colour paints the shape exactly that colour.
SDL_Surface* alphaMaskOf(SDL_Surface* pPicture)
{
    SDL_Surface* mask = SDL_ConvertSurfaceFormat(pPicture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!mask) {
        return nullptr;
    }
    SDL_LockSurface(mask);
    for (int y = 0; y < mask->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(mask->pixels) + static_cast<std::ptrdiff_t>(y) * mask->pitch);
        for (int x = 0; x < mask->w; ++x) {
            row[x] |= 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(mask);
    return mask;
}

// The top left of the picture within pMaxSide on each side; the picture is freed.
SDL_Surface* clipped(SDL_Surface* pPicture, int pMaxSide)
{
    SDL_Surface* within = SDL_CreateRGBSurfaceWithFormat(0, std::min(pPicture->w, pMaxSide),
                                                         std::min(pPicture->h, pMaxSide), 32, pPicture->format->format);
    if (within) {
        SDL_SetSurfaceBlendMode(pPicture, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(pPicture, nullptr, within, nullptr);
    }
    SDL_FreeSurface(pPicture);
    return within;
}

bool readFile(const std::string& pFile, std::string& pBytes)
{
    std::ifstream in(pFile, std::ios::binary);
    if (!in) {
        return false;
    }
    pBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The size the sprite's file declares, and the document for the rasteriser when asked; nullopt, reported, when the
// file cannot be read or declares no size.
std::optional<SvgHeader::Size> readSprite(const std::string& pFile, std::string* pDocument)
{
    std::string bytes;
    if (!readFile(pFile, bytes)) {
        Log::error("cannot read the sprite " + pFile + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::string why;
    auto header = SvgHeader::read(bytes, &why, pDocument);
    if (!header) {
        Log::error("cannot read the sprite " + pFile + ": " + why);
    }
    return header;
}

}  // namespace

std::pair<int, int> SvgTextureCache::rasterSize(int pNaturalWidth, int pNaturalHeight, int pStep, int pMaxSide)
{
    double width = std::ldexp(pNaturalWidth, pStep);
    double height = std::ldexp(pNaturalHeight, pStep);
    if (const double largest = std::max(width, height); largest > pMaxSide) {
        width = width * pMaxSide / largest;
        height = height * pMaxSide / largest;
    }
    return {std::clamp(static_cast<int>(width), 1, pMaxSide), std::clamp(static_cast<int>(height), 1, pMaxSide)};
}

SvgTextureCache::~SvgTextureCache()
{
    clear();
}

void SvgTextureCache::setRenderer(SDL_Renderer* pRenderer)
{
    clear();
    mRenderer = pRenderer;
}

void SvgTextureCache::clear()
{
    for (auto& [key, entry] : mEntries) {
        if (entry.texture) {
            SDL_DestroyTexture(entry.texture);
        }
    }
    mEntries.clear();
    mDeclared.clear();
    mMaxTextureSize = 0;
    mBytes = 0;
}

void SvgTextureCache::endFrame()
{
    ++mFrame;
    makeRoom(0);
}

void SvgTextureCache::makeRoom(std::size_t pBytes)
{
    if (mBytes + pBytes <= mBudget) {
        return;
    }
    // The frame each picture was last drawn in at any step.
    std::map<std::pair<std::string_view, TextureVariant>, std::uint64_t> latest;
    for (const auto& [key, entry] : mEntries) {
        auto& frame = latest[{std::get<0>(key), std::get<2>(key)}];
        frame = std::max(frame, entry.lastDrawn);
    }
    std::vector<decltype(mEntries)::iterator> unused;
    for (auto entry = mEntries.begin(); entry != mEntries.end(); ++entry) {
        const std::uint64_t age = mFrame - entry->second.lastDrawn;
        // A step the picture has been drawn past for a few frames (a zoom that went on) is as good as unused.
        const bool passed = age > PASSED_FRAMES &&
                            latest[{std::get<0>(entry->first), std::get<2>(entry->first)}] > entry->second.lastDrawn;
        if (entry->second.texture && (age > KEEP_FRAMES || passed)) {
            unused.push_back(entry);
        }
    }
    std::ranges::sort(unused, {}, [](const auto& pEntry) { return pEntry->second.lastDrawn; });
    for (const auto& entry : unused) {
        if (mBytes + pBytes <= mBudget) {
            break;
        }
        SDL_DestroyTexture(entry->second.texture);
        mBytes -= entry->second.bytes;
        mEntries.erase(entry);
    }
}

int SvgTextureCache::stepFor(float pScale)
{
    if (!(pScale > 0) || !std::isfinite(pScale)) {
        return MIN_STEP;
    }
    const int step = static_cast<int>(std::ceil(std::log2(pScale) - STEP_TOLERANCE));
    return std::clamp(step, MIN_STEP, MAX_STEP);
}

void SvgTextureCache::learnMaxTextureSize()
{
    if (mMaxTextureSize == 0 && mRenderer) {
        SDL_RendererInfo info;
        mMaxTextureSize = SDL_GetRendererInfo(mRenderer, &info) == 0 && info.max_texture_width > 0
                              ? std::min({info.max_texture_width, info.max_texture_height, MAX_TEXTURE_SIDE})
                              : MAX_TEXTURE_SIDE;
    }
}

SvgTextureCache::Declared& SvgTextureCache::declared(std::string_view pAsset)
{
    if (const auto found = mDeclared.find(pAsset); found != mDeclared.end()) {
        return found->second;
    }
    Declared& size = mDeclared.emplace(std::string(pAsset), Declared{}).first->second;
    // Bytes that arrived while the game runs are no SVG: their size is the one they decode to.
    if (DownloadedPictures::bytesOf(pAsset)) {
        size.drawable = true;
        const Entry& natural = load(pAsset, NATURAL, TextureVariant::Picture, size);
        size.width = natural.naturalWidth;
        size.height = natural.naturalHeight;
        return size;
    }
    if (const auto header = readSprite(Assets::path(pAsset).string(), nullptr)) {
        size = {header->width, header->height, true};
    }
    return size;
}

std::pair<int, int> SvgTextureCache::naturalSize(std::string_view pAsset)
{
    const Declared& size = declared(pAsset);
    return {size.width, size.height};
}

Vec2 SvgTextureCache::pictureSize(std::string_view pAsset)
{
    const auto [width, height] = naturalSize(pAsset);
    return {static_cast<float>(width), static_cast<float>(height)};
}

const SvgTextureCache::Entry& SvgTextureCache::texture(std::string_view pAsset, float pScale, TextureVariant pVariant)
{
    Declared& size = declared(pAsset);
    if (!size.drawable) {
        return mNone;
    }
    learnMaxTextureSize();
    int step = stepFor(pScale);
    // Past the largest texture a larger step would only make the same texture again.
    while (step > NATURAL && std::ldexp(std::max(size.width, size.height), step) > mMaxTextureSize) {
        --step;
    }
    return load(pAsset, step, pVariant, size);
}

const SvgTextureCache::Entry& SvgTextureCache::load(std::string_view pAsset, int pStep, TextureVariant pVariant,
                                                    Declared& pSize)
{
    if (const auto found = mEntries.find(KeyView{pAsset, pStep, pVariant}); found != mEntries.end()) {
        found->second.lastDrawn = mFrame;
        return found->second;
    }
    Entry& entry = mEntries[Key{pAsset, pStep, pVariant}];
    entry.lastDrawn = mFrame;
    entry.step = pStep;
    entry.naturalWidth = pSize.width;
    entry.naturalHeight = pSize.height;
    // Whatever goes wrong from here is reported once: the picture is not tried again.
    pSize.drawable = false;
    if (!mRenderer) {
        Log::error("cannot draw " + std::string(pAsset) + ": no renderer");
        return entry;
    }
    learnMaxTextureSize();
    if (const std::string* downloaded = DownloadedPictures::bytesOf(pAsset)) {
        const bool isNatural = pStep == NATURAL && pVariant == TextureVariant::Picture;
        const Entry& made = loadDownloaded(entry, pAsset, *downloaded, isNatural, pVariant);
        pSize.drawable = made.texture != nullptr;
        return made;
    }
    const std::string file = Assets::path(pAsset).string();
    // The size comes from the header, so that no texture is ever made at a size the file merely claims, and the
    // rasteriser reads the document as the header was read: it finds no other size (it loses a picture without
    // one).
    std::string document;
    if (!readSprite(file, &document)) {
        return entry;
    }
    const auto [width, height] = rasterSize(entry.naturalWidth, entry.naturalHeight, pStep, mMaxTextureSize);
    // The rasteriser's picture and its texture are held together for a while: room for both, before either.
    makeRoom(2 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!source || !IMG_isSVG(source)) {
        if (source) {
            SDL_RWclose(source);
        }
        Log::error("cannot read the sprite " + file + ": it is not an SVG picture");
        return entry;
    }
#if SDL_IMAGE_VERSION_ATLEAST(2, 6, 0)
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
#else
    // Older SDL_image rasterises at the natural size only; the renderer scales it.
    (void)width;
    (void)height;
    SDL_Surface* surface = IMG_LoadTyped_RW(source, 0, "SVG");
#endif
    SDL_RWclose(source);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        Log::error("cannot read the sprite " + file + ": " + (surface ? "it has no size" : IMG_GetError()));
        if (surface) {
            SDL_FreeSurface(surface);
        }
        return entry;
    }
    const Entry& made = finish(entry, surface, file, pVariant);
    pSize.drawable = made.texture != nullptr;
    return made;
}

const SvgTextureCache::Entry& SvgTextureCache::loadDownloaded(Entry& pEntry, std::string_view pAsset,
                                                              const std::string& pBytes, bool pIsNatural,
                                                              TextureVariant pVariant)
{
    const std::string file(pAsset);
    SDL_RWops* source = SDL_RWFromConstMem(pBytes.data(), static_cast<int>(pBytes.size()));
    // Bytes from outside the game: only the two formats of a list's icons are decoded.
    if (!source || !(IMG_isPNG(source) || IMG_isJPG(source))) {
        if (source) {
            SDL_RWclose(source);
        }
        Log::error("cannot draw the picture " + file + ": it is neither PNG nor JPEG");
        return pEntry;
    }
    SDL_Surface* surface = IMG_Load_RW(source, 1);
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->w > DownloadedPictures::MAX_SIDE ||
        surface->h > DownloadedPictures::MAX_SIDE) {
        Log::error("cannot draw the picture " + file + ": " + (surface ? "its size is out of bounds" : IMG_GetError()));
        if (surface) {
            SDL_FreeSurface(surface);
        }
        return pEntry;
    }
    if (pIsNatural) {
        pEntry.naturalWidth = surface->w;
        pEntry.naturalHeight = surface->h;
    }
    return finish(pEntry, surface, file, pVariant);
}

const SvgTextureCache::Entry& SvgTextureCache::finish(Entry& pEntry, SDL_Surface* pSurface, const std::string& pFile,
                                                      TextureVariant pVariant)
{
    Entry& entry = pEntry;
    SDL_Surface* surface = pSurface;
    const std::string& file = pFile;
    // The rasteriser rounds up: a pixel past the bound is cut off.
    if (surface->w > mMaxTextureSize || surface->h > mMaxTextureSize) {
        surface = clipped(surface, mMaxTextureSize);
        if (!surface) {
            Log::error("cannot fit the sprite " + file + " into a texture: " + SDL_GetError());
            return entry;
        }
    }
    if (pVariant == TextureVariant::AlphaMask) {
        SDL_Surface* mask = alphaMaskOf(surface);
        SDL_FreeSurface(surface);
        surface = mask;
        if (!surface) {
            Log::error("cannot make the flash shape of " + file + ": " + SDL_GetError());
            return entry;
        }
    }
    entry.texture = readableTexture(mRenderer, surface);
    if (!entry.texture) {
        entry.texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    }
    entry.bytes = entry.texture ? static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4 : 0;
    mBytes += entry.bytes;
    SDL_FreeSurface(surface);
    if (!entry.texture) {
        Log::error("cannot make a texture of " + file + ": " + SDL_GetError());
        return entry;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    ++mRasterised;
    return entry;
}

}  // namespace engine
