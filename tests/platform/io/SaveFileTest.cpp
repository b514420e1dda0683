/*
 * Tests SaveFile from end to end: entries stored and removed by tag, damage set aside, and saves
 * stopped at each step. The storage is passed in, so the same save code runs on the real disk in a
 * temporary folder, on recording or unsynced variants of it, and on a simulated disk that can
 * fail, lose unsynced data or hold a write. Many cases commit one of two fixed saves and let
 * whichSave classify what can be read back. Saves made with commitOffTheFrame go to a shared
 * worker, which must be idle before a test judges what is on the disk.
 */
#include "platform/io/SaveFile.h"

#include "platform/core/Log.h"
#include "platform/io/DiskSaveStorage.h"
#include "platform/io/HeldDisk.h"
#include "platform/io/SaveFileLayout.h"
#include "platform/io/SaveTestRecords.h"
#include "platform/io/SaveWorker.h"
#include "platform/io/SimulatedDisk.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

namespace fs = std::filesystem;
using Status = engine::SaveFile::LoadStatus;

namespace {

constexpr const char* FILE_NAME = "Save/SavedGalaxy.txt";

// The disk, recording every step of a save, with reads that can be made to fail.
class FaultyStorage : public engine::DiskSaveStorage {
public:
    // While set, reads fail with permission_denied before the disk is touched; the other
    // operations go on working.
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
        // Each step is noted before it is carried out, so one that fails is listed too. Reads are
        // not listed.
        steps.push_back("make folders");
        return DiskSaveStorage::makeFolders(pFolder);
    }
    std::error_code write(const fs::path& pFile, std::string_view pBytes) override
    {
        steps.push_back("write");
        return DiskSaveStorage::write(pFile, pBytes);
    }
    std::error_code sync(const fs::path& pFile) override
    {
        steps.push_back("sync");
        return DiskSaveStorage::sync(pFile);
    }
    std::error_code rename(const fs::path& pFrom, const fs::path& pTo) override
    {
        steps.push_back("rename");
        return DiskSaveStorage::rename(pFrom, pTo);
    }
    std::error_code syncFolder(const fs::path& pFolder) override
    {
        steps.push_back("sync folder");
        return DiskSaveStorage::syncFolder(pFolder);
    }
    std::error_code remove(const fs::path& pFile) override
    {
        steps.push_back("remove");
        return DiskSaveStorage::remove(pFile);
    }
};

// The disk without its syncs, for tests that only look at what the files hold.
class UnsyncedStorage : public engine::DiskSaveStorage {
public:
    // The damage test saves again for each flipped byte that hits a single entry, and none of its
    // checks depend on a sync.
    std::error_code sync(const fs::path&) override { return {}; }
    std::error_code syncFolder(const fs::path&) override { return {}; }
};

// The three records of one save, stored under the tags SolarSystem, PlayerInfo and GameInfo. A
// default-built one is the blank that loads fill.
struct GameSave {
    test::SolarSystem system;
    test::Profile profile;
    test::GameRecord game;
};

// whichSave compares against a freshly built copy, so the samples have to come out equal on each
// call.
GameSave firstSave()
{
    return {test::sampleSolarSystem(3, 4, "First"), test::sampleProfile(), test::sampleGameRecord()};
}

// All three records have to differ from the first save; otherwise a file mixing old and new
// entries could pass for one of the two.
GameSave secondSave()
{
    GameSave save{test::sampleSolarSystem(2, 6, "Second"), test::sampleProfile(), test::sampleGameRecord()};
    save.profile.achievements.push_back(77);
    save.game.days = 400;
    return save;
}

// One transaction carries all three records, so they land in a single replacement of the file.
bool commitSave(engine::SaveFile& pFile, const GameSave& pSave)
{
    return pFile.transaction()
        .put("SolarSystem", pSave.system)
        .put("PlayerInfo", pSave.profile)
        .put("GameInfo", pSave.game)
        .commit();
}

using Writing = engine::SaveFile::Writing;

