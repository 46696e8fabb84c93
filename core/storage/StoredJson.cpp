/*
 * Wraps a value in a small JSON object stored under a key, and unwraps it again. The writers start
 * from the same envelope and end in the same dump. The readers parse the text, let one shared
 * check find the value, and then hand it to the caller's callback or convert it to an integer.
 * Unusable text comes back as a failed result with a reason instead of a parse exception. Nothing
 * is kept between calls.
 */
#include "core/storage/StoredJson.h"

#include <exception>
#include <nlohmann/json.hpp>

namespace Game::Services::Storage {

namespace {

using nlohmann::json;

std::string Dump(const json& envelope) {
    // No indentation, UTF-8 as it is; a text that is not valid UTF-8 (a name
    // typed on another device) is saved with replacement characters rather
    // than failing the whole save.
    return envelope.dump(-1, ' ', false, json::error_handler_t::replace);
}

json Envelope(const std::string& key) {
    json envelope = json::object();
    envelope["Name"] = key;
    return envelope;
}

// The "Value" of a well-formed envelope written for `key`; none with `why` set.
const json* Open(const std::string& text, const json& document, const std::string& key, std::string& why) {
    // Empty text does not parse either, so this test must come first to give its own reason.
    if (text.empty()) {
        why = "it is empty";
        return nullptr;
    }
    if (document.is_discarded()) {
        why = "it is not JSON";
        return nullptr;
    }
    if (!document.is_object()) {
        why = "it is not a JSON object";
        return nullptr;
    }
    // An envelope without a "Name" is accepted; only one that is present and differs is refused.
    // The string test goes first because get_ref throws on another type, and nothing here catches
    // that.
    if (const auto name = document.find("Name"); name != document.end()) {
        if (!name->is_string() || name->get_ref<const std::string&>() != key) {
            why = "it was written under the name " + name->dump();
            return nullptr;
        }
    }
    const auto value = document.find("Value");
    if (value == document.end()) {
        why = "it holds no value";
        return nullptr;
    }
    // Points into `document`, so the caller must keep that alive while it uses the value.
    return &*value;
}

// Whatever `take` changed before it threw is not undone here.
bool Hand(const json& value, const StoredJson::Take& take, std::string& why) {
    try {
        take(value);
        return true;
    } catch (const std::exception& e) {
        why = std::string("its value does not fit: ") + e.what();
        return false;
    }
}

} // namespace

std::string StoredJson::Write(const std::string& key, const Fill& fill) {
    json envelope = Envelope(key);
    fill(envelope["Value"]);
    return Dump(envelope);
}

std::string StoredJson::WriteArray(const std::string& key, std::size_t count, const FillAt& fill) {
    json envelope = Envelope(key);
    // Starting from an array makes a count of 0 write [] and not null, which ReadArray would
    // refuse.
    json& elements = envelope["Value"] = json::array();
    for (std::size_t i = 0; i < count; ++i) {
        fill(elements.emplace_back(), i);
    }
    return Dump(envelope);
}

std::string StoredJson::WriteInteger(const std::string& key, std::int64_t value) {
    json envelope = Envelope(key);
    envelope["Value"] = value;
    return Dump(envelope);
}

bool StoredJson::Read(const std::string& text, const std::string& key, const Take& take, std::string& why) {
    const json document = json::parse(text, nullptr, false);
    const json* value = Open(text, document, key, why);
    return value != nullptr && Hand(*value, take, why);
}

bool StoredJson::ReadArray(const std::string& text, const std::string& key, const Take& take,
                           const LeaveOut& leaveOut, std::string& why) {
    const json document = json::parse(text, nullptr, false);
    const json* value = Open(text, document, key, why);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_array()) {
        why = "its value is not a list";
        return false;
    }
    std::size_t index = 0;
    for (const json& element : *value) {
        // With three elements and the second damaged, the calls are take, leaveOut(1), take, so
        // the callbacks can keep positions aligned.
        if (std::string elementWhy; !Hand(element, take, elementWhy)) {
            leaveOut(index, elementWhy);
        }
        ++index;
    }
    return true;
}

std::optional<std::int64_t> StoredJson::ReadInteger(const std::string& text, const std::string& key,
                                                    std::string& why) {
    const json document = json::parse(text, nullptr, false);
    const json* value = Open(text, document, key, why);
    if (value == nullptr) {
        return std::nullopt;
    }
    // The parsed type decides: 3.0 is held as floating point and refused, although it is whole.
    if (value->is_number_integer()) {
        // An unsigned beyond INT64_MAX is out of every enumeration's range anyway.
        if (value->is_number_unsigned() && value->get<std::uint64_t>() > INT64_MAX) {
            why = "its value " + value->dump() + " is out of range";
            return std::nullopt;
        }
        // Without the range test, 9223372036854775808 would turn negative here.
        return value->get<std::int64_t>();
    }
    why = "its value " + value->dump() + " is not a whole number";
    return std::nullopt;
}

} // namespace Game::Services::Storage
