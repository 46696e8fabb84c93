/*
 * Collects jobs and runs them as one batch over several threads that draw from a shared counter,
 * so a thread with short jobs simply takes more of them.
 */
#include "assets/Workshop.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <sched.h>
#include <thread>

namespace Game::Assets {

unsigned Workshop::UsableCores() {
    // The cores this process may run on (taskset narrows them), not the
    // machine's: more threads than cores only hold more pictures at once.
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
        return static_cast<unsigned>(std::max(CPU_COUNT(&cores), 1));
    }
    return std::max(std::thread::hardware_concurrency(), 1u);
}

unsigned Workshop::Threads() {
    return std::clamp(UsableCores(), 1u, 8u);
}

// Clearing is needed because moving the functions out leaves their entries in `other`.
void Workshop::Take(Workshop&& other) {
    for (std::function<void()>& job : other.mJobs) {
        mJobs.push_back(std::move(job));
    }
    other.mJobs.clear();
}

void Workshop::Run() {
    std::vector<std::function<void()>> jobs;
    // The list is emptied before anything runs, so a batch that throws is not run again by the
    // next Run.
    jobs.swap(mJobs);
    if (jobs.empty()) {
        return;
    }
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (...) {
                // An exception leaving a thread's function would end the process. Caught here, it
                // leaves the remaining jobs to run.
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) {
                    failure = std::current_exception();
                }
            }
        }
    };
    // The caller works too, hence one less: three jobs on eight cores start two helpers.
    const unsigned helpers = static_cast<unsigned>(std::min<std::size_t>(Threads(), jobs.size())) - 1u;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (unsigned i = 0; i < helpers; ++i) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Read without the lock, since every helper has been joined.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace Game::Assets
