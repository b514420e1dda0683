/*
 * Turns the data tables and the player's unlocks into rows, with one builder per category, and
 * shows them in a pool of reusable entries. Navigation runs on links of up to three parts joined
 * by '-': OpenEncyclopedia splits one, a Display method builds the rows and finds the position to
 * select, and showEntries fills the pool. Selecting an entry pushes its link on a history stack,
 * from which HistoricBack reopens an earlier one. Selection only flags the scroll to the entry;
 * update carries it out once the list has been laid out.
 */
#include "screens/EncyclopediaUI.h"

#include "data/AnimalsSO.h"
#include "data/GoogleSheetDatabase.h"
#include "data/LinkText.h"
#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/NaturalStructureSO.h"
#include "data/PrefabSO.h"
#include "data/ResearchSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "model/AchievementManager.h"
#include "model/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFactory.h"
#include "screens/BackKey.h"
#include "screens/EncyclopediaElement.h"
#include "screens/PlainLook.h"

#include <algorithm>

namespace {

using engine::UiFactory;
using engine::Vec2;
using CATEGORY = Constants::ENCYCLOPEDIA_CATEGORY;

constexpr float TOP = 110;
constexpr float BOTTOM = 40;
constexpr Vec2 BUTTON{64, 64};
constexpr Vec2 CATEGORY_BUTTON{300, 84};

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// OpenEncyclopedia splits links at '-', so neither the category's name nor the name appended to
// this prefix may contain one.
std::string prefix(CATEGORY pCategory)
{
    return "ENCYCLOPEDIA-" + std::string(Constants::toName(pCategory)) + "-";
}

const PrefabSO* prefabs()
{
    return PrefabSO::current();
}

// An unrevealed row gets the placeholder title and description but keeps its real icon, index and
// link, so it can still be selected and reached from the history. showEntries blackens its icon.
EncyclopediaUI::Entry entry(CATEGORY pCategory, std::string_view pName, int pIndex, std::string pIcon,
                            std::string_view pTitleKey, std::string_view pDescriptionKey, bool pRevealed)
{
    EncyclopediaUI::Entry made;
    made.icon = std::move(pIcon);
    made.index = pIndex;
    made.link = prefix(pCategory) + std::string(pName);
    made.revealed = pRevealed;
    made.title = text(pRevealed ? pTitleKey : "ENCYCLOPEDIA_UNKNOWN");
    made.description = text(pRevealed ? pDescriptionKey : "ENCYCLOPEDIA_UNKNOWN_DESC");
    return made;
}

template <typename E>
std::string number(E pValue)
{
    return std::to_string(static_cast<int>(pValue));
}

std::vector<EncyclopediaUI::Entry> animals()
{
    std::vector<EncyclopediaUI::Entry> rows;
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->animalsSo) {
        return rows;
    }
    // Rows follow the display order while each index holds the species' own value, so a position
    // in this list is not a species value; DisplayAnimals has to search for it.
    for (const AnimalsSO::AnimalStruct& row : hub->animalsSo->getListOfAnimalStructByDisplayId()) {
        const auto species = row.civType;
        const PrefabSO* table = prefabs();
        rows.push_back(entry(CATEGORY::ANIMALS, Constants::toName(species), static_cast<int>(species),
                             table ? table->npcBodySpriteOf(species) : std::string(), "FACTION_" + number(species),
                             "ENCYCLOPEDIA_FACTION_" + number(species), true));
    }
    return rows;
}

std::vector<EncyclopediaUI::Entry> resources()
{
    std::vector<EncyclopediaUI::Entry> rows;
    const PlayerInfo& player = PlayerInfo::Instance();
    // One row is added for each value, in order and without gaps, so a row's position equals its
    // type. DisplayResource relies on this when it passes the type as the position to select;
    // skipping a value here would select the wrong entry.
    for (int i = 0; i < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++i) {
        const auto type = static_cast<Constants::RESOURCE_TYPES>(i);
        const PrefabSO* table = prefabs();
        rows.push_back(entry(CATEGORY::RESOURCES, Constants::toName(type), i,
                             table ? table->resourceIconOf(type) : std::string(), "RESOURCE_" + number(type),
                             "ENCYCLOPEDIA_RESOURCE_" + number(type), player.IsResourceUnlocked(type)));
    }
    return rows;
}

