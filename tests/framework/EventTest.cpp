/*
 * Checks in what order and at which call an Event reaches its listeners. The tests subscribe
 * lambdas that write into local variables, invoke the event and compare what was written. They
 * cover a listener added twice, listeners added during an Invoke, an event nobody listens to and
 * one without arguments.
 */
#include "framework/Event.h"

#include "support/SignalRecorder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Utils::Event;

TEST(EventTest, CallsEverySubscriptionInOrderTwiceAddedTwiceCalled) {
    Event<std::string> event;
    event.Invoke("nobody listens");

    std::vector<std::string> calls;
    auto listener = [&](const std::string& v) { calls.push_back("x" + v); };
    event.Subscribe(listener);
    event.Subscribe([&](const std::string& v) { calls.push_back("y" + v); });
    event.Subscribe(listener);
    event.Invoke("1");
    EXPECT_EQ(calls, (std::vector<std::string>{"x1", "y1", "x1"}));
}

TEST(EventTest, SubscribingDuringInvokeWaitsForTheNextInvoke) {
    Event<int> event;
    Testing::SignalRecorder<int> rec(event);
    std::vector<int> late;
    // Many subscribes from inside the running callback force the list to grow
    // under it; the sanitizer build catches a callback pulled away mid-call.
    event.Subscribe([&](int v) {
        for (int i = 0; i < 64; ++i) {
            event.Subscribe([&](int w) { late.push_back(w); });
        }
        late.push_back(-v);
    });
    event.Invoke(1);
    EXPECT_EQ(late, std::vector<int>{-1});

    late.clear();
    event.Invoke(2);
    // The 65 entries are the outer callback's -2 and a 2 from the 64 listeners added during the
    // first Invoke; the 64 added during this one stay silent until a third.
    EXPECT_EQ(late.size(), 65u);
    EXPECT_EQ(late.front(), -2);
    EXPECT_EQ(late.back(), 2);
    EXPECT_EQ(rec.Values(), (std::vector<int>{1, 2}));
}

TEST(EventTest, EventWithoutPayload) {
    Event<> clicked;
    int calls = 0;
    clicked.Subscribe([&] { ++calls; });
    clicked.Invoke();
    clicked.Invoke();
    EXPECT_EQ(calls, 2);
}

} // namespace
