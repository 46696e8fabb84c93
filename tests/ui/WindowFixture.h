#pragma once

#include "core/models/SoundType.h"
#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/BackKey.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/headless/RecordingAudioDevice.h"
#include "framework/Binding.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/Parameter.h"
#include "framework/scene/RuntimeBinding.h"
#include "platform/sound/SoundsPlayer.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowAnimated.h"
#include "ui/windows/WindowAnimatorController.h"

#include <any>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Testing {

// A screen that writes every hook into a shared trace as "Name.Hook", counts
// what its close button credits, and binds one shared value per showing.
class TraceWindow : public Game::UI::Windows::Window {
public:
    using Window::Window;

    std::vector<std::string>* Trace = nullptr;
    // The data of every OnInitialize.
    std::vector<std::any> Data;
    // What ClickClose paid, once per call.
    int Credited = 0;
    // Heard by the binding made in OnInitialize.
    std::shared_ptr<Game::Utils::Parameter<int>> Coins;
    int CoinsHeard = 0;
    // Runs inside OnInitialize, to make a hook throw or close the window.
    std::function<void()> DuringInitialize;
    // The hook ("OnDisappearing", "OnDispose", ...) that throws once it has
    // been traced; none when empty.
    std::string ThrowingHook;

    void ClickClose() override {
        Note("ClickClose");
        ++Credited;
        Close();
    }

    // Lets a test act like a screen's own button handler.
    bool Act(Game::Config::SoundType sound, const std::function<void()>& handler) {
        return HandleInput(sound, handler);
    }

protected:
    void OnInitialize(const std::any& data) override {
        Note("OnInitialize");
        Data.push_back(data);
        if (Coins != nullptr) {
            Bindings().Add(Game::Utils::Bind<int>(Coins, [this](const int&) { ++CoinsHeard; }));
        }
        if (DuringInitialize) {
            DuringInitialize();
        }
    }
    void OnAppearing() override { Note("OnAppearing"); }
    void OnAppeared() override { Note("OnAppeared"); }
    void OnDisappearing() override { Note("OnDisappearing"); }
    void OnShowInBackground() override { Note("OnShowInBackground"); }
    void OnDisappeared() override { Note("OnDisappeared"); }
    void OnDispose() override { Note("OnDispose"); }

    void Note(const std::string& what) const {
        if (Trace != nullptr) {
            Trace->push_back(Name() + "." + what);
        }
        if (what == ThrowingHook) {
            throw std::runtime_error(what + " broke");
        }
    }
};

// Stays behind the windows above it, as the HUD does.
class HudWindow : public TraceWindow {
public:
    using TraceWindow::TraceWindow;
    bool CanBeHide() const override { return false; }
};

// An extra entrance or exit animation that counts its calls, and can break.
class CountingBehaviour : public Game::Utils::AnimatorBehaviour {
public:
    int Defaults = 0;
    int Plays = 0;
    bool ThrowOnPlay = false;
    void Default() override { ++Defaults; }
    Game::Utils::Job::JobSetPtr Play() override {
        ++Plays;
        if (ThrowOnPlay) {
            throw std::runtime_error("Play broke");
        }
        return Game::Utils::Job::Sequence();
    }
};

// A headless game with windows built in code the way the scene builds them:
// a canvas with a canvas group, a panel, a close button on the panel, and the
// shared window animator; the game's sound player on a recording device. The
// test's dispatcher scope owns the window flows started from the test body,
// as the engine's does inside a frame.
class WindowFixture : public ::testing::Test {
public:
    static constexpr int SettleLimit = 600;

