/*
 * Writes records with SaveWriter and reads the bytes back with SaveReader, checking what survives,
 * what fails and what a failed read leaves behind. A record passes through its SaveType write into
 * a writer, takeBytes yields the string, and a reader over that string feeds a SaveType read.
 * EveryKind has a hand-written codec whose read must call its steps in the same order as its
 * write. The later tests write with one type's codec and read with another's, standing in for
 * saves from older and newer releases.
 */
#include "platform/io/SaveReader.h"

#include "platform/io/SaveTestRecords.h"
#include "platform/io/SaveWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <limits>

namespace {

// Has an enumerator below zero, so a negative number passes through writeEnum and readEnum.
enum class Ground : std::int32_t { ICE = -3, SAND = 0, ROCK = 5 };
// LAST sets only the top bit, 2147483648, which does not fit a signed 32-bit integer and so shows
// whether the full unsigned width is kept.
enum class Tags : std::uint32_t { NONE = 0, FIRST = 1, LAST = 0x80000000u };
// Doubles as the narrow target in the range test: its underlying type holds 0 to 255.
enum class Small : std::uint8_t { A = 0, B = 255 };

// One field of every value kind the serializer knows, nested records and collections of them included.
struct EveryKind {
    // A field added here also needs a term in operator== and a line at the same position in both
    // write and read below, or the round trip does not cover it.
    std::int32_t integer = 0;
    std::uint32_t unsignedInteger = 0;
    std::int16_t shortInteger = 0;
    float single = 0;
    bool flag = false;
    std::string text;
    engine::Vec2 vector;
    Ground ground = Ground::SAND;
    Tags tags = Tags::NONE;
    Small small = Small::A;
    std::vector<std::int16_t> shorts;
    // std::vector<bool> hands out proxies instead of references to bool, so it cannot be treated
    // like the other vectors.
    std::vector<bool> flags;
    std::vector<float> singles;
    std::list<engine::Vec2> points;
    std::set<std::int32_t> orderedSet;
    // Iteration order depends on buckets and insertions, while operator== on the set ignores
    // order.
    std::unordered_set<Ground> grounds;
    std::vector<std::string> texts;
    std::vector<std::vector<std::int32_t>> nested;
    test::Resource resource;
    std::vector<test::Resource> resources;
    std::list<test::Slot> slots;
};

bool sameBits(float pA, float pB)
{
    // Plain == would call a NaN different from itself and -0 equal to 0; as bits, -0 is 0x80000000
    // and 0 is 0.
    return std::bit_cast<std::uint32_t>(pA) == std::bit_cast<std::uint32_t>(pB);
}

bool sameBits(engine::Vec2 pA, engine::Vec2 pB)
{
    return sameBits(pA.x, pB.x) && sameBits(pA.y, pB.y);
}

template <class C>
bool allSameBits(const C& pA, const C& pB)
{
    // The form with four iterators also returns false when the lengths differ, so no size check is
    // needed. The lambda picks the float or the Vec2 overload by element type, which lets one
    // template serve singles and points.
    return std::equal(pA.begin(), pA.end(), pB.begin(), pB.end(),
                      [](const auto& pX, const auto& pY) { return sameBits(pX, pY); });
}

// Floats compare by their bits, so NaN must come back as the same NaN and -0 as -0.
bool operator==(const EveryKind& pA, const EveryKind& pB)
{
    // Slots compare through the operator== for test::Slot, which looks at the structure behind the
    // pointer and not at its address.
    return pA.integer == pB.integer && pA.unsignedInteger == pB.unsignedInteger && pA.shortInteger == pB.shortInteger &&
           sameBits(pA.single, pB.single) && pA.flag == pB.flag && pA.text == pB.text &&
           sameBits(pA.vector, pB.vector) && pA.ground == pB.ground && pA.tags == pB.tags && pA.small == pB.small &&
           pA.shorts == pB.shorts && pA.flags == pB.flags && allSameBits(pA.singles, pB.singles) &&
           allSameBits(pA.points, pB.points) && pA.orderedSet == pB.orderedSet && pA.grounds == pB.grounds &&
           pA.texts == pB.texts && pA.nested == pB.nested && pA.resource == pB.resource &&
           pA.resources == pB.resources && pA.slots == pB.slots;
}

}  // namespace

