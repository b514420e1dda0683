#pragma once
// How a view of the scene lends the core one of its ports: it keeps a registration for as long as it lives, and
// the core reaches the port through current(), null when no scene offers one (tests, the title, a headless run).

#include <utility>

template <class Port>
class PortRegistration {
public:
    PortRegistration() = default;
    // The newest registration wins: a scene loaded behind the old one takes over before the old one is gone.
    explicit PortRegistration(Port& pPort) : mPort(&pPort) { sCurrent = mPort; }
    PortRegistration(PortRegistration&& pOther) noexcept : mPort(std::exchange(pOther.mPort, nullptr)) {}
    PortRegistration& operator=(PortRegistration&& pOther) noexcept
    {
        if (this != &pOther) {
            release();
            mPort = std::exchange(pOther.mPort, nullptr);
        }
        return *this;
    }
    PortRegistration(const PortRegistration&) = delete;
    PortRegistration& operator=(const PortRegistration&) = delete;
    ~PortRegistration() { release(); }

    // Leaves the port; a newer registration of another view is left in place.
    void release()
    {
        if (mPort && sCurrent == mPort) {
            sCurrent = nullptr;
        }
        mPort = nullptr;
    }
    bool isRegistered() const { return mPort && sCurrent == mPort; }

    static Port* current() { return sCurrent; }

private:
    static inline Port* sCurrent = nullptr;
    Port* mPort = nullptr;
};