std::vector<EncyclopediaUI::Entry> grounds()
{
    std::vector<EncyclopediaUI::Entry> rows;
    const PlayerInfo& player = PlayerInfo::Instance();
    const PrefabSO* table = prefabs();
    for (int i = 0; i < Constants::NUMBER_OF_PLANET_TYPES; ++i) {
        const std::string name(Constants::toName(static_cast<Constants::GROUND_TYPE>(i)));
        // The picture table can be shorter than the list of grounds; a ground beyond its end gets
        // an empty icon name instead of an out-of-range read.
        const bool hasSprite = table && i < static_cast<int>(table->naturalStructures.size());
        rows.push_back(entry(CATEGORY::SLOTS, name, i,
                             hasSprite ? table->naturalStructures[static_cast<std::size_t>(i)].SlotSprite : "",
                             "BIOME_" + name, "BIOME_" + name + "_DESC", player.IsUnlockGroundType(i)));
    }
    return rows;
}

std::vector<EncyclopediaUI::Entry> planets()
{
    std::vector<EncyclopediaUI::Entry> rows;
    const PlayerInfo& player = PlayerInfo::Instance();
    const PrefabSO* table = prefabs();
    for (int i = 0; i < Constants::NUMBER_OF_PLANET_MATRICE_TYPE; ++i) {
        const auto type = static_cast<Constants::PLANET_MATRICE_TYPE>(i);
        const std::string name(Constants::toName(type));
        // As with resources, locked types are masked rather than left out, which keeps the
        // position equal to the type.
        rows.push_back(entry(CATEGORY::PLANETS, name, i, table ? table->miniPlanetOf(type) : std::string(),
                             "PLANET_TYPE_" + name, "PLANET_TYPE_DESC_" + name, player.IsUnlockPlanetType(type)));
    }
    return rows;
}

std::vector<EncyclopediaUI::Entry> notions()
{
    std::vector<EncyclopediaUI::Entry> rows;
    const PrefabSO* table = prefabs();
    for (int i = 0; i < Constants::NUMBER_OF_ENCYCLOPEDIA_NOTIONS; ++i) {
        const auto notion = static_cast<Constants::ENCYCLOPEDIA_NOTIONS>(i);
        // Notions have no unlock, so they are passed as revealed.
        rows.push_back(entry(CATEGORY::NOTIONS, Constants::toName(notion), i,
                             table ? table->iconAt(&PrefabSO::notionIcons, i) : std::string(),
                             LocalisationKeys::notionName(notion), LocalisationKeys::notionDescription(notion), true));
    }
    return rows;
}

std::vector<EncyclopediaUI::Entry> researches()
{
    std::vector<EncyclopediaUI::Entry> rows;
    const PlayerInfo& player = PlayerInfo::Instance();
    const auto* hub = ScriptableObjectManager::Instance;
    const PrefabSO* table = prefabs();
    for (int i = 0; i < Constants::NUMBER_OF_RESEARCH_TYPES; ++i) {
        const auto type = static_cast<Constants::RESEARCH_TYPES>(i);
        const std::string name(Constants::toName(type));
        // Without the hub or its research table this stays empty, and every research is then built
        // but not shown.
        const auto row = hub && hub->researchSo ? hub->researchSo->getResearchStruct(type) : std::nullopt;
        const bool revealed = player.IsUnlockResearch(type);
        EncyclopediaUI::Entry made = entry(CATEGORY::RESEARCHS, name, i, table ? table->researchIconOf(type) : "",
                                           "SEARCH_NAME_" + name, "SEARCH_DESC_" + name, revealed);
        // Some texts hold the research's number in "{0}".
        if (revealed && row) {
            made.description = ResearchSO::getDescription(*row);
        }
        // A research without a data row, or with an unlock level above 99, is hidden but stays in
        // the list. Its slot is still needed: DisplayReasearch uses the type as a position, so
        // removing row 5 would make type 6 select what was row 7.
        made.shown = row && row->ascentionUnlock <= 99;
        rows.push_back(std::move(made));
    }
    return rows;
}

std::vector<EncyclopediaUI::Entry> tags()
{
    std::vector<EncyclopediaUI::Entry> rows;
    const PrefabSO* table = prefabs();
    // Every tag, the last one too.
    for (int i = 0; i < Constants::PLANET_TAGS_MEMBER_COUNT; ++i) {
        // A tag's value is not its position, so the loop counts positions and converts each to a
        // tag. DisplayTags makes the opposite conversion before it selects.
        const auto tag = Constants::getPlanetTagValue(i);
        rows.push_back(entry(CATEGORY::TAGS, Constants::toName(tag), i, table ? table->tagSpriteOf(i) : std::string(),
                             LocalisationKeys::tagName(tag), LocalisationKeys::tagDescription(tag), true));
    }
    return rows;
}

