/*
 * Keeps picture bytes in memory under generated sprite names and finds them again by asset path.
 * Bytes stay until forget is called with the name that keep returned.
 */
#include "platform/render/DownloadedPictures.h"

#include <map>

namespace engine {

namespace {

struct Kept {
    // By sprite name.
    std::map<std::string, std::string, std::less<>> pictures;
    // Only counts up, and forget does not lower it, so a new picture does not take over a
    // forgotten one's name.
    unsigned next = 0;
};

Kept& kept()
{
    static Kept table;
    return table;
}

}  // namespace

std::string DownloadedPictures::keep(std::string pBytes)
{
    if (pBytes.empty() || pBytes.size() > MAX_BYTES) {
        return {};
    }
    std::string name = std::string(FOLDER) + std::to_string(kept().next++);
    kept().pictures.emplace(name, std::move(pBytes));
    return name;
}

const std::string* DownloadedPictures::bytesOf(std::string_view pAsset)
{
    constexpr std::string_view ROOT = "sprites/";
    constexpr std::string_view SUFFIX = ".svg";
    if (!pAsset.starts_with(ROOT) || !pAsset.ends_with(SUFFIX)) {
        return nullptr;
    }
    // "sprites/downloaded/3.svg" becomes "downloaded/3", the key that keep made.
    const std::string_view name = pAsset.substr(ROOT.size(), pAsset.size() - ROOT.size() - SUFFIX.size());
    if (!name.starts_with(FOLDER)) {
        return nullptr;
    }
    const auto found = kept().pictures.find(name);
    // The pointer is into the map: adding or forgetting other pictures leaves it valid, forgetting
    // this one does not.
    return found == kept().pictures.end() ? nullptr : &found->second;
}

void DownloadedPictures::forget(std::string_view pName)
{
    if (const auto found = kept().pictures.find(pName); found != kept().pictures.end()) {
        kept().pictures.erase(found);
    }
}

std::size_t DownloadedPictures::count()
{
    return kept().pictures.size();
}

}  // namespace engine