// Stands outside the unnamed namespace because a specialization of an engine template must be
// declared in a namespace that encloses engine. It must also come before bytesOf, the first code
// to use it.
template <>
struct engine::SaveType<EveryKind> {
    static void write(const EveryKind& pIn, SaveWriter& pWriter)
    {
        // The order of these calls is the layout of the record; read has to follow it step by
        // step.
        pWriter.writeInt(pIn.integer);
        pWriter.writeUInt(pIn.unsignedInteger);
        pWriter.writeShort(pIn.shortInteger);
        pWriter.writeFloat(pIn.single);
        pWriter.writeBool(pIn.flag);
        pWriter.writeString(pIn.text);
        pWriter.writeVector2(pIn.vector);
        pWriter.writeEnum(pIn.ground);
        pWriter.writeEnum(pIn.tags);
        pWriter.writeEnum(pIn.small);
        pWriter.write(pIn.shorts);
        pWriter.write(pIn.flags);
        pWriter.write(pIn.singles);
        pWriter.write(pIn.points);
        pWriter.write(pIn.orderedSet);
        pWriter.write(pIn.grounds);
        pWriter.write(pIn.texts);
        pWriter.write(pIn.nested);
        pWriter.writeRecord(pIn.resource);
        pWriter.write(pIn.resources);
        pWriter.write(pIn.slots);
    }
    static void read(SaveReader& pReader, EveryKind& pOut)
    {
        // Asking for another kind of value than the one that comes next can throw, as readInt does
        // on a string in a test below, so two lines swapped here break the load.
        pOut.integer = pReader.readInt();
        pOut.unsignedInteger = pReader.readUInt();
        pOut.shortInteger = pReader.readShort();
        pOut.single = pReader.readFloat();
        pOut.flag = pReader.readBool();
        pOut.text = pReader.readString();
        pOut.vector = pReader.readVector2();
        // The enumeration has to be named, since a return type alone gives the compiler nothing to
        // deduce it from.
        pOut.ground = pReader.readEnum<Ground>();
        pOut.tags = pReader.readEnum<Tags>();
        pOut.small = pReader.readEnum<Small>();
        pReader.readInto(pOut.shorts);
        pReader.readInto(pOut.flags);
        pReader.readInto(pOut.singles);
        pReader.readInto(pOut.points);
        pReader.readInto(pOut.orderedSet);
        pReader.readInto(pOut.grounds);
        pReader.readInto(pOut.texts);
        pReader.readInto(pOut.nested);
        pReader.readRecordInto(pOut.resource);
        pReader.readInto(pOut.resources);
        pReader.readInto(pOut.slots);
    }
};

namespace {

std::string bytesOf(const EveryKind& pRecord)
{
    engine::SaveWriter writer;
    engine::SaveType<EveryKind>::write(pRecord, writer);
    return writer.takeBytes();
}

// Builds a slot whose structure is of the class its name stands for. The slot codec picks the
// class by name alone, so the two must agree; NONE leaves the pointer empty.
test::Slot slotWith(test::StructureName pName)
{
    test::Slot slot;
    slot.structureName = pName;
    slot.minable = {{7, test::ResourceType::WATER}};
    slot.civs = {{test::CivType::OWL, 0.75f, 3}, {test::CivType::CAT, 2.f, -4}};
    if (pName == test::StructureName::HOUSE) {
        auto house = std::make_unique<test::House>();
        house->history = {{1, test::ResourceType::STONE}};
        // Differs from the default of true, so a flag lost on the way shows up in the comparison.
        house->isConstruct = false;
        slot.structure = std::move(house);
    } else if (pName == test::StructureName::SIGN_BOARD) {
        auto board = std::make_unique<test::SignBoard>();
        board->text = "Keep out";
        slot.structure = std::move(board);
    }
    return slot;
}

}  // namespace

