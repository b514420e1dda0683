#include "entries/SaveFileFuzz.h"

#include "entries/ContinuedGame.h"
#include "game/save/SaveType_GameInfo.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "game/save/SaveType_SolarSystem.h"
#include "game/save/SaveType_Task.h"
#include "platform/core/Log.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SaveFileLayout.h"
#include "platform/io/SimulatedDisk.h"

#include <filesystem>
#include <memory>

namespace {

using Finding = FuzzTargets::Finding;

constexpr const char* FILE_NAME = "Save/SavedGalaxy.txt";

template <class T>
std::string written(const T& pRecord)
{
    engine::SaveWriter writer;
    engine::SaveType<T>::write(pRecord, writer);
    return writer.takeBytes();
}

// Whatever a codec made of the bytes, written out and read back it writes the same bytes again: reading and
// writing list the same values in the same order.
// Records whose first reading restores more than it read (a civ's task, a deposit's row, a clamped value) write
// stable bytes from their first reading on, so the comparison starts there.
template <class T>
Finding roundTrip(std::string_view pPayload)
{
    auto first = std::make_unique<T>();
    try {
        engine::SaveReader reader(pPayload);
        engine::SaveType<T>::read(reader, *first);
    } catch (const engine::SaveReadError&) {
        return std::nullopt;
    }
    const std::string once = written(*first);
    auto second = std::make_unique<T>();
    try {
        engine::SaveReader reader(once);
        engine::SaveType<T>::read(reader, *second);
    } catch (const engine::SaveReadError& error) {
        return std::string("a record written by its own codec does not read back: ") + error.what();
    }
    const std::string twice = written(*second);
    auto third = std::make_unique<T>();
    try {
        engine::SaveReader reader(twice);
        engine::SaveType<T>::read(reader, *third);
    } catch (const engine::SaveReadError& error) {
        return std::string("a record written by its own codec does not read back: ") + error.what();
    }
    if (written(*third) != twice) {
        return std::string("a record read back writes other bytes than it was read from");
    }
    return std::nullopt;
}

struct Codec {
    const char* name;
    Finding (*roundTrip)(std::string_view pPayload);
};

// Chosen by the input's first byte, so keep the order and add at the end: the game's own codecs join here.
const Codec CODECS[] = {
    {"SolarSystem", &roundTrip<SolarSystem>},
    {"Planet", &roundTrip<Planet>},
    {"Slot", &roundTrip<Slot>},
    {"ArtificialStructure", &roundTrip<ArtificialStructure>},
    {"BoardSignStructure", &roundTrip<BoardSignStructure>},
    {"Faction", &roundTrip<Faction>},
    {"Civ", &roundTrip<Civ>},
    {"Resource", &roundTrip<Resource>},
    {"PlayerInfo", &roundTrip<PlayerInfo>},
    {"GameInfo", &roundTrip<GameInfo>},
    {"AllResources", &roundTrip<AllResources>},
    {"InterestPoint", &roundTrip<InterestPoint>},
    {"SolarSystemBackgroundElement", &roundTrip<SolarSystemBackgroundElement>},
    {"Task", &roundTrip<Task>},
    {"StarshipStructure", &roundTrip<StarshipStructure>},
    {"NaturalStructure", &roundTrip<NaturalStructure>},
    {"AnimalsStructure", &roundTrip<AnimalsStructure>},
    {"CapsuleStructure", &roundTrip<CapsuleStructure>},
    {"ScenarioVictoryStat", &roundTrip<ScenarioVictoryStat>},
};

// The entries a game's save holds, each loaded by its tag.
template <class T>
engine::SaveFile::LoadStatus load(engine::SaveFile& pFile, std::string_view pTag)
{
    auto record = std::make_unique<T>();
    return pFile.loadInto(pTag, *record);
}

struct Entry {
    const char* tag;
    engine::SaveFile::LoadStatus (*load)(engine::SaveFile& pFile, std::string_view pTag);
};

const Entry ENTRIES[] = {
    {"SolarSystem", &load<SolarSystem>},
    {"PlayerInfo", &load<PlayerInfo>},
    {"GameInfo", &load<GameInfo>},
};

// Through the game's reader on a disk of its own: intact framing gives each intact entry to its codec and reports
// the others damaged, a damaged file is set aside whole before any value is read.
Finding loadAsFile(std::string_view pBytes, const engine::SaveFileLayout::Decoded& pDecoded)
{
    FuzzTargets::userDir();
    test::SimulatedDisk disk;
    engine::SaveFile file(FILE_NAME, disk);
    const auto path = file.path();
    disk.putSynced(path, pBytes);
    for (const auto& entry : ENTRIES) {
        const auto status = entry.load(file, entry.tag);
        using Status = engine::SaveFile::LoadStatus;
        const bool present = !pDecoded.damage && pDecoded.entries.contains(entry.tag);
        // An entry not found beside damaged ones may be one of them, its tag being what was damaged.
        const Status absent = pDecoded.damagedEntries.empty() ? Status::MISSING : Status::DAMAGED;
        const bool expected = pDecoded.damage
                                  ? status == Status::DAMAGED || (file.setAside() && status == Status::MISSING)
                              : present ? status == Status::LOADED || status == Status::FAILED
                                        : status == absent;
        if (!expected) {
            return std::string("the entry ") + entry.tag + " loaded as " +
                   std::string(engine::SaveFile::statusName(status)) +
                   (pDecoded.damage ? " from a damaged file" : " from an intact file");
        }
    }
    if (pDecoded.damage) {
        // Set aside whole, never lost and never left in the way of the next save.
        const auto files = disk.files();
        const auto aside = file.setAside();
        if (!aside || files.contains(path) || !files.contains(*aside) || files.at(*aside) != pBytes) {
            return std::string("a damaged save file was not set aside as it was");
        }
    }
    return std::nullopt;
}

Finding readAsFile(std::string_view pBytes)
{
    const auto decoded = engine::SaveFileLayout::decode(pBytes);
    if (!decoded.damage && decoded.damagedEntries.empty() &&
        engine::SaveFileLayout::encode(decoded.entries) != pBytes) {
        return std::string("an intact save file does not encode back to its own bytes");
    }
    if (auto finding = loadAsFile(pBytes, decoded)) {
        return finding;
    }
    if (!decoded.damage) {
        ContinuedGame::play(pBytes);
    }
    // Every intact entry, whatever its tag, through every codec.
    for (const auto& [tag, payload] : decoded.entries) {
        for (const auto& codec : CODECS) {
            if (auto finding = codec.roundTrip(payload)) {
                return std::string(codec.name) + " codec on entry " + tag + ": " + *finding;
            }
        }
    }
    return std::nullopt;
}

// The values under every tag of an intact file, which a fuzzer seldom makes since each entry has its own check.
Finding readAsEveryEntry(std::string_view pPayload)
{
    engine::SaveFileLayout::Entries entries;
    for (const auto& entry : ENTRIES) {
        entries.emplace(entry.tag, pPayload);
    }
    const std::string bytes = engine::SaveFileLayout::encode(entries);
    return loadAsFile(bytes, engine::SaveFileLayout::decode(bytes));
}

// A game's entries framed without the file's checks, so that a mutation of their values is played rather than
// set aside as damage: each entry of ENTRIES but the last as a 4-byte little-endian length and its bytes, the
// last one the rest. Written into an intact file, read and continued for a day.
Finding playEntries(std::string_view pFramed)
{
    engine::SaveFileLayout::Entries entries;
    for (std::size_t index = 0; index < std::size(ENTRIES); ++index) {
        std::size_t length = pFramed.size();
        if (index + 1 < std::size(ENTRIES)) {
            if (pFramed.size() < 4) {
                return std::nullopt;
            }
            length = 0;
            for (int byte = 3; byte >= 0; --byte) {
                length = length << 8 | static_cast<unsigned char>(pFramed[static_cast<std::size_t>(byte)]);
            }
            pFramed.remove_prefix(4);
            length = std::min(length, pFramed.size());
        }
        entries.emplace(ENTRIES[index].tag, pFramed.substr(0, length));
        pFramed.remove_prefix(length);
    }
    ContinuedGame::play(engine::SaveFileLayout::encode(entries));
    return std::nullopt;
}

}  // namespace

