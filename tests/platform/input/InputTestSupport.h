#pragma once
// A fixture with a fresh engine, physics world and input, a main camera over a 720 x 1280 screen (128 pixels per
// world unit, the world's origin at the screen's centre), and frames stepped by hand.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

#include <gtest/gtest.h>

namespace inputtest {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        engine::Physics::reset();
        engine::Input::reset();
        engine::Physics::install();
        engine::Input::install();
        engine::Screen::setSize({720, 1280});
        engine::GameObject::create("Main Camera").addComponent<engine::Camera>();
    }
    void TearDown() override
    {
        engine::Engine::reset();
        engine::Physics::reset();
        engine::Input::reset();
    }

    static void frame(int pCount = 1)
    {
        for (int i = 0; i < pCount; ++i) {
            engine::Engine::frame(engine::Time::FIXED_DELTA_TIME);
        }
    }
    // Injects the events and runs the frame that applies them.
    static void frameWith(std::initializer_list<engine::InputEvent> pEvents)
    {
        for (const engine::InputEvent& event : pEvents) {
            engine::Input::inject(event);
        }
        frame();
    }
    // The screen pixel over a world point.
    static engine::Vec2 screenAt(engine::Vec2 pWorld) { return {360 + pWorld.x * 128, 640 - pWorld.y * 128}; }
};

}  // namespace inputtest
