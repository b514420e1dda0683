#include "model/ForestStructure.h"

#include "platform/core/Random.h"

void ForestStructure::ProductionUpdate(std::vector<Resource>& pListOfResources, AllResources& pAllResources,
                                       int pQuantity)
{
    // The forest may leave its slot in the production; the seeds still fall where it stood.
    const Structure::Operation running;
    NaturalStructure::ProductionUpdate(pListOfResources, pAllResources, pQuantity);
    if (engine::Random::range(0, SEED_CHANCE) == 0) {
        DropCrateRessource(Constants::RESOURCE_TYPES::TREE_SEED, engine::Random::range(1, 4));
    }
}
