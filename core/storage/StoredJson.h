#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Game::Services::Storage {

// The JSON form in which the save store keeps everything that is not a plain
// number, text, big integer, date-time or time span: one object with the
// members "Name" (the key) and "Value". Enumerations are their numbers,
// records objects of their fields, lists arrays.
//
// Reading is strict where a lenient read would hurt the player: text that is
// not JSON, anything but an object, a "Name" other than the key (the value was
// written for another key, and taking its name would move later saves to that
// key), or no "Value" are refused with a reason, and the key keeps its
// default. Missing members inside a record keep theirs. A list is read element
// by element: one that cannot be read is left out, and the others load.
class StoredJson {
public:
    using Fill = std::function<void(nlohmann::json& value)>;
    using FillAt = std::function<void(nlohmann::json& element, std::size_t index)>;
    using Take = std::function<void(const nlohmann::json& value)>;
    using LeaveOut = std::function<void(std::size_t index, const std::string& why)>;

    // The envelope around whatever `fill` writes as the value.
    static std::string Write(const std::string& key, const Fill& fill);
    // The envelope around an array of `count` elements.
    static std::string WriteArray(const std::string& key, std::size_t count, const FillAt& fill);
    static std::string WriteInteger(const std::string& key, std::int64_t value);

    // Opens the envelope and hands its value to `take`; an exception from
    // `take` (a member of the wrong type) counts as unreadable. False, with
    // `why` set, when the text cannot be read.
    static bool Read(const std::string& text, const std::string& key, const Take& take, std::string& why);
    // The same for an array value: `take` gets each element in order; an
    // element it throws on goes to `leaveOut` instead, and the next one is
    // taken. False only when there is no array to read.
    static bool ReadArray(const std::string& text, const std::string& key, const Take& take,
                          const LeaveOut& leaveOut, std::string& why);
    // A whole number (not 1.5, not "1").
    static std::optional<std::int64_t> ReadInteger(const std::string& text, const std::string& key,
                                                   std::string& why);
};

} // namespace Game::Services::Storage
