#include "framework/scene/InputController.h"

#include "engine/DeviceInfo.h"
#include "engine/backends/headless/HeadlessBackend.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Utils::InputController;
using States = InputController::States;
using Engine::DevicePlatform;
using Engine::Vector2;

// One frame of a script: what the player does before it, what the helper
// reads after it.
struct Frame {
    std::string Does;
    std::function<void(Engine::HeadlessBackend&)> Act;
    States Expected;
    Vector2 Position;
};

void Play(DevicePlatform platform, const std::vector<Frame>& script) {
    Engine::HeadlessBackend backend;
    backend.GetRuntime().Device().SetPlatform(platform);
    InputController input(backend.GetRuntime());
    EXPECT_EQ(input.State(), States::Unknown);
    EXPECT_EQ(input.Position(), Vector2::Zero());
    for (const Frame& frame : script) {
        if (frame.Act) {
            frame.Act(backend);
        }
        backend.Step();
        input.OnUpdate();
        const std::string where = std::string(Engine::ToString(platform)) + ", " + frame.Does;
        EXPECT_EQ(input.State(), frame.Expected) << where;
        EXPECT_EQ(input.Position(), frame.Position) << where;
        EXPECT_EQ(input.IsDown(), frame.Expected == States::Down) << where;
        EXPECT_EQ(input.IsHold(), frame.Expected == States::Hold) << where;
        EXPECT_EQ(input.IsUp(), frame.Expected == States::Up) << where;
    }
}

const auto Press = [](float x, float y) { return [x, y](Engine::HeadlessBackend& b) { b.PressAt(x, y); }; };
const auto Move = [](float x, float y) { return [x, y](Engine::HeadlessBackend& b) { b.MoveTo(x, y); }; };
const auto Release = [](Engine::HeadlessBackend& b) { b.Release(); };
const auto Tap = [](float x, float y) { return [x, y](Engine::HeadlessBackend& b) { b.Tap(x, y); }; };

// A drag, a hover between presses, and a click whose press and release land
// in one frame. The two styles differ only in where the pointer is said to be
// when nothing touches the screen: a finger leaves its last place, a mouse
// reports where it hovers.
std::vector<Frame> Script(bool followsHover) {
    const Vector2 lifted{300, 400};
    const Vector2 hover{900, 50};
    const Vector2 afterHover = followsHover ? hover : lifted;
    return {
        {"idle", {}, States::Unknown, Vector2::Zero()},
        {"press", Press(100, 200), States::Down, {100, 200}},
        {"hold still", {}, States::Hold, {100, 200}},
        {"drag", Move(300, 400), States::Hold, {300, 400}},
        {"release", Release, States::Up, lifted},
        {"nothing", {}, States::Unknown, lifted},
        {"hover", Move(hover.x, hover.y), States::Unknown, afterHover},
        {"press and release in one frame", Tap(500, 600), States::Down, {500, 600}},
        {"the release, a frame late", {}, States::Up, {500, 600}},
        {"nothing again", {}, States::Unknown, {500, 600}},
    };
}

TEST(InputControllerTest, TheMouseStyleReadsButtonZeroOffPhones) {
    Play(DevicePlatform::Other, Script(true));
}

TEST(InputControllerTest, TheTouchStyleReadsTheFirstFingerOnPhones) {
    Play(DevicePlatform::Android, Script(false));
    Play(DevicePlatform::IOS, Script(false));
}

// Drag and drop reads the helper in its Update; the state it sees there is
// the one sampled in that frame's Input phase.
TEST(InputControllerTest, AComponentReadingItInUpdateSeesEachEdgeOnce) {
    class Reader : public Engine::Component {
    public:
        explicit Reader(Engine::Runtime& runtime) : mInput(runtime) {}
        std::vector<States> Seen;

    protected:
        void Awake() override { SetUpdating(true); }
        void Update(float) override {
            mInput.OnUpdate();
            Seen.push_back(mInput.State());
        }

    private:
        InputController mInput;
    };
    Engine::HeadlessBackend backend;
    Reader& reader =
        backend.GetScene().CreateGameObject("DragAndDrop").AddComponent<Reader>(backend.GetRuntime());
    backend.Tap(10, 10);
    backend.Tap(20, 20);
    for (int i = 0; i < 5; ++i) {
        backend.Step();
    }
    EXPECT_EQ(reader.Seen,
              (std::vector<States>{States::Down, States::Up, States::Down, States::Up, States::Unknown}));
}

} // namespace
