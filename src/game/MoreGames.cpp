/*
 * Fills a panel with one button per game from a downloaded XML list, asked for once in the
 * component's life. Enabling the panel starts a routine that waits for the list; readList then
 * builds the buttons and starts a further routine for each icon. A button with an icon stays
 * inactive until its picture has arrived, so buttons appear in the order the downloads end.
 */
#include "game/MoreGames.h"

#include "data/GameServicesSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/io/Http.h"
#include "platform/io/Xml.h"
#include "platform/pool/Templates.h"

#include <memory>

namespace {

using Answer = std::shared_ptr<std::optional<engine::HttpResponse>>;

// The callback and the waiting routine share ownership of the answer, so it can still be written
// after the routine is gone. An empty optional means that nothing has come back yet.
Answer request(const std::string& pUrl)
{
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::Http::client().get(pUrl, MoreGames::REQUEST_TIMEOUT,
                               [answer](const engine::HttpResponse& pResponse) { *answer = pResponse; });
    return answer;
}

}  // namespace

void MoreGames::onEnable()
{
    if (mRequested) {
        return;
    }
    // Set before the host is known, so enabling the panel again never asks a second time, not even
    // after a failed download.
    mRequested = true;
    if (engine::GameObject* caption = label.get()) {
        caption->setActive(false);
    }
    if (host.empty()) {
        host = GameServicesSettings::gamesListHost();
    }
    if (!host.empty()) {
        startRoutine(getPelloryGames());
    }
}

engine::Routine MoreGames::getPelloryGames()
{
    // Waited for frame by frame: g++ 12 lost the answer held by a const local awaited through until().
    Answer answer = request(endpoint());
    while (!answer->has_value()) {
        co_await engine::nextFrame();
    }
    if ((*answer)->ok()) {
        readList((*answer)->body);
    }
}

void MoreGames::readList(const std::string& pBody)
{
    pugi::xml_document document;
    if (!engine::Xml::parse(pBody, document)) {
        return;
    }
    const pugi::xpath_node_set games = document.select_nodes("//game");
    // Sized for every element, with null references to start with. The game's own entry takes no
    // slot, so a list of three named games that includes it fills slots 0 and 1 and leaves slot 2
    // null.
    buttonsMoreGames.assign(games.size(), {});
    std::size_t index = 0;
    for (const pugi::xpath_node& game : games) {
        engine::GameObject* made = engine::Templates::instantiate(btOtherGame);
        ButtonMoreGame* button = made ? made->getComponent<ButtonMoreGame>() : nullptr;
        if (!button) {
            engine::Log::error("The games list's button template \"" + btOtherGame + "\" has no ButtonMoreGame");
            if (made) {
                engine::destroy(*made);
            }
            return;
        }
        bool own = false;
        for (const pugi::xml_attribute& attribute : game.node().attributes()) {
            const std::string name = attribute.name();
            if (name == "name") {
                if (std::string(attribute.value()) == OWN_TITLE) {
                    own = true;
                    break;
                }
                made->transform().setParent(&transform(), false);
                buttonsMoreGames[index] = button;
                if (engine::GameObject* caption = label.get()) {
                    caption->setActive(true);
                }
            } else if (name == "icon") {
                // Whatever the order of the attributes, the icon belongs to this element's own button.
                made->setActive(false);
                startRoutine(loadImage(attribute.value(), button));
            } else if (name == "url") {
                button->url = attribute.value();
            }
        }
        if (own) {
            engine::destroy(*made);
            continue;
        }
        // An element without a name never places its button: it would stay loose in the scene.
        if (made->transform().parent() != &transform()) {
            engine::destroy(*made);
        }
        ++index;
    }
}

// The address is taken by value because the routine outlives the XML document it was read from,
// and the button by Ref because it may be destroyed during the download. A failed download leaves
// the button inactive.
engine::Routine MoreGames::loadImage(std::string pUrl, engine::Ref<ButtonMoreGame> pButton)
{
    Answer answer = request(pUrl);
    while (!answer->has_value()) {
        co_await engine::nextFrame();
    }
    if (!(*answer)->ok()) {
        engine::Log::warning("Erreur lors de l'appel de l'image : " + pUrl + " Error : " + (*answer)->error);
        co_return;
    }
    if (ButtonMoreGame* button = pButton.get()) {
        button->showIcon((*answer)->body);
        button->gameObject().setActive(true);
    }
}
