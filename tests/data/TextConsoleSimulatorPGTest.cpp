/*
 * Drives the character-by-character reveal with fixed engine frames and reads the result from the
 * counts the fake label records. Reveal() shows zero characters at once, each pause then adds one,
 * and a last pause passes after the full text before isRevealing() turns false. The engine's state
 * is shared between tests, so the fixture resets it before and after each one.
 */
#include "data/TextConsoleSimulatorPG.h"

#include "TextLabelFake.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

#include <gmock/gmock.h>

using datatest::TextLabelFake;
using Kind = TextLabelPort::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TextConsoleSimulatorPGTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }

    // Frames of a tenth of a second, each one character's pause.
    static void frames(int pCount)
    {
        for (int i = 0; i < pCount; ++i) {
            engine::Engine::frame(0.1f);
        }
    }

    // Returns the simulator and hands the fake back through pLabel. The label goes on first, so
    // the simulator can already find it when it is added. The delay equals the frame length of
    // frames(), which makes one frame worth one character.
    TextConsoleSimulatorPG& console(TextLabelFake*& pLabel, Kind pKind, std::string pText)
    {
        auto& object = engine::GameObject::create("Console");
        pLabel = &object.addComponent<TextLabelFake>(pKind, std::move(pText));
        auto& simulator = object.addComponent<TextConsoleSimulatorPG>();
        simulator.delayBetweenCarac = 0.1f;
        return simulator;
    }
};

}  // namespace

TEST_F(TextConsoleSimulatorPGTest, ShowsOneMoreCharacterAfterEachPauseAndEndsAfterTheFullText)
{
    TextLabelFake* label = nullptr;
    auto& simulator = console(label, Kind::InterfaceLabel, "abc");
    EXPECT_EQ(simulator.m_textObjectType, TextConsoleSimulatorPG::objectType::InterfaceLabel);
    simulator.Reveal();
    EXPECT_THAT(label->shownCounts, ElementsAre(0));
    // For "abc" these three frames record 1, 2 and 3; the fourth frame below only lets the closing
    // pause run out and records nothing.
    frames(3);
    EXPECT_THAT(label->shownCounts, ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(simulator.isRevealing()) << "the pause after the full text still runs";
    frames(1);
    EXPECT_FALSE(simulator.isRevealing());
    EXPECT_THAT(label->shownCounts, ElementsAre(0, 1, 2, 3));
}

TEST_F(TextConsoleSimulatorPGTest, ASecondRevealStartsOverInsteadOfRacingTheFirst)
{
    TextLabelFake* label = nullptr;
    auto& simulator = console(label, Kind::WorldLabel, "abcd");
    simulator.Reveal();
    frames(2);
    simulator.Reveal();
    frames(4);
    // The first reveal gives 0, 1, 2 and the second 0 to 4. If the first were still running, its
    // own 3 and 4 would be mixed into the second's counts.
    EXPECT_THAT(label->shownCounts, ElementsAre(0, 1, 2, 0, 1, 2, 3, 4));
}

TEST_F(TextConsoleSimulatorPGTest, AnEmptyTextOrNoLabelShowsNothing)
{
    TextLabelFake* label = nullptr;
    auto& empty = console(label, Kind::WorldLabel, "");
    empty.Reveal();
    // Not even the opening 0 is written for an empty text.
    EXPECT_THAT(label->shownCounts, IsEmpty());
    EXPECT_FALSE(empty.isRevealing());

    auto& bare = engine::GameObject::create("Bare").addComponent<TextConsoleSimulatorPG>();
    EXPECT_EQ(bare.m_textObjectType, TextConsoleSimulatorPG::objectType::None);
    bare.Reveal();
    EXPECT_FALSE(bare.isRevealing());

    // The toolkit's label, even outside any canvas, is revealed from its first character.
    auto& object = engine::GameObject::create("Caption");
    auto& whole = object.addComponent<engine::Label>("Hello");
    auto& simulator = object.addComponent<TextConsoleSimulatorPG>();
    EXPECT_EQ(simulator.m_textObjectType, TextConsoleSimulatorPG::objectType::InterfaceLabel);
    simulator.Reveal();
    EXPECT_TRUE(simulator.isRevealing());
    EXPECT_EQ(whole.text(), "");
    frames(5);
    EXPECT_EQ(whole.text(), "Hello");
}

TEST_F(TextConsoleSimulatorPGTest, FindsALabelAddedAfterIt)
{
    auto& object = engine::GameObject::create("Console");
    auto& simulator = object.addComponent<TextConsoleSimulatorPG>();
    auto& label = object.addComponent<TextLabelFake>(Kind::WorldLabel, "a");
    // The object had no label when the simulator was added, so Reveal() has to look for one again;
    // the kind read next shows that it did.
    simulator.Reveal();
    EXPECT_EQ(simulator.m_textObjectType, TextConsoleSimulatorPG::objectType::WorldLabel);
    EXPECT_THAT(label.shownCounts, ElementsAre(0));
}

TEST_F(TextConsoleSimulatorPGTest, StopsWhenItsLabelGoes)
{
    TextLabelFake* label = nullptr;
    auto& simulator = console(label, Kind::InterfaceLabel, "abcdef");
    simulator.Reveal();
    frames(1);
    // The reveal is at one of six characters when its label goes. The label pointer must not be
    // used after this, so only the simulator is asked.
    engine::destroy(*label);
    frames(3);
    EXPECT_FALSE(simulator.isRevealing());
}

TEST_F(TextConsoleSimulatorPGTest, RevealsAgainFromZeroEachTimeItIsEnabled)
{
    auto& object = engine::GameObject::create("Console");
    auto& label = object.addComponent<TextLabelFake>(Kind::InterfaceLabel, "ab");
    // The object is inactive while the simulator is added, which leaves time to set the delay and
    // activeAtOnEnable before the first enabling starts a reveal.
    object.setActive(false);
    auto& simulator = object.addComponent<TextConsoleSimulatorPG>();
    simulator.delayBetweenCarac = 0.1f;
    simulator.activeAtOnEnable = true;
    object.setActive(true);
    frames(1);
    object.setActive(false);  // the reveal stops with its object
    frames(3);
    // The three frames spent inactive add no count: the reveal does not go on in the background.
    EXPECT_THAT(label.shownCounts, ElementsAre(0, 1));
    object.setActive(true);
    frames(2);
    // Enabling again writes a new 0 and then 1 and 2; it does not resume from the 1 reached
    // before.
    EXPECT_THAT(label.shownCounts, ElementsAre(0, 1, 0, 1, 2));
}
