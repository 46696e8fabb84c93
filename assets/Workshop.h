#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Game::Assets {

// Runs a batch of independent jobs (one picture or one sound each) on all
// the machine's cores, the calling thread among them, and returns when every
// job has finished. Drawing the whole art set one picture after another
// would hold up the start-up; the jobs share nothing but what they only
// read, so they need no locks. Registering the results stays on the
// calling thread, after Run, in the order the jobs were added, so the
// outcome never depends on the timing.
class Workshop {
public:
    void Add(std::function<void()> job) { mJobs.push_back(std::move(job)); }
    std::size_t Count() const { return mJobs.size(); }
    // Adds every job of `other` after these, leaving it empty.
    void Take(Workshop&& other);

    // Hands every job added over, in order, to be run elsewhere (an Easel).
    std::vector<std::function<void()>> Release() { return std::exchange(mJobs, {}); }

    // Runs and then forgets every job added. The first exception a job
    // throws is thrown again here once all threads have stopped.
    void Run();

    // Threads Run uses: the cores the process may use, within [1, 8].
    static unsigned Threads();
    // The cores the process may run on, at least 1.
    static unsigned UsableCores();

private:
    std::vector<std::function<void()>> mJobs;
};

} // namespace Game::Assets
