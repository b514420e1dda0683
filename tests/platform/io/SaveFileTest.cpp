#include "platform/io/SaveFile.h"

#include "platform/core/Log.h"
#include "platform/io/DiskSaveStorage.h"
#include "platform/io/SaveTestRecords.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;
using Status = engine::SaveFile::LoadStatus;

namespace {

constexpr const char* FILE_NAME = "Save/SavedGalaxy.txt";

struct SimulatedCrash {};

// The disk, with one chosen step made to fail or to stop the program before or after it is done. A crash
// loses what was written and not yet synced: such a file is cut to half its length.
class FaultyStorage : public engine::DiskSaveStorage {
public:
    enum class Fault { NONE, FAIL, CRASH_BEFORE, CRASH_AFTER };

    Fault fault = Fault::NONE;
    std::size_t faultAt = 0;
    bool failReads = false;
    std::vector<std::string> steps;

    std::error_code read(const fs::path& pFile, std::string& pBytes) override
    {
        if (failReads) {
            return std::make_error_code(std::errc::permission_denied);
        }
        return DiskSaveStorage::read(pFile, pBytes);
    }
    std::error_code makeFolders(const fs::path& pFolder) override
    {
        return step("make folders", [&] { return DiskSaveStorage::makeFolders(pFolder); });
    }
    std::error_code write(const fs::path& pFile, std::string_view pBytes) override
    {
        return step("write", [&] {
            mUnsynced.insert(pFile);
            return DiskSaveStorage::write(pFile, pBytes);
        });
    }
    std::error_code sync(const fs::path& pFile) override
    {
        return step("sync", [&] {
            mUnsynced.erase(pFile);
            return DiskSaveStorage::sync(pFile);
        });
    }
    std::error_code rename(const fs::path& pFrom, const fs::path& pTo) override
    {
        return step("rename", [&] { return DiskSaveStorage::rename(pFrom, pTo); });
    }
    std::error_code syncFolder(const fs::path& pFolder) override
    {
        return step("sync folder", [&] { return DiskSaveStorage::syncFolder(pFolder); });
    }
    std::error_code remove(const fs::path& pFile) override
    {
        return step("remove", [&] { return DiskSaveStorage::remove(pFile); });
    }

private:
    template <class F>
    std::error_code step(const char* pName, F&& pDo)
    {
        const std::size_t index = steps.size();
        steps.push_back(pName);
        if (fault == Fault::NONE || index != faultAt) {
            return pDo();
        }
        switch (fault) {
        case Fault::FAIL:
            return std::make_error_code(std::errc::io_error);
        case Fault::CRASH_AFTER:
            pDo();
            [[fallthrough]];
        default:
            for (const auto& file : mUnsynced) {
                std::error_code ignored;
                fs::resize_file(file, fs::file_size(file, ignored) / 2, ignored);
            }
            throw SimulatedCrash{};
        }
    }