std::vector<EncyclopediaUI::Entry> achievements()
{
    std::vector<EncyclopediaUI::Entry> rows;
    const AchievementManager& manager = AchievementManager::Instance();
    const PrefabSO* table = prefabs();
    for (int i = 0; i < Constants::ACHIEVEMENTS_NUMBER; ++i) {
        // The texts and link come from the record's own name, the icon and index from the loop
        // counter. DisplayAchievement takes the enum value as a position, so record i must be the
        // one for achievement i.
        const Achievements& record = manager.getAchievement(i);
        const auto id = static_cast<Constants::ACHIEVEMENTS>(record.getName());
        const std::string name(Constants::toName(id));
        engine::Log::info("achievement " + name + " " + std::to_string(record.currentValue) + "/" +
                          std::to_string(record.thresholdValue));
        rows.push_back(entry(
            CATEGORY::ACHIEVEMENTS, name, i, table ? table->iconAt(&PrefabSO::achievementIcons, i) : std::string(),
            LocalisationKeys::achievementName(id), LocalisationKeys::achievementDescription(id), record.isAchieved()));
    }
    return rows;
}

std::vector<EncyclopediaUI::Entry> structures()
{
    std::vector<EncyclopediaUI::Entry> rows;
    const GoogleSheetDatabase* sheets = GoogleSheetDatabase::Instance;
    // Without the sheets there is nothing to list, and the page comes out empty.
    if (!sheets) {
        return rows;
    }
    const PlayerInfo& player = PlayerInfo::Instance();
    const PrefabSO* table = prefabs();
    int previous = -1;
    for (int t = 0; t < Constants::NUMBER_OF_STRUCTURE_TYPES; ++t) {
        const auto type = static_cast<Constants::STRUCTURE_TYPES>(t);
        // Natural structures have a page of their own, filled by naturalStructures from another
        // table.
        if (type == Constants::STRUCTURE_TYPES::NATURE) {
            continue;
        }
        // One row per level: one entry per structure.
        for (const auto& row : sheets->getStructures(type)) {
            const int name = static_cast<int>(row.structureName);
            // Only neighbouring duplicates are dropped, so the levels of a structure must stand
            // next to each other in the table. Names 4, 4, 4, 7 give two entries, but 4, 7, 4
            // would give three.
            if (name == previous) {
                continue;
            }
            previous = name;
            const std::string member(Constants::toName(row.structureName));
            const auto* sprites = table ? &table->structureSpritesOf(row.structureName) : nullptr;
            // The index is the structure's name value, which differs from the row's position
            // because of the skipped rows. The text keys end in _1 whatever level the row has, as
            // one entry stands for all of them.
            rows.push_back(entry(CATEGORY::STRUCTURES, member, name,
                                 sprites && !sprites->empty() ? sprites->front() : std::string(), member + "_1",
                                 "DESC_" + member + "_1", player.IsStructureUnlocked(row.structureName)));
        }
    }
    return rows;
}

// A deposit that draws its pictures from its ground (forests, mountains, bushes, herds) has none of its own: the
// page shows the first ground's that has one, rather than a stand-in that says nothing of it.
std::string groundPictureOf(const PrefabSO& pTable, Constants::STRUCTURE_NAMES pName)
{
    using NAME = Constants::STRUCTURE_NAMES;
    // The name picks which picture list of each ground is looked at, and the first one with
    // content ends the search. The herds' frames live in a separate table that may be shorter,
    // hence the extra bound check. A name outside these four has no list on any ground and gives
    // an empty string.
    for (std::size_t ground = 0; ground < pTable.naturalStructures.size(); ++ground) {
        const PrefabSO::NaturalStructure& row = pTable.naturalStructures[ground];
        const std::vector<std::string>* pictures = pName == NAME::NAT_FOREST     ? &row.treeSprite
                                                   : pName == NAME::NAT_MOUNTAIN ? &row.mountainSprite
                                                   : pName == NAME::NAT_FOOD     ? &row.foodSprite
                                                   : pName == NAME::NAT_ANIMALS && ground < pTable.animalFrames.size()
                                                       ? &pTable.animalFrames[ground]
                                                       : nullptr;
        if (pictures && !pictures->empty()) {
            return pictures->front();
        }
    }
    return {};
}

