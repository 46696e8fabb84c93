/*
 * Each board event pairs its own mediator with a source name and hands both to Start, which
 * launches a coroutine and keeps it in mFlows only while an answer is outstanding. The coroutine
 * works on its own copies and does not touch the plugin's members. A kept flow that finishes stays
 * in the list until a later Start sweeps it out.
 */
#include "field/plugins/AdPlugin.h"

#include "field/plugins/IInterstitialAnalytics.h"
#include "field/plugins/IInterstitialMediator.h"
#include "framework/Log.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace Game::Plugins::ViewLevel {

AdPlugin::AdPlugin(std::shared_ptr<IInterstitialMediator> adMediatorOnUnpacked,
                   std::shared_ptr<IInterstitialMediator> adMediatorOnMerged,
                   std::shared_ptr<IInterstitialMediator> adMediatorOnTrashed,
                   std::shared_ptr<IInterstitialAnalytics> analytics)
    : mAdMediatorOnUnpacked(std::move(adMediatorOnUnpacked)),
      mAdMediatorOnMerged(std::move(adMediatorOnMerged)),
      mAdMediatorOnTrashed(std::move(adMediatorOnTrashed)), mAnalytics(std::move(analytics)) {}

AdPlugin::~AdPlugin() = default;

// Counts instead of returning the list's size, because finished flows can still be in mFlows.
std::size_t AdPlugin::PendingFlows() const {
    return static_cast<std::size_t>(std::count_if(
        mFlows.begin(), mFlows.end(), [](const Utils::Task<void>& flow) { return !flow.IsDone(); }));
}

void AdPlugin::OnUnpacked(Views::ViewBuilding& building) {
    (void)building;
    Start(mAdMediatorOnUnpacked, SourceUnpacked);
}

void AdPlugin::OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) {
    (void)from;
    (void)to;
    Start(mAdMediatorOnMerged, SourceMerged);
}

void AdPlugin::OnTrashed(Views::ViewBuilding& building) {
    (void)building;
    Start(mAdMediatorOnTrashed, SourceTrashed);
}

void AdPlugin::Start(const std::shared_ptr<IInterstitialMediator>& mediator, std::string_view source) {
    if (!mediator) {
        return;
    }
    // Sweeping before each new flow keeps finished ones from piling up over a long session.
    std::erase_if(mFlows, [](const Utils::Task<void>& flow) { return flow.IsDone(); });
    Utils::Task<void> flow = ShowInterstitial(mediator, mAnalytics, std::string(source));
    if (!flow.IsDone()) {
        mFlows.push_back(std::move(flow));
    }
}

// The parameters are taken by value so that the coroutine frame owns them; references could dangle
// once Start has returned and the flow is still suspended.
Utils::Task<void> AdPlugin::ShowInterstitial(std::shared_ptr<IInterstitialMediator> mediator,
                                             std::shared_ptr<IInterstitialAnalytics> analytics,
                                             std::string source) {
    std::optional<std::string> failure;
    try {
        const bool shown = co_await mediator->InterstitialShow();
        // Without analytics the interstitial is still shown and only the report is left out.
        if (shown && analytics) {
            analytics->OnInterstitialWatched(source);
        }
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "an unknown error";
    }
    if (failure) {
        Utils::Log::Error("[AdPlugin] The \"" + source + "\" interstitial flow failed: " + *failure);
    }
}

} // namespace Game::Plugins::ViewLevel