    std::set<fs::path> mUnsynced;
};

// The disk without its syncs, for tests that only look at what the files hold.
class UnsyncedStorage : public engine::DiskSaveStorage {
public:
    std::error_code sync(const fs::path&) override { return {}; }
    std::error_code syncFolder(const fs::path&) override { return {}; }
};

struct GameSave {
    test::SolarSystem system;
    test::Profile profile;
    test::GameRecord game;
};

GameSave firstSave()
{
    return {test::sampleSolarSystem(3, 4, "First"), test::sampleProfile(), test::sampleGameRecord()};
}

GameSave secondSave()
{
    GameSave save{test::sampleSolarSystem(2, 6, "Second"), test::sampleProfile(), test::sampleGameRecord()};
    save.profile.achievements.push_back(77);
    save.game.days = 400;
    return save;
}

bool commitSave(engine::SaveFile& pFile, const GameSave& pSave)
{
    return pFile.transaction()
        .put("SolarSystem", pSave.system)
        .put("PlayerInfo", pSave.profile)
        .put("GameInfo", pSave.game)
        .commit();
}

// Which of the two saves the file holds in full: 1, 2, or 0 for neither (or a mix).
int whichSave(engine::SaveFile& pFile)
{
    GameSave loaded;
    if (pFile.loadInto("SolarSystem", loaded.system) != Status::LOADED ||
        pFile.loadInto("PlayerInfo", loaded.profile) != Status::LOADED ||
        pFile.loadInto("GameInfo", loaded.game) != Status::LOADED) {
        return 0;
    }
    auto holds = [&](const GameSave& pSave) {
        return loaded.system == pSave.system && loaded.profile == pSave.profile && loaded.game == pSave.game;
    };
    return holds(firstSave()) ? 1 : holds(secondSave()) ? 2 : 0;
}

std::string readBytes(const fs::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& pFile, std::string_view pBytes)
{
    std::ofstream(pFile, std::ios::binary | std::ios::trunc) << pBytes;
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override { engine::UserDir::configure(mTemp.path, {}); }

    fs::path saveFolder() const { return mTemp.path / "Save"; }
    std::vector<std::string> filesInSaveFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(saveFolder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempFolder mTemp{"save"};
};

}  // namespace

TEST_F(SaveFileTest, EntriesAreReplacedAndRemovedByTag)
{
    engine::SaveFile file(FILE_NAME);
    EXPECT_FALSE(file.exists());
    EXPECT_FALSE(file.exists("PlayerInfo"));
    test::Profile profile;
    EXPECT_EQ(file.loadInto("PlayerInfo", profile), Status::MISSING);

    const GameSave save = firstSave();
    ASSERT_TRUE(file.save("SolarSystem", save.system));
    ASSERT_TRUE(file.save("PlayerInfo", save.profile));
    ASSERT_TRUE(file.save("GameInfo", save.game));
    EXPECT_TRUE(file.exists());
    EXPECT_TRUE(file.exists("SolarSystem"));
    EXPECT_FALSE(file.exists("Solarsystem"));
    EXPECT_EQ(whichSave(file), 1);

    // The profile alone, saved again, leaves the other entries as they were.
    test::Profile changed = save.profile;
    changed.soundOn = !changed.soundOn;
    ASSERT_TRUE(file.save("PlayerInfo", changed));
    EXPECT_EQ(file.load<test::Profile>("PlayerInfo"), changed);
    EXPECT_EQ(file.load<test::GameRecord>("GameInfo"), save.game);

    ASSERT_TRUE(file.remove("GameInfo"));
    EXPECT_FALSE(file.exists("GameInfo"));
    EXPECT_TRUE(file.exists("SolarSystem"));
    EXPECT_EQ(file.load<test::Profile>("PlayerInfo"), changed);

    ASSERT_TRUE(file.remove());
    EXPECT_FALSE(file.exists());
    EXPECT_FALSE(file.exists("PlayerInfo"));
    EXPECT_TRUE(file.remove());
    EXPECT_TRUE(file.remove("PlayerInfo"));
    EXPECT_FALSE(file.exists());
}

TEST_F(SaveFileTest, OneSaveReplacesTheFileOnce)
{
    FaultyStorage storage;
    engine::SaveFile file(FILE_NAME, storage);
    ASSERT_TRUE(commitSave(file, firstSave()));
    EXPECT_EQ(storage.steps, (std::vector<std::string>{"make folders", "write", "sync", "rename", "sync folder"}));
    EXPECT_EQ(filesInSaveFolder(), std::vector<std::string>{"SavedGalaxy.txt"});
    EXPECT_EQ(whichSave(file), 1);
}

TEST_F(SaveFileTest, ValuesComeBackThroughTheFile)
{
    engine::SaveFile file(FILE_NAME);
    const test::SolarSystem system = test::sampleSolarSystem(2, 5);
    ASSERT_TRUE(file.save("SolarSystem", system));
    test::SolarSystem loaded;
    ASSERT_EQ(file.loadInto("SolarSystem", loaded), Status::LOADED);
    EXPECT_TRUE(loaded == system);
    ASSERT_NE(dynamic_cast<test::SignBoard*>(loaded.planets[1]->slots[2].structure.get()), nullptr);
}

TEST_F(SaveFileTest, AnEntryItsCodecCannotReadIsReportedAndKept)
{
    engine::SaveFile file(FILE_NAME);
    ASSERT_TRUE(file.save("Civ", test::Resource{5, test::ResourceType::STONE}));
    engine::LogCapture log;
    test::Civ civ;
    EXPECT_EQ(file.loadInto("Civ", civ), Status::FAILED);
    Status status = Status::LOADED;
    EXPECT_EQ(file.load<test::Civ>("Civ", &status), std::nullopt);
    EXPECT_EQ(status, Status::FAILED);
    EXPECT_TRUE(log.contains("Save/SavedGalaxy.txt?tag=Civ could not be loaded"));
    // An intact entry is not damage: the file stays.
    EXPECT_TRUE(file.exists("Civ"));
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenKeepsThePreviousOne)
{
    engine::SaveFile file(FILE_NAME);
    ASSERT_TRUE(commitSave(file, firstSave()));
    GameSave broken = secondSave();
    broken.system.planets.push_back(nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(commitSave(file, broken));
    EXPECT_TRUE(log.contains("nothing of this save is kept"));
    EXPECT_EQ(whichSave(file), 1);
}

TEST_F(SaveFileTest, NamesOutsideThePlayerFolderAreRefused)
{
    engine::LogCapture log;
    engine::SaveFile file("../Elsewhere.txt");
    EXPECT_FALSE(file.save("PlayerInfo", test::sampleProfile()));
    EXPECT_FALSE(file.exists());
    test::Profile profile;
    EXPECT_EQ(file.loadInto("PlayerInfo", profile), Status::UNREADABLE);
    EXPECT_FALSE(fs::exists(mTemp.path.parent_path() / "Elsewhere.txt"));
    EXPECT_GE(log.count(engine::LogLevel::Error), 1u);
}

TEST_F(SaveFileTest, AFileThatCannotBeReadIsNeverSavedOver)
{
    engine::SaveFile good(FILE_NAME);
    ASSERT_TRUE(commitSave(good, firstSave()));
    const std::string before = readBytes(good.path());

    FaultyStorage storage;
    storage.failReads = true;
    engine::SaveFile file(FILE_NAME, storage);
    engine::LogCapture log;
    EXPECT_FALSE(commitSave(file, secondSave()));
    test::Profile profile;
    EXPECT_EQ(file.loadInto("PlayerInfo", profile), Status::UNREADABLE);
    EXPECT_EQ(readBytes(good.path()), before);
    EXPECT_TRUE(log.contains("could not be read"));
}

TEST_F(SaveFileTest, DamagedFileIsSetAsideAndNeverOverwritten)
{
    engine::SaveFile file(FILE_NAME);
    ASSERT_TRUE(commitSave(file, firstSave()));
    std::string damaged = readBytes(file.path());
    damaged[damaged.size() / 2] ^= 0x20;
    writeBytes(file.path(), damaged);

    engine::LogCapture log;
    // Saving over a damaged file first moves it aside; the new save starts a fresh file.
    ASSERT_TRUE(file.save("PlayerInfo", test::sampleProfile()));
    EXPECT_TRUE(log.contains("is damaged"));
    ASSERT_TRUE(file.setAside().has_value());
    EXPECT_EQ(file.setAside()->filename(), "SavedGalaxy.txt.damaged");
    EXPECT_EQ(readBytes(*file.setAside()), damaged);
    EXPECT_FALSE(file.exists("SolarSystem"));
    EXPECT_TRUE(file.exists("PlayerInfo"));

    // A second damaged file takes the next name and leaves the first alone.
    writeBytes(file.path(), "not a save");
    EXPECT_FALSE(file.exists("PlayerInfo"));
    EXPECT_EQ(file.setAside()->filename(), "SavedGalaxy.txt.damaged-2");
    EXPECT_EQ(readBytes(saveFolder() / "SavedGalaxy.txt.damaged"), damaged);
    EXPECT_EQ(readBytes(saveFolder() / "SavedGalaxy.txt.damaged-2"), "not a save");
}

TEST_F(SaveFileTest, EveryCutAndEveryFlippedByteIsReportedAsDamage)
{
    engine::SaveFile file(FILE_NAME);
    ASSERT_TRUE(commitSave(file, firstSave()));
    const fs::path path = file.path();
    const std::string intact = readBytes(path);
    const fs::path aside = saveFolder() / "SavedGalaxy.txt.damaged";

    auto expectDamaged = [&](const std::string& pBytes) {
        writeBytes(path, pBytes);
        engine::LogCapture log;
        UnsyncedStorage storage;
        engine::SaveFile damaged(FILE_NAME, storage);
        test::SolarSystem system;
        test::Profile profile;
        profile.version = -1.f;
        test::GameRecord game;
        ASSERT_EQ(damaged.loadInto("SolarSystem", system), Status::DAMAGED);
        EXPECT_EQ(damaged.loadInto("PlayerInfo", profile), Status::MISSING);
        EXPECT_EQ(damaged.loadInto("GameInfo", game), Status::MISSING);
        // Not one value of the damaged entries reached the objects.
        EXPECT_TRUE(system == test::SolarSystem{});
        EXPECT_EQ(profile.version, -1.f);
        EXPECT_EQ(game, test::GameRecord{});
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(readBytes(aside), pBytes);
        fs::remove(aside);
    };
    for (std::size_t length = 0; length < intact.size(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
        expectDamaged(intact.substr(0, length));
    }
    for (const unsigned char mask : {0x01, 0xFF}) {
        for (std::size_t at = 0; at < intact.size(); ++at) {
            SCOPED_TRACE("byte " + std::to_string(at) + " flipped by " + std::to_string(mask));
            std::string flipped = intact;
            flipped[at] = static_cast<char>(flipped[at] ^ mask);
            expectDamaged(flipped);
        }
    }
    SCOPED_TRACE("a stray byte after the end");
    expectDamaged(intact + '\0');
}

TEST_F(SaveFileTest, ASaveStoppedAtAnyStepLeavesTheOldOrTheNewSaveInFull)
{
    FaultyStorage probe;
    engine::SaveFile probeFile(FILE_NAME, probe);
    ASSERT_TRUE(commitSave(probeFile, firstSave()));
    const std::vector<std::string> steps = probe.steps;
    const auto renameAt = std::find(steps.begin(), steps.end(), "rename") - steps.begin();

    struct Case {
        const char* name;
        FaultyStorage::Fault fault;
    };
    const Case faults[] = {
        {"failing", FaultyStorage::Fault::FAIL},
        {"crash before", FaultyStorage::Fault::CRASH_BEFORE},
        {"crash after", FaultyStorage::Fault::CRASH_AFTER},
    };
    for (const auto& c : faults) {
        for (std::size_t at = 0; at < steps.size(); ++at) {
            SCOPED_TRACE(std::string(c.name) + " " + steps[at]);
            engine::SaveFile plain(FILE_NAME);
            ASSERT_TRUE(plain.remove());
            ASSERT_TRUE(commitSave(plain, firstSave()));

            FaultyStorage storage;
            storage.fault = c.fault;
            storage.faultAt = at;
            engine::SaveFile file(FILE_NAME, storage);
            engine::LogCapture log;
            bool committed = false;
            bool crashed = false;
            try {
                committed = commitSave(file, secondSave());
            } catch (const SimulatedCrash&) {
                crashed = true;
            }
            EXPECT_EQ(crashed, c.fault != FaultyStorage::Fault::FAIL);

            // The new save shows once its rename is done; only a failed folder sync still reports success.
            const bool renamed = static_cast<std::ptrdiff_t>(at) > renameAt ||
                                 (static_cast<std::ptrdiff_t>(at) == renameAt &&
                                  c.fault == FaultyStorage::Fault::CRASH_AFTER);
            engine::SaveFile after(FILE_NAME);
            EXPECT_EQ(whichSave(after), renamed ? 2 : 1);
            EXPECT_FALSE(after.setAside().has_value());
            if (!crashed) {
                EXPECT_EQ(committed, renamed);
                EXPECT_EQ(filesInSaveFolder(), std::vector<std::string>{"SavedGalaxy.txt"});
            }

            // Whatever a crash left behind, the next save goes through.
            ASSERT_TRUE(commitSave(after, secondSave()));
            EXPECT_EQ(whichSave(after), 2);
        }
    }
}
