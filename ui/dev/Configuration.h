#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "framework/Log.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class InputField;
class Label;
} // namespace Engine

namespace Platform {
class Integration;
}

namespace Game::UI::Dev {

// The SDK test panel: a developer's screen, in a scene of its own, for trying
// the ad and analytics calls by hand on the platform hub's services, with the
// log on screen. Nothing in the game refers to it.
//
// Typed events read "name(key: value, key2: value2)" (Parse). A log event's
// text may hold "$number", which each send replaces with a counter, so the
// same line sends tick_0, tick_1, ... The panel sends what was typed and
// nothing more: no player statistics ride along.
//
// The log label only grows, one coloured line per message: errors red,
// everything else white. Messages come from any thread (the SDKs' workers
// log too) and reach the label in the next frame, on the main thread.
class Configuration final : public Engine::Component {
public:
    // Ad keys are settings of the machine, never literals.
    struct AdKeys {
        std::string Android;
        std::string Ios;
        // The desktop's key; none: the desktop counts as an unknown platform.
        std::optional<std::string> Desktop;
    };

    struct Event {
        std::string Name;
        // In the order first given; a repeated key keeps its place and takes
        // the later value.
        std::vector<std::pair<std::string, std::string>> Parameters;
    };

    static constexpr const char* ApplicationId = "com.quayvale";
    static constexpr std::string_view NumberToken = "$number";
    static constexpr const char* ErrorColor = "#ff0000ff";
    static constexpr const char* MessageColor = "#ffffffff";

    explicit Configuration(AdKeys keys);

    // The scene's widgets; each may be left unset. The label must be set
    // before the panel starts to show the log.
    void SetLogOutput(Engine::Label* label);
    void SetLogAnalytics(Engine::InputField* input);
    void SetTrackAnalytics(Engine::InputField* input);

    using Operation = void (Configuration::*)();
    // A click on `button` runs `operation`, for as long as the panel lives.
    void AddButton(Engine::Button& button, Operation operation);

    // The buttons' operations.
    void AdvertisementInit();
    void AdvertisementInterstitialLoad();
    void AdvertisementInterstitialShow();
    void AdvertisementRewardedShow();
    void AdvertisementBannerLoad();
    void AdvertisementBannerShow();
    void AnalyticsInit();
    void AnalyticsLog();
    void AnalyticsTrack();

    // "name" alone, or "name(k: v, ...)"; none for any other shape. A pair
    // that is not exactly "key: value" is logged and skipped.
    static std::optional<Event> Parse(std::string_view text);
    // One line of the label for a message of that level.
    static std::string LogLine(Utils::LogLevel level, std::string_view message);

    std::int32_t Number() const { return mNumber; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    struct Inbox;

    Platform::Integration& Hub() const;
    std::string TextOf(Engine::ComponentHandle<Engine::InputField> input) const;

    AdKeys mKeys;
    Engine::ComponentHandle<Engine::Label> mLogOutput;
    Engine::ComponentHandle<Engine::InputField> mLogAnalytics;
    Engine::ComponentHandle<Engine::InputField> mTrackAnalytics;
    std::vector<Engine::HookConnection> mButtons;
    std::int32_t mNumber = 0;
    // Shared with the log's listener, which may run on another thread.
    std::shared_ptr<Inbox> mInbox;
    Utils::Log::Subscription mLogSubscription;
};

} // namespace Game::UI::Dev