std::vector<EncyclopediaUI::Entry> naturalStructures()
{
    std::vector<EncyclopediaUI::Entry> rows;
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->naturalStructureSo) {
        return rows;
    }
    const PlayerInfo& player = PlayerInfo::Instance();
    const PrefabSO* table = prefabs();
    int previous = -1;
    for (const auto& row : hub->naturalStructureSo->listOfStuctures) {
        const int name = static_cast<int>(row.structureName);
        // The same folding of neighbouring rows as in structures: rows of one name must be
        // adjacent to give a single entry.
        if (name == previous) {
            continue;
        }
        previous = name;
        const std::string member(Constants::toName(row.structureName));
        const auto* sprites = table ? &table->structureSpritesOf(row.structureName) : nullptr;
        const bool hasSprite = sprites && !sprites->empty();
        // The choice goes from the structure's own first picture to one borrowed from a ground,
        // and to an empty name when there is no picture table.
        std::string icon = hasSprite ? sprites->front() : (table ? groundPictureOf(*table, row.structureName) : "");
        if (icon.empty()) {
            engine::Log::info("pas d'image pour " + member);
            // The last resort is the body of the species with value 0, so that the row has some
            // picture; without a table the icon stays empty.
            icon = table ? table->npcBodySpriteOf(Constants::CIV_TYPES{}) : std::string();
        }
        // The unlock is asked only of a structure with pictures of its own. One that borrows a
        // ground's picture, or has none, counts as revealed from the start.
        EncyclopediaUI::Entry made =
            entry(CATEGORY::NATURAL_STRUCTURES, member, name, icon, member + "_NAME", "DESC_" + member,
                  !hasSprite || player.IsStructureUnlocked(row.structureName));
        rows.push_back(std::move(made));
    }
    return rows;
}

// The icon is chosen by a pointer to a field of the picture table, so one helper serves every icon
// button. White leaves the picture's own colours unchanged.
engine::Button& iconButton(const char* pName, engine::Transform& pParent, std::string PrefabSO::*pIcon)
{
    engine::Button& made = UiFactory::button(pName, pParent, BUTTON, "", 24);
    if (auto* look = made.gameObject().getComponent<engine::Image>()) {
        look->setSprite({.name = PrefabSO::currentPicture(pIcon)});
        look->setColor(engine::Color{1, 1, 1, 1});
    }
    return made;
}

