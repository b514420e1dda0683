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
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }
};

}  // namespace

TEST_F(MultiLangTextTest, TranslatesAWorldLabelFromTheSecondTableOnce)
{
    auto& mesh = engine::GameObject::create("Mesh");
    auto& label = mesh.addComponent<TextLabelFake>(Kind::WorldLabel, "LOADING");
    mesh.addComponent<MultiLangText>();
    EXPECT_EQ(label.text, LanguageManager::Instance().getString("LOADING"));
    EXPECT_NE(label.text, "LOADING");

    label.setLabelText("LOADING");
    mesh.setActive(false);
    mesh.setActive(true);
    EXPECT_EQ(label.text, "LOADING");
}

TEST_F(MultiLangTextTest, OnlyAWorldLabelAndAMissingKeyKeepsItsLineBreaks)
{
    engine::LogCapture log;
    auto& object = engine::GameObject::create("Panel");
    auto& onInterface = object.addComponent<TextLabelFake>(Kind::InterfaceLabel, "LOADING");
    object.addComponent<MultiLangText>();
    EXPECT_EQ(onInterface.text, "LOADING");
    EXPECT_TRUE(log.contains("Panel has no world-space label"));

    auto& missing = engine::GameObject::create("Mesh");
    auto& keyOnly = missing.addComponent<TextLabelFake>(Kind::WorldLabel, "NO#SUCH_KEY");
    missing.addComponent<MultiLangText>();
    EXPECT_EQ(keyOnly.text, "NO\nSUCH_KEY");
}
