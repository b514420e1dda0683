/*
 * Passes web addresses to the one opener registered for the process and refuses other text before
 * the opener sees it. False means refused, no opener set, or the opener's own failure.
 */
#include "platform/io/Browser.h"

#include "platform/core/Log.h"
#include "platform/io/Http.h"

namespace engine {

namespace {

BrowserOpener*& current()
{
    static BrowserOpener* opener = nullptr;
    return opener;
}

}  // namespace

bool Browser::open(std::string_view pUrl)
{
    if (!Http::isWebAddress(pUrl)) {
        Log::warning("Not opened, not a web address: " + std::string(pUrl));
        return false;
    }
    if (!current()) {
        Log::info("No browser to open " + std::string(pUrl));
        return false;
    }
    return current()->open(std::string(pUrl));
}

void Browser::setOpener(BrowserOpener* pOpener)
{
    current() = pOpener;
}

}  // namespace engine
