/*
 * Checks how a list of arguments becomes a CommandLine, and what the parser says when it refuses
 * one. Two tables drive most of it: each accepted row carries its own check of the parsed fields,
 * each refused row a piece of the message expected in error. Two loops run every row through
 * CommandLine::parse, so a new case normally needs only a new row. Separate tests cover the
 * argc/argv form of parse and the usage text.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::CommandLine;

namespace {

// One accepted argument list. The check is a plain function pointer, so a row's lambda can't
// capture anything and sees only the parsed line it is handed.
struct GoodCase {
    const char* name;
    std::vector<std::string_view> arguments;
    void (*check)(const CommandLine&);
};

// The argument views point at string literals, which live for the whole run, so the table can keep
// them without owning any text.
const GoodCase GOOD_CASES[] = {
    {"nothing",
     {},
     [](const CommandLine& c) {
         EXPECT_FALSE(c.seed);
         EXPECT_FALSE(c.fixedDt);
         EXPECT_FALSE(c.frames);
         EXPECT_FALSE(c.screenshot);
         // Joined with ||, so one switch set by default is enough to fail the row.
         EXPECT_FALSE(c.checkData || c.help || c.version);
     }},
    {"the screenshot run",
     {"--seed", "1", "--fixed-dt", "0.016", "--frames", "30", "--screenshot", "out/shot.png"},
     [](const CommandLine& c) {
         EXPECT_EQ(c.seed, 1u);
         // With value_or a step that was not read compares as 0 against 0.016 and fails the row,
         // with no access to an empty optional.
         EXPECT_FLOAT_EQ(c.fixedDt.value_or(0), 0.016f);
         EXPECT_EQ(c.frames, 30u);
         EXPECT_EQ(c.screenshot, std::filesystem::path("out/shot.png"));
     }},
    {"equals form",
     {"--seed=4294967295", "--assets=/data/assets", "--user-dir=u"},
     [](const CommandLine& c) {
         // The largest 32-bit unsigned value; the refused table holds the next one, 4294967296, so
         // the two rows pin the limit from both sides.
         EXPECT_EQ(c.seed, 4294967295u);
         EXPECT_EQ(c.assets, std::filesystem::path("/data/assets"));
         EXPECT_EQ(c.userDir, std::filesystem::path("u"));
     }},
    {"seed zero is a seed", {"--seed", "0"}, [](const CommandLine& c) { EXPECT_EQ(c.seed, 0u); }},
    {"upper-case png", {"--screenshot", "SHOT.PNG"}, [](const CommandLine& c) { EXPECT_TRUE(c.screenshot); }},
    {"a new game",
     {"--new-game", "BUILDER"},
     [](const CommandLine& c) { EXPECT_EQ(c.newGame, Constants::SCENARIO_NAME::BUILDER); }},
    {"switches",
     {"--check-data", "--help", "--version"},
     [](const CommandLine& c) { EXPECT_TRUE(c.checkData && c.help && c.version); }},
    {"record and replay are read",
     {"--record", "in.txt", "--replay", "out.txt"},
     [](const CommandLine& c) {
         EXPECT_EQ(c.record, std::filesystem::path("in.txt"));
         EXPECT_EQ(c.replay, std::filesystem::path("out.txt"));
     }},
    {"frame digests and frame shots are read",
     {"--frame-digests", "digests.txt", "--frame-shots", "3,120,7", "--screenshot", "out/shot.png"},
     [](const CommandLine& c) {
         EXPECT_EQ(c.frameDigests, std::filesystem::path("digests.txt"));
         // The numbers stay in the order given: 3,120,7 must not come back sorted as 3,7,120.
         EXPECT_EQ(c.frameShots, (std::vector<std::uint64_t>{3, 120, 7}));
     }},
};

// One refused argument list. errorContains need only occur somewhere in the message, so a row may
// quote just its start, as "--fixed-dt needs" does.
struct BadCase {
    const char* name;
    std::vector<std::string_view> arguments;
    const char* errorContains;
};

const BadCase BAD_CASES[] = {
    {"unknown flag", {"--sed", "1"}, "unknown flag \"--sed\""},
    {"stray argument", {"shot.png"}, "unexpected argument \"shot.png\""},
    {"missing value at the end", {"--seed"}, "--seed needs a value"},
    {"flag instead of a value", {"--assets", "--frames", "3"}, "--assets needs a value"},
    {"empty equals value", {"--user-dir="}, "--user-dir needs a value"},
    {"negative seed", {"--seed", "-1"}, "--seed needs a whole number"},
    {"seed too large", {"--seed", "4294967296"}, "--seed needs a whole number"},
    {"seed with junk", {"--seed", "12abc"}, "--seed needs a whole number"},
    {"zero frames", {"--frames", "0"}, "--frames needs a whole number of at least 1"},
    {"fractional frames", {"--frames", "2.5"}, "--frames needs a whole number"},
    {"zero step", {"--fixed-dt", "0"}, "--fixed-dt needs a number of seconds above 0"},
    {"negative step", {"--fixed-dt", "-0.016"}, "--fixed-dt needs"},
    {"step not a number", {"--fixed-dt", "nan"}, "--fixed-dt needs"},
    {"step too long", {"--fixed-dt", "5"}, "--fixed-dt needs"},
    {"an unknown scenario", {"--new-game", "NO_SUCH"}, "--new-game needs a scenario's name"},
    {"screenshot not png", {"--screenshot", "shot.jpg"}, "must end in .png"},
    {"switch with a value", {"--help=yes"}, "--help takes no value"},
    {"given twice", {"--frames", "3", "--frames=4"}, "--frames is given twice"},
    {"frame shot zero", {"--frame-shots", "0"}, "--frame-shots needs frame numbers of at least 1"},
    {"frame shots with a gap", {"--frame-shots", "3,,5"}, "--frame-shots needs frame numbers"},
    {"frame shots ending in a comma", {"--frame-shots", "3,"}, "--frame-shots needs frame numbers"},
    {"frame shots not numbers", {"--frame-shots", "a,b"}, "--frame-shots needs frame numbers"},
};

}  // namespace

TEST(CommandLineTest, ReadsGoodFlags)
{
    for (const GoodCase& c : GOOD_CASES) {
        SCOPED_TRACE(c.name);
        const CommandLine line = CommandLine::parse(c.arguments);
        // Stops the whole test at the first refused row, since checking fields after a failed
        // parse would only add noise.
        ASSERT_TRUE(line.ok()) << line.error;
        c.check(line);
    }
}

TEST(CommandLineTest, RejectsBadFlagsWithAClearMessage)
{
    for (const BadCase& c : BAD_CASES) {
        SCOPED_TRACE(c.name);
        const CommandLine line = CommandLine::parse(c.arguments);
        // EXPECT rather than ASSERT, so one wrong row doesn't hide the results of the rows after
        // it.
        EXPECT_FALSE(line.ok());
        EXPECT_NE(line.error.find(c.errorContains), std::string::npos) << line.error;
    }
}

TEST(CommandLineTest, SkipsTheProgramName)
{
    // The program name is itself spelled as a flag. If parse read it, the first --frames would be
    // followed by another flag instead of a value and the line would be refused; skipping it
    // leaves --frames 2.
    const char* argv[] = {"--frames", "--frames", "2"};
    const CommandLine line = CommandLine::parse(3, argv);
    ASSERT_TRUE(line.ok()) << line.error;
    EXPECT_EQ(line.frames, 2u);
}

TEST(CommandLineTest, UsageListsEveryFlag)
{
    const std::string usage = CommandLine::usage("orbolith");
    for (const char* flag : {"--seed N", "--fixed-dt S", "--frames N", "--screenshot FILE.png", "--assets DIR",
                             "--user-dir DIR", "--record FILE", "--replay FILE", "--frame-digests FILE",
                             "--frame-shots N,N,...", "--new-game SCENARIO", "--check-data", "--help", "--version"}) {
        // Looks for the flag together with its placeholder, so changing "--seed N" in the usage
        // text means changing this list too.
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}
