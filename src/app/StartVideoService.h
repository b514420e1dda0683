#pragma once
// The start of a game's screen: no video is shown, the game screen comes at once.

#include "platform/core/Singleton.h"

namespace app {

class StartVideoService : public engine::NewestInstanceWins<StartVideoService> {
public:
    void ShowStartVideo();
};

}  // namespace app
