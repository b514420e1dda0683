/*
 * Plays one level's production effect and sets its wind clip's speed, skipping parts the level
 * lacks, and notes at start whether its energy particles emit.
 */
#include "planet/StructureLevelView.h"

#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAnimation.h"

void StructureLevelView::start()
{
    if (gfxEnergie) {
        EmissionGfxEnergie = gfxEnergie->emissionEnabled();
    }
}

void StructureLevelView::DisplayProduction()
{
    if (productionAnimation) {
        productionAnimation->play();
    }
    if (gfxProduction) {
        gfxProduction->play();
    }
}

void StructureLevelView::DisplayWindSpeed(float pSpeed)
{
    if (windEnergie) {
        windEnergie->setSpeed(pSpeed);
    }
}