// The position of the entry whose index is pIndex, or -1.
int positionOfIndex(const std::vector<EncyclopediaUI::Entry>& pEntries, int pIndex)
{
    // The first match wins. The -1 for a missing index can be handed straight to showEntries,
    // where no row position equals it, so the page opens with nothing selected.
    for (std::size_t i = 0; i < pEntries.size(); ++i) {
        if (pEntries[i].index == pIndex) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

// Builds the whole panel once and leaves it inactive on its home page; a caller has to activate
// it. The pointers it stores refer to nodes beneath its own root.
EncyclopediaUI& EncyclopediaUI::build(engine::Transform& pOverlay)
{
    engine::RectTransform& root = UiFactory::node("EncyclopediaUI", pOverlay);
    root.stretch();
    EncyclopediaUI& panelUi = root.gameObject().addComponent<EncyclopediaUI>();
    engine::Image& face = UiFactory::image("Face", root.transform(), {},
                                           {.name = PrefabSO::currentPicture(&PrefabSO::encyclopediaBackground)});
    face.rectTransform().stretch();

    engine::Label& crumb = plainLabel("Title", root.transform(), {560, 64}, {0, 0}, 36);
    crumb.rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
    crumb.rectTransform().setAnchoredPosition({0, -TOP / 2});
    // DisplayCategory writes link tags into this label, and they are markup only while rich text
    // is on.
    crumb.setRichText(true);
    panelUi.title = &crumb;
    panelUi.titleLink = &crumb.gameObject().addComponent<LinkText>();

    engine::Image& homeIcon = UiFactory::image("Home", crumb.transform(), {48, 48},
                                               {.name = PrefabSO::currentPicture(&PrefabSO::encyclopediaBackHome)});
    homeIcon.rectTransform().setAnchors({0, 0.5f}, {0, 0.5f});
    homeIcon.rectTransform().setAnchoredPosition({-20, 0});
    homeIcon.setRaycastTarget(false);

    engine::Button& back = iconButton("HistoryBack", root.transform(), &PrefabSO::encyclopediaBackHistory);
    rectOf(back).setAnchors({0, 1}, {0, 1});
    rectOf(back).setAnchoredPosition({BUTTON.x * 0.75f, -TOP / 2});
    // The panel is captured by reference; the button is a descendant of the panel's own node.
    back.onClick.add([&panelUi] { panelUi.HistoricBack(); });
    // The history starts empty; SetCurrentLink enables the button with the first selection.
    back.setInteractable(false);
    panelUi.historyBackButton = &back;
    engine::Button& close = iconButton("Close", root.transform(), &PrefabSO::encyclopediaBackClose);
    rectOf(close).setAnchors({1, 1}, {1, 1});
    rectOf(close).setAnchoredPosition({-BUTTON.x * 0.75f, -TOP / 2});
    close.onClick.add([&panelUi] { panelUi.Close(); });
    panelUi.closeButton = &close;

    engine::ScrollView& scroll = UiFactory::scrollView("List", root.transform(), {EncyclopediaElement::WIDTH, 0}, 8);
    engine::RectTransform& view = rectOf(scroll);
    view.setAnchors({0.5f, 0}, {0.5f, 1});
    // The list fills the height between the two margins: 110 + 40 = 150 shorter than the panel and
    // shifted by (40 - 110) / 2 = -35. In a panel 1000 high it is 850 high, 110 from the top and
    // 40 from the bottom.
    view.setSizeDelta({EncyclopediaElement::WIDTH, -(TOP + BOTTOM)});
    view.setAnchoredPosition({0, (BOTTOM - TOP) / 2});
    panelUi.scrollRect = &scroll;
    panelUi.scrollView = &scroll.content()->transform();
    panelUi.FirstEncyclopediaElement = &EncyclopediaElement::build(*panelUi.scrollView, panelUi);
    // The template is also slot 0 of the pool, so the first row of a page reuses it instead of
    // building another. It must be registered before showEntries first runs.
    panelUi.listOfEncyclopediaElement.push_back(panelUi.FirstEncyclopediaElement);
    panelUi.FirstEncyclopediaElement->gameObject().setActive(false);

    // The home page: one button per category, over the list.
    engine::RectTransform& home = UiFactory::node("FirstPage", root.transform());
    home.stretch({0, BOTTOM}, {0, TOP});
    panelUi.firstPage = &home.gameObject();
    // The category with value 0 gets no button. The loop therefore starts at 1, and the icon
    // table, which has no place for it either, is read at c - 1.
    const int categories = Constants::ENCYCLOPEDIA_CATEGORY_MEMBER_COUNT - 1;
    for (int c = 1; c <= categories; ++c) {
        const auto category = static_cast<CATEGORY>(c);
        const std::string name(Constants::toName(category));
        engine::Button& button = UiFactory::button(name, home.transform(), CATEGORY_BUTTON, "", 28);
        engine::Label& caption = plainLabel("Caption", button.transform(), {CATEGORY_BUTTON.x - 90, 70}, {36, 0}, 28);
        caption.setText(text(name));
        // Two columns, filled row by row. c = 1 gives column 0, row 0 at (-165, -70); c = 4 gives
        // column 1, row 1 at (165, -180). That leaves 30 units between columns and 26 between rows
        // of 84-unit buttons.
        const int column = (c - 1) % 2;
        const int row = (c - 1) / 2;
        rectOf(button).setAnchors({0.5f, 1}, {0.5f, 1});
        rectOf(button).setAnchoredPosition(
            {(static_cast<float>(column) - 0.5f) * (CATEGORY_BUTTON.x + 30), -70 - static_cast<float>(row) * 110});
        engine::Image& icon = UiFactory::image(
            "Icon", button.transform(), {64, 64},
            {.name =
                 PrefabSO::current() ? PrefabSO::current()->iconAt(&PrefabSO::encyclopediaCategoryIcons, c - 1) : ""});
        icon.rectTransform().setAnchoredPosition({-CATEGORY_BUTTON.x / 2 + 40, 0});
        icon.setRaycastTarget(false);
        // The name is captured by value because the local one ends with this turn of the loop. The
        // link has only two parts, so the category opens without a selected entry.
        button.onClick.add([&panelUi, name] { panelUi.OpenEncyclopedia("ENCYCLOPEDIA-" + name); });
    }
    // Comes after the title, list and first page are set, since it writes to all three.
    panelUi.DisplayCategory(CATEGORY::ALL);
    root.gameObject().setActive(false);
    return panelUi;
}

void EncyclopediaUI::onEnable()
{
    // Emptying the stack and the current link each time the panel is enabled keeps one visit's
    // history out of the next.
    linkOfHistoricLinks = {};
    currentHistoricLink.clear();
}

std::vector<EncyclopediaUI::Entry> EncyclopediaUI::entriesOf(CATEGORY pCategory)
{
    // There is no default label, so a compiler that warns about unhandled enum values will point
    // here when a category is added. ALL is the home page and has no rows.
    switch (pCategory) {
    case CATEGORY::ANIMALS:
        return animals();
    case CATEGORY::RESOURCES:
        return resources();
    case CATEGORY::STRUCTURES:
        return structures();
    case CATEGORY::SLOTS:
        return grounds();
    case CATEGORY::PLANETS:
        return planets();
    case CATEGORY::NATURAL_STRUCTURES:
        return naturalStructures();
    case CATEGORY::NOTIONS:
        return notions();
    case CATEGORY::RESEARCHS:
        return researches();
    case CATEGORY::TAGS:
        return tags();
    case CATEGORY::ACHIEVEMENTS:
        return achievements();
    case CATEGORY::ALL:
        break;
    }
    return {};
}

// Opens the page a link names. One part, as in "ENCYCLOPEDIA", opens the home page; two parts open
// a category; a third names the entry to select. The first part is not checked, and anything after
// a third '-' is ignored.
void EncyclopediaUI::OpenEncyclopedia(const std::string& pText)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = pText.find('-'); at != std::string::npos; at = pText.find('-', from)) {
        parts.push_back(pText.substr(from, at - from));
        from = at + 1;
    }
    // Adds what follows the last '-', or the whole text when there is none, so the list of parts
    // is never empty.
    parts.push_back(pText.substr(from));
    if (parts.size() < 2) {
        DisplayAll();
        return;
    }
    const CATEGORY category = Constants::getENCYCLOPEDIA_CATEGORY(parts[1]);
    const bool hasElement = parts.size() > 2;
    const std::string& element = hasElement ? parts[2] : parts[1];
    // Runs the category's own parser only when the link names an entry. Otherwise the result is
    // -1, which the Display methods take as no selection.
    const auto parsed = [&](auto pParser) { return hasElement ? static_cast<int>(pParser(element)) : -1; };
    switch (category) {
    case CATEGORY::ALL:
        // The panel is left as it is; the home page is reached through a link of one part.
        return;
    case CATEGORY::ANIMALS:
        DisplayAnimals(parsed(Constants::getAnimalName));
        return;
    case CATEGORY::RESOURCES:
        DisplayResource(parsed(Constants::getResourceType));
        return;
    case CATEGORY::STRUCTURES:
        DisplayStructure(parsed(Constants::getStructureName));
        return;
    case CATEGORY::SLOTS:
        DisplayGroundType(parsed(Constants::getGroundType));
        return;
    case CATEGORY::PLANETS:
        DisplayPlanet(parsed(Constants::getPlanetMatriceType));
        return;
    case CATEGORY::NATURAL_STRUCTURES:
        DisplayNaturalStructure(parsed(Constants::getStructureName));
        return;
    case CATEGORY::NOTIONS:
        DisplayNotions(parsed(Constants::getENCYCLOPEDIA_NOTIONS));
        return;
    case CATEGORY::RESEARCHS:
        DisplayReasearch(parsed(Constants::getReasearchName));
        return;
    case CATEGORY::TAGS:
        DisplayTags(hasElement ? static_cast<int>(Constants::getPlanetTag(element))
                               : static_cast<int>(Constants::PLANET_TAGS::AGRICULTURAL));
        return;
    case CATEGORY::ACHIEVEMENTS:
        DisplayAchievement(parsed(Constants::getAchievement));
        return;
    }
}

