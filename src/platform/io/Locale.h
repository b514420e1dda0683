#pragma once
// The device's language as an ISO 639 code ("en", "fr"), which chooses the language of the game's texts.

#include <string>
#include <string_view>

namespace engine {

class Locale {
public:
    // The language the backend reported as the system's preferred one; otherwise the first of LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG that names a language; otherwise "en". Read afresh at every call.
    static std::string languageCode();

    // The SDL backend hands the system's preferred language over here; an empty code withdraws it.
    static void setPreferredLanguage(std::string pCode);

    // The language part of a POSIX locale value: "fr_FR.UTF-8" and "fr:en" give "fr", "sr@latin" gives "sr".
    // "C", "POSIX" and an empty value name no language and give "". Letter case is kept as written.
    static std::string languageOf(std::string_view pValue);

    static constexpr std::string_view DEFAULT_CODE = "en";
};

}  // namespace engine
