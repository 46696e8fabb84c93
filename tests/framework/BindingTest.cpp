/*
 * Follows callbacks bound to a Parameter through their life: a first call inside Bind, one call
 * for each SetValue that changes the value, and silence after Dispose. The subscription does not
 * depend on the returned handle, which serves to end it. BindingContainer passes Dispose on to a
 * group of items, and ParameterProcessor applies the same scheme to several parameters, handing
 * all their values to one callback. The callbacks write to local logs or counters captured by
 * reference, so the tests can check the order and number of calls.
 */
#include "framework/Binding.h"

#include "framework/BindingContainer.h"
#include "framework/ParameterProcessor.h"
#include "support/SignalRecorder.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Game::Utils::Bind;
using Game::Utils::Binding;
using Game::Utils::BindingContainer;
using Game::Utils::BindingContexts;
using Game::Utils::IDisposable;
using Game::Utils::Parameter;
using Game::Utils::ParameterProcessor;
using Testing::SignalRecorder;

TEST(BindingTest, CallsAtOnceWithTheCurrentValueThenOnEveryChange) {
    auto p = std::make_shared<Parameter<int>>();
    std::vector<int> seen;
    auto binding = Bind(p, [&](int v) { seen.push_back(v); });
    // Bind has already made the first call by the time it returns, with the int's default of 0.
    EXPECT_EQ(seen, std::vector<int>{0});

    // Assigning the value already held notifies nobody, so 0 appears once in the result.
    p->SetValue(0);
    p->SetValue(4);
    p->SetValue(5);
    EXPECT_EQ(seen, (std::vector<int>{0, 4, 5}));
}

TEST(BindingTest, ContextFormSaysInitializationThenExecution) {
    auto p = std::make_shared<Parameter<std::optional<std::string>>>();
    std::vector<std::pair<std::string, BindingContexts>> seen;
    auto binding = Bind(p, [&](const std::optional<std::string>& v, BindingContexts c) {
        seen.emplace_back(v.value_or("<none>"), c);
    });
    p->SetValue("dock");
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, BindingContexts>>{
                        {"<none>", BindingContexts::Initialization}, {"dock", BindingContexts::Execution}}));
}

// B is bound first, so when B disposes and destroys A the walk has yet to reach
// A: A is still called in that notification (the list was taken before B ran)
// and never after. Under the sanitizer this also shows the subscription does
// not reach into the destroyed Binding.
TEST(BindingTest, BindingDisposedDuringANotificationHearsItToTheEndOnly) {
    auto p = std::make_shared<Parameter<int>>();
    std::vector<std::string> calls;
    // Declared before b so that b's callback can capture it by reference; it is still null when
    // Bind makes b's first call, hence the null test in the callback.
    std::shared_ptr<Binding<int>> a;
    auto b = Bind(p, [&](int v) {
        calls.push_back("b" + std::to_string(v));
        if (v == 1 && a) {
            a->Dispose();
            a.reset();
        }
    });
    a = Bind(p, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    // Discards b0 and a0 from the two first calls, leaving only what SetValue causes.
    calls.clear();

    p->SetValue(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "a1"}));
    p->SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "a1", "b2"}));
}

TEST(BindingTest, AssigningDuringTheFirstCallIsHeardOnlyByEarlierBindings) {
    auto p = std::make_shared<Parameter<int>>();
    std::vector<std::string> calls;
    auto earlier = Bind(p, [&](int v) { calls.push_back("earlier" + std::to_string(v)); });
    auto later = Bind(p, [&](int v) {
        calls.push_back("later" + std::to_string(v));
        if (v == 0) {
            // This runs inside the first call, before the new binding listens for changes. The
            // nested notification therefore reaches only the earlier binding, giving earlier9 but
            // no later9, and the later binding never hears the value that p ends up with.
            p->SetValue(9);
        }
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"earlier0", "later0", "earlier9"}));
    EXPECT_EQ(p->Value(), 9);
}

TEST(BindingTest, DroppingTheHandleKeepsTheBindingUntilDispose) {
    auto p = std::make_shared<Parameter<int>>();
    int calls = 0;
    Bind(p, [&](int) { ++calls; }).reset();
    p->SetValue(1);
    // One call comes from Bind and one from SetValue(1), although no handle exists any more. The
    // parameter's subscription must therefore keep the callback alive by itself.
    EXPECT_EQ(calls, 2);
}

