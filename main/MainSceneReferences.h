#pragma once

#include "main/MainReferences.h"

namespace Engine {
class IPreferenceStore;
class Resources;
class Runtime;
} // namespace Engine

namespace Game::Scenes {
class SceneContent;
}

namespace Game {

// What the composition root is handed from the scene built in code and the
// runtime it runs on, filled the one way for the runners, the tests and the
// benchmarks: device, clocks, frames, the save store, the resources, and the
// scene's windows, board, drag and drop and art. The caller adds what only
// it knows (the audio device, the quit request, the analytics start-up).
// Every reference must outlive the Main it is given to.
class MainSceneReferences {
public:
    static MainReferences Of(Engine::Runtime& runtime, const Scenes::SceneContent& content,
                             Engine::IPreferenceStore& preferences, const Engine::Resources& resources);
    // The runtime's part alone (device, clock, frames) with the save store and
    // the resources: a game without scene content.
    static MainReferences OfRuntime(Engine::Runtime& runtime, Engine::IPreferenceStore& preferences,
                                    const Engine::Resources& resources);
};

} // namespace Game
