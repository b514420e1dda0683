#pragma once
// A list of listeners a widget calls (a button's click, a slider's new value); each added one can be taken off.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // An id for remove().
    int add(Listener pListener)
    {
        mListeners.push_back({++mLastId, std::move(pListener)});
        return mLastId;
    }
    void remove(int pId)
    {
        std::erase_if(mListeners, [pId](const Entry& pEntry) { return pEntry.id == pId; });
    }
    void clear() { mListeners.clear(); }
    bool empty() const { return mListeners.empty(); }
    std::size_t size() const { return mListeners.size(); }

    // Calls every listener, in the order they were added, over a copy: a listener may add or remove listeners.
    void invoke(Args... pArgs) const
    {
        const auto listeners = mListeners;
        for (const Entry& entry : listeners) {
            if (entry.call) {
                entry.call(pArgs...);
            }
        }
    }

private:
    struct Entry {
        int id = 0;
        Listener call;
    };
    std::vector<Entry> mListeners;
    int mLastId = 0;
};

}  // namespace engine
