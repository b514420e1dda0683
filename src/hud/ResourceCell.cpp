#include "hud/ResourceCell.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "data/TextUtilsPG.h"
#include "hud/ResourceCellManager.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace {

constexpr float FONT_SIZE = 22;
// Picture pixels of its rounded corners, kept whole when a backing is stretched.
constexpr float ROUNDING = 12;
constexpr float TEXT_INSET = 2;
// A name's text size, and the least it takes on two lines before it shrinks whole.
constexpr int NAME_SIZE = 20;
constexpr int NAME_SIZE_LEAST = 13;

}  // namespace

ResourceCell& ResourceCell::create(engine::Transform& pParent, ResourceCellManager* pManager, const char* pName)
{
    engine::Image& background = engine::UiFactory::image(
        pName, pParent, {WIDTH, HEIGHT}, engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::resourceCell)});
    background.setColor(EMPTY);
    engine::Label& text = engine::UiFactory::label("Text", background.transform(), {WIDTH, HEIGHT}, "", FONT_SIZE);
    text.rectTransform().stretch({TEXT_INSET, 0}, {TEXT_INSET, 0});
    text.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    text.setWrap(false);
    text.setRaycastTarget(false);
    text.gameObject().setActive(false);

    ResourceCell& cell = background.gameObject().addComponent<ResourceCell>();
    cell.cellText = &text;
    cell.bgImage = &background;
    cell.ressourceCellManager = pManager;
    return cell;
}

engine::Image& ResourceCell::backing(engine::Transform& pParent, const char* pName, engine::Vec2 pSize)
{
    engine::Image& image =
        engine::UiFactory::image(pName, pParent, pSize,
                                 engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::resourceCell),
                                                .border = {ROUNDING, ROUNDING, ROUNDING, ROUNDING}});
    image.setType(engine::Image::Type::SLICED);
    image.setColor(defaultColor);
    image.setRaycastTarget(false);
    return image;
}

bool ResourceCell::labelShown() const
{
    return cellText && cellText->gameObject().activeSelf();
}

void ResourceCell::Display(const Resource& pResource)
{
    const GameInfo* game = GameInfo::Instance();
    const auto type = pResource.PrimaryType();
    const int number = static_cast<int>(type);
    if (!game || number < 0 || number >= static_cast<int>(game->allResources.ResourcesDiscovered().size())) {
        return;
    }
    resource = pResource;
    hasResource = true;
    if (!cellText) {
        return;
    }
    if (pResource.Quantity() <= 0 && !game->allResources.isDiscovered(type)) {
        cellText->gameObject().setActive(false);
        if (bgImage) {
            bgImage->setColor(EMPTY);
        }
        return;
    }
    const float room = WIDTH - 2 * TEXT_INSET;
    float needed = room;
    float tall = HEIGHT;
    if (nameView) {
        // A long name ("Ascension points") would run over its neighbours' quantities for 3 s: it takes two lines
        // and a smaller size first, broken between words only, and shrinks whole where that is still too big.
        const std::string name = LocalisationDatabase::Instance().getString(LocalisationKeys::resourceName(type));
        for (int size = NAME_SIZE; size >= NAME_SIZE_LEAST; --size) {
            const engine::Vec2 laid = layOutName(name, size, room);
            needed = laid.x;
            tall = laid.y;
            if (needed <= room && tall <= HEIGHT) {
                break;
            }
        }
    } else {
        cellText->setText(TextUtilsPG::FormatNumber(pResource.Quantity()) +
                          "<sprite=\"icons_ressources\" index=" + std::to_string(number) + ">");
        // "100k" and its icon would spill onto the next cell: a quantity shrinks into its own.
        needed = cellText->preferredSize().x;
    }
    mFit = std::min({1.f, room / std::max(needed, 1.f), HEIGHT / std::max(tall, 1.f)});
    // A drag's target keeps its emphasis through a change of its stock.
    scaleLabel(mEmphasis);
    if (bgImage) {
        bgImage->setColor(LIT);
    }
    cellText->gameObject().setActive(true);
}

engine::Vec2 ResourceCell::layOutName(const std::string& pName, int pSize, float pRoom)
{
    const std::string open = "<size=" + std::to_string(pSize) + ">";
    const auto width = [&](const std::string& pText) {
        cellText->setText(open + pText + "</size>");
        return cellText->preferredSize().x;
    };
    std::string lines;
    std::string line;
    std::istringstream words(pName);
    for (std::string word; words >> word;) {
        if (!line.empty() && width(line + " " + word) > pRoom) {
            lines += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    cellText->setText(open + lines + line + " </size>");
    return cellText->preferredSize();
}

void ResourceCell::scaleLabel(float pEmphasis)
{
    mEmphasis = pEmphasis;
    if (cellText) {
        cellText->transform().setLocalScale({mFit * pEmphasis, mFit * pEmphasis, 1});
    }
}

void ResourceCell::toggleNameView()
{
    if (!hasResource || resource.Quantity() <= 0) {
        return;
    }
    nameView = !nameView;
    Display(resource);
    mNameTimer.kill();
    if (nameView) {
        // Seconds the player reads in, whatever the game's speed: at x100 game time would take the name back
        // within a frame or two.
        mNameTimer = engine::Tweens::delayedCall(
            NAME_SECONDS, [this] { toggleNameView(); }, &gameObject());
        mNameTimer.setUnscaled();
    }
    if (bgImage) {
        bgImage->setColor(LIT);
    }
}

void ResourceCell::update()
{
    if (bgImage) {
        bgImage->setColor(engine::lerp(bgImage->color(), restColor(), FADE_PER_FRAME));
    }
}

std::uint16_t ResourceCell::uiEventMask() const
{
    using T = engine::UiEventType;
    // The press is taken so that its release comes back here.
    return T::DOWN | T::UP | T::BEGIN_DRAG | T::DRAG | T::ENTER | T::EXIT;
}

void ResourceCell::onUiEvent(engine::UiEventType pType, engine::UiPointerEvent& pEvent)
{
    ResourceCellManager* manager = ressourceCellManager;
    if (!manager) {
        return;
    }
    switch (pType) {
    case engine::UiEventType::DRAG:
        if (labelShown()) {
            manager->DragCurrentCell(*this, pEvent.position);
        }
        break;
    case engine::UiEventType::ENTER:
        if (manager->duringDrag) {
            manager->SetTargetCell(*this);
            if (bgImage) {
                bgImage->setColor({0.5f, 0.5f, 0.5f, 1});
            }
        }
        break;
    case engine::UiEventType::EXIT:
        // A finger that left the cell drops nothing on it.
        if (manager->duringDrag) {
            manager->LeaveTargetCell(*this);
        }
        break;
    case engine::UiEventType::UP:
        // The release reaches the cell the press began on, wherever the finger is.
        if (manager->duringDrag) {
            manager->PointerUp();
        } else if (!pEvent.dragging) {
            toggleNameView();
        }
        break;
    default:
        break;
    }
}
