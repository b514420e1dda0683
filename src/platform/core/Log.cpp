#include "platform/core/Log.h"

#include <cstdio>

namespace engine {

namespace {

struct LogState {
    LogLevel minimum = LogLevel::Info;
    std::size_t reports = 0;
    LogCapture* capture = nullptr;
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
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(levelName(pLevel).size()), levelName(pLevel).data(),
                 static_cast<int>(pMessage.size()), pMessage.data());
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
    // A capture sees everything, debug messages included.
    s.minimum = LogLevel::Debug;
}

LogCapture::~LogCapture()
{
    auto& s = state();
    s.capture = mPrevious;
    s.minimum = mPreviousLevel;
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