TEST(SaveReaderTest, EveryValueKindComesBackUnchanged)
{
    constexpr float INF = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(EveryKind&)> fill;
    };
    const Case cases[] = {
        {"constructor values", [](EveryKind&) {}},
        {"empty string among others",
         [](EveryKind& r) {
             r.texts = {"", "a", ""};
         }},
        {"newlines, returns and NULs", [](EveryKind& r) { r.text = std::string("line\nnext\r\n\0after\0", 19); }},
        {"every byte value",
         [](EveryKind& r) {
             // The counter is an int because an unsigned char would wrap from 255 to 0 and never
             // end the loop.
             for (int c = 0; c < 256; ++c) {
                 r.text.push_back(static_cast<char>(c));
             }
         }},
        {"lowest integers",
         [](EveryKind& r) {
             r.integer = std::numeric_limits<std::int32_t>::min();
             r.shortInteger = std::numeric_limits<std::int16_t>::min();
             r.shorts = {std::numeric_limits<std::int16_t>::min(), -1};
         }},
        {"highest integers",
         [](EveryKind& r) {
             r.integer = std::numeric_limits<std::int32_t>::max();
             r.unsignedInteger = std::numeric_limits<std::uint32_t>::max();
             r.shortInteger = std::numeric_limits<std::int16_t>::max();
         }},
        {"negative integers",
         [](EveryKind& r) {
             r.integer = -1;
             r.shortInteger = -2;
             r.orderedSet = {-5, 0, 5};
             // The empty list in the middle checks that an inner collection without elements does
             // not shift the one after it.
             r.nested = {{-1, -2}, {}, {std::numeric_limits<std::int32_t>::min()}};
         }},
        {"infinities and extremes",
         [](EveryKind& r) {
             r.single = INF;
             r.vector = {-INF, std::numeric_limits<float>::max()};
             // For float, lowest() is the most negative finite value, while min() is the smallest
             // positive normal one; denorm_min() lies below that and is lost if subnormals are
             // flushed to zero.
             r.singles = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::epsilon()};
         }},
        {"negative zero",
         [](EveryKind& r) {
             r.single = -0.f;
             // Only the bitwise comparison can tell these two components apart.
             r.vector = {-0.f, 0.f};
             r.points = {{-0.f, -0.f}};
         }},
        {"NaNs keep their bits",
         [](EveryKind& r) {
             r.single = std::numeric_limits<float>::quiet_NaN();
             // 0x7F800001 has all exponent bits set and a single low mantissa bit, so it is a
             // signaling NaN; arithmetic on it could change its bits.
             r.vector = {-std::numeric_limits<float>::quiet_NaN(), std::bit_cast<float>(0x7F800001u)};
             // A negative quiet NaN carrying the payload 0x12345, which a conversion through text
             // such as "nan" would drop.
             r.singles = {std::bit_cast<float>(0xFFC12345u)};
         }},
        {"enumerations by number, negative and full width",
         [](EveryKind& r) {
             r.ground = Ground::ICE;
             r.tags = Tags::LAST;
             r.small = Small::B;
             // 12 names no enumerator but is a valid value because the underlying type is fixed;
             // it must come back as 12.
             r.grounds = {Ground::ICE, Ground::ROCK, static_cast<Ground>(12)};
         }},
        {"bools",
         [](EveryKind& r) {
             r.flag = true;
             r.flags = {true, false, false, true, true};
         }},
        {"nested record",
         [](EveryKind& r) {
             r.resource = {-30, test::ResourceType::CRYSTAL};
         }},
        {"collections of records",
         [](EveryKind& r) {
             r.resources = {{1, test::ResourceType::WOOD}, {2, test::ResourceType::STONE}, {}};
             // Slots are added one by one because they can only be moved, and an initializer list
             // would have to copy them.
             r.slots.push_back(slotWith(test::StructureName::NONE));
             r.slots.push_back(slotWith(test::StructureName::HOUSE));
             r.slots.push_back(slotWith(test::StructureName::SIGN_BOARD));
         }},
    };
    for (const auto& c : cases) {
        // Adds the name of the case to each failure message raised in this pass of the loop.
        SCOPED_TRACE(c.name);
        EveryKind written;
        c.fill(written);
        // Kept in a named string that outlives the reader, so nothing depends on whether the
        // reader copies its input.
        const std::string bytes = bytesOf(written);

        engine::SaveReader reader(bytes);
        EveryKind read;
        // A throw would leave the record half filled, so the assertion ends the whole test here
        // and the remaining cases do not run.
        ASSERT_NO_THROW(engine::SaveType<EveryKind>::read(reader, read));
        EXPECT_TRUE(read == written);
        // Leftover bytes would mean that write produced more than read took.
        EXPECT_FALSE(reader.hasMore());
        // The chosen codec brought back the class the name chose.
        for (const auto& slot : read.slots) {
            // Compares two booleans: a HOUSE slot must hold a House, and other slots must not. A
            // NONE slot passes because dynamic_cast of a null pointer gives null, so both sides
            // are false.
            EXPECT_EQ(slot.structureName == test::StructureName::HOUSE,
                      dynamic_cast<const test::House*>(slot.structure.get()) != nullptr);
        }
    }
}