    Engine::HeadlessBackend backend;
    Engine::Runtime& runtime = backend.GetRuntime();
    Engine::Scene& scene = backend.GetScene();
    Engine::Resources resources{"/nonexistent-resources"};
    Game::Utils::RuntimeBinding binding{runtime, &resources};
    Game::Utils::MainThreadDispatcher::Scope scope{runtime.Dispatcher()};
    std::shared_ptr<Engine::RecordingAudioDevice> device =
        std::make_shared<Engine::RecordingAudioDevice>(runtime.GetClock());
    Platform::SoundPlayer::SoundsPlayer player{scene, device};
    std::shared_ptr<const Engine::AnimatorController> controller =
        Game::UI::Windows::WindowAnimatorController::Create();
    std::vector<std::string> trace;

    WindowFixture() {
        std::vector<Platform::SoundPlayer::Sound> table;
        for (const char* name : {"ButtonClick", "Purchase", "OnAchieve"}) {
            const std::string path = std::string("Sounds/") + name;
            resources.Register<Engine::AudioClip>(path,
                                                  std::make_shared<const Engine::AudioClip>(name, 0.2f));
            table.emplace_back(name, path);
        }
        player.Initialize(table, false, false);
    }

    // The sounds played so far, by name.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const Engine::RecordingAudioDevice::Record& record : device->Records()) {
            names.push_back(record.ClipName());
        }
        return names;
    }

    struct Options {
        bool Animated = true;
        bool WithCanvas = true;
    };

    template <class W> W& MakeWindow(const std::string& name, Options options) {
        Engine::GameObject& object = scene.CreateUIObject(name);
        if (options.WithCanvas) {
            object.AddComponent<Engine::Canvas>(runtime.GetScreen());
        }
        object.AddComponent<Engine::CanvasGroup>();
        Engine::GameObject& panel = scene.CreateUIObject("Panel", &object);
        Engine::GameObject& close = scene.CreateUIObject("ButtonClose", &panel);
        close.AddComponent<Engine::Image>();
        Engine::Button& button = close.AddComponent<Engine::Button>();
        if (options.Animated) {
            object.AddComponent<Engine::Animator>(controller);
        }
        W* window = nullptr;
        if constexpr (std::is_constructible_v<W, const Engine::BackKey&>) {
            window = &object.AddComponent<W>(runtime.Back());
        } else {
            window = &object.AddComponent<W>();
        }
        if constexpr (std::is_base_of_v<TraceWindow, W>) {
            window->Trace = &trace;
            window->SetSoundsPlayer(&player);
            window->AddCloseButton(button);
        }
        object.SetActive(false);
        return *window;
    }
    template <class W> W& MakeWindow(const std::string& name) { return MakeWindow<W>(name, Options{}); }

    static Engine::Button& CloseButton(const Game::UI::Windows::WindowAnimated& window) {
        return *window.GetGameObject().GetChild(0).GetChild(0).GetComponent<Engine::Button>();
    }
    static int SortOrder(const Game::UI::Windows::WindowAnimated& window) {
        return window.GetComponent<Engine::Canvas>()->SortOrder();
    }
    static float Alpha(const Game::UI::Windows::WindowAnimated& window) {
        return window.GetComponent<Engine::CanvasGroup>()->Alpha();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            backend.Step();
        }
    }
    // Steps until no window in the scene is animating in or out.
    void Settle() {
        for (int i = 0; i < SettleLimit && Animating(); ++i) {
            backend.Step();
        }
        ASSERT_FALSE(Animating()) << "a window is still animating";
        // The frame the last flow completes in, and one for what it started.
        Steps(2);
    }
    bool Animating() const {
        for (const Game::UI::Windows::WindowAnimated* window :
             scene.FindComponents<Game::UI::Windows::WindowAnimated>(Engine::FindInactive::Include)) {
            const Game::UI::Windows::WindowState state = window->State();
            if (state == Game::UI::Windows::WindowState::Appearing ||
                state == Game::UI::Windows::WindowState::Closing) {
                return true;
            }
        }
        return false;
    }
    void PressBack() {
        backend.PressBack();
        backend.Step();
    }
    // The trace since the last call.
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
};

} // namespace Testing
