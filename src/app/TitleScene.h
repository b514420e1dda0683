#pragma once
// The scene the game opens on: the title's camera and its background.

#include <string_view>

namespace engine {
class Scene;
}

namespace app {

struct TitleScene {
    static constexpr std::string_view NAME = "TitleScene";
    static void build(engine::Scene& pScene);
};

}  // namespace app
