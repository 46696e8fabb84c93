/*
 * Exercises a value holder that calls its subscribers when a set changes the value. Most equality
 * cases go through NotificationsFor, which builds a fresh parameter, attaches a recorder and
 * counts what a list of sets causes. The remaining tests subscribe by hand to see the order of
 * calls, nested and throwing subscribers, and the text each kind of value gives. The small types
 * declared first differ in how they compare and how they turn into text, so that each takes its
 * own path through the parameter.
 */
#include "framework/Parameter.h"

#include "framework/BindingContexts.h"
#include "framework/Log.h"
#include "support/SignalRecorder.h"

#include <any>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Game::Utils::Parameter;
using Testing::SignalRecorder;

enum class Weather { Sun, Rain };
enum class District { Harbour = 3, OldTown = 7 };
// District has this overload and prints as a name, while Weather has none and prints as its
// number. ToString on a parameter picks between the two.
std::string_view EnumName(District d) {
    return d == District::Harbour ? "Harbour" : "OldTown";
}

// Stands in for a date-time: == looks at the ticks and ignores the kind.
struct Stamp {
    long long Ticks = 0;
    // Left out of == on purpose of the tests: two stamps with equal Ticks and different Kind show
    // whether an ignored set still overwrote the stored value.
    int Kind = 0;
    bool operator==(const Stamp& other) const { return Ticks == other.Ticks; }
};

struct Record {
    int Level = 0;
    // Text from a member function; Coins gives its text through a free function instead, so both
    // routes are covered.
    std::string ToString() const { return "Record " + std::to_string(Level); }
};

struct Coins {
    int Amount = 0;
};
std::string ToString(const Coins& c) {
    return std::to_string(c.Amount) + " coins";
}

// How many notifications the sets cause, starting from `initial`.
template <class T> std::size_t NotificationsFor(T initial, std::vector<T> sets) {
    auto p = std::make_shared<Parameter<T>>(std::move(initial));
    // Attached once the initial value is in place, so the count covers the sets alone.
    SignalRecorder<T> rec(p);
    for (const T& v : sets) {
        p->SetValue(v);
    }
    return rec.Count();
}

TEST(ParameterTest, EqualSetsAreIgnoredByTheRuleOfEachKind) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    using Text = std::optional<std::string>;
    // Kept in a variable so that the very same pointer can be both the initial value and a later
    // set.
    auto record = std::make_shared<Record>(Record{1});

    EXPECT_EQ(NotificationsFor<int>(5, {5, 5}), 0u);
    // 5 to 6 notifies, 6 onto 6 is ignored, and 6 to 5 notifies again, which makes two.
    EXPECT_EQ(NotificationsFor<int>(5, {6, 6, 5}), 2u);
    EXPECT_EQ(NotificationsFor<bool>(true, {true}), 0u);
    EXPECT_EQ(NotificationsFor<Weather>(Weather::Rain, {Weather::Rain, Weather::Sun}), 1u);
    // NaN counts as equal to NaN here although the built-in == says otherwise; with plain == every
    // repeated NaN would notify.
    EXPECT_EQ(NotificationsFor<double>(nan, {nan}), 0u);
    EXPECT_EQ(NotificationsFor<double>(0.0, {-0.0}), 0u);
    // Both directions are changes: 1.0 to NaN, then NaN back to 1.0.
    EXPECT_EQ(NotificationsFor<double>(1.0, {nan, 1.0}), 2u);
    EXPECT_EQ(NotificationsFor<float>(std::numeric_limits<float>::quiet_NaN(), {std::nanf("")}), 0u);
    EXPECT_EQ(NotificationsFor<std::string>("", {""}), 0u);
    // Absent text takes every write, absent onto absent too.
    EXPECT_EQ(NotificationsFor<Text>(std::nullopt, {std::nullopt, std::nullopt, "a", "a"}), 3u);
    // Present text compares by content, so "a" onto "a" is silent and only the step to absent
    // notifies.
    EXPECT_EQ(NotificationsFor<Text>("a", {"a", std::nullopt}), 1u);
    EXPECT_EQ(NotificationsFor<Stamp>(Stamp{100, 1}, {Stamp{100, 2}}), 0u);
    // Objects by identity: equal content is still a new record, and nothing onto nothing is a write.
    EXPECT_EQ(
        NotificationsFor<std::shared_ptr<Record>>(record, {record, std::make_shared<Record>(Record{1})}), 1u);
    EXPECT_EQ(NotificationsFor<std::shared_ptr<Record>>(nullptr, {nullptr}), 1u);
}

