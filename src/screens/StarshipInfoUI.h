#pragma once
// The structure panel's page of a built starship, shown outside the upgrade preview: the ship's destination, its
// fuel loaded from the stock by holding a button (and given back when the hold stops short or the page closes),
// and its launch once the gauge is full.

#include "data/Constants.h"
#include "model/Resource.h"
#include "platform/core/Component.h"
#include "platform/render/Color.h"

#include <functional>
#include <string>
#include <vector>

class AllResourcesText;
class Planet;
class ResourceGauge;
class StarshipStructure;

namespace engine {
class Button;
class Image;
class Label;
class Transform;
}  // namespace engine

class StarshipInfoUI : public engine::Component {
public:
    // A gauge of this maximum or more fills in about this many frames.
    static constexpr int FILL_FRAMES = 40;
    // The countdown read while the gauge fills: from this down to 0.
    static constexpr int COUNTDOWN = 5;

    engine::Label* cargoQuantityText = nullptr;
    engine::Button* launchButton = nullptr;
    engine::Button* fillCargoButton = nullptr;
    engine::Button* selectDestinationButton = nullptr;
    // Drops the chosen destination.
    engine::Button* deleteDestinationButton = nullptr;
    engine::Label* destinationTxt = nullptr;
    // The fuel gauge: its slider holds 0 .. the maximum, its resource the fuel loaded.
    ResourceGauge* fuelGauge = nullptr;
    bool duringMouseDown = false;
    engine::Label* launchText = nullptr;
    Constants::RESOURCE_TYPES fuelType = Constants::RESOURCE_TYPES::OIL;
    bool hasLaunched = false;
    StarshipStructure* starshipStructure = nullptr;
    Resource travelCostResource;
    AllResourcesText* travelCostPerCiv = nullptr;
    engine::Image* fuelImage = nullptr;
    engine::Color oilColor = engine::Color::hex(0xE8A33D);
    engine::Color uraniumColor = engine::Color::hex(0x7CFC4A);
    engine::Image* fuelIcon = nullptr;
    // The cargo: a row per good the player holds or the ship carries, in a list that scrolls. A row's slider
    // loads from the stock and gives back to it, up to all of the stock.
    std::function<ResourceGauge&(engine::Transform&)> cargoGaugePrefab;
    engine::Transform* cargoList = nullptr;
    // Every row made, those in use first; rows are reused from one ship to the next.
    std::vector<ResourceGauge*> cargoGauges;

    void displayStarShip(StarshipStructure& pStarship);
    void UpdateDestinationInfo();
    void updateDisplay();
    // The fill button's press and release.
    void fillGargo();
    void releaseGauge();
    void fuelGaugeIsFull();
    void Launch();
    void SelectDestination();
    void DeleteDestination();
    // The cargo rows of the shown ship, anew.
    void displayCargo();
    // The cargo rows in use.
    std::vector<ResourceGauge*> cargoRows() const;
    // A good a ship may carry: a thing, not a figure such as science or ascension.
    static bool isCargo(Constants::RESOURCE_TYPES pType);

    int fuelLoaded() const;
    int fuelMaximum() const;
    bool gaugeIsFull() const;
    // A destination the ship may fly to: alive and no faction's.
    static bool isOpenDestination(const Planet* pPlanet);
    // "launch_in" and the countdown for that much of that maximum.
    static std::string countdownText(int pValue, int pMaximum);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void setFuel(int pValue);
    // A smaller maximum gives the fuel above it back to the stock.
    void setMaximum(int pMaximum);
    // The whole gauge back to the stock.
    void giveFuelBack();
    // A destination that can no longer be reached: no launch, and the fuel goes back.
    void ground(const char* pReason);
    void stopGaugePunch();
    void setLaunchText(const std::string& pText);
    // The fuel in the gauge, for the save to count as the stock's.
    void countHeldFuel();
    // Each row reaches as far as all of the stock as it stands now.
    void refreshCargoMaxima();

    std::size_t mCargoRowsInUse = 0;
};
