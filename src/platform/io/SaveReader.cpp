/*
 * Reads typed values from a save entry by checking a one-byte kind mark and then taking the
 * value's bytes. The public reads here run their steps inside attempt, which puts position and end
 * back when a step throws, so the private helpers move the position freely and leave the undoing
 * to it.
 */
#include "platform/io/SaveReader.h"

#include "platform/io/LittleEndian.h"

#include <bit>

namespace engine {

void SaveReader::fail(const std::string& pWhat) const
{
    // The position reported is where the failing step stood, before attempt moves it back to the
    // start of the value.
    throw SaveReadError("save read failed at byte " + std::to_string(mPosition) + ": " + pWhat);
}

void SaveReader::need(std::size_t pBytes) const
{
    // mEnd is the end of the innermost record being read, so a nested codec cannot run into its
    // parent's values. The position never passes mEnd, so the subtraction cannot wrap.
    if (mEnd - mPosition < pBytes) {
        fail(mPosition == mEnd ? "the record has no more values" : "the record ends inside a value");
    }
}

void SaveReader::expect(SaveValueKind pKind)
{
    need(1);
    const auto found = static_cast<SaveValueKind>(static_cast<unsigned char>(mBytes[mPosition]));
    if (found != pKind) {
        fail("expected " + std::string(saveValueKindName(pKind)) + ", found " + std::string(saveValueKindName(found)));
    }
    ++mPosition;
}

std::uint32_t SaveReader::number()
{
    need(sizeof(std::uint32_t));
    const auto value = LittleEndian::at<std::uint32_t>(mBytes, mPosition);
    mPosition += sizeof(std::uint32_t);
    return value;
}

std::int32_t SaveReader::readInt()
{
    return attempt([&] {
        expect(SaveValueKind::INT);
        return static_cast<std::int32_t>(number());
    });
}

std::uint32_t SaveReader::readUInt()
{
    return attempt([&] {
        expect(SaveValueKind::UINT);
        return number();
    });
}

std::int16_t SaveReader::readShort()
{
    return attempt([&] {
        expect(SaveValueKind::SHORT);
        need(sizeof(std::uint16_t));
        const auto value = LittleEndian::at<std::uint16_t>(mBytes, mPosition);
        mPosition += sizeof(std::uint16_t);
        return static_cast<std::int16_t>(value);
    });
}

float SaveReader::readFloat()
{
    return attempt([&] {
        expect(SaveValueKind::FLOAT);
        return std::bit_cast<float>(number());
    });
}

bool SaveReader::readBool()
{
    return attempt([&] {
        expect(SaveValueKind::BOOL);
        need(1);
        const char byte = mBytes[mPosition];
        if (byte != 0 && byte != 1) {
            // The kind mark is already consumed here; throwing lets attempt give it back too.
            fail("a bool holds " + std::to_string(static_cast<unsigned char>(byte)));
        }
        ++mPosition;
        return byte == 1;
    });
}

std::string SaveReader::readString()
{
    return attempt([&] {
        expect(SaveValueKind::STRING);
        const std::uint32_t length = number();
        need(length);
        std::string value(mBytes.substr(mPosition, length));
        mPosition += length;
        return value;
    });
}

Vec2 SaveReader::readVector2()
{
    return attempt([&] {
        expect(SaveValueKind::VECTOR2);
        Vec2 value;
        value.x = std::bit_cast<float>(number());
        value.y = std::bit_cast<float>(number());
        return value;
    });
}

std::size_t SaveReader::enterRecord()
{
    expect(SaveValueKind::RECORD);
    const std::uint32_t length = number();
    need(length);
    // With the position at 10 and a length of 6 the record ends at 16, which readRecordInto makes
    // the new mEnd.
    return mPosition + length;
}

std::size_t SaveReader::enterSequence()
{
    expect(SaveValueKind::SEQUENCE);
    const std::uint32_t count = number();
    // Every element takes at least its kind mark and one byte.
    if (count > (mEnd - mPosition) / 2) {
        // With 9 bytes left a count of 4 passes and 5 fails, before readElements reserves any
        // memory.
        fail("a collection of " + std::to_string(count) + " elements does not fit in the record");
    }
    return count;
}

}  // namespace engine
