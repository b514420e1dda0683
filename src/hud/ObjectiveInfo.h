#pragma once
// One victory condition as a row: its icon and its text. The title's mission card writes a scenario's conditions
// with it before the game is played (the text form); the event log's objectives add a gauge of how far the player
// is (the gauge form).

#include "data/Constants.h"
#include "model/Scenario.h"
#include "platform/core/Component.h"

#include <string>

namespace engine {
class Image;
class Label;
}  // namespace engine

class Resource;

class ObjectiveInfo : public engine::Component {
public:
    engine::Image* iconImage = nullptr;
    engine::Label* valueText = nullptr;
    engine::Image* gaugeImage = nullptr;
    engine::Image* backgroundImage = nullptr;
    std::string gaugeFullSprite;
    std::string gaugeFillSprite;
    bool isAGauge = false;
    float maxValue = 0;
    float currentValue = 0;
    float targetValue = 0;
    Constants::VICTORY_OPTION victoryOption{};

    // Gauge form: the option's icon and the gauge of pCurrent out of pMax.
    void Init(Constants::VICTORY_OPTION pOption, int pCurrent, int pMax);
    // The resource's icon and the gauge of pStock out of the threshold's quantity.
    void InitResource(const Resource& pStock, const Resource& pThreshold);
    // The tag's icon and a gauge full when a colonised planet has it.
    void InitTag(Constants::PLANET_TAGS pTag, bool pHas);
    void InitGauge(float pCurrent, float pMax);
    // Fill v / m; a maximum of 0 or less counts as reached rather than dividing by it.
    void UpdateGauge(float pValue, float pMax);
    // The gauge's label: v + "<size=25>/" + m + "</size>".
    static std::string gaugeText(float pValue, float pMax);
    // The part of the gauge filled, 0 to 1.
    static float fillOf(float pValue, float pMax);

    // The option's name and the given text.
    void Init(Constants::VICTORY_OPTION pOption, const std::string& pText);
    // The resource's icon and its quantity as plain digits.
    void InitResource(const Resource& pResource);
    // The building's picture and how many of them.
    void InitStructure(const Scenario::StructureThresholdValues& pStructure);
    // The tag's name.
    void InitTag(Constants::PLANET_TAGS pTag);

    // The text a row of that option shows.
    static std::string optionText(Constants::VICTORY_OPTION pOption, const std::string& pText);

private:
    void show(const std::string& pIcon, const std::string& pText);
};
