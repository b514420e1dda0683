/*
 * Walks a folder tree and counts the SVG files whose header gives no readable size or one too
 * large for a texture. The paths are gathered and sorted before any file is opened, so the reports
 * come in the same order whatever order the disk lists them in. runDataCheck() takes any count but
 * 0 as a failure.
 */
#include "app/PictureCheck.h"

#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/SvgHeader.h"
#include "platform/sdl/SvgTextureCache.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace app {

int PictureCheck::run(const std::filesystem::path& pFolder)
{
    const std::filesystem::path folder = pFolder.empty() ? engine::Assets::path("sprites") : pFolder;
    std::vector<std::filesystem::path> pictures;
    std::error_code error;
    // Opening and advancing the walk report through error instead of throwing, so error is tested
    // before walk is used.
    for (std::filesystem::recursive_directory_iterator walk(folder, error), end; !error && walk != end;
         walk.increment(error)) {
        if (walk->is_regular_file() && walk->path().extension() == ".svg") {
            pictures.push_back(walk->path());
        }
    }
    // A walk cut short counts as one report and nothing is checked, so that part of a folder does
    // not pass for the whole.
    if (error) {
        engine::Log::error("Picture check: " + folder.string() + " could not be read: " + error.message());
        return 1;
    }
    std::sort(pictures.begin(), pictures.end());
    int reports = 0;
    // A side of exactly this length is accepted; only a longer one is reported.
    constexpr int BOUND = engine::SvgTextureCache::MAX_TEXTURE_SIDE;
    for (const auto& picture : pictures) {
        std::ifstream in(picture, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string why;
        if (const auto size = engine::SvgHeader::read(text, &why); !size) {
            engine::Log::error("Picture check: " + picture.string() + " is refused: " + why);
            ++reports;
        } else if (size->width > BOUND || size->height > BOUND) {
            engine::Log::error("Picture check: " + picture.string() + " declares " + std::to_string(size->width) +
                               " x " + std::to_string(size->height) + " pixels, past the " + std::to_string(BOUND) +
                               " a texture holds");
            ++reports;
        }
    }
    if (reports == 0) {
        engine::Log::info("Picture check: the " + std::to_string(pictures.size()) + " pictures under " +
                          folder.string() + " declare sizes a texture holds");
    }
    return reports;
}

}  // namespace app