TEST(SaveReaderTest, EqualSetsGiveEqualBytesWhateverTheirHistory)
{
    EveryKind a;
    EveryKind b;
    for (int g : {5, -3, 0, 12, 7, 100}) {
        a.grounds.insert(static_cast<Ground>(g));
    }
    // Forces at least 1024 buckets; together with the reversed insertions below, this can make the
    // two equal sets iterate in different orders.
    b.grounds.rehash(1024);
    for (int g : {100, 7, 12, 0, -3, 5}) {
        b.grounds.insert(static_cast<Ground>(g));
    }
    // Holds only if the written order follows from the contents of a set and not from its
    // iteration order.
    EXPECT_EQ(bytesOf(a), bytesOf(b));
}

TEST(SaveReaderTest, FailedReadsThrowAndConsumeNothing)
{
    engine::SaveWriter writer;
    writer.writeString("text");
    writer.writeRecord(test::Resource{9, test::ResourceType::WATER});
    const std::string bytes = writer.takeBytes();

    engine::SaveReader reader(bytes);
    EXPECT_THROW(reader.readInt(), engine::SaveReadError);
    EXPECT_THROW(reader.read<std::vector<std::string>>(), engine::SaveReadError);
    // Succeeds only because the two failed reads above left the position at the start of the
    // string.
    EXPECT_EQ(reader.readString(), "text");
    // A record read with a codec that wants more than it holds fails as a whole, then reads fine.
    EXPECT_THROW(reader.readRecord<test::Civ>(), engine::SaveReadError);
    // The extra parentheses keep the preprocessor from splitting the braces at their comma into
    // separate macro arguments.
    EXPECT_EQ(reader.readRecord<test::Resource>(), (test::Resource{9, test::ResourceType::WATER}));
    EXPECT_FALSE(reader.hasMore());
    // With everything consumed, a plain value and a record must both throw the same error type.
    EXPECT_THROW(reader.readBool(), engine::SaveReadError);
    EXPECT_THROW(reader.readRecord<test::Resource>(), engine::SaveReadError);
}

TEST(SaveReaderTest, EnumerationOutOfRangeForItsTypeFails)
{
    engine::SaveWriter writer;
    writer.writeEnum(Ground::ROCK);
    writer.writeEnum(static_cast<Ground>(300));
    const std::string bytes = writer.takeBytes();
    engine::SaveReader reader(bytes);
    // The check is against the range of the underlying type, not the list of enumerators: 5 fits 0
    // to 255 although Small has no name for it.
    EXPECT_EQ(reader.readEnum<Small>(), static_cast<Small>(5));
    // 300 is above 255, so it must throw instead of being cut down to 44.
    EXPECT_THROW(reader.readEnum<Small>(), engine::SaveReadError);
    // The same value reads well as a 32-bit Ground, which also shows that the refused read
    // consumed nothing.
    EXPECT_EQ(reader.readEnum<Ground>(), static_cast<Ground>(300));
}

