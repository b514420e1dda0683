#pragma once
// Opening a web page in the system browser: the SDL backend's, or one that only logs until a backend sets its own.

#include <string>
#include <string_view>

namespace engine {

class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    virtual bool open(const std::string& pUrl) = 0;
};

class Browser {
public:
    // Only http and https addresses are opened; anything else is refused and logged.
    static bool open(std::string_view pUrl);
    // nullptr: nothing can be opened. The opener must outlive its use here.
    static void setOpener(BrowserOpener* pOpener);
};

}  // namespace engine
