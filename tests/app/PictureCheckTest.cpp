/*
 * Checks that PictureCheck's run() returns the number of refused pictures and logs a reason for
 * each. One test runs it on the source tree's own assets and expects silence; the other fills a
 * temporary folder with good and bad files and matches the count and the log.
 */
#include "app/PictureCheck.h"

#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::string box(int pWidth, int pHeight)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(pWidth) + "\" height=\"" +
           std::to_string(pHeight) + "\"><rect width=\"5\" height=\"5\"/></svg>";
}

}  // namespace

TEST(PictureCheckTest, TheShippedPicturesPass)
{
    engine::Assets::setRoot(engine::Assets::sourceTreeAssets());
    engine::LogCapture log;
    EXPECT_EQ(app::PictureCheck::run(), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

TEST(PictureCheckTest, RefusesAPictureThatDoesNotParseOrIsPastTheLargestTexture)
{
    const test::TempFolder folder{"pictures"};
    std::filesystem::create_directories(folder.path / "hud");
    // A null report marks the picture that must pass. The other four make up the count run()
    // returns. A side of 2048 still passes and 2049 does not; the broken picture's 50 characters
    // stop right after its width, inside the opening tag.
    const struct {
        const char* file;
        std::string text;
        const char* report;
    } pictures[] = {
        {"fine.svg", box(2048, 300), nullptr},
        {"hud/broken.svg", box(40, 40).substr(0, 50), "hud/broken.svg is refused: it is not a well-formed XML"},
        {"sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "sizeless.svg is refused: it declares no size"},
        {"huge.svg", box(4000, 4000), "huge.svg declares 4000 x 4000 pixels, past the 2048 a texture holds"},
        {"tall.svg", box(10, 2049), "tall.svg declares 10 x 2049 pixels"},
    };
    for (const auto& picture : pictures) {
        std::ofstream(folder.path / picture.file) << picture.text;
    }
    // Not counted among the four, so files that aren't pictures are passed over.
    std::ofstream(folder.path / "notes.txt") << "not a picture";
    engine::LogCapture log;
    EXPECT_EQ(app::PictureCheck::run(folder.path), 4);
    for (const auto& picture : pictures) {
        if (picture.report) {
            EXPECT_TRUE(log.contains(picture.report)) << picture.report;
        }
    }
    EXPECT_FALSE(log.contains("fine.svg"));
}
