#pragma once
// The panel of the maker's other games: the list comes from the maker's service as an XML document, one button
// per game (the game itself left out), each with its icon downloaded on its own. An unreachable service leaves
// the panel empty.

#include "game/ButtonMoreGame.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class MoreGames : public engine::Component {
public:
    static constexpr const char* PATH = "/~pelloryg//games/getAndroidGames.php";
    static constexpr const char* OWN_TITLE = "Orbolith";
    static constexpr float REQUEST_TIMEOUT = 20;

    // The template of one game's button (engine::Templates), with a ButtonMoreGame on it.
    std::string btOtherGame = "ButtonMoreGame";
    // The caption, hidden until a button is placed.
    engine::Ref<engine::GameObject> label;
    std::vector<engine::Ref<ButtonMoreGame>> buttonsMoreGames;
    // The service's host (the setting GameServicesSettings::gamesListHost when left empty), and the scheme it is
    // reached by.
    std::string host;
    std::string scheme = "https";

    std::string endpoint() const { return scheme + "://" + host + PATH; }

protected:
    void onEnable() override;

private:
    engine::Routine getPelloryGames();
    engine::Routine loadImage(std::string pUrl, engine::Ref<ButtonMoreGame> pButton);
    void readList(const std::string& pBody);

    bool mRequested = false;
};
