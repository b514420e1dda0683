/*
 * Keeps a slider, its number and a private copy of one resource in step. The changes of value pass
 * through updateValue, which stores the quantity in that copy, so the copy tells the cargo handler
 * how much was loaded before the slider moved.
 */
#include "hud/ResourceGauge.h"

#include "data/Constants.h"
#include "hud/ScreenUI.h"
#include "model/AllResources.h"
#include "model/GameInfo.h"
#include "model/StarshipStructure.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/InfoUI.h"

#include <cmath>
#include <string>

void ResourceGauge::init(const Resource& pResource, int pMax)
{
    mResource = pResource;
    mBound = true;
    if (label) {
        label->setText(std::string(Constants::toName(pResource.PrimaryType())));
    }
    maxValue = pMax;
    if (gauge) {
        gauge->setMaxValue(static_cast<float>(pMax));
    }
    updateValue(pResource.Quantity());
}

void ResourceGauge::updateValue(int pValue)
{
    // Set without notice, so that a value written by the code does not come back as a move by the
    // player.
    if (gauge) {
        gauge->setValueWithoutNotify(static_cast<float>(pValue));
    }
    mResource.setQuantity(pValue);
    if (value) {
        value->setText(std::to_string(pValue));
    }
}

void ResourceGauge::updateValue(int pValue, int pMax)
{
    maxValue = pMax;
    if (gauge) {
        gauge->setMaxValue(static_cast<float>(pMax));
    }
    updateValue(pValue);
}

void ResourceGauge::updateValueFormResource()
{
    // onEnable calls this and may run before init has bound a resource.
    if (mBound) {
        updateValue(mResource.Quantity());
    }
}

void ResourceGauge::OnResourceGaugeChangeOnSpaceShip(float pValue)
{
    GameInfo* game = GameInfo::Instance();
    InfoUI* panel = ScreenUI::Instance ? ScreenUI::Instance->infoUI : nullptr;
    auto* ship = panel ? dynamic_cast<StarshipStructure*>(panel->getStructure()) : nullptr;
    // Does nothing unless the panel shows a starship and the gauge is bound.
    if (!game || !ship || !mBound) {
        return;
    }
    const Constants::RESOURCE_TYPES type = mResource.PrimaryType();
    const int available = game->allResources.getResourceQuantity(type);
    const int loaded = mResource.Quantity();
    // Whole units only, cut towards zero: from 10 loaded, a slider at 12.7 gives 2 and one at 8.4
    // gives -1.
    const auto change = static_cast<int>(std::trunc(pValue - static_cast<float>(loaded)));
    // The stock cannot cover the move, so all of it is loaded: with 10 loaded, 3 in stock and the
    // slider at 15, the gauge settles at 13 and the stock gives 3.
    if (change > 0 && available < change) {
        updateValue(available + loaded);
        ship->addResource(mResource);
        game->allResources.addResource(Resource(type, -available), false);
        return;
    }
    game->allResources.addResource(Resource(type, -change), false);
    updateValue(loaded + change);
    ship->addResource(mResource);
}
