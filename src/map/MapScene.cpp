/*
 * Builds the map's object tree in code and hands its parts to the view as pointers. The view sits
 * on the root and what is drawn sits under a content object, so the map can be hidden while the
 * view stays active. The main camera should exist beforehand, as the drag and the background
 * layers are attached to it at the end.
 */
#include "map/MapScene.h"

#include "data/PrefabSO.h"
#include "map/ChooseDestinationHelperUI.h"
#include "map/DragCamera.h"
#include "map/MapAdapter.h"
#include "map/SolarSystemView.h"
#include "planet/MainCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

void MapScene::build(engine::Scene& pScene)
{
    const PrefabSO* names = PrefabSO::current();
    engine::GameObject& root = pScene.createObject("SolarSystem");
    SolarSystemView& view = root.addComponent<SolarSystemView>();
    engine::GameObject& content = engine::GameObject::create("Map", &root.transform());
    view.content = &content;
    for (std::size_t layer = 0; layer < view.backgrounds.size(); ++layer) {
        // One empty object for each slot of the view's array, so no slot stays null.
        view.backgrounds[layer] =
            &engine::GameObject::create("Background " + std::to_string(layer), &content.transform()).transform();
    }
    view.sunParentGameObject = &engine::GameObject::create("SunParent", &content.transform());
    engine::GameObject& selector = engine::GameObject::create("Selector", &content.transform());
    selector.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = names ? names->miniPlanetSelector : ""})
        .setSortingOrder(3);
    // The selector and the marker start hidden, each with its own switch, so showing the content
    // doesn't reveal them.
    selector.setActive(false);
    view.miniPlanetSelector = &selector;
    engine::GameObject& marker = engine::GameObject::create("DestinationMarker", &content.transform());
    view.chooseDestinationHelperUI = &marker.addComponent<ChooseDestinationHelperUI>();
    marker.setActive(false);
    content.setActive(false);
    // On an object of its own, so hiding the map's content doesn't touch the adapter.
    pScene.createObject("MapAdapter").addComponent<MapAdapter>();
    // The drag rides on the camera it moves; the decor's layers trail it behind the sky's, farther ones slower.
    if (MainCamera::Instance) {
        MainCamera::Instance->gameObject().addComponent<DragCamera>();
        // Added in index order after whatever layers the list already holds; the order matters, as
        // a layer's place sets its speed.
        for (engine::Transform* layer : view.backgrounds) {
            MainCamera::Instance->backgroundParallax.push_back(layer);
        }
    }
}
