#pragma once
// Writes every input event the game applies to a plain-text file (see InputEventText), one line each, from its
// construction to its destruction:
//
//     engine::InputRecorder recorder(path);   // keep it alive while the game runs

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace engine {

class InputRecorder {
public:
    // A file that cannot be written is reported once; the game goes on unrecorded.
    explicit InputRecorder(const std::filesystem::path& pFile);
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    ~InputRecorder();

    bool ok() const { return mOk; }
    std::uint64_t eventCount() const { return mCount; }

private:
    std::filesystem::path mPath;
    std::ofstream mOut;
    int mObserver = 0;
    bool mOk = false;
    std::uint64_t mCount = 0;
};

}  // namespace engine
