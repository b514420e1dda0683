// The main() of every test executable: tests run headless and find the game's files without help from the shell.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void setDefault(const char* pName, const char* pValue)
{
    if (!std::getenv(pName)) {
        ::setenv(pName, pValue, 0);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    setDefault("SDL_VIDEODRIVER", "offscreen");
    setDefault("SDL_AUDIODRIVER", "dummy");
    setDefault("ORBOLITH_ASSETS", ORBOLITH_TEST_ASSETS);
    setDefault("ORBOLITH_EXE", ORBOLITH_TEST_EXE);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
