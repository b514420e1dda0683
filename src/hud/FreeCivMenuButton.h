#pragma once
// A holder that keeps civ views at its position.

#include "platform/core/Component.h"

#include <vector>

class CivView;

namespace engine {
class SpriteRenderer;
}

class FreeCivMenuButton : public engine::Component {
public:
    std::vector<engine::SpriteRenderer*> civShadow;
    std::vector<CivView*> listOfFreeCivView;

    void AddACivView(CivView& pCivView) { listOfFreeCivView.push_back(&pCivView); }
    void UpdateCivView();
};
