#pragma once
// The view of one civ, at its least: it follows its civ, can be picked up and shown, and stands at its slot's
// anchor. Its animations and task icons come with the full civ view.

#include "platform/core/Component.h"

class Civ;
class Planet;

class CivView : public engine::Component {
public:
    static void buildTemplate(engine::GameObject& pObject);

    void init(Civ& pCiv, Planet* pPlanet);
    Civ* civ() const { return mCiv; }
    void Select() { selected = true; }
    void Display(bool pDisplay);
    void UpdateTaskDisplay() { ++taskDisplays; }
    void ActiveShadow(bool pActive) { shadowShown = pActive; }
    // Forgets its civ before going back to the pool.
    void Desaffect();

    bool selected = false;
    int taskDisplays = 0;
    bool shadowShown = false;

    static constexpr const char* TEMPLATE = "CivView";

private:
    Civ* mCiv = nullptr;
};
