/*
 * Turns button clicks into calls on the platform hub and copies the log to a label. Event text
 * goes from an input field through Parse into an Event, and SendWith adds its parameters before
 * sending. Log lines take a separate path: the listener set up in Start appends them to the shared
 * Inbox under its mutex, and Update moves them to the label. Long-running SDK calls are detached,
 * so no button waits for a result.
 */
#include "ui/dev/Configuration.h"

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/DetachedTask.h"
#include "platform/Integration.h"
#include "platform/ads/AdvertiseService.h"
#include "platform/analytics/AnalyticsData.h"
#include "platform/analytics/AnalyticsService.h"

#include <algorithm>
#include <mutex>

namespace Game::UI::Dev {

namespace {

// The pieces of `text` between separators, empty ones dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    // The pieces are views into `text` and must not outlive it.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no separator left, `end` becomes the text's size, so the last piece is taken and
        // the next `start` passes the size and ends the loop.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // Both positions are inclusive, hence the + 1: " value " has its first letter at 1 and its
    // last at 5, giving length 5.
    return std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

// Sends `data` with the parameters typed, each as text.
void SendWith(Platform::Analytics::AnalyticsData data, const Configuration::Event& event) {
    for (const auto& [key, value] : event.Parameters) {
        data.Add(key, value);
    }
    data.Sent();
}

// The search resumes after the inserted text, so a replacement that contained the token would not
// be expanded again.
std::string ReplaceAll(std::string text, std::string_view token, std::string_view by) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size())) {
        text.replace(at, token.size(), by);
    }
    return text;
}

} // namespace

// Lines logged since the last frame, from whichever thread wrote them.
struct Configuration::Inbox {
    std::mutex Mutex;
    std::string Pending;
};

Configuration::Configuration(AdKeys keys) : mKeys(std::move(keys)), mInbox(std::make_shared<Inbox>()) {}

void Configuration::SetLogOutput(Engine::Label* label) {
    mLogOutput = Engine::Scene::HandleOf(label);
}

void Configuration::SetLogAnalytics(Engine::InputField* input) {
    mLogAnalytics = Engine::Scene::HandleOf(input);
}

void Configuration::SetTrackAnalytics(Engine::InputField* input) {
    mTrackAnalytics = Engine::Scene::HandleOf(input);
}

// The listener captures the raw panel pointer, so its connection is stored in mButtons and shares
// the panel's lifetime.
void Configuration::AddButton(Engine::Button& button, Operation operation) {
    mButtons.push_back(button.AddClickListener([this, operation] { (this->*operation)(); }));
}

void Configuration::Start() {
    // Without a label there is neither a subscription nor a frame update, so no lines pile up
    // unread.
    if (GetScene().Resolve(mLogOutput) == nullptr) {
        return;
    }
    // The listener owns a share of the inbox and does not capture the panel: a message from
    // another thread never touches the panel or the label. The line is formatted before the lock
    // is taken, which keeps the locked part to one append.
    mLogSubscription =
        Utils::Log::Subscribe([inbox = mInbox](Utils::LogLevel level, const std::string& message) {
            const std::string line = LogLine(level, message);
            const std::lock_guard lock(inbox->Mutex);
            inbox->Pending += line;
        });
    SetUpdating(true);
}

void Configuration::Update(float) {
    std::string lines;
    {
        const std::lock_guard lock(mInbox->Mutex);
        // Swapping empties the inbox in one short step, so logging threads do not wait while the
        // label is changed. Lines taken when the label is gone are dropped.
        lines.swap(mInbox->Pending);
    }
    Engine::Label* label = GetScene().Resolve(mLogOutput);
    if (!lines.empty() && label != nullptr) {
        label->AppendText(lines);
    }
}

std::string Configuration::LogLine(Utils::LogLevel level, std::string_view message) {
    const char* color = level == Utils::LogLevel::Error ? ErrorColor : MessageColor;
    return "\n<color=" + std::string(color) + ">" + std::string(message) + "</color>";
}

