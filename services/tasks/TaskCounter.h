#pragma once

#include "framework/BigInteger.h"
#include "framework/Parameter.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Services {

// A named counter of the task engine ("merge", "box", ...): a big-integer
// value that tasks follow.
class TaskCounter : public Utils::Parameter<Utils::BigInteger> {
public:
    explicit TaskCounter(std::string name, Utils::BigInteger value = Utils::BigInteger())
        : Parameter(std::move(value)), mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    // Assigns, so that every follower hears it.
    void Increment() { SetValue(Value() + 1); }

private:
    std::string mName;
};

// A named list of counters addressed by position: "get" holds one counter
// per building level.
class TaskCounterSet {
public:
    TaskCounterSet(std::string name, std::vector<std::shared_ptr<TaskCounter>> counters)
        : mName(std::move(name)), mCounters(std::move(counters)) {}

    const std::string& Name() const { return mName; }
    const std::vector<std::shared_ptr<TaskCounter>>& Parameters() const { return mCounters; }
    // None outside the list.
    std::shared_ptr<TaskCounter> FindParameter(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= mCounters.size()) {
            return nullptr;
        }
        return mCounters[static_cast<std::size_t>(index)];
    }
    void Increment(int index) {
        if (const std::shared_ptr<TaskCounter> counter = FindParameter(index)) {
            counter->Increment();
        }
    }

private:
    std::string mName;
    std::vector<std::shared_ptr<TaskCounter>> mCounters;
};

} // namespace Game::Services
