/*
 * Builds a save entry as one flat run of bytes: a one-byte kind mark, then the value's payload.
 * Strings and sequences put a 32-bit count before their contents, while a record's byte length is
 * patched in after its values, whose size is not known beforehand.
 */
#include "platform/io/SaveWriter.h"

#include "platform/io/LittleEndian.h"

#include <bit>
#include <limits>

namespace engine {

void SaveWriter::mark(SaveValueKind pKind)
{
    mBytes.push_back(static_cast<char>(pKind));
}

void SaveWriter::number(std::uint32_t pValue)
{
    LittleEndian::append(mBytes, pValue);
}

void SaveWriter::writeInt(std::int32_t pValue)
{
    mark(SaveValueKind::INT);
    number(static_cast<std::uint32_t>(pValue));
}

void SaveWriter::writeUInt(std::uint32_t pValue)
{
    mark(SaveValueKind::UINT);
    number(pValue);
}

void SaveWriter::writeShort(std::int16_t pValue)
{
    mark(SaveValueKind::SHORT);
    LittleEndian::append(mBytes, static_cast<std::uint16_t>(pValue));
}

void SaveWriter::writeFloat(float pValue)
{
    mark(SaveValueKind::FLOAT);
    number(std::bit_cast<std::uint32_t>(pValue));
}

void SaveWriter::writeBool(bool pValue)
{
    mark(SaveValueKind::BOOL);
    mBytes.push_back(pValue ? 1 : 0);
}

void SaveWriter::writeString(std::string_view pValue)
{
    // Checked before the mark is written, so a refused string leaves the bytes as they were.
    if (pValue.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a saved string is limited to 4 GiB");
    }
    mark(SaveValueKind::STRING);
    number(static_cast<std::uint32_t>(pValue.size()));
    mBytes.append(pValue);
}

void SaveWriter::writeVector2(Vec2 pValue)
{
    mark(SaveValueKind::VECTOR2);
    number(std::bit_cast<std::uint32_t>(pValue.x));
    number(std::bit_cast<std::uint32_t>(pValue.y));
}

void SaveWriter::beginSequence(std::size_t pCount)
{
    if (pCount > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a saved collection is limited to 2^32 elements");
    }
    mark(SaveValueKind::SEQUENCE);
    number(static_cast<std::uint32_t>(pCount));
}

std::size_t SaveWriter::beginRecord()
{
    mark(SaveValueKind::RECORD);
    const std::size_t start = mBytes.size();
    number(0);  // the length, filled in when the record is done
    // An offset rather than a pointer, since the string may reallocate as the record grows. Each
    // nested record keeps its own offset.
    return start;
}

void SaveWriter::endRecord(std::size_t pStart)
{
    // The four length bytes do not count themselves: with the field at offset 1 and 15 bytes in
    // all, the length is 15 - 1 - 4 = 10.
    const std::size_t length = mBytes.size() - pStart - sizeof(std::uint32_t);
    if (length > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a saved record is limited to 4 GiB");
    }
    // Lowest byte first: a length of 300 is stored as 44, 1, 0, 0, because 44 + 1 * 256 = 300.
    for (std::size_t i = 0; i < sizeof(std::uint32_t); ++i) {
        mBytes[pStart + i] = static_cast<char>(static_cast<unsigned char>(length >> (8 * i)));
    }
}

}  // namespace engine
