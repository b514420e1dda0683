/*
 * A process-wide table of sheets by name, where an empty name means the default sheet. Lookups
 * tolerate missing entries: a sprite comes back as null with one warning, an aspect as 1.
 */
#include "platform/ui/SpriteSheets.h"

#include "platform/core/Log.h"

#include <map>
#include <set>

namespace engine {

namespace {

struct Sheet {
    std::vector<Sprite> sprites;
    std::vector<float> aspects;
};

struct Sheets {
    // The transparent comparator lets find() search by string_view without building a string.
    std::map<std::string, Sheet, std::less<>> sheets;
    std::set<std::pair<std::string, int>> reported;
    std::string defaultSheet;
};

Sheets& sheets()
{
    static Sheets s;
    return s;
}

const Sheet* find(std::string_view pSheet)
{
    auto& s = sheets();
    const auto found = s.sheets.find(pSheet.empty() ? std::string_view(s.defaultSheet) : pSheet);
    return found == s.sheets.end() ? nullptr : &found->second;
}

}  // namespace

void SpriteSheets::define(std::string pSheet, std::vector<Sprite> pSprites, std::vector<float> pAspects)
{
    sheets().sheets[std::move(pSheet)] = Sheet{std::move(pSprites), std::move(pAspects)};
}

void SpriteSheets::setDefaultSheet(std::string pSheet)
{
    sheets().defaultSheet = std::move(pSheet);
}

const std::string& SpriteSheets::defaultSheet()
{
    return sheets().defaultSheet;
}

const Sprite* SpriteSheets::sprite(std::string_view pSheet, int pIndex)
{
    const Sheet* sheet = find(pSheet);
    if (sheet && pIndex >= 0 && static_cast<std::size_t>(pIndex) < sheet->sprites.size()) {
        // Points into the stored sheet, so it must not be kept across a define() of that sheet or
        // a clear().
        return &sheet->sprites[static_cast<std::size_t>(pIndex)];
    }
    // emplace succeeds only the first time, so text laid out repeatedly does not flood the log.
    if (sheets().reported.emplace(std::string(pSheet), pIndex).second) {
        Log::warning(sheet ? "sprite sheet \"" + std::string(pSheet) + "\" has no picture " + std::to_string(pIndex)
                           : "no sprite sheet named \"" + std::string(pSheet) + "\"");
    }
    return nullptr;
}

float SpriteSheets::aspect(std::string_view pSheet, int pIndex)
{
    const Sheet* sheet = find(pSheet);
    // The aspects may be fewer than the sprites; the rest count as square.
    if (!sheet || pIndex < 0 || static_cast<std::size_t>(pIndex) >= sheet->aspects.size()) {
        return 1;
    }
    const float aspect = sheet->aspects[static_cast<std::size_t>(pIndex)];
    return aspect > 0 && std::isfinite(aspect) ? aspect : 1;
}

void SpriteSheets::clear()
{
    // Also forgets the default sheet and the warnings already given.
    sheets() = Sheets{};
}

}  // namespace engine
