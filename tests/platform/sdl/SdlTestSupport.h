#pragma once
// Starts SDL's video without a display for a test suite, and a scratch folder for its files.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/sdl/SdlImageFile.h"
#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace sdltest {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A blank 32-bit surface of that format, freed with its pointer.
inline SurfacePtr surface(int pWidth, int pHeight, Uint32 pFormat)
{
    return {SDL_CreateRGBSurfaceWithFormat(0, pWidth, pHeight, 32, pFormat), &SDL_FreeSurface};
}

// The window's last captured frame, written to pFile and read back as pixels (empty, with a failure, if either fails).
inline engine::SdlImageFile readCapture(const engine::SdlWindow& pWindow, const std::filesystem::path& pFile)
{
    EXPECT_TRUE(pWindow.writeCapture(pFile));
    auto image = engine::SdlImageFile::load(pFile);
    EXPECT_TRUE(image);
    return image.value_or(engine::SdlImageFile());
}

// An SVG of one filled rectangle.
inline std::string boxSvg(int pWidth, int pHeight, const char* pColor)
{
    const std::string w = std::to_string(pWidth);
    const std::string h = std::to_string(pHeight);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\"><rect width=\"" + w +
           "\" height=\"" + h + "\" fill=\"" + pColor + "\"/></svg>";
}

// An SVG of one filled circle on a transparent square.
inline std::string circleSvg(int pDiameter, const char* pColor)
{
    const std::string d = std::to_string(pDiameter);
    const std::string r = std::to_string(pDiameter / 2.0);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + d + "\" height=\"" + d + "\"><circle cx=\"" + r +
           "\" cy=\"" + r + "\" r=\"" + r + "\" fill=\"" + pColor + "\"/></svg>";
}

class SdlVideoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // CTest sets these; a hand run must not open a real window either.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite()
    {
        IMG_Quit();
        SDL_Quit();
    }

    void SetUp() override
    {
        mFolder =
            std::filesystem::temp_directory_path() / ("orbolith-sdl-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    void writeFile(const std::filesystem::path& pRelative, const std::string& pText)
    {
        std::filesystem::create_directories((mFolder / pRelative).parent_path());
        std::ofstream(mFolder / pRelative) << pText;
    }

    std::filesystem::path mFolder;
};

}  // namespace sdltest
