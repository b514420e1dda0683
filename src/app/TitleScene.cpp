#include "app/TitleScene.h"

#include "app/TitleScreen.h"
#include "data/DebugManager.h"
#include "data/GoogleSheetDatabase.h"
#include "data/ScriptableObjectManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace app {

namespace {

// The art is 720 x 1280 at 100 pixels a unit: exactly the view of a camera of this size on a 9:16 phone.
constexpr float VIEW_SIZE = 6.4f;
constexpr engine::Vec2 ART_SIZE{7.2f, 12.8f};
// The top of the sky, shown only if the art cannot be drawn.
constexpr engine::Color NIGHT = engine::Color::hex(0x0A0E2C);

}  // namespace

void TitleScene::build(engine::Scene& pScene)
{
    // Its switches must be set before the data hub and the text table read them.
    pScene.createObject("DebugManager").addComponent<DebugManager>();
    // The data hub lives on across scenes; a second one made by a later visit to the title removes itself.
    pScene.createObject("ScriptableObjectManager").addComponent<ScriptableObjectManager>();
    // The structure lookups read the hub's tables, so they come after it.
    pScene.createObject("GoogleSheetDatabase").addComponent<GoogleSheetDatabase>();

    engine::GameObject& eye = pScene.createObject("Main Camera");
    eye.transform().setPosition({0, 0, -10});
    engine::Camera& camera = eye.addComponent<engine::Camera>();
    camera.setOrthographicSize(VIEW_SIZE);
    camera.setBackgroundColor(NIGHT);

    engine::GameObject& background = pScene.createObject("Background");
    background.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = "title_background"});
    background.addComponent<TitleScreen>(camera, ART_SIZE);
}

}  // namespace app
