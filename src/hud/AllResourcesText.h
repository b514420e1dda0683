#pragma once
// The rich-text widget through which the game writes resource amounts: each resource as its quantity and icon,
// wrapped in a link to its encyclopedia page, which a tap on the label opens.

#include "data/Constants.h"
#include "model/Resource.h"
#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/UiEventHandler.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

class AllResourcesText : public engine::Component, public engine::UiEventHandler {
public:
    using Lists = std::vector<const std::vector<Resource>*>;

    // The label on the same object; every write looks it up again while it is missing.
    engine::Label* resourceText = nullptr;
    bool displayPlus = false;
    bool displayQuantity = true;
    // The resource's name before its quantity and a line break after it.
    bool isDetailToggled = false;
    // What the stock cannot pay is written in notEnoughResourceColor.
    bool isPrice = false;
    engine::Color initColor = engine::Color::white();
    engine::Color notEnoughResourceColor{1, 0, 0, 1};

    // What the player cannot pay or lacks, where a whole line or figure is coloured.
    static constexpr engine::Color RED = engine::Color::hex(0xFF0000);

    // "ENCYCLOPEDIA-RESOURCES-" and the type's member name.
    static std::string getEncyclopediaLink(Constants::RESOURCE_TYPES pType);
    // One resource's piece by the four flags; empty for null or, with the quantity shown, for 0.
    std::string getStringFromResource(const Resource* pResource) const;
    // Each piece followed by a blank; empty for a null list.
    std::string getStringFromResource(const std::vector<Resource>* pResources) const;
    // Quantity and icon of each, zeros too, whatever the flags; each entry ends with a blank after its link.
    static std::string getBasicStringFromResources(const std::vector<Resource>* pResources);
    // The same for one, the blank inside the link.
    static std::string getBasicStringFromResource(const Resource& pResource);

    // A null list hides the widget; any other shows it.
    virtual void displayResources(const std::vector<Resource>* pResources);
    virtual void displayResource(const Resource* pResource);
    // "{i}" becomes list i's pieces (a null list nothing); a null array writes the text as it stands.
    virtual void displayResourceWithText(const std::string& pText, const Lists* pLists);
    // "{0}" becomes the resource's piece; a null resource leaves the text as it stands.
    virtual void displayResourceWithText(const std::string& pText, const Resource* pResource);
    virtual void displayResourcePlusText(const std::string& pText, const Resource* pResource);
    // "{0}" becomes the link with the quantity to two decimals at most, zero too, and a blank.
    virtual void displayResourceAverageWithText(const std::string& pText, Constants::RESOURCE_TYPES pType,
                                                float pQuantity);
    virtual void hideResources();

    std::string getText();
    void setText(const std::string& pText);
    // Wraps what the label shows in one more colour tag: callers that recolour write the text again first.
    void SetColor(engine::Color pColor);
    void reinitColor() { SetColor(initColor); }
    // The label keeps its text until the next display.
    void toggleDisplay() { isDetailToggled = !isDetailToggled; }

    // A tap opens the link under it, whatever the input state.
    void onPointerClick(engine::Vec2 pScreen);
    std::uint16_t uiEventMask() const override;
    void onUiEvent(engine::UiEventType pType, engine::UiPointerEvent& pEvent) override;

    // The quantity as "0.##" writes it.
    static std::string averageNumber(float pQuantity);

protected:
    void awake() override;

private:
    engine::Label* label();
};