TEST(ParameterTest, IgnoredSetKeepsTheStoredValue) {
    Parameter<Stamp> stamp(Stamp{100, 1});
    stamp.SetValue(Stamp{100, 2});
    // Kind is still 1, so an equal set is dropped entirely and not just stored in silence.
    EXPECT_EQ(stamp.Value().Kind, 1);
}

TEST(ParameterTest, StartsAtTheDefaultOrTheGivenValue) {
    EXPECT_EQ(Parameter<int>().Value(), 0);
    EXPECT_FALSE(Parameter<bool>().Value());
    EXPECT_EQ(Parameter<double>().Value(), 0.0);
    EXPECT_FALSE(Parameter<std::optional<std::string>>().Value().has_value());
    EXPECT_EQ(Parameter<std::shared_ptr<Record>>().Value(), nullptr);
    EXPECT_EQ(Parameter<Stamp>().Value().Ticks, 0);
    EXPECT_EQ(Parameter<int>(4).Value(), 4);
    // NaN never equals itself, so EXPECT_EQ could not confirm it.
    EXPECT_TRUE(std::isnan(Parameter<double>(std::nan("")).Value()));
    EXPECT_EQ(Parameter<std::optional<std::string>>("x").Value(), "x");
}

TEST(ParameterTest, NewValueReachesEachSubscriberOnceInOrder) {
    auto p = std::make_shared<Parameter<int>>(1);
    std::vector<std::string> calls;
    p->Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    // Only this subscription is removed later, so only its handle is kept.
    const auto b = p->Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    p->Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });

    // The parameter started at 1, so this set is equal and nobody is called.
    p->SetValue(1);
    EXPECT_TRUE(calls.empty());
    p->SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2", "c2"}));

    calls.clear();
    p->Unsubscribe(b);
    // Removing the same handle twice, or one that was never handed out, must leave the other
    // subscriptions alone; a3 and c3 still arrive below.
    p->Unsubscribe(b);
    p->Unsubscribe(12345);
    p->SetValue(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "c3"}));
}

TEST(ParameterTest, ListEditedInPlaceIsAnnouncedByNotify) {
    auto list = std::make_shared<std::vector<int>>(std::vector<int>{1});
    auto p = std::make_shared<Parameter<std::shared_ptr<std::vector<int>>>>(list);
    std::vector<std::size_t> sizesA, sizesB;
    p->Subscribe([&](const std::shared_ptr<std::vector<int>>& l) { sizesA.push_back(l->size()); });
    p->Subscribe([&](const std::shared_ptr<std::vector<int>>& l) { sizesB.push_back(l->size()); });

    list->push_back(2);
    // The pointer is the one already stored, so the set is ignored even though the list behind it
    // has grown.
    p->SetValue(list);
    EXPECT_TRUE(sizesA.empty());

    // Notify compares nothing and calls everyone with the stored value; both subscribers then see
    // the two elements.
    p->Notify();
    EXPECT_EQ(sizesA, std::vector<std::size_t>{2});
    EXPECT_EQ(sizesB, std::vector<std::size_t>{2});
}