std::optional<Configuration::Event> Configuration::Parse(std::string_view text) {
    const std::vector<std::string_view> pieces = Split(text, "()");
    // "name" and "name()" give one piece, "name(k: v)" gives two. Empty text gives none and
    // "a(b)c" gives three, and both are refused.
    if (pieces.size() != 1 && pieces.size() != 2) {
        return std::nullopt;
    }
    Event event{std::string(pieces[0]), {}};
    if (pieces.size() == 1) {
        return event;
    }
    for (std::string_view part : Split(pieces[1], ",")) {
        const std::vector<std::string_view> pair = Split(part, ":");
        // "key:" splits into one piece and "a:b:c" into three, so both are skipped. "key: "
        // passes, because the blank is a piece, and its value trims to empty.
        if (pair.size() != 2) {
            Utils::Log::Error("Unable to parse Analytics Parameter " + std::string(part) + "!");
            continue;
        }
        std::string key = Trimmed(pair[0]);
        std::string value = Trimmed(pair[1]);
        // A linear search over a vector keeps the typed order: "a: 1, b: 2, a: 3" ends as a = 3, b
        // = 2.
        auto same = std::find_if(event.Parameters.begin(), event.Parameters.end(),
                                 [&key](const auto& parameter) { return parameter.first == key; });
        if (same != event.Parameters.end()) {
            same->second = std::move(value);
        } else {
            event.Parameters.emplace_back(std::move(key), std::move(value));
        }
    }
    return event;
}

Platform::Integration& Configuration::Hub() const {
    return Platform::Integration::Instance(GetScene());
}

// An unset or vanished field reads as empty text, which Parse refuses, so the press ends in a
// logged error.
std::string Configuration::TextOf(Engine::ComponentHandle<Engine::InputField> input) const {
    const Engine::InputField* field = GetScene().Resolve(input);
    return field != nullptr ? field->Text() : std::string();
}

void Configuration::AdvertisementInit() {
    Platform::Advertise::AdvertiseService& ads = Hub().Advertise();
    // Initialize takes only the two mobile keys, so the desktop's is set separately and ahead of
    // it.
    ads.SetDesktopKey(mKeys.Desktop);
    ads.Initialize(mKeys.Android, mKeys.Ios, false, Platform::Advertise::BannerPosition::Bottom);
}

void Configuration::AdvertisementInterstitialLoad() {
    Hub().Advertise().InterstitialLoad();
}

// The task is a parameter of the coroutine lambda, not a capture: parameters live in the
// coroutine's frame, while captures would die with the temporary lambda at the end of the
// statement, possibly before the show finishes.
void Configuration::AdvertisementInterstitialShow() {
    // What the show ends with is in the log; nothing here waits for it.
    Utils::RunDetached([](Utils::Task<bool> show) -> Utils::Task<void> { co_await show; }(
                                                      Hub().Advertise().InterstitialShow()),
                       "Configuration");
}

// Detached like the interstitial; the returned reward list is discarded, so the panel grants
// nothing.
void Configuration::AdvertisementRewardedShow() {
    Utils::RunDetached(
        [](Utils::Task<std::vector<Platform::Advertise::RewardInfo>> show) -> Utils::Task<void> {
            co_await show;
        }(Hub().Advertise().RewardableShow()),
        "Configuration");
}

void Configuration::AdvertisementBannerLoad() {
    Hub().Advertise().BannerLoad();
}

void Configuration::AdvertisementBannerShow() {
    Hub().Advertise().BannerShow();
}

// The startup result is discarded, and the log and track buttons do not wait for it.
void Configuration::AnalyticsInit() {
    Utils::RunDetached(
        [](Utils::Task<bool> startup) -> Utils::Task<void> {
            co_await startup;
        }(Hub().Analytics().Initialize("", ApplicationId, ApplicationId, false, nullptr)),
        "Configuration");
}

void Configuration::AnalyticsLog() {
    std::string text = TextOf(mLogAnalytics);
    if (text.find(NumberToken) != std::string::npos) {
        // Every token in one text gets the same number, and the counter then moves by one: at 4,
        // "a_$number(b: $number)" sends a_4 with b = 4. Text without the token leaves the counter
        // alone.
        text = ReplaceAll(std::move(text), NumberToken, std::to_string(mNumber));
        ++mNumber;
    }
    const std::optional<Event> event = Parse(text);
    if (!event) {
        Utils::Log::Error("Unable to parse Analytics Log Event!");
        return;
    }
    SendWith(Hub().Analytics().Log(event->Name), *event);
}

void Configuration::AnalyticsTrack() {
    // The Event owns copies of its strings, so it outlives the temporary text parsed here.
    const std::optional<Event> event = Parse(TextOf(mTrackAnalytics));
    if (!event) {
        Utils::Log::Error("Unable to parse Analytics Track Event!");
        return;
    }
    SendWith(Hub().Analytics().Track(event->Name), *event);
}

} // namespace Game::UI::Dev