TEST(BindingTest, DisposeStopsTheBindingAndTwiceIsHarmless) {
    auto p = std::make_shared<Parameter<int>>();
    int calls = 0;
    auto binding = Bind(p, [&](int) { ++calls; });
    // Gives p a second subscriber, so a repeated Dispose has something it could wrongly remove.
    auto other = Bind(p, [&](int) {});
    binding->Dispose();
    binding->Dispose();
    p->SetValue(1);
    EXPECT_EQ(calls, 1);

    // The second Dispose must not take another binding's subscription with it.
    SignalRecorder<int> rec(p);
    p->SetValue(2);
    // The recorder makes no first call of its own: it was attached when the value was 1 and
    // reports only the change to 2.
    EXPECT_EQ(rec.Values(), std::vector<int>{2});
}

// Logs its name on every Dispose, with no guard against repeats, so the log shows both the order
// and the number of calls.
struct CountingDisposable : IDisposable {
    CountingDisposable(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
    void Dispose() override { Log.push_back(Name); }
    // A reference, so the vector must outlive each object that logs to it.
    std::vector<std::string>& Log;
    std::string Name;
};

TEST(BindingContainerTest, DisposesEveryItemInOrderAndKeepsThem) {
    auto p = std::make_shared<Parameter<int>>();
    std::vector<std::string> log;
    int calls = 0;
    BindingContainer container;
    container.Add(std::make_shared<CountingDisposable>(log, "first"));
    container.Add(Bind(p, [&](int) { ++calls; }));
    container.Add(std::make_shared<CountingDisposable>(log, "last"));
    // A null item is ignored, which is why three items are counted below and not four.
    container.Add(nullptr);

    std::vector<IDisposable*> items;
    for (const std::shared_ptr<IDisposable>& item : container) {
        items.push_back(item.get());
    }
    EXPECT_EQ(items.size(), 3u);

    container.Dispose();
    p->SetValue(1);
    // The single call is the one made by Bind; disposing the container has also ended the binding
    // between the two logging items.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));

    // Disposing does not empty the container, so a second round reaches the same items again.
    // Items must therefore tolerate repeated calls, as a Binding does.
    container.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "first", "last"}));
    EXPECT_EQ(std::distance(container.begin(), container.end()), 3);
}

// Holds three parameters with known starting values and a log of the rows their processor reports.
// The callback captures this, so the object must stay in place for as long as its parameters can
// still notify.
struct Three {
    std::shared_ptr<Parameter<int>> Coins = std::make_shared<Parameter<int>>(1);
    std::shared_ptr<Parameter<bool>> Open = std::make_shared<Parameter<bool>>();
    std::shared_ptr<Parameter<std::string>> Name = std::make_shared<Parameter<std::string>>("pier");
    std::vector<std::tuple<int, bool, std::string>> Seen;

    // Seen already holds one row when this returns, because the processor runs its callback during
    // construction.
    std::unique_ptr<ParameterProcessor<int, bool, std::string>> Make() {
        return std::make_unique<ParameterProcessor<int, bool, std::string>>(
            Coins, Open, Name, [this](int c, bool o, const std::string& n) { Seen.emplace_back(c, o, n); });
    }
};

TEST(ParameterProcessorTest, RunsAtOnceAndOnEachChangeWithAllCurrentValues) {
    Three t;
    auto processor = t.Make();
    t.Coins->SetValue(2);
    t.Open->SetValue(true);
    t.Name->SetValue("quay");
    // The text is unchanged, so this adds no fifth row.
    t.Name->SetValue("quay");
    using Row = std::tuple<int, bool, std::string>;
    EXPECT_EQ(t.Seen, (std::vector<Row>{
                          {1, false, "pier"}, {2, false, "pier"}, {2, true, "pier"}, {2, true, "quay"}}));
    EXPECT_EQ(processor->Value3(), "quay");

    // Runs the callback although no parameter changed, taking the count from 4 to 5.
    processor->Refresh();
    EXPECT_EQ(t.Seen.size(), 5u);

    processor->Dispose();
    processor->Dispose();
    // Changes each parameter in turn, since one subscription left behind would add a row.
    t.Coins->SetValue(3);
    t.Open->SetValue(false);
    t.Name->SetValue("harbour");
    EXPECT_EQ(t.Seen.size(), 5u);
}

// Destroyed without Dispose it stays subscribed, like a Binding; once one of
// its parameters is gone it quietly does nothing (and never reads freed memory).
TEST(ParameterProcessorTest, OutlivedByItsSubscriptionsWithoutDanglingOrLeaking) {
    Three t;
    // The processor is destroyed at once, yet its first call and the change to 2 below still
    // produce two rows.
    t.Make().reset();
    t.Coins->SetValue(2);
    EXPECT_EQ(t.Seen.size(), 2u);

    // This must really free the parameter. A subscription that owned Name would keep it alive, and
    // the next change would add a third row.
    t.Name.reset();
    t.Coins->SetValue(3);
    EXPECT_EQ(t.Seen.size(), 2u);
}

} // namespace
