#pragma once
// Opens web pages through SDL, in the system's browser.

#include "platform/io/Browser.h"

namespace engine {

class SdlBrowser : public BrowserOpener {
public:
    bool open(const std::string& pUrl) override;
};

}  // namespace engine
