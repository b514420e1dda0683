/*
 * Turns a resource path into a file under the assets folder and reads that file into one string.
 * load() asks fileFor() for the file first, so a refused path is never opened, then strips the
 * byte-order mark and the carriage returns of line ends. Nothing is cached: each call opens and
 * reads the file again.
 */
#include "platform/io/TextResources.h"

#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/ContainedPath.h"

#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// A '\r' goes only when '\n' follows it, so "a\r\nb" becomes "a\nb" while a lone '\r', even as the
// last character, stays.
std::string withPlainLineEnds(std::string pText)
{
    std::string out;
    out.reserve(pText.size());
    for (std::size_t i = 0; i < pText.size(); ++i) {
        if (pText[i] == '\r' && i + 1 < pText.size() && pText[i + 1] == '\n') {
            continue;
        }
        out.push_back(pText[i]);
    }
    return out;
}

}  // namespace

std::optional<std::filesystem::path> TextResources::fileFor(std::string_view pPath)
{
    if (!pPath.starts_with(PREFIX)) {
        return std::nullopt;
    }
    const std::string_view name = pPath.substr(PREFIX.size());
    // The name is checked before the folder and the extension are joined to it: "Data/X" gives "X"
    // here.
    if (!ContainedPath::staysInside(name)) {
        return std::nullopt;
    }
    return ContainedPath::resolve(Assets::root() / "text", std::string(name) + std::string(EXTENSION));
}

std::optional<std::string> TextResources::load(std::string_view pPath)
{
    const auto file = fileFor(pPath);
    if (!file) {
        Log::warning("Text resource \"" + std::string(pPath) + "\" refused: expected \"" + std::string(PREFIX) +
                     "\" and a name inside the assets folder");
        return std::nullopt;
    }
    // Binary mode gives the bytes as stored on every platform and leaves line ends to
    // withPlainLineEnds().
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::warning("Text resource \"" + std::string(pPath) + "\" not found at " + file->string());
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Log::warning("Text resource \"" + std::string(pPath) + "\" could not be read from " + file->string());
        return std::nullopt;
    }
    if (std::string_view(text).starts_with(BYTE_ORDER_MARK)) {
        text.erase(0, BYTE_ORDER_MARK.size());
    }
    return withPlainLineEnds(std::move(text));
}

}  // namespace engine