// The save committed here and now, or handed to the save worker and waited for; true when it is in place. A power
// cut on the worker stops its write there, as it would stop the commit here.
bool commitSave(engine::SaveFile& pFile, const GameSave& pSave, Writing pWriting)
{
    if (pWriting == Writing::NOW) {
        return commitSave(pFile, pSave);
    }
    const bool handedOver = pFile.transaction()
                                .put("SolarSystem", pSave.system)
                                .put("PlayerInfo", pSave.profile)
                                .put("GameInfo", pSave.game)
                                .commitOffTheFrame();
    // The wait comes first in the condition, so the worker is idle on return even when the
    // hand-over failed.
    return engine::SaveWorker::shared().waitIdle() && handedOver;
}

// What the file holds: no entry at all, one of the two saves in full, or anything else.
enum class Held { NOTHING, FIRST, SECOND, MIX };

const char* heldName(Held pHeld)
{
    static const char* const NAMES[] = {"nothing", "the first save", "the second save", "a mix or damage"};
    // Indexed by the enum's value, so the names must keep the order of Held.
    return NAMES[static_cast<int>(pHeld)];
}

// Loads all three records and classifies the outcome. NOTHING also requires that no file was set
// aside, because a damaged file that has been moved away reads as missing too. Any other status
// than LOADED gives MIX, and so do three loaded records that do not belong together, such as a new
// system beside an old profile. Loading can itself move a damaged file aside, so this is not a
// pure read.
Held whichSave(engine::SaveFile& pFile)
{
    GameSave loaded;
    const Status statuses[] = {pFile.loadInto("SolarSystem", loaded.system),
                               pFile.loadInto("PlayerInfo", loaded.profile), pFile.loadInto("GameInfo", loaded.game)};
    if (std::all_of(std::begin(statuses), std::end(statuses), [](Status p) { return p == Status::MISSING; }) &&
        !pFile.setAside()) {
        return Held::NOTHING;
    }
    if (std::any_of(std::begin(statuses), std::end(statuses), [](Status p) { return p != Status::LOADED; })) {
        return Held::MIX;
    }
    auto holds = [&](const GameSave& pSave) {
        return loaded.system == pSave.system && loaded.profile == pSave.profile && loaded.game == pSave.game;
    };
    return holds(firstSave()) ? Held::FIRST : holds(secondSave()) ? Held::SECOND : Held::MIX;
}

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string.
std::string readBytes(const fs::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& pFile, std::string_view pBytes)
{
    // Goes around SaveFile to plant damage. The unnamed stream closes at the end of the statement,
    // so the bytes are in the file before the next read.
    std::ofstream(pFile, std::ios::binary | std::ios::trunc) << pBytes;
}

class SaveFileTest : public ::testing::Test {
protected:
    // Makes this test's own temporary folder the player folder, so that FILE_NAME resolves inside
    // it.
    void SetUp() override { engine::UserDir::configure(mTemp.path, {}); }

    fs::path saveFolder() const { return mTemp.path / "Save"; }
    // Sorted, because directory_iterator promises no order. The folder must exist, or the iterator
    // throws.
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
    // A file that was never written is reported as MISSING and not as an error.
    EXPECT_EQ(file.loadInto("PlayerInfo", profile), Status::MISSING);

    const GameSave save = firstSave();
    ASSERT_TRUE(file.save("SolarSystem", save.system));
    ASSERT_TRUE(file.save("PlayerInfo", save.profile));
    ASSERT_TRUE(file.save("GameInfo", save.game));
    EXPECT_TRUE(file.exists());
    EXPECT_TRUE(file.exists("SolarSystem"));
    // Tags are compared with their letter case.
    EXPECT_FALSE(file.exists("Solarsystem"));
    EXPECT_EQ(whichSave(file), Held::FIRST);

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
    // Removing what is already gone counts as success, and removing one tag from an absent file
    // must not create the file.
    EXPECT_TRUE(file.remove());
    EXPECT_TRUE(file.remove("PlayerInfo"));
    EXPECT_FALSE(file.exists());
}

