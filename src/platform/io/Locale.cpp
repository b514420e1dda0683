#include "platform/io/Locale.h"

#include <array>
#include <cstdlib>

namespace engine {

namespace {

// LANGUAGE first: it is the user's ordered list of languages for messages and outranks the locale variables.
constexpr std::array<const char*, 4> VARIABLES{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

std::string& preferredLanguage()
{
    static std::string code;
    return code;
}

}  // namespace

std::string Locale::languageOf(std::string_view pValue)
{
    // LANGUAGE lists several languages by preference; the first one counts.
    const auto first = pValue.substr(0, pValue.find(':'));
    const auto code = first.substr(0, first.find_first_of("_.@-"));
    if (code == "C" || code == "POSIX") {
        return {};
    }
    return std::string(code);
}

std::string Locale::languageCode()
{
    if (!preferredLanguage().empty()) {
        return preferredLanguage();
    }
    for (const char* variable : VARIABLES) {
        const char* value = std::getenv(variable);
        if (!value) {
            continue;
        }
        if (auto code = languageOf(value); !code.empty()) {
            return code;
        }
    }
    return std::string(DEFAULT_CODE);
}

void Locale::setPreferredLanguage(std::string pCode)
{
    preferredLanguage() = std::move(pCode);
}

}  // namespace engine
