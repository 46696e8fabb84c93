/*
 * Decides how an offer of offline earnings reaches the screen: merged into a pending one, queued
 * behind the task window, or shown alone.
 */
#include "scene/OfflinePopups.h"

#include "ui/UIEarnings.h"
#include "ui/UITask.h"
#include "ui/windows/BeforePresentationStrategy.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <memory>

namespace Game::Scenes {

void OfflinePopups::ShowOfflineEarnings(const Services::OfflineEarningsModel& model, bool behindTasks) {
    UI::UIEarnings* earnings = mPopups.Resolve<UI::UIEarnings>();
    // Without an earnings window the offer is dropped. When AddToPending returns true the pending
    // offer has taken the amount, and showing the window again would repeat it.
    if (earnings == nullptr || earnings->AddToPending(model)) {
        return;
    }
    if (behindTasks && mPopups.Resolve<UI::UITask>() != nullptr) {
        // The task window is shown first because the earnings are then placed relative to it.
        mPopups.Show<UI::UITask>(std::make_shared<UI::Windows::LastPresentationStrategy>(false, false));
        mPopups.Show<UI::UIEarnings>(std::make_shared<UI::Windows::BeforePresentationStrategy<UI::UITask>>(),
                                     model);
        return;
    }
    mPopups.Show<UI::UIEarnings>(std::make_shared<UI::Windows::LastPresentationStrategy>(false, false),
                                 model);
}

} // namespace Game::Scenes