TEST_F(SaveFileTest, OneSaveReplacesTheFileOnce)
{
    FaultyStorage storage;
    engine::SaveFile file(FILE_NAME, storage);
    ASSERT_TRUE(commitSave(file, firstSave()));
    // The order carries the guarantee: the bytes are synced before the rename, so the final name
    // never points at unsynced data, and the folder is synced afterwards to make the rename itself
    // last. Three entries still cause only one round.
    EXPECT_EQ(storage.steps, (std::vector<std::string>{"make folders", "write", "sync", "rename", "sync folder"}));
    EXPECT_EQ(filesInSaveFolder(), std::vector<std::string>{"SavedGalaxy.txt"});
    EXPECT_EQ(whichSave(file), Held::FIRST);
}

TEST_F(SaveFileTest, ValuesComeBackThroughTheFile)
{
    engine::SaveFile file(FILE_NAME);
    const test::SolarSystem system = test::sampleSolarSystem(2, 5);
    ASSERT_TRUE(file.save("SolarSystem", system));
    test::SolarSystem loaded;
    ASSERT_EQ(file.loadInto("SolarSystem", loaded), Status::LOADED);
    EXPECT_TRUE(loaded == system);
    // The slot holds its structure through a base pointer, so loading must also have rebuilt the
    // derived type.
    ASSERT_NE(dynamic_cast<test::SignBoard*>(loaded.planets[1]->slots[2].structure.get()), nullptr);
}