TEST(SaveReaderTest, EmptyRecordPointerIsRefusedWhenWriting)
{
    std::vector<std::unique_ptr<test::Resource>> owned;
    // The error is a std::logic_error raised while writing, not the SaveReadError of a bad load.
    owned.push_back(nullptr);
    engine::SaveWriter writer;
    EXPECT_THROW(writer.write(owned), std::logic_error);
}

namespace {

// A record as the first release wrote it, and as a later release writes it with two values added.
struct RecordV1 {
    std::int32_t id = 0;
    std::string name;
};

struct RecordV2 {
    std::int32_t id = 0;
    std::string name;
    // The added fields have defaults other than zero and empty, so a test can tell a default left
    // alone from a value that was reset.
    float weight = 7.5f;
    std::vector<std::int32_t> marks = {1, 2};
};

// The number after the list shows whether reading stayed inside the items: a codec that ran past
// the end of its record would take this value or misplace it.
template <class Record>
struct Holder {
    std::vector<Record> items;
    std::int32_t after = 0;
};

}  // namespace

// The codec passes itself to its base, which supplies write and read from the one field list, so
// the two directions cannot drift apart. The record is not const because the same list also fills
// it on reading.
struct SaveType_RecordV1 : engine::SaveCodec<RecordV1, SaveType_RecordV1> {
    static void fields(auto& pFields, RecordV1& pRecord)
    {
        pFields.value(pRecord.id);
        pFields.value(pRecord.name);
    }
};
template <>
struct engine::SaveType<RecordV1> : SaveType_RecordV1 {
};

struct SaveType_RecordV2 : engine::SaveCodec<RecordV2, SaveType_RecordV2> {
    static void fields(auto& pFields, RecordV2& pRecord)
    {
        pFields.value(pRecord.id);
        pFields.value(pRecord.name);
        // Bytes from RecordV1 end after the name, so both guarded steps find nothing and leave 7.5
        // and {1, 2} in place. An unguarded read at the end of the data would throw.
        pFields.guarded([&] { pFields.value(pRecord.weight); });
        pFields.guarded([&] { pFields.value(pRecord.marks); });
    }
};
template <>
struct engine::SaveType<RecordV2> : SaveType_RecordV2 {
};

// Works for each Record with a codec of its own. Holders of RecordV1 and RecordV2 share the outer
// layout and differ only in the codec used for the items.
template <class Record>
struct engine::SaveType<Holder<Record>> : engine::SaveCodec<Holder<Record>, engine::SaveType<Holder<Record>>> {
    static void fields(auto& pFields, Holder<Record>& pHolder)
    {
        pFields.value(pHolder.items);
        pFields.value(pHolder.after);
    }
};

namespace {

// Writes with the codec of one type and reads with that of another. Both types have to be given in
// the call, as Read appears only in the return type. Whether bytes are left over is not checked,
// since a longer record may leave some.
template <class Written, class Read>
Read writeAs(const Written& pRecord)
{
    engine::SaveWriter writer;
    engine::SaveType<Written>::write(pRecord, writer);
    const std::string bytes = writer.takeBytes();
    engine::SaveReader reader(bytes);
    // Starts from the defaults, which is what fields missing from the bytes keep.
    Read read;
    engine::SaveType<Read>::read(reader, read);
    return read;
}

}  // namespace

