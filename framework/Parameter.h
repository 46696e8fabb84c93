#pragma once

#include "framework/IParameterOf.h"
#include "framework/ParamEq.h"
#include "framework/ParamText.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Utils {

using SubscriptionId = std::uint64_t;

// An observable value: a piece of game state that several services and windows
// read. They share one Parameter, write it by assigning, and hear about every
// change through a subscription (usually a Binding). Main thread only.
//
// A set that ParamEq<T> calls equal is ignored. Otherwise the value is stored
// first and then every subscriber is told, in subscription order. A subscriber
// that throws ends that notification: the ones after it are not called, the
// exception reaches whoever assigned, and the new value stays stored.
template <class T> class Parameter : public IParameterOf<T> {
public:
    using ValueType = T;
    using Callback = std::function<void(const T&)>;

    // Starts at the type's default: false, 0, an empty value, an absent text or object.
    Parameter() = default;
    explicit Parameter(T value) { SetValue(std::move(value)); }

    // A parameter is an identity that others hold; copying one would split it.
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;

    const T& Value() const { return mValue; }

    void SetValue(T value) {
        if (ParamEq<T>::Equal(mValue, value)) {
            return;
        }
        mValue = std::move(value);
        Notify();
    }

    // Adds a subscriber to OnValueChanged and returns the id to remove it with.
    // It is not called now, only on the next notification.
    SubscriptionId Subscribe(Callback callback) {
        auto next = std::make_shared<std::vector<Entry>>();
        if (mSubscribers) {
            next->reserve(mSubscribers->size() + 1);
            *next = *mSubscribers;
        }
        const SubscriptionId id = mNextId++;
        next->push_back({id, std::make_shared<const Callback>(std::move(callback))});
        mSubscribers = std::move(next);
        return id;
    }

    // Removes the last subscriber with this id; an unknown id does nothing.
    // A notification already running still calls it; the next one does not.
    void Unsubscribe(SubscriptionId id) {
        if (!mSubscribers) {
            return;
        }
        const std::vector<Entry>& current = *mSubscribers;
        for (std::size_t i = current.size(); i-- > 0;) {
            if (current[i].Id == id) {
                auto next = std::make_shared<std::vector<Entry>>(current);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                mSubscribers = std::move(next);
                return;
            }
        }
    }

    // Tells every subscriber the current value. For a shared object edited in
    // place, whose set would be ignored.
    //
    // The walk holds the list it started with and a copy of the value taken
    // before the first call: each subscriber hears the value this notification
    // is about, even when an earlier one assigned a newer value (that newer value
    // then reaches everyone first, in its own nested notification). Nothing in
    // the walk touches the parameter itself, so a subscriber may drop the last
    // reference to it.
    void Notify() {
        const std::shared_ptr<const std::vector<Entry>> subscribers = mSubscribers;
        if (!subscribers || subscribers->empty()) {
            return;
        }
        const T value = mValue;
        for (const Entry& entry : *subscribers) {
            (*entry.Handler)(value);
        }
    }

    std::any Untyped() const override { return std::any(mValue); }
    std::string ToString() const override { return ParamText<T>::Format(mValue); }

private:
    struct Entry {
        SubscriptionId Id;
        std::shared_ptr<const Callback> Handler;
    };

    T mValue{};
    // Replaced as a whole on every change, never edited, so a running Notify
    // keeps walking the list it began with.
    std::shared_ptr<const std::vector<Entry>> mSubscribers;
    SubscriptionId mNextId = 1;
};

} // namespace Game::Utils
