/*
 * Shows the offered building with its price and works out whether it can be bought. SetModel and
 * the processor's callback both end in RefreshCost for the label, while OnStateChanged alone
 * updates the stored price and the plot flag that IsEnabled reads. Initialize has to run before
 * SetModel for the icon to appear, since the atlas is reached through the HUD pointer it sets.
 */
#include "ui/ButtonBuild.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "field/ViewField.h"
#include "framework/NumericsExtension.h"
#include "ui/UIHud.h"

#include <algorithm>

namespace Game::UI {

template <class T> T* ButtonBuild::Resolve(Engine::ComponentHandle<T> handle) const {
    return mScene != nullptr && handle.IsSet() ? mScene->Resolve(handle) : nullptr;
}

void ButtonBuild::SetWidgets(const Widgets& widgets) {
    mButton = Engine::Scene::HandleOf(widgets.Button);
    mIconBuilding = Engine::Scene::HandleOf(widgets.IconBuilding);
    mTextLevel = Engine::Scene::HandleOf(widgets.TextLevel);
    mTextPrice = Engine::Scene::HandleOf(widgets.TextPrice);
    mScene = nullptr;
    // One scene serves all four handles, taken from the first widget given; with none, mScene
    // stays null and Resolve answers null. The casts give the braced list a single element type.
    for (const Engine::Component* widget : {static_cast<const Engine::Component*>(widgets.Button),
                                            static_cast<const Engine::Component*>(widgets.IconBuilding),
                                            static_cast<const Engine::Component*>(widgets.TextLevel),
                                            static_cast<const Engine::Component*>(widgets.TextPrice)}) {
        if (widget != nullptr) {
            mScene = &widget->GetScene();
            break;
        }
    }
}

Engine::Button* ButtonBuild::Button() const {
    return Resolve(mButton);
}
Engine::Image* ButtonBuild::IconBuilding() const {
    return Resolve(mIconBuilding);
}
Engine::Label* ButtonBuild::TextLevel() const {
    return Resolve(mTextLevel);
}
Engine::Label* ButtonBuild::TextPrice() const {
    return Resolve(mTextPrice);
}

void ButtonBuild::SetModel(const Models::ModelBuilding* model) {
    mModel = model != nullptr ? std::optional<Models::ModelBuilding>(*model) : std::nullopt;
    if (mModel) {
        if (Engine::Image* icon = IconBuilding(); icon != nullptr && mHud != nullptr && mHud->AtlasMega()) {
            icon->SetSprite(mHud->AtlasMega()->GetSprite(mModel->SpriteBuildingUI));
        }
        if (Engine::Label* text = TextLevel()) {
            const int shift =
                mHud != nullptr && mHud->City() != nullptr ? mHud->City()->BuildingLevelShift : 0;
            // Levels count from the city's shift and show from 1: level 12 with shift 10 reads "lv
            // 3".
            text->SetText("lv " + std::to_string(mModel->Level - shift + 1));
        }
    }
    RefreshCost();
    // Price and plot flag depend on the model, so the processor is refreshed only once the new
    // model is in place.
    if (mRefreshProcessor) {
        mRefreshProcessor();
    }
}

void ButtonBuild::RefreshCost() {
    if (!mModel || mHud == nullptr || mHud->Shop() == nullptr) {
        return;
    }
    const std::optional<Utils::BigInteger> cost = mHud->Shop()->NextCost(mModel->Level);
    if (cost) {
        if (Engine::Label* text = TextPrice()) {
            text->SetText(Scripts::Utils::NumericsExtension::FormatM(*cost));
        }
    }
}

bool ButtonBuild::HasCoins() const {
    return mRevenue != nullptr && mCost <= mRevenue->Value();
}

void ButtonBuild::OnStateChanged(const Views::FieldList& fields) {
    const std::optional<Utils::BigInteger> cost = mModel && mHud != nullptr && mHud->Shop() != nullptr
                                                      ? mHud->Shop()->NextCost(mModel->Level)
                                                      : std::nullopt;
    if (cost) {
        mCost = *cost;
        mHasFields = std::any_of(fields.begin(), fields.end(), [](const Views::ViewField* field) {
            return field != nullptr && field->IsBuildable();
        });
    } else {
        // mCost keeps its old value here, so clearing the flag is what makes IsEnabled false when
        // there is no price.
        mHasFields = false;
    }
    RefreshCost();
}

void ButtonBuild::Dispose() {
    if (mButtonStateProcessor != nullptr) {
        mButtonStateProcessor->Dispose();
        mButtonStateProcessor.reset();
    }
    mRefreshProcessor = nullptr;
}

} // namespace Game::UI