TEST(SaveReaderTest, OlderShorterRecordsKeepTheGuardedDefaults)
{
    const auto top = writeAs<RecordV1, RecordV2>({4, "old"});
    EXPECT_EQ(top.id, 4);
    EXPECT_EQ(top.name, "old");
    EXPECT_EQ(top.weight, 7.5f);
    EXPECT_EQ(top.marks, (std::vector<std::int32_t>{1, 2}));

    // Nested, each record ends on its own: the guards do not eat the values that follow it.
    const auto nested = writeAs<Holder<RecordV1>, Holder<RecordV2>>({{{1, "a"}, {2, ""}}, 99});
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(nested.items.size(), 2u);
    EXPECT_EQ(nested.items[1].id, 2);
    EXPECT_EQ(nested.items[1].weight, 7.5f);
    EXPECT_EQ(nested.items[1].marks, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(nested.after, 99);
}

TEST(SaveReaderTest, PropertiesAreReadThroughTheirSetters)
{
    test::GameRecord written;
    // Sets the field directly, as setDays would already turn -5 into 0 before writing.
    written.days = -5;
    // getDays hands out -5 unchanged, so the bytes hold -5 and the 0 can only come from setDays
    // during the load.
    EXPECT_EQ((writeAs<test::GameRecord, test::GameRecord>(written).days), 0);
}

TEST(SaveReaderTest, NewerLongerRecordsAreReadByAnOlderCodec)
{
    const auto nested = writeAs<Holder<RecordV2>, Holder<RecordV1>>({{{1, "a", 3.f, {}}, {2, "b", 4.f, {5}}}, -7});
    ASSERT_EQ(nested.items.size(), 2u);
    // The older codec stops after the name, so weight and marks of the first item stay unread.
    // Getting 2 here means the reader skipped them and began the second item at its own start.
    EXPECT_EQ(nested.items[1].id, 2);
    EXPECT_EQ(nested.items[1].name, "b");
    EXPECT_EQ(nested.after, -7);
}

namespace {

// A solar system of the first release: its planets ended before their tags.
struct OldPlanet {
    std::string name;
};

// Holds only what the test varies; its codec writes the other values as constants.
struct OldSolarSystem {
    std::vector<OldPlanet> planets;
};

}  // namespace

template <>
struct engine::SaveType<OldPlanet> {
    // Follows the field order of the test::Planet codec from name to hasFaction and then stops, so
    // no tags are written.
    static void write(const OldPlanet& pIn, SaveWriter& pWriter)
    {
        pWriter.writeString(pIn.name);
        pWriter.writeInt(3);
        pWriter.writeFloat(1.f);
        // The empty collections still have to be written, because the planet codec reads slots,
        // free civs and available types without a guard.
        pWriter.write(std::vector<test::Slot>{});
        pWriter.write(std::vector<test::Civ>{});
        pWriter.write(std::unordered_set<test::CivType>{});
        // False also tells the planet codec to expect no faction, so the record ends right here.
        pWriter.writeBool(false);
    }
    // Does nothing, since writeAs reads these bytes with the codec of test::SolarSystem.
    static void read(SaveReader&, OldPlanet&) {}
};

template <>
struct engine::SaveType<OldSolarSystem> {
    static void write(const OldSolarSystem& pIn, SaveWriter& pWriter)
    {
        pWriter.writeString("Old system");
        // Planets are written here from plain values and read into a list of unique_ptr, so both
        // forms must share one layout.
        pWriter.write(pIn.planets);
        // Comes straight after the last planet, where a tags guard that looked past its own record
        // would find it.
        pWriter.write(std::list<engine::Vec2>{{1.f, 2.f}});
        pWriter.writeFloat(9.f);
    }
    static void read(SaveReader&, OldSolarSystem&) {}
};

TEST(SaveReaderTest, GuardInsideAPlanetCoversOnlyThatPlanet)
{
    const auto system = writeAs<OldSolarSystem, test::SolarSystem>({{{"First"}, {"Second"}}});
    ASSERT_EQ(system.planets.size(), 2u);
    // No tags were written, so this is the default; reading on into the next planet would have
    // spoiled its name and size below.
    EXPECT_EQ(system.planets[0]->tags, 0u);
    EXPECT_EQ(system.planets[1]->name, "Second");
    EXPECT_EQ(system.planets[1]->size, 3);
    // Checks the end of the last planet in the same way: the background and the distance must not
    // have been touched by its guard.
    EXPECT_EQ(system.background, (std::list<engine::Vec2>{{1.f, 2.f}}));
    EXPECT_EQ(system.distanceMax, 9.f);
}
