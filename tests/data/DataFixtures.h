#pragma once
// A folder of hand-written table files that stands in for the shipped assets during one test.

#include "platform/io/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace datatest {

class AssetsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        mShipped = engine::Assets::root();
        mFolder = std::filesystem::temp_directory_path() /
                  ("orbolith_assets_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder / "data");
        // The text tables and the art the view table names are not what these tests vary: they stand as shipped.
        std::filesystem::copy(mShipped / "text", mFolder / "text", std::filesystem::copy_options::recursive);
        std::filesystem::copy(mShipped / "sprites", mFolder / "sprites", std::filesystem::copy_options::recursive);
    }
    void TearDown() override
    {
        engine::Assets::setRoot(mShipped);
        std::filesystem::remove_all(mFolder);
    }

    // The shipped file, copied into the stand-in folder.
    void copyShipped(const std::string& pName)
    {
        std::filesystem::copy_file(mShipped / "data" / pName, mFolder / "data" / pName);
    }
    // Every shipped table file but one, which the test writes or leaves missing.
    void copyShippedExcept(const std::string& pName)
    {
        for (const auto& entry : std::filesystem::directory_iterator(mShipped / "data")) {
            const auto name = entry.path().filename().string();
            if (entry.path().extension() == ".json" && name != pName) {
                copyShipped(name);
            }
        }
    }
    void write(const std::string& pName, const std::string& pText)
    {
        std::ofstream(mFolder / "data" / pName, std::ios::binary) << pText;
    }
    void useFolder() { engine::Assets::setRoot(mFolder); }

    std::filesystem::path mShipped;
    std::filesystem::path mFolder;
};

}  // namespace datatest
