#pragma once
// A crashed capsule: glass for its civs, and inside, a settler of one species who joins the planet once the
// glass is used up.

#include "model/NaturalStructure.h"

class CapsuleStructure : public NaturalStructure {
public:
    CapsuleStructure() : NaturalStructure(Constants::STRUCTURE_NAMES::NAT_CAPSULE) {}

    Constants::CIV_TYPES CivType() const { return civType; }
    // A capsule with no species is logged: it will free nobody.
    void setCivType(Constants::CIV_TYPES pCivType);

    // The settler's species becomes one of the planet's, and the settler one of its residents.
    void Die() override;

private:
    // The save codec stores the species as it was saved, NONE included.
    friend struct SaveType_CapsuleStructure;
    Constants::CIV_TYPES civType = Constants::CIV_TYPES::NONE;
};
