#pragma once
// The game's log: levelled messages to stderr, which tests can capture instead.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    static void debug(std::string_view pMessage) { write(LogLevel::Debug, pMessage); }
    static void info(std::string_view pMessage) { write(LogLevel::Info, pMessage); }
    static void warning(std::string_view pMessage) { write(LogLevel::Warning, pMessage); }
    static void error(std::string_view pMessage) { write(LogLevel::Error, pMessage); }
    static void write(LogLevel pLevel, std::string_view pMessage);
    // A message a loop may give again and again (a lookup that misses on every frame): written the first time,
    // then only counted until summariseRepeats() writes it once more with its count.
    static void once(LogLevel pLevel, std::string_view pMessage);
    static void summariseRepeats();

    // Messages below this level are dropped before any sink sees them (stderr shows Info and up).
    static void setMinimumLevel(LogLevel pLevel);
    static LogLevel minimumLevel();

    // Warnings and errors written since start (what --check-data fails on).
    static std::size_t reportCount();

    static std::string_view levelName(LogLevel pLevel);
};

// While one exists, every message is recorded here instead of going to stderr (tests assert on them).
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return mEntries; }
    // True when some message contains the text.
    bool contains(std::string_view pText) const;
    std::size_t count(LogLevel pLevel) const;
    void clear() { mEntries.clear(); }

private:
    friend class Log;
    std::vector<Entry> mEntries;
    LogCapture* mPrevious = nullptr;
    LogLevel mPreviousLevel = LogLevel::Info;
};

}  // namespace engine