// A subscriber that assigns during a notification starts a nested one: the
// newer value reaches everyone first, then the rest of the outer walk delivers
// the older value it began with.
TEST(ParameterTest, AssignmentInsideASubscriberNotifiesNestedBeforeTheOuterWalkEnds) {
    auto p = std::make_shared<Parameter<int>>();
    std::vector<std::string> calls;
    p->Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // The condition ends the recursion: the nested call arrives with 2 and assigns nothing.
        if (v == 1) {
            p->SetValue(2);
        }
    });
    p->Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    p->Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });

    p->SetValue(1);
    // a1 assigns 2, the nested walk delivers a2, b2 and c2, and then the outer walk goes on with
    // b1 and c1.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2", "c2", "b1", "c1"}));
    // The stored value is the newest one, although the last value b and c received was 1.
    EXPECT_EQ(p->Value(), 2);
}

TEST(ParameterTest, ThrowingSubscriberEndsTheNotificationAndTheValueStays) {
    auto p = std::make_shared<Parameter<int>>();
    std::vector<std::string> calls;
    p->Subscribe([&](int) { calls.push_back("a"); });
    p->Subscribe([&](int v) {
        calls.push_back("b");
        if (v == 7) {
            throw std::runtime_error("boom");
        }
    });
    p->Subscribe([&](int) { calls.push_back("c"); });

    // The exception passes through SetValue to the caller. The value was stored before the walk
    // began, so it stays 7, and the third subscriber is not reached.
    EXPECT_THROW(p->SetValue(7), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p->Value(), 7);

    calls.clear();
    // The earlier throw removed no subscription, so a value that does not throw reaches all three.
    p->SetValue(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ParameterTest, TextAndUntypedForms) {
    EXPECT_EQ(Parameter<int>(-42).ToString(), "-42");
    EXPECT_EQ(Parameter<long long>(12345678901234LL).ToString(), "12345678901234");
    // The short form that reads back as the same double, not its full binary expansion.
    EXPECT_EQ(Parameter<double>(0.1).ToString(), "0.1");
    EXPECT_EQ(Parameter<float>(2.5f).ToString(), "2.5");
    EXPECT_EQ(Parameter<bool>(true).ToString(), "True");
    EXPECT_EQ(Parameter<bool>(false).ToString(), "False");
    EXPECT_EQ(Parameter<std::string>("quay").ToString(), "quay");
    // Absent text and a null object pointer both give empty text instead of failing.
    EXPECT_EQ(Parameter<std::optional<std::string>>().ToString(), "");
    EXPECT_EQ(Parameter<std::optional<std::string>>("x").ToString(), "x");
    EXPECT_EQ(Parameter<Weather>(Weather::Rain).ToString(), "1");
    EXPECT_EQ(Parameter<District>(District::OldTown).ToString(), "OldTown");
    EXPECT_EQ(Parameter<Game::Utils::BindingContexts>(Game::Utils::BindingContexts::Execution).ToString(),
              "Execution");
    EXPECT_EQ(Parameter<Game::Utils::LogLevel>(Game::Utils::LogLevel::Warning).ToString(), "Warning");
    EXPECT_EQ(Parameter<Coins>(Coins{5}).ToString(), "5 coins");
    EXPECT_EQ(Parameter<std::shared_ptr<Record>>().ToString(), "");
    EXPECT_EQ(Parameter<std::shared_ptr<Record>>(std::make_shared<Record>(Record{3})).ToString(), "Record 3");
    // Stamp offers no text of its own, so the result is its bare type name without the namespace.
    EXPECT_EQ(Parameter<Stamp>().ToString(), "Stamp");

    // Binding the temporary to a const reference keeps it alive to the end of the test.
    const Game::Utils::IParameter& untyped = Parameter<int>(9);
    EXPECT_EQ(std::any_cast<int>(untyped.Untyped()), 9);
    // The typed interface can be recovered from the untyped one, which needs the exact value type.
    EXPECT_NE(dynamic_cast<const Game::Utils::IParameterOf<int>*>(&untyped), nullptr);
}

} // namespace
