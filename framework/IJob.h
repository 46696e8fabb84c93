#pragma once

namespace Game::Utils::Jobs {

// Something stepped once per frame until it reports that it is done: a delay,
// a tween, a countdown, a sequence of those. Steps get the frame's delta time
// (float seconds, as the engine's clock gives it) so that every job of a pass
// sees the same frame and none reads a clock of its own.
//
// Jobs are shared (`std::shared_ptr<IJob>`): the code that builds a sequence
// keeps it to append more, and the runner keeps it while it runs.
class IJob {
public:
    IJob() = default;
    IJob(const IJob&) = delete;
    IJob& operator=(const IJob&) = delete;
    virtual ~IJob() = default;

    virtual bool IsDone() const = 0;
    // One step. Called again only while not done; a done job ignores it.
    virtual void Update(float deltaTime) = 0;
};

} // namespace Game::Utils::Jobs
