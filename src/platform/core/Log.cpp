/*
 * Messages pass through write(), which counts warnings and errors, drops what is below the minimum
 * level and hands the rest to the current capture or, without one, to stderr. once() lets the
 * first copy of a text through and counts the others until summariseRepeats() reports them.
 * Captures nest like a stack: each one saves the previous capture and level and puts them back, so
 * they must be destroyed in the reverse order of their creation.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace engine {

namespace {

struct LogState {
    LogLevel minimum = LogLevel::Info;
    std::size_t reports = 0;
    LogCapture* capture = nullptr;
    // Per message given once: its level and how many times it came since it was written.
    std::map<std::string, std::pair<LogLevel, std::size_t>, std::less<>> repeats;
};

LogState& state()
{
    static LogState s;
    return s;
}

}  // namespace

void Log::write(LogLevel pLevel, std::string_view pMessage)
{
    auto& s = state();
    // Counted before the level check, so a warning hidden by the minimum level still raises the
    // report count.
    if (pLevel >= LogLevel::Warning) {
        ++s.reports;
    }
    if (pLevel < s.minimum) {
        return;
    }
    if (s.capture) {
        s.capture->mEntries.push_back({pLevel, std::string(pMessage)});
        return;
    }
    // A string_view need not end in a zero byte, so each text is printed with an explicit length.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(levelName(pLevel).size()), levelName(pLevel).data(),
                 static_cast<int>(pMessage.size()), pMessage.data());
}

void Log::once(LogLevel pLevel, std::string_view pMessage)
{
    auto& repeats = state().repeats;
    // The text alone is the key, so a copy given at another level is counted under the level of
    // the first.
    if (const auto seen = repeats.find(pMessage); seen != repeats.end()) {
        ++seen->second.second;
        return;
    }
    repeats.emplace(std::string(pMessage), std::pair{pLevel, std::size_t{1}});
    write(pLevel, pMessage);
}

void Log::summariseRepeats()
{
    const auto repeats = std::exchange(state().repeats, {});
    for (const auto& [message, seen] : repeats) {
        // A single occurrence was already passed to write() in full; a message given three times
        // gets a second line ending in "(3 times in all)".
        if (seen.second > 1) {
            write(seen.first, message + " (" + std::to_string(seen.second) + " times in all)");
        }
    }
}

void Log::setMinimumLevel(LogLevel pLevel)
{
    state().minimum = pLevel;
}

LogLevel Log::minimumLevel()
{
    return state().minimum;
}

std::size_t Log::reportCount()
{
    return state().reports;
}

std::string_view Log::levelName(LogLevel pLevel)
{
    switch (pLevel) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

LogCapture::LogCapture()
{
    auto& s = state();
    mPrevious = s.capture;
    mPreviousLevel = s.minimum;
    s.capture = this;
    // Each capture sees the first of a repeated message for itself.
    s.repeats.clear();
    // A capture sees everything, debug messages included.
    s.minimum = LogLevel::Debug;
}

LogCapture::~LogCapture()
{
    auto& s = state();
    s.capture = mPrevious;
    s.minimum = mPreviousLevel;
    // Texts first seen during this capture would otherwise stay silent for whoever receives the
    // messages next.
    s.repeats.clear();
}

bool LogCapture::contains(std::string_view pText) const
{
    for (const auto& entry : mEntries) {
        if (entry.message.find(pText) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::size_t LogCapture::count(LogLevel pLevel) const
{
    std::size_t n = 0;
    for (const auto& entry : mEntries) {
        n += entry.level == pLevel ? 1 : 0;
    }
    return n;
}

}  // namespace engine
