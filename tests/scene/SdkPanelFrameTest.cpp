// The SDK test panel's screen as a developer uses it: each button reaches
// its call on the hub's services, and a field takes what is typed.
#include "scene/SdkPanelFrame.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/UIInput.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/scene/RuntimeBinding.h"
#include "platform/Integration.h"
#include "platform/ads/AdvertiseService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/MemoryEventRecorder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Scenes::SdkPanelFrame;

// The hub is set up for the backend's scene before the panel is built and before a button can ask
// for it. The test later fetches the same hub by that scene, without a setup function. Both local
// SDKs write to one recorder, so Sent() lists events and purchase tracking together in the order
// they went out.
class SdkPanelFrameTest : public ::testing::Test {
protected:
    SdkPanelFrameTest() {
        Platform::Integration::Instance(backend.GetScene(), [this] {
            Platform::Analytics::LocalAnalyticsSdk::Options options;
            options.Inline = true;
            Platform::Integration::Setup setup;
            setup.Analytics = {std::make_unique<Platform::Analytics::LocalAnalyticsSdk>(options, events),
                               std::make_shared<Platform::Analytics::LocalAttributionSdk>(events)};
            return setup;
        });
        widgets = SdkPanelFrame::Build(backend.GetRuntime(), {"", "", ""});
        backend.Step();
    }

    // Presses and releases at the widget's centre with a step after each, so the input sees the
    // two in different frames. The position comes from the layout, so the panel must have been
    // stepped once, as the constructor does.
    void TapOn(const Engine::Component& widget) {
        const Engine::Vector2 at = widget.GetGameObject().GetRectTransform()->GetWorldRect().Center();
        backend.PressAt(at.x, at.y);
        backend.Step();
        backend.Release();
        backend.Step();
    }
    // An action and its button share an index, so the caption is looked up in the table and the
    // button taken from the same place. An unknown caption throws, which fails the test at once.
    Engine::Button& ButtonNamed(std::string_view caption) {
        for (std::size_t i = 0; i < SdkPanelFrame::Actions.size(); ++i) {
            if (SdkPanelFrame::Actions[i].Caption == caption) {
                return *widgets.Buttons[i];
            }
        }
        throw std::logic_error("no button " + std::string(caption));
    }
    std::vector<std::string> Sent() const { return events->Names(); }

    Engine::HeadlessBackend backend{1280, 2272};
    Game::Utils::RuntimeBinding binding{backend.GetRuntime()};
    Engine::UIInput input{backend.GetRuntime()};
    std::shared_ptr<Platform::Analytics::MemoryEventRecorder> events =
        std::make_shared<Platform::Analytics::MemoryEventRecorder>();
    SdkPanelFrame::Widgets widgets;
};

TEST_F(SdkPanelFrameTest, TheButtonsStartTheServicesAndSendWhatTheFieldsHold) {
    Platform::Integration& hub = Platform::Integration::Instance(backend.GetScene());
    TapOn(ButtonNamed("Ads Init"));
    EXPECT_TRUE(hub.Advertise().IsInitialized());
    TapOn(ButtonNamed("Analytics Init"));
    EXPECT_TRUE(hub.Analytics().IsInitialized());

    // Typed over the example the field starts with.
    TapOn(*widgets.LogAnalytics);
    // The tap before this gives the field the focus. One backspace for each byte of the old text
    // empties it before the new text arrives.
    backend.GetRuntime().Typing().QueueText(std::string(widgets.LogAnalytics->Text().size(), '\b') +
                                            "tick_$number");
    backend.Step();
    TapOn(*widgets.Log);
    TapOn(*widgets.Log);
    TapOn(*widgets.Track);
    // The number starts at 0 and grows with each press, so two taps on one unchanged text give
    // tick_0 and then tick_1.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"tick_0", "tick_1", "track:purchase"}));
    // The log is on screen, growing line by line.
    EXPECT_NE(widgets.LogOutput->Text().find("[MediationService]"), std::string::npos);
}

} // namespace
