#pragma once

#include "field/plugins/IPlugin.h"
#include "framework/Task.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Plugins::ViewLevel {

class IInterstitialAnalytics;
class IInterstitialMediator;

// Interstitials between moves: opening a box, a merge and a trash (clearing
// the board at a city load counts as trashing every building) each ask that
// event's broker for an interstitial, and report "interstitial_watched" with
// the source "box", "merge" or "delete" when one was shown. The question is
// asked at once and answered later: the board goes on meanwhile, and a flow
// that fails ends alone and is logged. The plugin owns its pending flows;
// they end with it.
class AdPlugin final : public IPlugin {
public:
    static constexpr std::string_view SourceUnpacked = "box";
    static constexpr std::string_view SourceMerged = "merge";
    static constexpr std::string_view SourceTrashed = "delete";

    // Any of them may be none; its event then asks for nothing.
    AdPlugin(std::shared_ptr<IInterstitialMediator> adMediatorOnUnpacked,
             std::shared_ptr<IInterstitialMediator> adMediatorOnMerged,
             std::shared_ptr<IInterstitialMediator> adMediatorOnTrashed,
             std::shared_ptr<IInterstitialAnalytics> analytics);
    AdPlugin(const AdPlugin&) = delete;
    AdPlugin& operator=(const AdPlugin&) = delete;
    ~AdPlugin() override;

    IInterstitialMediator* AdMediatorOnUnpacked() const { return mAdMediatorOnUnpacked.get(); }
    IInterstitialMediator* AdMediatorOnMerged() const { return mAdMediatorOnMerged.get(); }
    IInterstitialMediator* AdMediatorOnTrashed() const { return mAdMediatorOnTrashed.get(); }

    // Flows still waiting for their broker's answer.
    std::size_t PendingFlows() const;

    void OnUnpacked(Views::ViewBuilding& building) override;
    void OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) override;
    void OnTrashed(Views::ViewBuilding& building) override;

private:
    void Start(const std::shared_ptr<IInterstitialMediator>& mediator, std::string_view source);
    static Utils::Task<void> ShowInterstitial(std::shared_ptr<IInterstitialMediator> mediator,
                                              std::shared_ptr<IInterstitialAnalytics> analytics,
                                              std::string source);

    std::shared_ptr<IInterstitialMediator> mAdMediatorOnUnpacked;
    std::shared_ptr<IInterstitialMediator> mAdMediatorOnMerged;
    std::shared_ptr<IInterstitialMediator> mAdMediatorOnTrashed;
    std::shared_ptr<IInterstitialAnalytics> mAnalytics;
    std::vector<Utils::Task<void>> mFlows;
};

} // namespace Game::Plugins::ViewLevel
