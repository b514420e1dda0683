/*
 * Gives the game one shared web client and the text helpers for building, checking and logging
 * addresses. poll drives whichever client is current, so requests begun on one client don't move
 * on while another is set.
 */
#include "platform/io/Http.h"

#include "platform/io/CurlHttpClient.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

HttpClient*& current()
{
    static HttpClient* client = nullptr;
    return client;
}

bool startsWithNoCase(std::string_view pText, std::string_view pPrefix)
{
    return pText.size() >= pPrefix.size() &&
           std::equal(pPrefix.begin(), pPrefix.end(), pText.begin(), [](char pA, char pB) {
               return std::tolower(static_cast<unsigned char>(pA)) == std::tolower(static_cast<unsigned char>(pB));
           });
}

}  // namespace

HttpClient& Http::client()
{
    if (HttpClient* set = current()) {
        return *set;
    }
    // Built only when first needed, so with a client set beforehand libcurl is never started from
    // here.
    static CurlHttpClient curl;
    return curl;
}

void Http::setClient(HttpClient* pClient)
{
    current() = pClient;
}

void Http::poll()
{
    client().poll();
}

std::string Http::urlEncode(std::string_view pValue)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : pValue) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            // Each byte is encoded by itself, high half first: a space (0x20) gives "%20", and a
            // two-byte UTF-8 letter gives two such groups.
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        }
    }
    return out;
}

std::string Http::maskQueryValue(std::string_view pUrl, std::string_view pKey)
{
    std::string out(pUrl);
    const std::size_t query = out.find('?');
    if (query == std::string::npos) {
        return out;
    }
    std::size_t at = query + 1;
    while (at < out.size()) {
        std::size_t end = out.find('&', at);
        if (end == std::string::npos) {
            end = out.size();
        }
        const std::string_view pair(out.data() + at, end - at);
        // The name must match whole and in the same case: for "key", "key=1" matches but "keys=1"
        // and "key" without "=" don't.
        if (pair.size() > pKey.size() && pair.substr(0, pKey.size()) == pKey && pair[pKey.size()] == '=') {
            const std::size_t value = at + pKey.size() + 1;
            out.replace(value, end - value, "***");
            // The replacement changes the length, so the end is set anew. In "u?key=abcdef&b=1"
            // the value starts at 6 and the pair ended at 12; now it ends at 9, and the next pair
            // starts at 10. The loop goes on, so repeated parameters are masked too.
            end = value + 3;
        }
        at = end + 1;
    }
    return out;
}

bool Http::isWebAddress(std::string_view pUrl)
{
    return startsWithNoCase(pUrl, "http://") || startsWithNoCase(pUrl, "https://");
}

}  // namespace engine
