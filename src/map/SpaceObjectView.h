#pragma once
// What the map can select and hit: a planet's or an asteroid's map object.

#include "platform/core/Component.h"

class SpaceObjectView : public engine::Component {
public:
    virtual void Select() {}
    virtual void Deselect() {}
    virtual void takeDamage(int /*pDamage*/) {}
};