void EncyclopediaUI::DisplayAll()
{
    hideCategory();
    DisplayCategory(CATEGORY::ALL);
}

void EncyclopediaUI::DisplayAnimals(int pSpecies)
{
    const auto rows = animals();
    // The page lists by display order; the species is found by its own value there.
    showEntries(CATEGORY::ANIMALS, rows, pSpecies < 0 ? -1 : positionOfIndex(rows, pSpecies));
}

void EncyclopediaUI::DisplayResource(int pType)
{
    // The type serves directly as the position, because resources adds one row per value in order.
    showEntries(CATEGORY::RESOURCES, resources(), pType);
}

void EncyclopediaUI::DisplayStructure(int pName)
{
    const auto rows = structures();
    // Natural types and repeated levels are left out of the rows, so the name's value has to be
    // searched for. A name that is not listed gives -1 and the page opens with everything
    // collapsed.
    showEntries(CATEGORY::STRUCTURES, rows, pName < 0 ? -1 : positionOfIndex(rows, pName));
}

void EncyclopediaUI::DisplayGroundType(int pType)
{
    showEntries(CATEGORY::SLOTS, grounds(), pType);
}

void EncyclopediaUI::DisplayPlanet(int pType)
{
    showEntries(CATEGORY::PLANETS, planets(), pType);
}

