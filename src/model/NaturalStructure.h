#pragma once
// A natural deposit of a slot (forest, water, mountain, animals ...): its resources left to collect.

#include "model/Resource.h"
#include "model/Structure.h"

#include <vector>

class NaturalStructure : public Structure {
  public:
    explicit NaturalStructure(Constants::STRUCTURE_NAMES pName = Constants::STRUCTURE_NAMES::NAT_FOREST) : mName(pName)
    {
    }

    Constants::STRUCTURE_NAMES getName() const override { return mName; }

    // What the deposit still holds, in the order it is collected.
    std::vector<Resource> listOfExternalResources;

  private:
    Constants::STRUCTURE_NAMES mName;
};
