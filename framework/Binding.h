#pragma once

#include "framework/BindingContexts.h"
#include "framework/IDisposable.h"
#include "framework/Parameter.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Game::Utils {

// Keeps a callback bound to a parameter: it runs once at once with the current
// value (Initialization), then after every change (Execution), until Dispose.
//
// The subscription holds its own copy of the callback, never the Binding, so a
// binding disposed or destroyed while the parameter is notifying can still be
// called later in that notification without touching freed memory. Destroying
// the Binding does not unsubscribe: several owners keep their bindings for the
// whole run and drop the handle.
//
// The callback is subscribed only after its first call, so if that first call
// assigns the same parameter, this binding does not hear the change while
// bindings made earlier do.
template <class T> class Binding final : public IDisposable {
public:
    using Callback = std::function<void(const T&)>;
    using ContextCallback = std::function<void(const T&, BindingContexts)>;

    Binding(std::shared_ptr<Parameter<T>> parameter, Callback callback)
        : Binding(std::move(parameter), WithContext(std::move(callback))) {}

    Binding(std::shared_ptr<Parameter<T>> parameter, ContextCallback callback)
        : mParameter(std::move(parameter)) {
        auto shared = std::make_shared<const ContextCallback>(std::move(callback));
        {
            // A copy, so the callback's argument stays put if it assigns the parameter.
            const T current = mParameter->Value();
            (*shared)(current, BindingContexts::Initialization);
        }
        mId =
            mParameter->Subscribe([shared](const T& value) { (*shared)(value, BindingContexts::Execution); });
    }

    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    void Dispose() override {
        if (mId != 0) {
            mParameter->Unsubscribe(std::exchange(mId, 0));
        }
    }

private:
    static ContextCallback WithContext(Callback callback) {
        return [callback = std::move(callback)](const T& value, BindingContexts) { callback(value); };
    }

    std::shared_ptr<Parameter<T>> mParameter;
    SubscriptionId mId = 0;
};

template <class T>
std::shared_ptr<Binding<T>> Bind(std::shared_ptr<Parameter<T>> parameter,
                                 std::type_identity_t<typename Binding<T>::Callback> callback) {
    return std::make_shared<Binding<T>>(std::move(parameter), std::move(callback));
}

template <class T>
std::shared_ptr<Binding<T>> Bind(std::shared_ptr<Parameter<T>> parameter,
                                 std::type_identity_t<typename Binding<T>::ContextCallback> callback) {
    return std::make_shared<Binding<T>>(std::move(parameter), std::move(callback));
}

} // namespace Game::Utils
