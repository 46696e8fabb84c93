#include "field/plugins/CalculatorCoinsPlugin.h"

#include "core/models/SoundType.h"
#include "engine/Scene.h"
#include "engine/TextMesh.h"
#include "field/IFieldSounds.h"
#include "field/IPlayerStatLevel.h"
#include "field/ISpeedUpTimer.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "field/animation/ObjectAnimator.h"
#include "framework/NumericsExtension.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Game::Plugins::ViewLevel {

using Platform::Utils::BigDecimal;

namespace {

// floor(ProfitPerSec x Timer), exactly, with the timer the decimal a table
// wrote: a float holds 1.3 as 1.2999999523, and 10 coins a second for that
// long would floor to 12 where the player is owed 13.
Utils::BigInteger RevenuePerCycle(const Models::ModelBuilding& model) {
    return (model.ProfitPerSec * BigDecimal::FromFloat(model.Timer)).FloorBigInteger();
}

} // namespace

std::ptrdiff_t CalculatorCoinsPlugin::IndexOf(Engine::ComponentHandle<Views::ViewBuilding> building) const {
    for (std::size_t i = 0; i < mInfos.size(); ++i) {
        if (mInfos[i].mBuilding == building) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

void CalculatorCoinsPlugin::AddToRate(const BigDecimal& delta) const {
    const Views::ViewLevel* level = mLevel.Get();
    if (level == nullptr || !level->UserRevenueCoinsSec()) {
        return;
    }
    const std::shared_ptr<Utils::Parameter<BigDecimal>>& rate = level->UserRevenueCoinsSec();
    rate->SetValue(rate->Value() + delta);
}

void CalculatorCoinsPlugin::Initialize(Views::ViewLevel& level) {
    mLevel.Set(level);
    mInfos.clear();
    BigDecimal sum;
    for (Views::ViewField* field : level.ViewFields()) {
        Views::ViewBuilding* building = field->Building();
        if (building == nullptr) {
            continue;
        }
        const Models::ModelBuilding& model = building->Model();
        BuidingInfo info{Engine::Scene::HandleOf(*building), RevenuePerCycle(model), model.Timer,
                         std::nullopt};
        // A box has its cycle, which runs once it opens; it earns nothing
        // until then.
        if (building->IsUnpacked()) {
            sum += model.ProfitPerSec;
            info.mCountedRate = model.ProfitPerSec;
        }
        mInfos.push_back(std::move(info));
    }
    if (level.UserRevenueCoinsSec()) {
        level.UserRevenueCoinsSec()->SetValue(std::move(sum));
    }
}

void CalculatorCoinsPlugin::StartCycle(Views::ViewBuilding& building) {
    const Models::ModelBuilding& model = building.Model();
    const Engine::ComponentHandle<Views::ViewBuilding> handle = Engine::Scene::HandleOf(building);
    BuidingInfo info{handle, RevenuePerCycle(model), model.Timer, std::nullopt};
    if (building.IsUnpacked()) {
        info.mCountedRate = model.ProfitPerSec;
    }
    std::optional<BigDecimal> takenBack;
    // A cycle replaced keeps its place in the payout order.
    const std::ptrdiff_t index = IndexOf(handle);
    if (index >= 0) {
        takenBack = std::move(mInfos[static_cast<std::size_t>(index)].mCountedRate);
        mInfos[static_cast<std::size_t>(index)] = std::move(info);
    } else {
        mInfos.push_back(std::move(info));
    }
    if (takenBack) {
        AddToRate(-*takenBack);
    }
    if (building.IsUnpacked()) {
        AddToRate(model.ProfitPerSec);
    }
}

void CalculatorCoinsPlugin::RemoveCycle(const Views::ViewBuilding& building) {
    const std::ptrdiff_t index = IndexOf(Engine::Scene::HandleOf(building));
    if (index < 0) {
        return;
    }
    std::optional<BigDecimal> counted = std::move(mInfos[static_cast<std::size_t>(index)].mCountedRate);
    mInfos.erase(mInfos.begin() + index);
    if (counted) {
        AddToRate(-*counted);
    }
}

void CalculatorCoinsPlugin::OnCreated(Views::ViewBuilding& building) {
    StartCycle(building);
}

void CalculatorCoinsPlugin::OnUnpacked(Views::ViewBuilding& building) {
    // Rebuilt from the model the box opened as, which an accepted upgrade
    // offer has changed since placement; for a plain box it is the same
    // cycle, which has not run yet.
    StartCycle(building);
}

void CalculatorCoinsPlugin::OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) {
    RemoveCycle(from);
    RemoveCycle(to);
}

void CalculatorCoinsPlugin::OnTrashed(Views::ViewBuilding& building) {
    RemoveCycle(building);
}

void CalculatorCoinsPlugin::OnDisposed(Views::ViewBuilding& building) {
    RemoveCycle(building);
}

void CalculatorCoinsPlugin::OnUpdate(float deltaTime) {
    if (mIsPaused) {
        return;
    }
    Views::ViewLevel* level = mLevel.Get();
    if (level == nullptr) {
        return;
    }
    Engine::Scene& scene = *mLevel.GetScene();
    const bool isX = level->TimerX() && level->TimerX()->IsCounting();
    const float timeCoef = level->TimeCoef() ? level->TimeCoef()->Value() : 1.0f;
    const float step = deltaTime * (isX ? 2.0f : timeCoef);

    // Taken out while stepping, so a nested frame (never expected) would
    // find an empty list rather than this one.
    std::vector<Engine::ComponentHandle<Views::ViewBuilding>> stepping = std::move(mStepping);
    stepping.clear();
    for (const BuidingInfo& info : mInfos) {
        stepping.push_back(info.mBuilding);
    }
    for (std::size_t i = 0; i < stepping.size(); ++i) {
        const Engine::ComponentHandle<Views::ViewBuilding> handle = stepping[i];
        const std::ptrdiff_t index = i < mInfos.size() && mInfos[i].mBuilding == handle
                                         ? static_cast<std::ptrdiff_t>(i)
                                         : IndexOf(handle);
        if (index < 0) {
            // Merged or trashed by a listener of an earlier payout.
            continue;
        }
        BuidingInfo& info = mInfos[static_cast<std::size_t>(index)];
        Views::ViewBuilding* building = scene.Resolve(handle);
        if (building == nullptr) {
            // The view was destroyed without the board telling us: it earns
            // no more.
            std::optional<BigDecimal> counted = std::move(info.mCountedRate);
            mInfos.erase(mInfos.begin() + index);
            if (counted) {
                AddToRate(-*counted);
            }
            continue;
        }
        if (!building->IsUnpacked()) {
            continue;
        }
        info.mCurrentTime -= step;
        if (info.mCurrentTime >= 0.0f) {
            continue;
        }
        // The overshoot is dropped: the next cycle is a full one.
        info.mCurrentTime = building->Model().Timer;
        Utils::BigInteger amount = info.mCurrentRevenue;
        if (isX) {
            amount = Scripts::Utils::NumericsExtension::Multiply(amount, static_cast<double>(timeCoef) * 0.5);
        }
        // From here on `info` may move: the payout's listeners can change
        // the board.
        Pay(*level, *building, std::move(amount), isX);
    }
    mStepping = std::move(stepping);
}

void CalculatorCoinsPlugin::Pay(Views::ViewLevel& level, Views::ViewBuilding& building,
                                Utils::BigInteger amount, bool isX) const {
    Engine::Scene* scene = &building.GetScene();
    const Engine::ComponentHandle<Views::ViewBuilding> handle = Engine::Scene::HandleOf(building);
    const std::uint64_t generation = building.Generation();
    std::function<void()> onStart = [scene, handle, generation, isX, sounds = level.SoundsPlayer()] {
        // The text starts in the job pass; by then the view may have been
        // reused for another building, which this payout is not about.
        Views::ViewBuilding* target = scene->Resolve(handle);
        if (target != nullptr && target->Generation() == generation) {
            target->InitRevenue(isX);
        }
        if (sounds) {
            sounds->Play(Config::SoundType::CoinsReceived);
        }
    };
    Engine::TextMesh* text = building.Revenue();
    if (text == nullptr || Animation::ObjectAnimator::ShowRevenue(*text, amount, onStart) == nullptr) {
        // Nowhere to float the text: the payout still shows on the building
        // and sounds.
        onStart();
    }

    // Held: a listener of the balance may re-wire the board.
    const std::shared_ptr<Views::IPlayerStatLevel> stats = level.PlayerStatLevel();
    if (const std::shared_ptr<Utils::Parameter<Utils::BigInteger>> coins = level.UserRevenueCoins()) {
        coins->SetValue(coins->Value() + amount);
    }
    if (stats) {
        stats->AddReceivedCoinsBuilding(amount);
    }
}

} // namespace Game::Plugins::ViewLevel
