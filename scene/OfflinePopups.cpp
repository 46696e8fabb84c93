#include "scene/OfflinePopups.h"

#include "ui/UIEarnings.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <memory>

namespace Game::Scenes {

void OfflinePopups::ShowOfflineEarnings(const Services::OfflineEarningsModel& model, bool) {
    UI::UIEarnings* earnings = mPopups.Resolve<UI::UIEarnings>();
    if (earnings == nullptr || earnings->AddToPending(model)) {
        return;
    }
    mPopups.Show<UI::UIEarnings>(std::make_shared<UI::Windows::LastPresentationStrategy>(false, false),
                                 model);
}

} // namespace Game::Scenes
