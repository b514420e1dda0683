/*
 * Checks how Locale derives a language code: a preferred language set by the program comes first,
 * then the environment variables in a fixed order, then en. Both sources are shared by the whole
 * process, which is why the fixture clears and restores them around each case.
 */
#include "platform/io/Locale.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

using engine::Locale;

namespace {

// Each test starts with no locale variable and no backend language, and leaves the process as it found it.
class LocaleTest : public ::testing::Test {
protected:
    // Strongest first; the positions also index mSaved.
    static constexpr std::array<const char*, 4> VARIABLES{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override
    {
        for (std::size_t i = 0; i < VARIABLES.size(); ++i) {
            if (const char* value = std::getenv(VARIABLES[i])) {
                // Copied before the variable is unset, since the pointer from getenv need not
                // survive a change to the environment.
                mSaved[i] = value;
            }
            ::unsetenv(VARIABLES[i]);
        }
        Locale::setPreferredLanguage({});
    }
    void TearDown() override
    {
        Locale::setPreferredLanguage({});
        for (std::size_t i = 0; i < VARIABLES.size(); ++i) {
            if (mSaved[i]) {
                ::setenv(VARIABLES[i], mSaved[i]->c_str(), 1);
            } else {
                ::unsetenv(VARIABLES[i]);
            }
        }
    }

    // An empty optional means the variable was not set, which TearDown must tell apart from one
    // set to an empty text.
    std::array<std::optional<std::string>, 4> mSaved;
};

}  // namespace

TEST_F(LocaleTest, LanguagePartOfALocaleValue)
{
    // Only the first item of a list counts, so pt_BR:en gives pt and :en gives nothing. Letter
    // case is kept, and C and POSIX name no language.
    const struct {
        const char* value;
        const char* code;
    } cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"ru_RU", "ru"}, {"es", "es"},    {"pt_BR:en", "pt"}, {"fr:en_GB", "fr"},
        {"sr@latin", "sr"},    {"zh-CN", "zh"}, {"FR_fr", "FR"}, {"C", ""},          {"C.UTF-8", ""},
        {"POSIX", ""},         {"", ""},        {":en", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Locale::languageOf(c.value), c.code);
    }
}

TEST_F(LocaleTest, EnglishWhenNothingNamesALanguage)
{
    EXPECT_EQ(Locale::languageCode(), "en");
    ::setenv("LANG", "C.UTF-8", 1);
    ::setenv("LC_ALL", "POSIX", 1);
    ::setenv("LANGUAGE", "", 1);
    EXPECT_EQ(Locale::languageCode(), "en");
}

// The variables are set from weaker to stronger, so each new one must take over from those still
// set.
TEST_F(LocaleTest, VariablesAreReadInOrderAndTheFirstThatNamesALanguageWins)
{
    ::setenv("LANG", "es_ES.UTF-8", 1);
    EXPECT_EQ(Locale::languageCode(), "es");
    ::setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Locale::languageCode(), "ru");
    ::setenv("LC_ALL", "C", 1);  // names no language: the next variable speaks
    EXPECT_EQ(Locale::languageCode(), "ru");
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(Locale::languageCode(), "de");
    ::setenv("LANGUAGE", "fr:en", 1);
    EXPECT_EQ(Locale::languageCode(), "fr");
}

TEST_F(LocaleTest, TheBackendsPreferredLanguageOutranksTheEnvironmentUntilWithdrawn)
{
    ::setenv("LANG", "ru_RU.UTF-8", 1);
    Locale::setPreferredLanguage("fr");
    EXPECT_EQ(Locale::languageCode(), "fr");
    Locale::setPreferredLanguage({});
    EXPECT_EQ(Locale::languageCode(), "ru");
}
