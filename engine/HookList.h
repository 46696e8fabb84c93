#pragma once

#include "engine/HookConnection.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// An ordered list of callbacks that other systems plug into (frame phases,
// pause listeners). Callbacks run in the order they were added. A callback may
// add or remove callbacks while the list runs: one added runs from the next
// Invoke on, one removed is skipped at once. A callback may even remove itself
// mid-call; it stays alive until it returns.
template <class... Args> class HookList {
public:
    using Callback = std::function<void(Args...)>;

    HookList() : mState(std::make_shared<State>()) {}
    HookList(const HookList&) = delete;
    HookList& operator=(const HookList&) = delete;

    HookConnection Add(Callback callback) {
        const std::uint64_t id = mState->NextId++;
        mState->Entries.push_back({id, std::make_shared<Callback>(std::move(callback)), false});
        return HookConnection([weak = std::weak_ptr<State>(mState), id] {
            if (std::shared_ptr<State> state = weak.lock()) {
                state->Remove(id);
            }
        });
    }

    void Invoke(Args... args) const {
        // Held so the list survives a callback that destroys its owner.
        const std::shared_ptr<State> state = mState;
        const DepthGuard guard(*state);
        const std::size_t count = state->Entries.size();
        for (std::size_t i = 0; i < count && i < state->Entries.size(); ++i) {
            if (state->Entries[i].Removed) {
                continue;
            }
            const std::shared_ptr<Callback> callback = state->Entries[i].Function;
            (*callback)(args...);
        }
    }

    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(mState->Entries.begin(), mState->Entries.end(),
                                                      [](const Entry& e) { return !e.Removed; }));
    }

private:
    struct Entry {
        std::uint64_t Id;
        std::shared_ptr<Callback> Function;
        bool Removed;
    };

    struct State {
        std::vector<Entry> Entries;
        std::uint64_t NextId = 1;
        int Depth = 0;

        void Remove(std::uint64_t id) {
            for (Entry& e : Entries) {
                if (e.Id == id) {
                    e.Removed = true;
                }
            }
            Compact();
        }

        // Entries leave the vector only when no Invoke walks it.
        void Compact() {
            if (Depth == 0) {
                std::erase_if(Entries, [](const Entry& e) { return e.Removed; });
            }
        }
    };

    struct DepthGuard {
        explicit DepthGuard(State& s) : S(s) { ++S.Depth; }
        ~DepthGuard() {
            --S.Depth;
            S.Compact();
        }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
        State& S;
    };

    std::shared_ptr<State> mState;
};

} // namespace Engine
