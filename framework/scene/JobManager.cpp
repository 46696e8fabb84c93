#include "framework/scene/JobManager.h"

#include "engine/FramePhase.h"
#include "engine/Runtime.h"

namespace Game::Utils::Job {

JobManager::JobManager(Engine::Runtime& runtime)
    : mPass(runtime.AddPhaseHandler(
          Engine::FramePhase::Jobs,
          [this](float deltaTime) {
              // Like any component, it does no work while switched off or going.
              if (IsActiveAndEnabled()) {
                  mRunner.Update(deltaTime);
              }
          },
          "JobManager")) {}

} // namespace Game::Utils::Job
