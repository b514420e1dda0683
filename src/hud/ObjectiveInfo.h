#pragma once
// One victory condition as a row: its icon and its text. The title's mission card writes a scenario's conditions
// with it before the game is played (the text form).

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