TEST_F(SaveFileTest, AnEntryItsCodecCannotReadIsReportedAndKept)
{
    engine::SaveFile file(FILE_NAME);
    // Stores a Resource under the tag that is then read as a Civ. The bytes are intact, so FAILED
    // comes from decoding and not from a failed check.
    ASSERT_TRUE(file.save("Civ", test::Resource{5, test::ResourceType::STONE}));
    engine::LogCapture log;
    test::Civ civ;
    EXPECT_EQ(file.loadInto("Civ", civ), Status::FAILED);
    // Starts at the opposite value, so that FAILED below proves that load has set it.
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
    // A null planet cannot be encoded. The profile and the record in the same transaction could
    // be, yet they must be dropped with it, or the file would mix two saves.
    broken.system.planets.push_back(nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(commitSave(file, broken));
    EXPECT_TRUE(log.contains("nothing of this save is kept"));
    EXPECT_EQ(whichSave(file), Held::FIRST);
}

TEST_F(SaveFileTest, NamesOutsideThePlayerFolderAreRefused)
{
    engine::LogCapture log;
    engine::SaveFile file("../Elsewhere.txt");
    EXPECT_FALSE(file.save("PlayerInfo", test::sampleProfile()));
    EXPECT_FALSE(file.exists());
    test::Profile profile;
    // UNREADABLE and not MISSING, so that a caller does not take a refused name for a save that
    // has yet to be made.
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
    // A save keeps the entries it does not replace, so it needs to read the file first. When that
    // read fails it gives up, even here where all three entries would be replaced.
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
    // Flips a single bit of the middle byte; the length stays the same, so only the content can
    // give the damage away.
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
    // Asking whether an entry exists is enough to move this file aside, since its text does not
    // have the layout of a save.
    EXPECT_FALSE(file.exists("PlayerInfo"));
    EXPECT_EQ(file.setAside()->filename(), "SavedGalaxy.txt.damaged-2");
    EXPECT_EQ(readBytes(saveFolder() / "SavedGalaxy.txt.damaged"), damaged);
    EXPECT_EQ(readBytes(saveFolder() / "SavedGalaxy.txt.damaged-2"), "not a save");
}

// Where each entry's bytes lie in a file of the layout: its two lengths frame it, its tag, payload and check are
// what its own check stands for.
struct EntrySpan {
    std::string tag;
    std::size_t start = 0;
    std::size_t end = 0;
    std::vector<std::size_t> lengths;
};

// Works out from the sizes alone where each entry lies. After the magic come three numbers of four
// bytes, then for each entry the tag length, tag, payload length, payload and check. An entry
// starting at 100 with a tag of 8 bytes and a payload of 20 has its lengths at 100 to 103 and 112
// to 115, and ends before 140.
std::vector<EntrySpan> entrySpans(const engine::SaveFileLayout::Entries& pEntries)
{
    constexpr std::size_t NUMBER = 4;
    std::size_t at = engine::SaveFileLayout::MAGIC.size() + 3 * NUMBER;
    std::vector<EntrySpan> spans;
    for (const auto& [tag, payload] : pEntries) {
        EntrySpan span{tag, at, 0, {}};
        for (std::size_t i = 0; i < NUMBER; ++i) {
            span.lengths.push_back(at + i);
            span.lengths.push_back(at + NUMBER + tag.size() + i);
        }
        at += NUMBER + tag.size() + NUMBER + payload.size() + NUMBER;
        span.end = at;
        spans.push_back(span);
    }
    return spans;
}

TEST_F(SaveFileTest, ACutOrADamagedFrameDamagesTheFileAndADamagedEntryOnlyItself)
{
    engine::SaveFile file(FILE_NAME);
    const GameSave save = firstSave();
    ASSERT_TRUE(commitSave(file, save));
    const fs::path path = file.path();
    const std::string intact = readBytes(path);
    const fs::path aside = saveFolder() / "SavedGalaxy.txt.damaged";
    std::string unused;
    ASSERT_EQ(file.entry("PlayerInfo", unused), Status::LOADED);
    engine::SaveFileLayout::Entries entries;
    for (const char* tag : {"SolarSystem", "PlayerInfo", "GameInfo"}) {
        ASSERT_EQ(file.entry(tag, entries[tag]), Status::LOADED);
    }
    // The offsets below are computed from these entries, not read from the file. Encoding them
    // again must therefore give the file's exact bytes, or the spans would point at the wrong
    // places.
    ASSERT_EQ(engine::SaveFileLayout::encode(entries), intact);
    const std::vector<EntrySpan> spans = entrySpans(entries);

    // pDamaged: the tag of the one entry whose own check fails, empty when the whole file is damaged.
    auto expectDamage = [&](const std::string& pBytes, const std::string& pDamaged) {
        writeBytes(path, pBytes);
        engine::LogCapture log;
        UnsyncedStorage storage;
        engine::SaveFile damaged(FILE_NAME, storage);
        GameSave loaded;
        // A marker value: if it is still there after a load, nothing was written into the profile.
        loaded.profile.version = -1.f;
        // The order of the loads matters. When the whole file is damaged, the first one reports it
        // and moves the file aside, so the other two find no file and report MISSING.
        const Status statuses[] = {damaged.loadInto("SolarSystem", loaded.system),
                                   damaged.loadInto("PlayerInfo", loaded.profile),
                                   damaged.loadInto("GameInfo", loaded.game)};
        // Three loads ran, but the damage is logged once.
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
        if (pDamaged.empty()) {
            ASSERT_EQ(statuses[0], Status::DAMAGED);
            EXPECT_EQ(statuses[1], Status::MISSING);
            EXPECT_EQ(statuses[2], Status::MISSING);
            // Not one value of the damaged file reached the objects.
            EXPECT_TRUE(loaded.system == test::SolarSystem{});
            EXPECT_EQ(loaded.profile.version, -1.f);
            EXPECT_EQ(loaded.game, test::GameRecord{});
            EXPECT_EQ(readBytes(aside), pBytes);
            // Frees the name for the next round, which would otherwise get .damaged-2 and fail the
            // comparison.
            fs::remove(aside);
            return;
        }
        EXPECT_EQ(statuses[0], pDamaged == "SolarSystem" ? Status::DAMAGED : Status::LOADED);
        EXPECT_EQ(statuses[1], pDamaged == "PlayerInfo" ? Status::DAMAGED : Status::LOADED);
        EXPECT_EQ(statuses[2], pDamaged == "GameInfo" ? Status::DAMAGED : Status::LOADED);
        EXPECT_TRUE(pDamaged == "SolarSystem" ? loaded.system == test::SolarSystem{} : loaded.system == save.system);
        EXPECT_TRUE(pDamaged == "PlayerInfo" ? loaded.profile.version == -1.f : loaded.profile == save.profile);
        EXPECT_TRUE(pDamaged == "GameInfo" ? loaded.game == test::GameRecord{} : loaded.game == save.game);
        EXPECT_FALSE(damaged.setAside().has_value()) << "reading leaves the file where it is";
        // The next save moves the damaged file aside whole and keeps the intact entries in the new one.
        test::Profile changed = save.profile;
        changed.achievements.push_back(5);
        ASSERT_TRUE(damaged.save("PlayerInfo", changed));
        EXPECT_EQ(readBytes(aside), pBytes);
        EXPECT_EQ(damaged.load<test::Profile>("PlayerInfo"), changed);
        for (const char* tag : {"SolarSystem", "GameInfo"}) {
            std::string bytes;
            // The damaged entry is not carried into the new file, so it is now MISSING instead of
            // DAMAGED. The comparison is by text, as pDamaged is a std::string.
            EXPECT_EQ(damaged.entry(tag, bytes), tag == pDamaged ? Status::MISSING : Status::LOADED) << tag;
        }
        fs::remove(aside);
    };
    // Covers each shorter length, from an empty file to one byte short. A cut that falls exactly
    // between two entries must count as damage to the whole file as well.
    for (std::size_t length = 0; length < intact.size(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
        expectDamage(intact.substr(0, length), "");
    }
    // Each position is tried with one bit changed and with all eight changed.
    for (const unsigned char mask : {0x01, 0xFF}) {
        for (std::size_t at = 0; at < intact.size(); ++at) {
            SCOPED_TRACE("byte " + std::to_string(at) + " flipped by " + std::to_string(mask));
            std::string flipped = intact;
            flipped[at] = static_cast<char>(flipped[at] ^ mask);
            std::string damagedEntry;
            for (const EntrySpan& span : spans) {
                // Decides what a flip at this position must damage. In an entry starting at 100
                // with a tag of 8 bytes, byte 100 is part of a length, so the frame is lost and
                // the whole file counts as damaged; byte 104 is in the tag, so only that entry
                // fails. Bytes before the first entry lie in no span and also damage the whole
                // file.
                const bool framing = std::find(span.lengths.begin(), span.lengths.end(), at) != span.lengths.end();
                if (at >= span.start && at < span.end && !framing) {
                    damagedEntry = span.tag;
                }
            }
            expectDamage(flipped, damagedEntry);
            // A failed ASSERT leaves only the lambda, so the loop has to stop itself, or it would
            // repeat the failure for each remaining byte.
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
    }
    SCOPED_TRACE("a stray byte after the end");
    // Added as a char, the zero byte really becomes part of the string; as a literal it would end
    // the text and add nothing.
    expectDamage(intact + '\0', "");
}

// A save of three entries stopped at every step, by a failing step or by a power cut that loses what was not
// synced, over no save and over an older one.
TEST_F(SaveFileTest, ASaveStoppedAtAnyStepLeavesTheOldOrTheNewSaveInFull)
{
    struct Before {
        const char* name;
        std::optional<GameSave> save;
    };
    std::vector<Before> befores;
    befores.push_back({"over no save", std::nullopt});
    befores.push_back({"over an older save", firstSave()});

    // Both ways of writing must keep the same promise, so each runs through the same failures and
    // power cuts.
    for (const Writing writing : {Writing::NOW, Writing::OFF_THE_FRAME}) {
        for (const auto& before : befores) {
            SCOPED_TRACE(std::string(before.name) + (writing == Writing::NOW ? ", here" : ", on the save worker"));
            const Held old = before.save ? Held::FIRST : Held::NOTHING;
            // Gives each round a fresh disk in the starting state. The steps of the older save are
            // cleared, so the list covers only the save under test.
            auto diskBefore = [&] {
                test::SimulatedDisk disk;
                if (before.save) {
                    engine::SaveFile file(FILE_NAME, disk);
                    EXPECT_TRUE(commitSave(file, *before.save));
                    disk.steps.clear();
                }
                return disk;
            };
            // An undisturbed trial run records the steps of a complete save. The loops below take
            // their stopping points from that list, so they follow along when the save gains or
            // loses a step.
            test::SimulatedDisk probe = diskBefore();
            engine::SaveFile probeFile(FILE_NAME, probe);
            ASSERT_TRUE(commitSave(probeFile, secondSave(), writing));
            const std::vector<std::string> steps = probe.steps;
            // The step that divides old from new. With make folders, write, sync, rename and sync
            // folder it is 3, so only a stop at 4 or later can leave the new save in place.
            const std::size_t renameAt = std::find(steps.begin(), steps.end(), "rename") - steps.begin();
            ASSERT_LT(renameAt, steps.size());

            // Every state a power cut can leave loads the old save or the new one in full, as the step allows, and
            // the next save goes through.
            auto expectEveryCrashLeaves = [&](const test::SimulatedDisk& pDisk,
                                              std::set<Held> pAllowed) -> std::set<Held> {
                std::set<Held> seen;
                // Taken by value, because reading and saving again change the state being tried.
                for (test::SimulatedDisk state : pDisk.statesAfterCrash()) {
                    engine::LogCapture log;
                    engine::SaveFile file(FILE_NAME, state);
                    const Held held = whichSave(file);
                    seen.insert(held);
                    EXPECT_TRUE(pAllowed.contains(held)) << heldName(held) << " after a crash";
                    // A crash must not leave a file that counts as damaged, not even one that is
                    // then moved out of the way.
                    EXPECT_FALSE(file.setAside().has_value());
                    EXPECT_TRUE(commitSave(file, secondSave()));
                    EXPECT_EQ(whichSave(file), Held::SECOND);
                }
                // Returned so that the caller can check which outcomes really occurred, and not
                // merely that no forbidden one did.
                return seen;
            };

            for (std::size_t at = 0; at < steps.size(); ++at) {
                SCOPED_TRACE("failing " + steps[at]);
                test::SimulatedDisk disk = diskBefore();
                disk.failAt = at;
                engine::SaveFile file(FILE_NAME, disk);
                engine::LogCapture log;
                // Only a failed folder sync comes after the new save is in place; it still reports success.
                const bool renamed = at > renameAt;
                EXPECT_EQ(commitSave(file, secondSave(), writing), renamed);
                EXPECT_EQ(whichSave(file), renamed ? Held::SECOND : old);
                // A failed save leaves no temporary file behind.
                EXPECT_EQ(disk.files().size(), before.save || renamed ? 1u : 0u);
                // After a failed folder sync the rename may still be lost in a later power cut, so
                // the old save remains possible beside the new one.
                expectEveryCrashLeaves(disk, renamed ? std::set{old, Held::SECOND} : std::set{old});
            }

            // Runs one round past the last step, where the power goes only after the save has
            // returned.
            for (std::size_t at = 0; at <= steps.size(); ++at) {
                SCOPED_TRACE(at < steps.size() ? "power cut before " + steps[at]
                                               : std::string("power cut after the save"));
                test::SimulatedDisk disk = diskBefore();
                disk.crashAt = at;
                engine::SaveFile file(FILE_NAME, disk);
                bool crashed = false;
                // A cut during a save made here arrives as an exception, while one on the worker
                // shows as a false result from commitSave. Both end up in crashed.
                try {
                    engine::LogCapture log;
                    crashed = !commitSave(file, secondSave(), writing);
                } catch (const test::SimulatedCrash&) {
                    crashed = true;
                }
                EXPECT_EQ(crashed, at < steps.size());
                // Until the rename the old save stands; once the save has returned the new one is on the disk for
                // good; between the two, the folder's unsynced rename may be lost and either can come back.
                std::set<Held> allowed{old};
                if (at == steps.size()) {
                    allowed = {Held::SECOND};
                } else if (at > renameAt) {
                    allowed.insert(Held::SECOND);
                }
                // Equality and not mere containment: between the rename and the folder sync, both
                // the old and the new save have to turn up, which shows that the simulated disk
                // really does lose unsynced renames.
                EXPECT_EQ(expectEveryCrashLeaves(disk, allowed), allowed);
            }
        }
    }
}

// The crash layer is only worth its tests if it catches a save that leaves out a sync.
TEST_F(SaveFileTest, APowerCutCatchesASaveThatLeavesOutASync)
{
    // Reports success for a sync it did not carry out, so the save code goes on as if its data
    // were on the disk.
    struct SkippedSync : test::SimulatedDisk {
        bool skipFileSync = false;
        bool skipFolderSync = false;
        std::error_code sync(const fs::path& pFile) override
        {
            return skipFileSync ? std::error_code{} : SimulatedDisk::sync(pFile);
        }
        std::error_code syncFolder(const fs::path& pFolder) override
        {
            return skipFolderSync ? std::error_code{} : SimulatedDisk::syncFolder(pFolder);
        }
    };
    struct Case {
        const char* name;
        bool file;
        bool folder;
        // The bad outcome that at least one state after the power cut must show for the missing
        // sync to count as noticed.
        Held lost;
    };
    const Case cases[] = {
        {"the new file renamed over the save before its bytes are synced", true, false, Held::MIX},
        {"a save that returns before its folder is synced", false, true, Held::FIRST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkippedSync disk;
        engine::SaveFile file(FILE_NAME, disk);
        ASSERT_TRUE(commitSave(file, firstSave()));
        // Switched on only after the first save, which is therefore fully synced and can come back
        // when the second one is lost.
        disk.skipFileSync = c.file;
        disk.skipFolderSync = c.folder;
        ASSERT_TRUE(commitSave(file, secondSave()));
        std::set<Held> seen;
        for (test::SimulatedDisk state : disk.statesAfterCrash()) {
            engine::LogCapture log;
            engine::SaveFile after(FILE_NAME, state);
            seen.insert(whichSave(after));
        }
        // One such state is enough, since a cut may also happen to spare the unsynced data.
        EXPECT_TRUE(seen.contains(c.lost)) << "a power cut after the save returned";
    }
}

TEST_F(SaveFileTest, ASaveAskedForWhileOneIsWrittenIsTheOneThatLands)
{
    test::HeldDisk disk;
    engine::SaveFile file(FILE_NAME, disk);
    ASSERT_TRUE(file.transaction()
                    .put("SolarSystem", firstSave().system)
                    .put("PlayerInfo", firstSave().profile)
                    .put("GameInfo", firstSave().game)
                    .commitOffTheFrame());
    // From here on the worker is held inside the first write, so the saves below are certain to be
    // asked for while one is under way.
    ASSERT_TRUE(disk.waitUntilWriting());
    EXPECT_TRUE(file.exists()) << "the save being written is there for the game";
    // The held write has not yet reached the simulated disk, so these reads have to be answered
    // from the save still waiting to land.
    EXPECT_EQ(whichSave(file), Held::FIRST);

    // Two more while the first is on its way: one with only its record changed, then the second save in full.
    GameSave between = firstSave();
    between.game.days = 5;
    ASSERT_TRUE(file.transaction().put("GameInfo", between.game).commitOffTheFrame());
    test::GameRecord read;
    ASSERT_EQ(file.loadInto("GameInfo", read), Status::LOADED);
    EXPECT_EQ(read.days, 5) << "reads see the newest save asked for";
    GameSave partial = secondSave();
    ASSERT_TRUE(file.transaction()
                    .put("SolarSystem", partial.system)
                    .put("PlayerInfo", partial.profile)
                    .put("GameInfo", partial.game)
                    .commitOffTheFrame());
    EXPECT_EQ(whichSave(file), Held::SECOND);

    // Has to come before the wait, as the worker cannot become idle while its write is held.
    disk.letGo();
    EXPECT_TRUE(engine::SaveWorker::shared().waitIdle());
    // Three saves were asked for but only the first and the last are written.
    EXPECT_EQ(std::ranges::count(disk.steps, "write"), 2) << "the save in between gave way to the later one";
    engine::SaveFile after(FILE_NAME, disk);
    EXPECT_EQ(whichSave(after), Held::SECOND) << "the last one asked for is on the disk";
    EXPECT_EQ(disk.files().size(), 1u) << "no temporary file is left";

    // A save here and now waits for the worker, so that an older save never lands over it.
    ASSERT_TRUE(file.transaction().put("GameInfo", between.game).commitOffTheFrame());
    ASSERT_TRUE(commitSave(file, secondSave()));
    EXPECT_TRUE(engine::SaveWorker::shared().waitIdle());
    // Had the worker's save landed last, GameInfo would hold 5 days beside the second save's
    // system and profile, and whichSave would answer MIX.
    EXPECT_EQ(whichSave(after), Held::SECOND);
}
