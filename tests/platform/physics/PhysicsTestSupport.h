/*
 * Gives physics tests a clean start and shortcuts for populating the world. SetUp clears engine
 * and physics state before it installs physics, and TearDown clears both again so that nothing
 * carries over into the next test. A test places objects with box or body, changes them through
 * the returned references, and calls steps to advance the simulation before it reads the results.
 */
#pragma once
// A fixture with a fresh engine and physics world stepped at the fixed step, and helpers that build bodies.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

namespace physicstest {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        engine::Physics::reset();
        engine::Physics::install();
    }
    void TearDown() override
    {
        engine::Engine::reset();
        engine::Physics::reset();
    }

    static constexpr float STEP = engine::Time::FIXED_DELTA_TIME;

    // Frames of exactly one fixed step each.
    static void steps(int pCount = 1)
    {
        for (int i = 0; i < pCount; ++i) {
            engine::Engine::frame(STEP);
        }
    }

    static engine::BoxCollider2D& box(const char* pName, engine::Vec2 pAt, engine::Vec2 pSize, bool pSensor,
                                      int pPriority = 0, engine::Transform* pParent = nullptr)
    {
        engine::GameObject& object = engine::GameObject::create(pName, pParent);
        // Placed after the parent is given, so pAt is a world position and a parent's own
        // placement does not shift it.
        object.transform().setPosition({pAt.x, pAt.y, 0});
        auto& collider = object.addComponent<engine::BoxCollider2D>();
        collider.setSize(pSize);
        collider.setSensor(pSensor);
        collider.setPriority(pPriority);
        return collider;
    }

    static engine::Rigidbody2D& body(const char* pName, engine::Vec2 pAt, float pMass,
                                     engine::Transform* pParent = nullptr)
    {
        // A non-sensor square, 0.5 units a side, at priority 0. The collider goes on first and the
        // mass is set last, once the Rigidbody2D is there to take it.
        engine::BoxCollider2D& collider = box(pName, pAt, {0.5f, 0.5f}, false, 0, pParent);
        auto& rigidbody = collider.gameObject().addComponent<engine::Rigidbody2D>();
        rigidbody.setMass(pMass);
        return rigidbody;
    }
};

}  // namespace physicstest
