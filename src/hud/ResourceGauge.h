#pragma once
// A slider bound to one resource: the structure panel shows amounts with it, and a starship's cargo is loaded
// with it from the stock and unloaded back into it.

#include "model/Resource.h"
#include "platform/core/Component.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

class ResourceGauge : public engine::Component {
public:
    engine::Slider* gauge = nullptr;
    engine::Label* label = nullptr;
    engine::Label* value = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Image* fillImage = nullptr;
    bool activeGauge = true;
    int maxValue = 0;

    void init(const Resource& pResource, int pMax);
    void init(const Resource& pResource) { init(pResource, pResource.Quantity()); }
    void updateValue(int pValue);
    void updateValue(int pValue, int pMax);
    void updateValueFormResource();
    // The cargo slider of the ship shown in the structure panel: what the stock cannot pay stays in it, and
    // what the cargo loses goes back to it.
    void OnResourceGaugeChangeOnSpaceShip(float pValue);
    const Resource* boundResource() const { return mBound ? &mResource : nullptr; }

protected:
    void onEnable() override { updateValueFormResource(); }

private:
    Resource mResource;
    bool mBound = false;
};
