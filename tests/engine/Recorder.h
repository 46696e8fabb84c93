#pragma once

#include "engine/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

// A component that writes each lifecycle call into a shared list as
// "name.Call", and can run an extra action from its Update. The list must
// outlive the scene, which calls OnDisable/OnDestroy as it goes.
class Recorder : public Engine::Component {
public:
    Recorder(std::vector<std::string>& log, std::string name, bool updating = false)
        : mLog(log), mName(std::move(name)), mUpdatingAtStart(updating) {}

    std::function<void(Recorder&)> OnUpdateDo;
    std::function<void(Recorder&)> OnDestroyDo;
    float LastDelta = 0.0f;

protected:
    void Awake() override {
        Write("Awake");
        if (mUpdatingAtStart) {
            SetUpdating(true);
        }
    }
    void OnEnable() override { Write("OnEnable"); }
    void OnDisable() override { Write("OnDisable"); }
    void Start() override { Write("Start"); }
    void Update(float deltaTime) override {
        LastDelta = deltaTime;
        Write("Update");
        // A copy, so the action may replace itself.
        if (const std::function<void(Recorder&)> action = OnUpdateDo) {
            action(*this);
        }
    }
    void OnDestroy() override {
        Write("OnDestroy");
        if (const std::function<void(Recorder&)> action = OnDestroyDo) {
            action(*this);
        }
    }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus(true)" : "Focus(false)"); }

private:
    void Write(const char* call) { mLog.push_back(mName + "." + call); }

    std::vector<std::string>& mLog;
    std::string mName;
    bool mUpdatingAtStart;
};

} // namespace Testing
