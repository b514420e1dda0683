#pragma once
// The game's web client (libcurl unless a test sets its own) and the helpers for the addresses it is given.

#include "platform/io/HttpClient.h"

#include <string>
#include <string_view>

namespace engine {

class Http {
public:
    static HttpClient& client();
    // nullptr goes back to libcurl. The client must outlive its use here.
    static void setClient(HttpClient* pClient);
    // Once per frame, from the main loop.
    static void poll();

    // A query value: everything but letters, digits and "-_.~" as %XX.
    static std::string urlEncode(std::string_view pValue);
    // The address with the value of each query parameter pKey replaced by "***", for logs.
    static std::string maskQueryValue(std::string_view pUrl, std::string_view pKey);
    // http:// or https://, in any case.
    static bool isWebAddress(std::string_view pUrl);
};

}  // namespace engine
