/*
 * Checks that LocalisationText takes the text of its object's label as a key and puts the
 * translation in its place. Each test gives an object its label first and the component after it,
 * because the component does its work when it is first enabled, which on an active object is as
 * soon as it is added. The translations come from the shared LocalisationDatabase, which the
 * fixture fills with a single row before each test.
 */
#include "data/LocalisationText.h"

#include "TextLabelFake.h"
#include "data/LocalisationDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using datatest::TextLabelFake;
using Kind = TextLabelPort::Kind;

namespace {

class LocalisationTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        engine::LogCapture quiet;  // the table may be made here, before any data hub
        TextDataSO asset;
        asset.listOfLanguageStruct = {{"PLAY", "Jouer", "Play", "Играть", "Jugar"}};
        // French is given outright, so neither the device language nor a debug switch can change
        // the expected texts.
        LocalisationDatabase::Instance().updateDictionnary(LocalisationDatabase::LOCAL::FR, asset);
    }
    void TearDown() override { engine::Engine::reset(); }
};

}  // namespace

TEST_F(LocalisationTextTest, TranslatesItsLabelOnceWhenFirstEnabled)
{
    auto& object = engine::GameObject::create("Button");
    auto& label = object.addComponent<TextLabelFake>(Kind::InterfaceLabel, "PLAY");
    object.addComponent<LocalisationText>();
    EXPECT_EQ(label.text, "Jouer");

    // Puts the key back by hand: if enabling translated a second time, the label would read Jouer
    // again.
    label.setLabelText("PLAY");
    object.setActive(false);
    object.setActive(true);
    EXPECT_EQ(label.text, "PLAY") << "a later text is not translated again";
}

TEST_F(LocalisationTextTest, TranslatesTheToolkitsOwnLabel)
{
    auto& object = engine::GameObject::create("Title");
    auto& label = object.addComponent<engine::Label>("PLAY");
    object.addComponent<LocalisationText>();
    EXPECT_EQ(label.text(), "Jouer");
}

TEST_F(LocalisationTextTest, PrefersTheWorldSpaceLabel)
{
    auto& object = engine::GameObject::create("Sign");
    // The interface label is added first, so the world label cannot win merely by being found
    // first.
    auto& onInterface = object.addComponent<TextLabelFake>(Kind::InterfaceLabel, "PLAY");
    auto& inWorld = object.addComponent<TextLabelFake>(Kind::WorldLabel, "PLAY");
    object.addComponent<LocalisationText>();
    EXPECT_EQ(inWorld.text, "Jouer");
    EXPECT_EQ(onInterface.text, "PLAY");
}

TEST_F(LocalisationTextTest, WaitsForItsObjectToBeActiveAndCopesWithoutALabel)
{
    auto& object = engine::GameObject::create("Hidden");
    // Made inactive before the component is added, so that adding it does not yet enable it.
    object.setActive(false);
    auto& label = object.addComponent<TextLabelFake>(Kind::WorldLabel, "PLAY");
    object.addComponent<LocalisationText>();
    EXPECT_EQ(label.text, "PLAY");
    object.setActive(true);
    EXPECT_EQ(label.text, "Jouer");

    engine::LogCapture log;
    // With no label there is nothing to translate; the component reports the object by name and
    // carries on.
    engine::GameObject::create("Bare").addComponent<LocalisationText>();
    EXPECT_TRUE(log.contains("Bare has no label"));
}
