/*
 * Checks how the static event hub delivers a raise: who is called, in which order, and what
 * happens when the list changes meanwhile. A test subscribes lambdas, keeps the returned handles,
 * raises the event and compares the names the handlers wrote into the fixture's log. The events
 * are static, so their handler lists are shared between tests. The handles are locals that end
 * their subscriptions with their scope, and the handler counts checked here hold only if no
 * earlier test leaves a handle alive.
 */
#include "model/DelegatesAndEvents.h"

#include "model/Resource.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Screen = Constants::SCREEN_TYPES;

namespace {

// Handlers that write their name into one call log, so a test reads the order of a raise.
class HubTest : public ::testing::Test {
protected:
    // The returned lambda holds its own copy of the name but only a pointer to the fixture, so its
    // subscription must end before the fixture goes. The handles are locals of the test bodies,
    // which guarantees that.
    DelegatesAndEvents::ScreenEventHandler record(std::string pName)
    {
        return [this, pName](Screen) { calls.push_back(pName); };
    }
    // Hands over the log and leaves it empty, so each expectation sees only the calls made since
    // the previous one.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(HubTest, HandlersRunInSubscriptionOrderOncePerSubscription)
{
    // No subscriber: the raise does nothing.
    DelegatesAndEvents::ScreenChanged(Screen::PLANET_SCREEN);

    auto first = DelegatesAndEvents::onScreenChanged.subscribe(record("first"));
    auto second = DelegatesAndEvents::onScreenChanged.subscribe(record("second"));
    // Same name, but a separate subscription: the list now has three entries, and each entry is
    // called once per raise.
    auto firstAgain = DelegatesAndEvents::onScreenChanged.subscribe(record("first"));
    DelegatesAndEvents::ScreenChanged(Screen::PLANET_SCREEN);
    EXPECT_EQ(takeCalls(), (Calls{"first", "second", "first"}));

    // A handle ends its own entry only. The other handler that writes "first" stays, although it
    // does the same thing.
    firstAgain.unsubscribe();
    DelegatesAndEvents::ScreenChanged(Screen::PLANET_SCREEN);
    EXPECT_EQ(takeCalls(), (Calls{"first", "second"})) << "one unsubscription leaves one call";

    // Ending what is not subscribed changes nothing.
    firstAgain.unsubscribe();
    // A default-constructed handle belongs to no event, and unsubscribing it must be harmless.
    Subscription never;
    never.unsubscribe();
    DelegatesAndEvents::ScreenChanged(Screen::PLANET_SCREEN);
    EXPECT_EQ(takeCalls(), (Calls{"first", "second"}));
}

TEST_F(HubTest, TheArgumentReachesEveryHandlerAndOtherEventsStayQuiet)
{
    std::vector<Screen> seen;
    int simulations = 0;
    auto screens = DelegatesAndEvents::onScreenChanged.subscribe([&](Screen pScreen) { seen.push_back(pScreen); });
    // A second event with its own list: it must stay silent while the screen event is raised
    // twice.
    auto simulation = DelegatesAndEvents::onSimulationStarted.subscribe([&] { ++simulations; });

    DelegatesAndEvents::ScreenChanged(Screen::SOLAR_SYSTEM_SCREEN);
    DelegatesAndEvents::ScreenChanged(Screen::TASK_SCREEN);
    EXPECT_EQ(seen, (std::vector<Screen>{Screen::SOLAR_SYSTEM_SCREEN, Screen::TASK_SCREEN}));
    EXPECT_EQ(simulations, 0);
    DelegatesAndEvents::NewSimulationStarted();
    EXPECT_EQ(simulations, 1);
}

// What one handler does to the list during a raise, and who is called in that raise and in the next one.
TEST_F(HubTest, ChangesMadeDuringARaiseTakeEffectFromTheNextOne)
{
    struct Case {
        const char* name;
        // Runs inside handler "a", given the three handles (b and c are subscribed after a).
        std::function<void(Subscription& pA, Subscription& pB, Subscription& pC)> duringA;
        Calls thisRaise;
        Calls nextRaise;
    };
    // Rows two and three differ on purpose. An unsubscribed handler whose turn is still to come is
    // called once more in the raise under way, while one whose handle was destroyed or overwritten
    // is skipped at once. The last row has no function, which selects the subscribing branch in
    // the handler below.
    const Case cases[] = {
        {"a unsubscribes itself",
         [](Subscription& pA, Subscription&, Subscription&) { pA.unsubscribe(); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a unsubscribes a later handler",
         [](Subscription&, Subscription& pB, Subscription&) { pB.unsubscribe(); },
         {"a", "b", "c"},
         {"a", "c"}},
        {"a destroys a later subscriber",
         [](Subscription&, Subscription& pB, Subscription&) { pB = Subscription(); },
         {"a", "c"},
         {"a", "c"}},
        {"a subscribes another", nullptr, {"a", "b", "c"}, {"a", "b", "c", "late"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the handlers, because the first lambda refers to all four by reference,
        // and b and c2 are only filled after it is subscribed.
        Subscription a, b, c2, late;
        // Handler "a" runs in both raises but may add "late" only once. A second subscription
        // assigned to the same handle would end the first one, and the next raise would then lose
        // its "late" call.
        bool subscribed = false;
        a = DelegatesAndEvents::onScreenChanged.subscribe([&](Screen) {
            calls.push_back("a");
            if (c.duringA) {
                c.duringA(a, b, c2);
            } else if (!subscribed) {
                subscribed = true;
                late = DelegatesAndEvents::onScreenChanged.subscribe(record("late"));
            }
        });
        b = DelegatesAndEvents::onScreenChanged.subscribe(record("b"));
        c2 = DelegatesAndEvents::onScreenChanged.subscribe(record("c"));

        DelegatesAndEvents::ScreenChanged(Screen::PLANET_SCREEN);
        EXPECT_EQ(takeCalls(), c.thisRaise);
        // The change runs again in the second raise if "a" is still subscribed. It then meets a
        // handle that has already ended, which does nothing.
        DelegatesAndEvents::ScreenChanged(Screen::PLANET_SCREEN);
        EXPECT_EQ(takeCalls(), c.nextRaise);
    }
    EXPECT_EQ(DelegatesAndEvents::onScreenChanged.handlerCount(), 0u) << "every handle ended with its scope";
}

// A raise inside a raise of the same event sees the list as it stands then; the outer one keeps its own.
TEST_F(HubTest, ARaiseInsideARaiseOfTheSameEventSeesTheListAsItStandsThen)
{
    Subscription a, b, c, late;
    // Counts the runs of handler "a", which lets it tell the outer raise from the nested one.
    int depth = 0;
    a = DelegatesAndEvents::onScreenChanged.subscribe([&](Screen) {
        calls.push_back(depth == 0 ? "a" : "inner a");
        // The increment comes before the nested raise, so the inner run sees 1 and does not raise
        // again. Otherwise the recursion would not end.
        if (depth++ == 0) {
            b.unsubscribe();
            late = DelegatesAndEvents::onScreenChanged.subscribe(record("late"));
            DelegatesAndEvents::ScreenChanged(Screen::PLANET_SCREEN);
            EXPECT_EQ(DelegatesAndEvents::onScreenChanged.handlerCount(), 3u) << "a, c and late";
        }
    });
    b = DelegatesAndEvents::onScreenChanged.subscribe(record("b"));
    c = DelegatesAndEvents::onScreenChanged.subscribe(record("c"));

    DelegatesAndEvents::ScreenChanged(Screen::PLANET_SCREEN);
    // The outer raise calls "a", the nested one calls "inner a", "c" and "late", and then the
    // outer one resumes its own list with "b" and "c". So "b" still runs after its unsubscription,
    // and "late" is not called a second time.
    EXPECT_EQ(takeCalls(), (Calls{"a", "inner a", "c", "late", "b", "c"}));
    // Any value but 0 keeps "a" from nesting again, so this raise shows the plain list: "b" is
    // gone and "late" comes last.
    depth = 1;
    DelegatesAndEvents::ScreenChanged(Screen::PLANET_SCREEN);
    EXPECT_EQ(takeCalls(), (Calls{"inner a", "c", "late"}));
    EXPECT_EQ(DelegatesAndEvents::onScreenChanged.handlerCount(), 3u);
}

TEST_F(HubTest, ASubscriberDestroyedDuringARaiseIsNeverCalled)
{
    // A subscriber that owns its handle and dies before its turn comes in the raise under way.
    struct Widget {
        explicit Widget(std::vector<std::string>& pCalls)
            : subscription(
                  DelegatesAndEvents::onScreenChanged.subscribe([this, &pCalls](Screen) { pCalls.push_back(label); }))
        {
        }
        std::string label = "widget";
        // Declared after the label on purpose: members are built in order and destroyed in
        // reverse, so the subscription ends before the string its handler reads.
        Subscription subscription;
    };
    // Declared before the killer, whose lambda refers to it while it is still null.
    std::unique_ptr<Widget> widget;
    auto killer = DelegatesAndEvents::onScreenChanged.subscribe([&](Screen) {
        calls.push_back("killer");
        widget.reset();
    });
    // Subscribed after the killer: the list taken at the start of the raise still holds it behind the killer.
    widget = std::make_unique<Widget>(calls);
    // Shows that the raise carries on past the entry that was destroyed.
    auto last = DelegatesAndEvents::onScreenChanged.subscribe(record("last"));

    DelegatesAndEvents::ScreenChanged(Screen::PLANET_SCREEN);
    EXPECT_EQ(takeCalls(), (Calls{"killer", "last"}));
    EXPECT_EQ(widget, nullptr);
    EXPECT_EQ(DelegatesAndEvents::onScreenChanged.handlerCount(), 2u);
}

TEST_F(HubTest, AHandlerMayRaiseAnotherEventWhichIsDeliveredAtOnce)
{
    Resource wood(Constants::RESOURCE_TYPES::WOOD, 10);
    // Delivery is synchronous: the nested event's handler finishes before this one goes on, so
    // "resource" lands between the two lines.
    auto outer = DelegatesAndEvents::onScreenChanged.subscribe([&](Screen) {
        calls.push_back("screen begins");
        DelegatesAndEvents::NewResourceUpdated(wood);
        calls.push_back("screen ends");
    });
    auto inner = DelegatesAndEvents::onResourceUpdated.subscribe([&](Resource& pResource) {
        EXPECT_EQ(&pResource, &wood) << "handlers get the live record, not a copy";
        calls.push_back("resource");
    });
    DelegatesAndEvents::ScreenChanged(Screen::PLANET_SCREEN);
    EXPECT_EQ(takeCalls(), (Calls{"screen begins", "resource", "screen ends"}));
}

TEST_F(HubTest, AHandleEndsItsSubscriptionWhenItGoesOrIsReplaced)
{
    {
        auto scoped = DelegatesAndEvents::onScreenChanged.subscribe(record("scoped"));
        EXPECT_TRUE(scoped.isSubscribed());
        EXPECT_EQ(DelegatesAndEvents::onScreenChanged.handlerCount(), 1u);
    }
    EXPECT_EQ(DelegatesAndEvents::onScreenChanged.handlerCount(), 0u);

    auto handle = DelegatesAndEvents::onScreenChanged.subscribe(record("old"));
    // The new subscription is made first, then the assignment ends the old one, so only "new" is
    // left.
    handle = DelegatesAndEvents::onScreenChanged.subscribe(record("new"));
    // Moving passes the subscription on without ending it; the emptied handle reports that it is
    // not subscribed.
    auto moved = std::move(handle);
    EXPECT_FALSE(handle.isSubscribed());
    DelegatesAndEvents::ScreenChanged(Screen::PLANET_SCREEN);
    EXPECT_EQ(takeCalls(), (Calls{"new"}));

    engine::LogCapture log;
    // A null handler is refused when subscribing, with a log message and an unsubscribed handle,
    // and so never reaches a raise.
    auto empty = DelegatesAndEvents::onScreenChanged.subscribe(nullptr);
    EXPECT_FALSE(empty.isSubscribed());
    EXPECT_TRUE(log.contains("An empty handler cannot subscribe"));
}
