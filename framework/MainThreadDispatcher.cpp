/*
 * Joins a work queue to a registry of detached coroutines and keeps a per-thread pointer to the
 * current dispatcher. Drain sets that pointer through a Scope, so the work it runs finds this
 * dispatcher with Current.
 */
#include "framework/MainThreadDispatcher.h"

#include "framework/DetachedTaskRegistry.h"
#include "framework/DispatchQueue.h"

#include <utility>

namespace Game::Utils {

namespace {
thread_local MainThreadDispatcher* tCurrent = nullptr;
}

// Saving the previous pointer lets scopes nest, provided they end in reverse order on the same
// thread.
MainThreadDispatcher::Scope::Scope(MainThreadDispatcher& dispatcher) : mPrevious(tCurrent) {
    tCurrent = &dispatcher;
}

MainThreadDispatcher::Scope::~Scope() {
    tCurrent = mPrevious;
}

MainThreadDispatcher::MainThreadDispatcher()
    : mQueue(std::make_shared<DispatchQueue>()), mDetached(std::make_unique<DetachedTaskRegistry>()) {}

MainThreadDispatcher::~MainThreadDispatcher() {
    // Closing comes first, so work posted by the locals of coroutine frames destroyed next is
    // refused.
    mQueue->Close();
    mDetached->DestroyAll();
}

void MainThreadDispatcher::Post(std::function<void()> work) {
    mQueue->Post(std::move(work));
}

std::size_t MainThreadDispatcher::Drain() {
    Scope scope(*this);
    return mQueue->Drain();
}

bool MainThreadDispatcher::IsMainThread() const {
    return mQueue->IsMainThread();
}

void MainThreadDispatcher::BindToCurrentThread() {
    mQueue->BindToCurrentThread();
}

std::size_t MainThreadDispatcher::Pending() const {
    return mQueue->Pending();
}

void MainThreadDispatcher::Clear() {
    mQueue->Clear();
    mDetached->DestroyAll();
    // Destroying frames cancels their tickets, but a frame's locals may have
    // posted on their way out.
    mQueue->Clear();
}

MainThreadDispatcher* MainThreadDispatcher::Current() {
    return tCurrent;
}

} // namespace Game::Utils
