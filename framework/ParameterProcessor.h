#pragma once

#include "framework/IDisposable.h"
#include "framework/Parameter.h"

#include <functional>
#include <memory>
#include <utility>

namespace Game::Utils {

// Runs an action on three parameters' current values: once at once, then
// whenever any of them changes, until Dispose.
//
// The handlers hold the action and weak references to the three parameters,
// never the processor: a processor destroyed without Dispose stays subscribed
// (like a Binding) without leaving a dangling pointer or a reference cycle, and
// does nothing once one of its parameters is gone.
template <class T1, class T2, class T3> class ParameterProcessor : public IDisposable {
public:
    using Action = std::function<void(const T1&, const T2&, const T3&)>;

    ParameterProcessor(std::shared_ptr<Parameter<T1>> p1, std::shared_ptr<Parameter<T2>> p2,
                       std::shared_ptr<Parameter<T3>> p3, Action action)
        : mP1(std::move(p1)), mP2(std::move(p2)), mP3(std::move(p3)),
          mShared(std::make_shared<Shared>(Shared{mP1, mP2, mP3, std::move(action)})) {
        Run(*mShared);
        const std::shared_ptr<const Shared> shared = mShared;
        mId1 = mP1->Subscribe([shared](const T1&) { Run(*shared); });
        mId2 = mP2->Subscribe([shared](const T2&) { Run(*shared); });
        mId3 = mP3->Subscribe([shared](const T3&) { Run(*shared); });
    }

    ParameterProcessor(const ParameterProcessor&) = delete;
    ParameterProcessor& operator=(const ParameterProcessor&) = delete;

    const T3& Value3() const { return mP3->Value(); }

    // Runs the action again on the current values.
    void Refresh() { Run(*mShared); }

    void Dispose() override { Dispose(true); }

protected:
    // Unsubscribes once; the argument does not matter, there being nothing but
    // subscriptions to release.
    virtual void Dispose(bool /*disposing*/) {
        if (mDisposed) {
            return;
        }
        mP1->Unsubscribe(mId1);
        mP2->Unsubscribe(mId2);
        mP3->Unsubscribe(mId3);
        mDisposed = true;
    }

private:
    struct Shared {
        std::weak_ptr<Parameter<T1>> P1;
        std::weak_ptr<Parameter<T2>> P2;
        std::weak_ptr<Parameter<T3>> P3;
        Action Act;
    };

    static void Run(const Shared& shared) {
        const std::shared_ptr<Parameter<T1>> p1 = shared.P1.lock();
        const std::shared_ptr<Parameter<T2>> p2 = shared.P2.lock();
        const std::shared_ptr<Parameter<T3>> p3 = shared.P3.lock();
        if (!p1 || !p2 || !p3) {
            return;
        }
        // Copies, so the action's arguments stay put if it assigns one of them.
        const T1 v1 = p1->Value();
        const T2 v2 = p2->Value();
        const T3 v3 = p3->Value();
        shared.Act(v1, v2, v3);
    }

    std::shared_ptr<Parameter<T1>> mP1;
    std::shared_ptr<Parameter<T2>> mP2;
    std::shared_ptr<Parameter<T3>> mP3;
    std::shared_ptr<const Shared> mShared;
    SubscriptionId mId1 = 0;
    SubscriptionId mId2 = 0;
    SubscriptionId mId3 = 0;
    bool mDisposed = false;
};

template <class T1, class T2, class T3, class F>
ParameterProcessor(std::shared_ptr<Parameter<T1>>, std::shared_ptr<Parameter<T2>>,
                   std::shared_ptr<Parameter<T3>>, F) -> ParameterProcessor<T1, T2, T3>;

} // namespace Game::Utils
