#pragma once
// Lays out the structure panel along the bottom of the game overlay: title and description, three tabs, the
// structure's figures in two columns, its production with the worker rows, and the removal block.

class InfoUI;

namespace engine {
class Transform;
}

struct InfoUIScene {
    static InfoUI& build(engine::Transform& pOverlay);
};
