#pragma once
// The info bubble over a slot of the planet or a planet of the map: why a structure stopped, that a building
// site waits for a worker, which resource was just produced, or a faction's word. The icon alone, or the icon
// with its text; it pops in, stays a while and shrinks away.

#include "data/Constants.h"
#include "model/Resource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <vector>

class AllResourcesText;

namespace engine {
class Image;
class Transform;
}  // namespace engine

class BubbleText : public engine::Component {
public:
    AllResourcesText* contentText = nullptr;
    Constants::BUBBLE_INFO_STATES state = Constants::BUBBLE_INFO_STATES::NEW_RESOURCE;
    engine::Image* icon = nullptr;
    // The bubble's picture, narrower in the icon form.
    engine::Image* background = nullptr;
    std::optional<Resource> resource;
    bool hasAppeared = false;

    // A bubble standing pHeight world units above pParent (a slot view, a mini planet), on a canvas of its own of
    // pScale world units per canvas unit. It starts hidden.
    static BubbleText& create(engine::Transform& pParent, float pHeight = DEFAULT_HEIGHT, float pScale = CANVAS_SCALE);
    // With its text or the icon alone.
    void showText(bool pShown);

    void DisplayIcon(Constants::BUBBLE_INFO_STATES pState, const Resource* pResource, bool pAppear);
    void DisplayDetails(Constants::BUBBLE_INFO_STATES pState, const Resource* pResource, bool pAppear);
    void DisplayFactionText(const std::string& pText, Constants::CIV_TYPES pSpecies);
    // Free-standing at a world position, held inside the screen's width; not hidden at the end.
    void display(const std::string& pText, engine::Vec3 pPosition, float pDuration,
                 const std::vector<const std::vector<Resource>*>* pLists);
    // Pops in over 0.5 s, and pDuration later shrinks away over 0.5 s and hides; a new call starts again.
    void Appear(float pDuration);
    // On the map the bubble keeps one size on screen: the camera's size over MAP_SIZE_DIVISOR.
    void UpdateSolarSystemScale(bool pValue);
    void hide();
    void Appeared() { hasAppeared = true; }

    static constexpr float DEFAULT_HEIGHT = 1.3f;
    static constexpr float CANVAS_SCALE = 0.008f;
    static constexpr float POP_SECONDS = 0.5f;
    static constexpr float SHOWN_SECONDS = 3;
    static constexpr float WORKER_SHOWN_SECONDS = 6;
    static constexpr float FACTION_SHOWN_SECONDS = 2.5f;
    static constexpr float MAP_SIZE_DIVISOR = 35;
    // The free-standing form stays this far inside the screen's half-width, in world units.
    static constexpr float HALF_SCREEN_WIDTH = 3.6f;
    // Pixels kept between a bubble over a slot and the screen's sides.
    static constexpr float SCREEN_MARGIN = 8;

    // A bubble over a slot slides sideways as far as it takes to stay within the screen (centred on it when it is
    // wider); its tail still stands over its slot's side of it.
    void keepInsideScreen();

protected:
    void update() override;

private:
    void showIcon(Constants::BUBBLE_INFO_STATES pState, const Resource* pResource);
    void writeText(Constants::BUBBLE_INFO_STATES pState, const Resource* pResource);
    static float shownSeconds(Constants::BUBBLE_INFO_STATES pState);
    static bool onMap();
    engine::Vec3 appearedScale() const;

    engine::Vec3 mRestPosition{};
    bool mFreeStanding = false;
};