void EncyclopediaUI::DisplayNaturalStructure(int pName)
{
    const auto rows = naturalStructures();
    showEntries(CATEGORY::STRUCTURES, rows, pName < 0 ? -1 : positionOfIndex(rows, pName));
}

void EncyclopediaUI::DisplayNotions(int pNotion)
{
    showEntries(CATEGORY::NOTIONS, notions(), pNotion);
}

void EncyclopediaUI::DisplayReasearch(int pType)
{
    showEntries(CATEGORY::RESEARCHS, researches(), pType);
}

void EncyclopediaUI::DisplayTags(int pTag)
{
    // A tag's value has to be turned into its position in the list; a negative one means no
    // selection and must not reach the conversion.
    showEntries(CATEGORY::TAGS, tags(),
                pTag < 0 ? -1 : Constants::getPlanetTagIndex(static_cast<Constants::PLANET_TAGS>(pTag)));
}

void EncyclopediaUI::DisplayAchievement(int pAchievement)
{
    showEntries(CATEGORY::ACHIEVEMENTS, achievements(), pAchievement);
}

// Prepares the page for a category: it clears the old entries, rewrites the breadcrumb, shows the
// home buttons only for ALL and returns the list to its top. It adds no entries itself, so
// showEntries calls it before filling any.
void EncyclopediaUI::DisplayCategory(CATEGORY pCategory)
{
    hideCategory();
    // The link ids have the form OpenEncyclopedia reads: one part for the home page, two for the
    // category. The second is added only on a category's page.
    std::string crumb = "<link=\"ENCYCLOPEDIA\">" + text("encyclopedia") + "</link>";
    if (pCategory != CATEGORY::ALL) {
        const std::string name(Constants::toName(pCategory));
        crumb += " > <link=\"ENCYCLOPEDIA-" + name + "\">" + text(name) + "</link>";
    }
    if (title) {
        title->setText(crumb);
    }
    if (titleLink) {
        // The label has just received new text, so the flag is cleared before the links are set up
        // again.
        titleLink->hasInitLink = false;
        titleLink->InitLink();
    }
    if (firstPage) {
        firstPage->setActive(pCategory == CATEGORY::ALL);
    }
    if (scrollRect) {
        // The top of the list first.
        scrollRect->setNormalizedPosition({0, 1});
    }
}

void EncyclopediaUI::hideCategory()
{
    for (EncyclopediaElement* pooledEntry : listOfEncyclopediaElement) {
        pooledEntry->gameObject().setActive(false);
    }
    // The entries are about to be reused for other rows. A pointer kept here would make the next
    // selection treat a recycled entry as the open one, and a tap on that same entry would close
    // it instead of opening it.
    currentEncyclopediaElement = nullptr;
}

// Returns the entry at a position and builds entries up to it when the pool is too short. The pool
// never shrinks, so it grows to the longest page shown. scrollView must not be null here;
// showEntries checks it in its loop condition.
EncyclopediaElement& EncyclopediaUI::pooled(std::size_t pIndex)
{
    while (listOfEncyclopediaElement.size() <= pIndex) {
        listOfEncyclopediaElement.push_back(&EncyclopediaElement::build(*scrollView, *this));
    }
    return *listOfEncyclopediaElement[pIndex];
}

void EncyclopediaUI::showEntries(CATEGORY pBreadcrumb, const std::vector<Entry>& pEntries, int pSelected)
{
    // Must come first: it deactivates every pooled entry, and the loop wakes only those it fills.
    // After a page of 20 rows, a page of 8 leaves entries 8 to 19 hidden.
    DisplayCategory(pBreadcrumb);
    for (std::size_t i = 0; i < pEntries.size() && scrollView; ++i) {
        const Entry& row = pEntries[i];
        EncyclopediaElement& element = pooled(i);
        element.Init({.name = row.icon}, row.title, row.description, row.index, row.link);
        if (!row.revealed && element.titleImage) {
            // Turns the icon of an unrevealed row into a black silhouette. Init has just reset the
            // colour to white, so this has to follow it; that reset also clears the black left by
            // an earlier page.
            element.titleImage->setColor(engine::Color{0, 0, 0, 1});
        }
        element.gameObject().setActive(row.shown);
        element.transform().setLocalScale({1, 1, 1});
        if (static_cast<int>(i) == pSelected) {
            SelectEncyclopediaElement(element);
        } else {
            // A reused entry may still be expanded from the page before, so each one that is not
            // selected is collapsed here.
            element.hideDirect();
        }
    }
}

