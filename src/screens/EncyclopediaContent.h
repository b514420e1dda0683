#pragma once
// An older list of the species, separate from the encyclopedia panel: when it starts it makes one blank entry per
// species (its template and clones of it) under its list, each collapsed at once and with no text. Choosing a
// species does nothing. No scene uses it.

#include "data/Constants.h"
#include "platform/core/Component.h"

#include <vector>

namespace engine {
class Transform;
}  // namespace engine

class EncyclopediaElement;

class EncyclopediaContent : public engine::Component {
public:
    // The list over pParent with its template entry; the entries come when it starts.
    static EncyclopediaContent& build(engine::Transform& pParent);

    // The template and clones of it up to one entry per species under scrollView, each at scale 1 in x and y and
    // collapsed; made once, shown again by a later call.
    void DisplayAllAnimals();
    void SelectAnimal(Constants::CIV_TYPES /*pCivType*/) {}

    EncyclopediaElement* firstAnimal = nullptr;
    engine::Transform* scrollView = nullptr;
    // The entries made, the template first.
    std::vector<EncyclopediaElement*> animals;

protected:
    void start() override { DisplayAllAnimals(); }
};
