/*
 * Checks that MultiLangText replaces the key held by a world-space label with its translation,
 * once, and leaves interface labels alone. The label must be on the object first, since the text
 * is already translated when addComponent returns.
 */
#include "data/MultiLangText.h"

#include "TextLabelFake.h"
#include "data/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using datatest::TextLabelFake;
using Kind = TextLabelPort::Kind;

namespace {

class MultiLangTextTest : public ::testing::Test {
protected:
    // Objects live in the engine, not in the fixture, so it is reset on both sides of a test.
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }
};

}  // namespace

TEST_F(MultiLangTextTest, TranslatesAWorldLabelFromTheSecondTableOnce)
{
    auto& mesh = engine::GameObject::create("Mesh");
    auto& label = mesh.addComponent<TextLabelFake>(Kind::WorldLabel, "TAP_TO_START");
    mesh.addComponent<MultiLangText>();
    EXPECT_EQ(label.text, LanguageManager::Instance().getString("TAP_TO_START"));
    EXPECT_NE(label.text, "TAP_TO_START");

    label.setLabelText("TAP_TO_START");
    // Switching the object off and on would translate the restored key again if the work were tied
    // to activation.
    mesh.setActive(false);
    mesh.setActive(true);
    EXPECT_EQ(label.text, "TAP_TO_START");
}

TEST_F(MultiLangTextTest, OnlyAWorldLabelAndAMissingKeyKeepsItsLineBreaks)
{
    engine::LogCapture log;
    auto& object = engine::GameObject::create("Panel");
    auto& onInterface = object.addComponent<TextLabelFake>(Kind::InterfaceLabel, "TAP_TO_START");
    object.addComponent<MultiLangText>();
    EXPECT_EQ(onInterface.text, "TAP_TO_START");
    EXPECT_TRUE(log.contains("Panel has no world-space label"));

    auto& missing = engine::GameObject::create("Mesh");
    // A key without a translation is shown itself, with '#' turned into a line break.
    auto& keyOnly = missing.addComponent<TextLabelFake>(Kind::WorldLabel, "NO#SUCH_KEY");
    missing.addComponent<MultiLangText>();
    EXPECT_EQ(keyOnly.text, "NO\nSUCH_KEY");
}
