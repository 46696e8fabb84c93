#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Game::Services::Storage {

// What reading one saved entry came to, beside its value: why nothing could
// be read, or which parts of it were damaged and left out. Either way the
// save store keeps the entry aside before a save writes over it, so nothing
// a player had is lost without a trace.
class ReadReport {
public:
    // Nothing of the entry can be read; the key keeps its default.
    void Refuse(std::string why) { mRefusal = std::move(why); }
    const std::string& Refusal() const { return mRefusal; }

    // One part of the entry (an element of a list) could not be read and is
    // left out; the rest loads.
    void LeaveOut(std::string part) { mLeftOut.push_back(std::move(part)); }
    const std::vector<std::string>& LeftOut() const { return mLeftOut; }
    bool IsWhole() const { return mLeftOut.empty(); }
    // The parts left out, in one line.
    std::string LeftOutText() const;

private:
    std::string mRefusal;
    std::vector<std::string> mLeftOut;
};

} // namespace Game::Services::Storage
