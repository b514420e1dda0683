#pragma once
// A component that acts once the layout pass has sized everything (a scroll view keeping its content in bounds).

namespace engine {

class LayoutClient {
public:
    virtual ~LayoutClient() = default;
    virtual void afterLayout() = 0;
};

}  // namespace engine
