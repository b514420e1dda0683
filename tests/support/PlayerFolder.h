#pragma once
// The player's folder of a test executable: a fresh temporary one for the whole run, so the game's saves land
// there and never in the real player's folder.

#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace test {

class PlayerFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        mFolder = std::make_unique<TempFolder>("player");
        engine::UserDir::configure(mFolder->path, {});
    }
    void TearDown() override { mFolder.reset(); }

private:
    std::unique_ptr<TempFolder> mFolder;
};

// Registered once per test executable that saves, from one of its sources.
inline bool registerPlayerFolder()
{
    static const bool registered = (::testing::AddGlobalTestEnvironment(new PlayerFolderEnvironment), true);
    return registered;
}

}  // namespace test
