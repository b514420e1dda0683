/*
 * Turns the program's arguments into a CommandLine, driven by one table of flags. The parser finds
 * the flag, settles whether it takes a value and where that value comes from, then hands the text
 * to the flag's store function, which converts it and writes the result's field. Errors travel as
 * text: an empty string means success, and the first non-empty one ends parsing. The usage text is
 * built from the same table, so a new entry there is both parsed and listed.
 */
#include "app/CommandLine.h"

#include "data/Constants.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

namespace app {

namespace {

// The longest frame step accepted: beyond it a "frame" would no longer be one.
constexpr float MAX_FIXED_DT = 1.0f;

// Accepts the text only when the number uses all of it: "12x", " 12" and "+12" are refused, and so
// is a value that does not fit T, such as 4294967296 or -1 for a 32-bit unsigned.
template <class T>
std::optional<T> parseNumber(std::string_view pText)
{
    T value{};
    const char* end = pText.data() + pText.size();
    const auto [stop, error] = std::from_chars(pText.data(), end, value);
    if (pText.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string quoted(std::string_view pText)
{
    return "\"" + std::string(pText) + "\"";
}

// Case is ignored, so "shot.PNG" passes. A file named just ".png" does not, since the standard
// library sees that as a name without an extension.
bool endsWithPng(const std::filesystem::path& pPath)
{
    std::string extension = pPath.extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".png";
}

// One row of the table. An empty valueName does more than shape the help: it makes parse refuse a
// value and call store with empty text.
struct Flag {
    std::string_view name;
    std::string_view valueName;  // empty for a switch
    std::string_view help;
    // Stores the value; returns what is wrong with it, or an empty string.
    std::function<std::string(CommandLine&, std::string_view)> store;
};

// Takes the path as it is and cannot fail; whether it exists is not looked at here.
std::string storePath(std::optional<std::filesystem::path>& pTarget, std::string_view pValue)
{
    pTarget = std::filesystem::path(pValue);
    return {};
}

const std::vector<Flag>& flags()
{
    // Built once and never changed afterwards: findFlag returns pointers into it and parse keeps
    // views of its names.
    static const std::vector<Flag> table = {
        {"--seed", "N", "seed every random generator of the run (0 to 4294967295)",
         [](CommandLine& c, std::string_view v) -> std::string {
             c.seed = parseNumber<std::uint32_t>(v);
             return c.seed ? "" : "--seed needs a whole number from 0 to 4294967295, not " + quoted(v);
         }},
        {"--fixed-dt", "S", "a fixed frame step of S seconds, drawn by the software renderer at 720 x 1280",
         [](CommandLine& c, std::string_view v) -> std::string {
             const auto step = parseNumber<float>(v);
             // The finite check is needed because from_chars reads "nan", which would pass both
             // comparisons. The message spells out the limit, so it must change along with
             // MAX_FIXED_DT.
             if (!step || !std::isfinite(*step) || *step <= 0 || *step > MAX_FIXED_DT) {
                 return "--fixed-dt needs a number of seconds above 0 and at most 1, not " + quoted(v);
             }
             c.fixedDt = step;
             return {};
         }},
        {"--frames", "N", "quit after N frames",
         [](CommandLine& c, std::string_view v) -> std::string {
             c.frames = parseNumber<std::uint64_t>(v);
             if (!c.frames || *c.frames == 0) {
                 // Zero parses as a number, so it is cleared here rather than left as a frame
                 // count.
                 c.frames.reset();
                 return "--frames needs a whole number of at least 1, not " + quoted(v);
             }
             return {};
         }},
        {"--screenshot", "FILE.png", "write the last frame to a PNG file",
         [](CommandLine& c, std::string_view v) -> std::string {
             c.screenshot = std::filesystem::path(v);
             return endsWithPng(*c.screenshot)
                        ? ""
                        : "--screenshot writes a PNG: the file must end in .png, not " + quoted(v);
         }},
        {"--assets", "DIR", "the game's data (else ORBOLITH_ASSETS, else assets/ beside the executable)",
         [](CommandLine& c, std::string_view v) { return storePath(c.assets, v); }},
        {"--user-dir", "DIR", "the player's save and settings (else ORBOLITH_USER_DIR, else the per-user folder)",
         [](CommandLine& c, std::string_view v) { return storePath(c.userDir, v); }},
        {"--record", "FILE", "write every input event of the run, with its frame and time, to a text file",
         [](CommandLine& c, std::string_view v) { return storePath(c.record, v); }},
        {"--replay", "FILE", "feed a recording's events back instead of live input (exact with --seed and --fixed-dt)",
         [](CommandLine& c, std::string_view v) { return storePath(c.replay, v); }},
        {"--frame-digests", "FILE", "test tooling: write the frame number and a digest of each drawn frame to a file",
         [](CommandLine& c, std::string_view v) { return storePath(c.frameDigests, v); }},
        {"--frame-shots", "N,N,...", "test tooling: with --screenshot, also write those frames as NAME-N.png beside it",
         [](CommandLine& c, std::string_view v) -> std::string {
             // Running while at equals the size catches a trailing comma. "3,7" reads 3, then 7,
             // and leaves at at 4, past the size of 3. "3," leaves at at 2, the size itself, so
             // one more pass reads an empty piece and refuses the list.
             for (std::size_t at = 0; at <= v.size();) {
                 const std::size_t end = std::min(v.find(',', at), v.size());
                 const auto frame = parseNumber<std::uint64_t>(v.substr(at, end - at));
                 if (!frame || *frame == 0) {
                     // Drops the frames already taken, so a refused list leaves none behind.
                     c.frameShots.clear();
                     return "--frame-shots needs frame numbers of at least 1 split by commas, not " + quoted(v);
                 }
                 c.frameShots.push_back(*frame);
                 at = end + 1;
             }
             return {};
         }},
        {"--new-game", "SCENARIO", "start a new game of that scenario (BUILDER, ...) on its first planet",
         [](CommandLine& c, std::string_view v) -> std::string {
             const auto scenario = Constants::fromName<Constants::SCENARIO_NAME>(std::string(v));
             if (!scenario) {
                 return "--new-game needs a scenario's name, such as BUILDER, not " + quoted(v);
             }
             c.newGame = *scenario;
             return {};
         }},
        {"--first-game-frame", "", "with --new-game, quit after the first frame the game scene draws",
         [](CommandLine& c, std::string_view) {
             c.firstGameFrame = true;
             return std::string();
         }},
        {"--check-data", "", "load every data table, report what is wrong and exit (non-zero on any report)",
         [](CommandLine& c, std::string_view) {
             c.checkData = true;
             return std::string();
         }},
        {"--help", "", "show this list and exit",
         [](CommandLine& c, std::string_view) {
             c.help = true;
             return std::string();
         }},
        {"--version", "", "show the version and exit",
         [](CommandLine& c, std::string_view) {
             c.version = true;
             return std::string();
         }},
    };
    return table;
}

// Matches the whole name with its dashes; abbreviations are not recognised. Null means there is no
// such flag.
const Flag* findFlag(std::string_view pName)
{
    for (const Flag& flag : flags()) {
        if (flag.name == pName) {
            return &flag;
        }
    }
    return nullptr;
}

}  // namespace

// Works left to right and stops at the first error, so fields set by earlier flags stay filled in
// beside the error.
CommandLine CommandLine::parse(const std::vector<std::string_view>& pArguments)
{
    CommandLine result;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < pArguments.size() && result.ok(); ++i) {
        std::string_view name = pArguments[i];
        std::optional<std::string_view> value;
        // Splits at the first equals sign, so "--assets=a=b" gives the value "a=b". Arguments
        // without the two dashes stay whole for the error message.
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const Flag* flag = findFlag(name);
        if (!flag) {
            result.error = name.starts_with("-") ? "unknown flag " + quoted(name) + " (--help lists the flags)"
                                                 : "unexpected argument " + quoted(name) + " (--help lists the flags)";
            break;
        }
        // The name is the table's own, so "--seed 1 --seed=2" counts as a repeat whichever form is
        // used.
        if (!seen.insert(flag->name).second) {
            result.error = std::string(flag->name) + " is given twice";
            break;
        }
        if (flag->valueName.empty()) {
            // Tests that a value was given, not that it has text, so "--help=" is refused too.
            if (value) {
                result.error = std::string(flag->name) + " takes no value";
                break;
            }
            result.error = flag->store(result, {});
            continue;
        }
        if (!value) {
            // A following flag is not a value: "--assets --frames 3" forgot the folder.
            if (i + 1 < pArguments.size() && !pArguments[i + 1].starts_with("--")) {
                // Advancing i consumes the value, which would otherwise be read as the next
                // argument. A single dash is let through, so "--seed -1" gets the message about
                // seeds; a value that begins with two dashes has to be written with an equals
                // sign.
                value = pArguments[++i];
            }
        }
        // Covers a missing value as well as an empty one: "--assets=" ends here and does not take
        // the next argument instead.
        if (!value || value->empty()) {
            result.error = std::string(flag->name) + " needs a value: " + std::string(flag->name) + " " +
                           std::string(flag->valueName);
            break;
        }
        result.error = flag->store(result, *value);
    }
    return result;
}

CommandLine CommandLine::parse(int pArgc, const char* const* pArgv)
{
    std::vector<std::string_view> arguments;
    // Starts at 1 because the first argument is the program's name.
    for (int i = 1; i < pArgc; ++i) {
        arguments.emplace_back(pArgv[i]);
    }
    return parse(arguments);
}

std::string CommandLine::usage(std::string_view pProgram)
{
    std::string text = "Usage: " + std::string(pProgram) + " [flags]\n\nFlags:\n";
    for (const Flag& flag : flags()) {
        std::string left = "  " + std::string(flag.name);
        if (!flag.valueName.empty()) {
            left += " " + std::string(flag.valueName);
        }
        // Pads the left part to 26 characters so the help texts line up. "  --seed N" is 10 long
        // and gets 16 spaces; a part longer than 24 would still get two, pushing its help to the
        // right.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        text += left + std::string(flag.help) + "\n";
    }
    text += "\nWithout a display: SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy\n";
    return text;
}

}  // namespace app
