/*
 * Checks that input written to a text file comes back as the same events in the same frames at the
 * same times. An observer on Input collects what is applied, first while a recorder listens to a
 * scripted session and then while a replayer feeds the file back, and the two streams are compared
 * exactly. The engine is restarted before each replay, because frame numbers and times count from
 * its start. Other tests cover the text format alone, damaged lines and files that can't be
 * opened.
 */
#include "InputTestSupport.h"

#include "platform/core/Log.h"
#include "platform/input/InputEventText.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplayer.h"
#include "platform/io/TempFolder.h"

#include <fstream>
#include <sstream>
#include <vector>

using namespace engine;

namespace {

using Stream = std::vector<InputEventText::Line>;

class InputRecordingTest : public inputtest::InputTest {
protected:
    // Everything the game applied, frame and time included.
    void watch()
    {
        applied.clear();
        Input::addObserver([this](std::uint64_t pFrame, double pTime, const InputEvent& pEvent) {
            applied.push_back({pFrame, pTime, pEvent});
        });
    }

    // A drag across the screen with a pinch and some keys, spread over frames.
    static void playSession()
    {
        frame(2);
        frameWith({InputEvent::move(InputEvent::MOUSE, {100.25f, 200.5f})});
        frameWith({InputEvent::down(InputEvent::MOUSE, {100.25f, 200.5f})});
        // The fractions have no short decimal form, so they come back equal only if the text keeps
        // full float precision.
        for (int i = 1; i <= 5; ++i) {
            frameWith({InputEvent::move(InputEvent::MOUSE, {100.25f + 13.37f * i, 200.5f + 0.1f * i})});
        }
        // Two events share this frame, so their order within it has to survive as well.
        frameWith({InputEvent::up(InputEvent::MOUSE, {167.1f, 201}), InputEvent::scroll(-1.5f, {167.1f, 201})});
        frameWith({InputEvent::down(1, {10, 10}), InputEvent::down(2, {20, 20}), InputEvent::keyDown(Key::Space)});
        frame(3);
        frameWith({InputEvent::up(1, {11, 11}), InputEvent::up(2, {21, 21}), InputEvent::keyUp(Key::Space),
                   InputEvent::keyDown(Key::Back)});
    }

    // The engine's reset puts the frame count and clock back to zero; Input then has to be
    // installed again to take part in frames.
    static void restart()
    {
        Engine::reset();
        Input::reset();
        Input::install();
    }

    static std::string read(const std::filesystem::path& pFile)
    {
        std::ifstream in(pFile);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Stream applied;
};

// Times are compared with no tolerance, since a replay has to repeat the recording exactly. The
// size check comes first so that the index is valid in both.
bool sameStream(const Stream& pA, const Stream& pB)
{
    if (pA.size() != pB.size()) {
        return false;
    }
    for (std::size_t i = 0; i < pA.size(); ++i) {
        if (pA[i].frame != pB[i].frame || pA[i].time != pB[i].time || pA[i].event != pB[i].event) {
            return false;
        }
    }
    return true;
}

TEST_F(InputRecordingTest, ARecordedSessionReplaysAsTheSameEventStream)
{
    test::TempFolder folder("input");
    const auto file = folder.path / "session.txt";
    // Kept outside the block below, which ends the recorder before the file is read back, and
    // apart from applied, which watch() empties.
    Stream recorded;
    {
        watch();
        InputRecorder recorder(file);
        ASSERT_TRUE(recorder.ok());
        playSession();
        recorded = applied;
        EXPECT_EQ(recorder.eventCount(), recorded.size());
    }
    EXPECT_EQ(recorded.size(), 16u);

    // A second run shows that replaying leaves the file as it was.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("replay " + std::to_string(run + 1));
        restart();
        watch();
        InputReplayer replayer(file);
        EXPECT_EQ(replayer.errorCount(), 0u);
        // Live input during a replay is not the recording's: it is dropped.
        Input::inject(InputEvent::down(7, {1, 1}));
        // The session takes 15 frames, so 30 run well past its end and would show any surplus
        // event.
        frame(30);
        EXPECT_TRUE(replayer.finished());
        EXPECT_TRUE(sameStream(applied, recorded));
    }
}

TEST_F(InputRecordingTest, EveryEventKindReadsBackExactly)
{
    // The coordinates include a very small number, the largest finite float and a value just under
    // 720, which a rounded text form would change.
    const InputEvent events[] = {InputEvent::down(3, {0.1f, 1e-7f}),     InputEvent::move(0, {719.99994f, -2.5f}),
                                 InputEvent::up(12, {3.4028235e38f, 0}), InputEvent::scroll(-0.333333f, {5, 6}),
                                 InputEvent::keyDown(Key::Back),         InputEvent::keyUp(Key::Control)};
    std::string error;
    std::uint64_t frame = 1;
    for (const InputEvent& event : events) {
        // Braces evaluate from left to right, so the time uses the frame number after its
        // increment: frame 1 gets time 0.2.
        const InputEventText::Line line{frame++, 0.1 * static_cast<double>(frame), event};
        const std::string text = InputEventText::format(line);
        SCOPED_TRACE(text);
        const auto back = InputEventText::parse(text, error);
        ASSERT_TRUE(back.has_value()) << error;
        EXPECT_EQ(back->frame, line.frame);
        EXPECT_EQ(back->time, line.time);
        EXPECT_EQ(back->event, event);
    }
}

TEST_F(InputRecordingTest, BadLinesAreReportedWithTheirNumbersAndTheRestPlays)
{
    const char* text = "# orbolith input recording 1\n"
                       "1 0.02 down 1 10 20\n"
                       "2 0.04 hop 1 10 20\n"
                       "\n"
                       "3 0.06 move 1 ten 20\n"
                       "4 x up 1 10 20\n"
                       "5 0.1 key-down escape\n"
                       "6 0.12 up 1 12 20\n"
                       "3 0.1 up 1 10 20\n";
    LogCapture log;
    watch();
    InputReplayer replayer(text, "session.txt");
    EXPECT_EQ(replayer.errorCount(), 5u);
    for (const char* expected :
         {"session.txt line 3: unknown event \"hop\"", "session.txt line 5:", "session.txt line 6:",
          "session.txt line 7: key-down takes one key name", "session.txt line 9: frame 3 comes after frame 6"}) {
        EXPECT_TRUE(log.contains(expected)) << expected;
    }
    // Eight frames reach past frame 6, the last good event.
    frame(8);
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[0].event, InputEvent::down(1, {10, 20}));
    EXPECT_EQ(applied[1].frame, 6u);
}

TEST_F(InputRecordingTest, AMissingOrUnwritableFileIsReportedAndTheGameGoesOn)
{
    LogCapture log;
    test::TempFolder folder("input");
    {
        InputReplayer replayer(folder.path / "none.txt");
        // With nothing to play, a replay is over from the start.
        EXPECT_TRUE(replayer.finished());
        InputRecorder recorder(folder.path / "no" / "such" / "folder.txt");
        EXPECT_FALSE(recorder.ok());
        // Runs a frame while the failed replayer and recorder are both alive, to show that neither
        // stops the game.
        frameWith({InputEvent::down(1, {1, 1})});
    }
    EXPECT_TRUE(log.contains("none.txt"));
    EXPECT_TRUE(log.contains("folder.txt"));
    // The replay is gone: live input counts again.
    frameWith({InputEvent::keyDown(Key::Back)});
    EXPECT_TRUE(Input::backPressed());
}

}  // namespace