std::string SaveFileFuzz::framedEntries(std::string_view pFile)
{
    const auto decoded = engine::SaveFileLayout::decode(pFile);
    std::string framed(1, static_cast<char>(PLAY_BYTE));
    for (std::size_t index = 0; index < std::size(ENTRIES); ++index) {
        const auto found = decoded.entries.find(ENTRIES[index].tag);
        const std::string payload = found != decoded.entries.end() ? found->second : std::string();
        if (index + 1 < std::size(ENTRIES)) {
            for (int byte = 0; byte < 4; ++byte) {
                framed += static_cast<char>(payload.size() >> (8 * byte) & 0xFF);
            }
        }
        framed += payload;
    }
    return framed;
}

FuzzTargets::Finding SaveFileFuzz::run(std::span<const std::uint8_t> pBytes)
{
    engine::LogCapture quiet;
    const std::string_view bytes(reinterpret_cast<const char*>(pBytes.data()), pBytes.size());
    if (auto finding = readAsFile(bytes)) {
        return finding;
    }
    if (!bytes.empty() && static_cast<unsigned char>(bytes.front()) < std::size(CODECS)) {
        const Codec& codec = CODECS[static_cast<unsigned char>(bytes.front())];
        if (auto finding = codec.roundTrip(bytes.substr(1))) {
            return std::string(codec.name) + " codec: " + *finding;
        }
        return readAsEveryEntry(bytes.substr(1));
    }
    if (!bytes.empty() && static_cast<unsigned char>(bytes.front()) == PLAY_BYTE) {
        return playEntries(bytes.substr(1));
    }
    return std::nullopt;
}
