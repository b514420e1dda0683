#pragma once
// One to three icons of a resource that tell at a glance how much of it a slot holds. No template shows it yet.

#include "platform/core/Component.h"

#include <vector>

class Resource;

namespace engine {
class SpriteRenderer;
}

class SlotResourceView : public engine::Component {
public:
    std::vector<engine::SpriteRenderer*> resourcesIcones;
    int nbResourcesDisplayed = 0;

    void init(const Resource& pResource);
    void updateDisplay(const Resource& pResource);
    // 1 up to 100, 2 up to 200, else 3.
    static int iconsFor(int pQuantity);
};
