/*
 * Registers an observer with Input that writes each event as a line of text. The observer captures
 * this, so the destructor must remove it before the stream goes. The first failed write clears mOk
 * for good, so the failure is logged once and later events are passed over.
 */
#include "platform/input/InputRecorder.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputEventText.h"

namespace engine {

InputRecorder::InputRecorder(const std::filesystem::path& pFile) : mPath(pFile), mOut(pFile, std::ios::trunc)
{
    mOk = mOut.good();
    if (!mOk) {
        Log::error("Cannot write the input recording " + mPath.string() + "; this session is not recorded");
        return;
    }
    mOut << InputEventText::HEADER << '\n';
    mObserver = Input::addObserver([this](std::uint64_t pFrame, double pTime, const InputEvent& pEvent) {
        if (!mOk) {
            return;
        }
        mOut << InputEventText::format({pFrame, pTime, pEvent}) << '\n';
        ++mCount;
        if (!mOut) {
            mOk = false;
            Log::error("Writing the input recording " + mPath.string() + " failed; recording stops");
        }
    });
}

InputRecorder::~InputRecorder()
{
    // Still 0 when the file could not be opened, since observer ids start at 1.
    if (mObserver) {
        Input::removeObserver(mObserver);
    }
    mOut.flush();
}

}  // namespace engine
