/*
 * Turns a set of tagged entries into the bytes of a save file and back. Encoding appends each
 * piece to one string, so a checksum can be taken over what was just appended. Decoding walks the
 * same order with a cursor and keeps two outcomes apart: a bad header or bad framing ends the walk
 * and sets the damage text, while a failed entry checksum only lists that entry's tag and the walk
 * goes on.
 */
#include "platform/io/SaveFileLayout.h"

#include "platform/io/Crc32.h"
#include "platform/io/LittleEndian.h"

#include <limits>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::size_t NUMBER = sizeof(std::uint32_t);
// The bytes the header check covers: 8 of magic, 4 of version and 4 of entry count, 16 in all. The
// check itself follows them.
constexpr std::size_t HEADER = SaveFileLayout::MAGIC.size() + 2 * NUMBER;

void appendNumber(std::string& pOut, std::size_t pValue)
{
    if (pValue > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a save entry is limited to 4 GiB");
    }
    LittleEndian::append(pOut, static_cast<std::uint32_t>(pValue));
}

// Walks the bytes front to back; every read checks that the bytes are there.
class Cursor {
public:
    explicit Cursor(std::string_view pBytes) : mBytes(pBytes) {}

    bool number(std::uint32_t& pOut)
    {
        if (left() < NUMBER) {
            return false;
        }
        pOut = LittleEndian::at<std::uint32_t>(mBytes, mPosition);
        mPosition += NUMBER;
        return true;
    }
    bool bytes(std::size_t pCount, std::string_view& pOut)
    {
        // Comparing with the bytes left, instead of adding to the position, keeps a huge length in
        // a damaged file from overflowing.
        if (left() < pCount) {
            return false;
        }
        pOut = mBytes.substr(mPosition, pCount);
        mPosition += pCount;
        return true;
    }
    std::size_t left() const { return mBytes.size() - mPosition; }
    std::size_t position() const { return mPosition; }
    std::string_view since(std::size_t pStart) const { return mBytes.substr(pStart, mPosition - pStart); }

private:
    std::string_view mBytes;
    std::size_t mPosition = 0;
};

SaveFileLayout::Decoded damaged(std::string pWhy)
{
    return {{}, {}, std::move(pWhy)};
}

}  // namespace

std::string SaveFileLayout::encode(const Entries& pEntries)
{
    std::string out(MAGIC);
    appendNumber(out, VERSION);
    appendNumber(out, pEntries.size());
    appendNumber(out, Crc32::of(out));
    for (const auto& [tag, payload] : pEntries) {
        // An entry with a 2-byte tag and a 3-byte payload takes 4 + 2 + 4 + 3 + 4 = 17 bytes.
        const std::size_t start = out.size();
        appendNumber(out, tag.size());
        out += tag;
        appendNumber(out, payload.size());
        out += payload;
        // The check covers the lengths and the tag too, so no flipped byte can move or rename an entry.
        appendNumber(out, Crc32::of(std::string_view(out).substr(start)));
    }
    return out;
}

SaveFileLayout::Decoded SaveFileLayout::decode(std::string_view pBytes)
{
    Cursor cursor(pBytes);
    std::string_view magic;
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    std::uint32_t headerCheck = 0;
    if (!cursor.bytes(MAGIC.size(), magic) || magic != MAGIC) {
        return damaged("it is not a save file (no save header)");
    }
    if (!cursor.number(version) || !cursor.number(count) || !cursor.number(headerCheck)) {
        return damaged("the file ends inside its header");
    }
    // Checked before the version and count are used, so a flipped bit in either is reported as
    // damage and not as another format.
    if (Crc32::of(pBytes.substr(0, HEADER)) != headerCheck) {
        return damaged("its header fails its check");
    }
    if (version != VERSION) {
        return damaged("it is in save format " + std::to_string(version) + ", this game reads format " +
                       std::to_string(VERSION));
    }
    Decoded decoded;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t start = cursor.position();
        std::uint32_t tagLength = 0;
        std::uint32_t payloadLength = 0;
        std::uint32_t check = 0;
        std::string_view tag;
        std::string_view payload;
        const std::string entry = "entry " + std::to_string(i + 1) + " of " + std::to_string(count);
        if (!cursor.number(tagLength) || !cursor.bytes(tagLength, tag) || !cursor.number(payloadLength) ||
            !cursor.bytes(payloadLength, payload)) {
            return damaged("the file ends inside " + entry);
        }
        const std::string_view covered = cursor.since(start);
        if (!cursor.number(check)) {
            return damaged("the file ends inside " + entry);
        }
        if (Crc32::of(covered) != check) {
            // The lengths have already led the cursor past this entry, so the next one can still
            // be read. The tag may itself be the damaged part.
            decoded.damagedEntries.emplace_back(tag);
            continue;
        }
        // Encoding from a map cannot write a tag twice, so a repeat condemns the whole file.
        if (!decoded.entries.emplace(std::string(tag), std::string(payload)).second) {
            return damaged(entry + " repeats the tag \"" + std::string(tag) + "\"");
        }
    }
    if (cursor.left() != 0) {
        return damaged(std::to_string(cursor.left()) + " stray bytes follow the last entry");
    }
    return decoded;
}

}  // namespace engine
