/*
 * Keeps the registered windows and passes each show request, together with the shared queue and
 * the event, to the strategy that came with it; the strategy does the queueing. Windows have to be
 * added before Initialize, which presents the first of them.
 */
#include "ui/windows/Popups.h"

#include "ui/windows/FirstPresentationStrategy.h"
#include "ui/windows/Window.h"

#include <utility>

namespace Game::UI::Windows {

Popups::Popups(std::shared_ptr<IEscBlockStrategy> escBlockStrategy)
    : mEscBlockStrategy(std::move(escBlockStrategy)) {}

void Popups::Add(IWindow& popup) {
    // Only a Window has these two setters; another kind of IWindow is registered without them and
    // can still be presented.
    if (auto* window = dynamic_cast<Window*>(&popup)) {
        window->SetEscBlocker(mEscBlockStrategy);
        window->SetPresentationQueue(mPresentationalQueue);
    }
    mPopups.push_back(&popup);
}

void Popups::Initialize() {
    if (mPopups.empty()) {
        Utils::Log::Error("[Popups] Initialize with no window registered");
        return;
    }
    Present(std::make_shared<FirstPresentationStrategy>(), *mPopups.front(), {});
}

void Popups::Present(std::shared_ptr<IPresentationStrategy> presentation, IWindow& window, std::any data) {
    if (presentation == nullptr) {
        Utils::Log::Error("[Popups] Show without a presentation strategy");
        return;
    }
    presentation->Initialize(*mPresentationalQueue, window, std::move(data), mOnActiveWindowChanged);
}

WindowSubscriptionId Popups::AddOnActiveWindowChanged(ActiveWindowChangedCallback callback) {
    return mOnActiveWindowChanged.Add(std::move(callback));
}

void Popups::RemoveOnActiveWindowChanged(WindowSubscriptionId id) {
    mOnActiveWindowChanged.Remove(id);
}

IWindow* Popups::TopWindow() const {
    // Last needs a non-empty queue, so emptiness is tested first.
    return mPresentationalQueue->Empty() ? nullptr : mPresentationalQueue->Last()->GetWindow();
}

} // namespace Game::UI::Windows
