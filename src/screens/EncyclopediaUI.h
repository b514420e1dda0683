#pragma once
// The encyclopedia: the game's manual, one category per page, each a list of entries that expand to their
// description. Any rich-text link "ENCYCLOPEDIA-category-element" opens it on that entry; the breadcrumb leads
// home or back to the page, the back button walks back through the entries opened before. Built once per scene,
// hidden; the game controller shows and hides it.

#include "data/Constants.h"
#include "platform/core/Component.h"

#include <functional>
#include <stack>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Label;
class ScrollView;
class Transform;
}  // namespace engine

class EncyclopediaElement;
class LinkText;

class EncyclopediaUI : public engine::Component {
public:
    using CATEGORY = Constants::ENCYCLOPEDIA_CATEGORY;

    // The panel over the whole of pOverlay, hidden.
    static EncyclopediaUI& build(engine::Transform& pOverlay);
    // The panel of the scene of the moment, or null.
    static inline EncyclopediaUI* instance = nullptr;

    // What one entry of a page shows.
    struct Entry {
        std::string icon;
        std::string title;
        std::string description;
        std::string link;
        int index = 0;
        bool revealed = true;
        bool shown = true;
    };

    void OpenEncyclopedia(const std::string& pText);
    void DisplayAll();
    void DisplayAnimals(int pSpecies = -1);
    void DisplayResource(int pType = -1);
    void DisplayStructure(int pName = -1);
    void DisplayGroundType(int pType = -1);
    void DisplayPlanet(int pType = -1);
    void DisplayNaturalStructure(int pName = -1);
    void DisplayNotions(int pNotion = -1);
    void DisplayReasearch(int pType = -1);
    void DisplayTags(int pTag = static_cast<int>(Constants::PLANET_TAGS::AGRICULTURAL));
    void DisplayAchievement(int pAchievement = -1);

    void DisplayCategory(CATEGORY pCategory);
    void hideCategory();
    void SelectEncyclopediaElement(EncyclopediaElement& pEntry);
    void SetCurrentLink(const std::string& pLink);
    void HistoricBack();
    void Close();
    void StopTargetPosition();

    // The entries of a page in order, as the page lists them.
    static std::vector<Entry> entriesOf(CATEGORY pCategory);

    engine::Label* title = nullptr;
    LinkText* titleLink = nullptr;
    engine::GameObject* firstPage = nullptr;
    std::vector<EncyclopediaElement*> listOfEncyclopediaElement;
    EncyclopediaElement* FirstEncyclopediaElement = nullptr;
    engine::Transform* scrollView = nullptr;
    EncyclopediaElement* currentEncyclopediaElement = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    std::stack<std::string> linkOfHistoricLinks;
    std::string currentHistoricLink;
    engine::Button* historyBackButton = nullptr;
    engine::Button* closeButton = nullptr;
    bool mustUpdatePosition = false;
    // The title's menus come back when the panel closes there.
    std::function<void()> onClosed;
    float basePosition = 0;

protected:
    void awake() override { instance = this; }
    void onDestroy() override
    {
        if (instance == this) {
            instance = nullptr;
        }
    }
    void onEnable() override;
    void update() override;

private:
    // Fills the pool with pEntries and expands the one at pSelected (none when outside the page).
    void showEntries(CATEGORY pBreadcrumb, const std::vector<Entry>& pEntries, int pSelected);
    EncyclopediaElement& pooled(std::size_t pIndex);
};
