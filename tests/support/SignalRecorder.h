#pragma once

#include "framework/Event.h"
#include "framework/Parameter.h"

#include <functional>
#include <memory>
#include <vector>

namespace Testing {

// Records every value a Parameter notifies or an Event fires, in order.
//
//     Testing::SignalRecorder<int> rec(param);
//     param->SetValue(3);
//     EXPECT_EQ(rec.Values(), std::vector<int>{3});
//
// Subscribing directly, it hears changes only, not the current value; hand
// Listener() to Bind to record a binding's calls (the first one included).
// The values live apart from the recorder, so a callback that outlives it
// (events cannot unsubscribe) writes into them safely.
template <class T> class SignalRecorder {
public:
    explicit SignalRecorder(const std::shared_ptr<Game::Utils::Parameter<T>>& parameter)
        : mParameter(parameter), mId(parameter->Subscribe(Listener())) {}

    explicit SignalRecorder(Game::Utils::Event<T>& event) { event.Subscribe(Listener()); }

    SignalRecorder(const SignalRecorder&) = delete;
    SignalRecorder& operator=(const SignalRecorder&) = delete;

    ~SignalRecorder() {
        if (std::shared_ptr<Game::Utils::Parameter<T>> parameter = mParameter.lock()) {
            parameter->Unsubscribe(mId);
        }
    }

    std::function<void(const T&)> Listener() const {
        return [values = mValues](const T& value) { values->push_back(value); };
    }

    const std::vector<T>& Values() const { return *mValues; }
    std::size_t Count() const { return mValues->size(); }
    void Clear() { mValues->clear(); }

private:
    std::shared_ptr<std::vector<T>> mValues = std::make_shared<std::vector<T>>();
    std::weak_ptr<Game::Utils::Parameter<T>> mParameter;
    Game::Utils::SubscriptionId mId = 0;
};

} // namespace Testing