// Keeps at most one entry open. With A open, a tap on B closes A and opens B; a second tap on B
// closes it and leaves none open. The link is recorded in every case, even when the tap closes the
// entry.
void EncyclopediaUI::SelectEncyclopediaElement(EncyclopediaElement& pEntry)
{
    SetCurrentLink(pEntry.link);
    EncyclopediaElement* was = currentEncyclopediaElement;
    if (was) {
        was->hide();
    }
    if (was != &pEntry) {
        currentEncyclopediaElement = &pEntry;
        pEntry.Expand();
        // The list's height changes with the expansion, so the scroll waits for update, which can
        // read the new sizes.
        mustUpdatePosition = true;
    } else {
        currentEncyclopediaElement = nullptr;
    }
}

// After this call the newest link is both on top of the stack and in currentHistoricLink.
// HistoricBack depends on that doubling and skips the copies of the current link.
void EncyclopediaUI::SetCurrentLink(const std::string& pLink)
{
    linkOfHistoricLinks.push(pLink);
    currentHistoricLink = pLink;
    if (historyBackButton) {
        historyBackButton->setInteractable(true);
    }
}

void EncyclopediaUI::HistoricBack()
{
    std::string link = currentHistoricLink;
    // Pops until a link differs from the current one, which also skips an entry tapped several
    // times in a row. With A below B and B current, B is popped and passed over, then A is popped
    // and opened. If only copies of the current link were left, the stack ends up empty and
    // nothing is opened.
    while (link == currentHistoricLink && !linkOfHistoricLinks.empty()) {
        link = linkOfHistoricLinks.top();
        linkOfHistoricLinks.pop();
    }
    if (link != currentHistoricLink) {
        OpenEncyclopedia(link);
    }
    // Has to be worked out after the page has opened, because selecting an entry there pushes its
    // link again and enables the button. In the example the stack then holds just A, which is also
    // current, so there is nowhere further back and the button is disabled.
    const bool runOut = linkOfHistoricLinks.empty() ||
                        (linkOfHistoricLinks.size() == 1 && linkOfHistoricLinks.top() == currentHistoricLink);
    if (historyBackButton && runOut) {
        historyBackButton->setInteractable(false);
    }
}

void EncyclopediaUI::Close()
{
    // The panel can also be open without a game running; then it only hides itself and calls
    // onClosed.
    if (GameManager* controller = GameManager::Instance) {
        controller->displayEncyclopedia(false);
    }
    gameObject().setActive(false);
    if (onClosed) {
        onClosed();
    }
}

void EncyclopediaUI::StopTargetPosition()
{
    engine::Log::info("StopTargetPosition ");
    // Drops a scroll that is still pending; one already carried out is not undone.
    mustUpdatePosition = false;
}

void EncyclopediaUI::update()
{
    // The press is claimed before closing, so another screen that checks BackKey in the same frame
    // does not act on it too.
    if (engine::Input::backPressed() && !BackKey::taken()) {
        BackKey::take();
        Close();
        return;
    }
    if (!mustUpdatePosition || !scrollRect || !currentEncyclopediaElement || !scrollRect->content()) {
        return;
    }
    // Game time stands still under the panel, so the list goes to the expanded entry at once, once laid out.
    const float content = scrollRect->content()->size().y;
    const float view = rectOf(*scrollRect).size().y;
    engine::RectTransform* entry = currentEncyclopediaElement->layoutElement;
    // Sizes of zero mean the list has not been laid out yet. The flag is still set at this point,
    // so the next update tries again.
    if (!entry || content <= 0 || view <= 0) {
        return;
    }
    mustUpdatePosition = false;
    // A list that fits has nothing to scroll. Leaving here also keeps content - view above zero
    // for the division below.
    if (content <= view) {
        scrollRect->setVerticalNormalizedPosition(1);
        return;
    }
    // From the top of the list to the top of the entry, the entry's header a little below the view's top.
    const float top = -entry->transform().localPosition().y - entry->size().y * (1 - entry->pivot().y);
    // The distance is taken as a share of the scrollable range. With content 1450 and view 850 the
    // range is 600, so a top 300 past basePosition gives 0.5. The clamp stops entries near either
    // end from asking for a position outside the list.
    const float wanted = std::clamp((top - basePosition) / (content - view), 0.f, 1.f);
    // The scroll position is 1 at the top and 0 at the bottom, the reverse of the share computed
    // above.
    scrollRect->setVerticalNormalizedPosition(1 - wanted);
}
