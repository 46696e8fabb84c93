#include "SavedKeys.h"

#include "GameRig.h"
#include "core/storage/ServiceStorage.h"
#include "engine/IPreferenceStore.h"
#include "framework/TimeSpan.h"
#include "main/Main.h"
#include "platform/notifications/NotificationAlias.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Testing {

std::vector<std::string> SavedKeys::Of(GameRig& rig) {
    const auto storage = rig.GetMain().GetContainer()->Resolve<Game::Services::ServiceStorage>();
    return storage ? storage->Keys() : std::vector<std::string>{};
}

SavedKeys SavedKeys::Take(const Engine::IPreferenceStore& store, const std::vector<std::string>& keys) {
    SavedKeys taken;
    for (const std::string& key : keys) {
        taken.mValues[key] = Value{store.HasKey(key), store.GetInt(key), store.GetFloat(key), store.GetString(key)};
    }
    return taken;
}

namespace {

// Brings a service state saved after a reload (`reloaded`) to what the save
// before it (`left`) must hold the same as, where a launch does its own work
// on it by design; a line for what it may not do:
// - The task engine writes its tasks in the order it holds them, and a
//   reload holds the day's quests in the catalogue's order, not in the order
//   they were drawn.
// - A city's open plot count is set from its user level at every launch,
//   while play raises it only as a level-up is taken in its window: the
//   reload may open more plots than the save held, never fewer.
// - A city never played has no tourist capacity until it is; its load gives
//   it the capacity of its first level.
// - A city's opening wait may have moved by the relaunch's frame.
// - Every launch cancels the reminder of the offline income and schedules
//   it again, under a new id, at the end of the plan.
void Reconcile(const std::string& key, nlohmann::json& left, nlohmann::json& reloaded, std::vector<std::string>& lines) {
    nlohmann::json& before = left["Value"];
    nlohmann::json& after = reloaded["Value"];
    if (key == "ServiceTasksState" && before.is_object() && after.is_object()) {
        for (nlohmann::json* tasks : {&before["Tasks"], &after["Tasks"]}) {
            if (tasks->is_array()) {
                std::sort(tasks->begin(), tasks->end(), [](const nlohmann::json& x, const nlohmann::json& y) {
                    return x.value("Id", 0) < y.value("Id", 0);
                });
            }
        }
    } else if (key == "WorldState" && before.is_array() && after.is_array() && before.size() == after.size()) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            nlohmann::json& was = before[i];
            nlohmann::json& is = after[i];
            if (is.value("BuildingCountMax", 0) < was.value("BuildingCountMax", 0)) {
                lines.push_back(key + ": the open plots of city " + std::to_string(i) + " fell from " +
                                std::to_string(was.value("BuildingCountMax", 0)) + " to " +
                                std::to_string(is.value("BuildingCountMax", 0)));
            }
            is["BuildingCountMax"] = was.value("BuildingCountMax", 0);
            // A city's opening wait counts down in every frame the game runs,
            // the relaunch's one too.
            const std::optional<Game::Utils::TimeSpan> waited =
                Game::Utils::TimeSpan::Parse(was.value("ActivateTimeSpan", std::string()));
            const std::optional<Game::Utils::TimeSpan> waits =
                Game::Utils::TimeSpan::Parse(is.value("ActivateTimeSpan", std::string()));
            if (waited && waits && *waits <= *waited &&
                *waited - *waits <= Game::Utils::TimeSpan::FromMilliseconds(1.0)) {
                is["ActivateTimeSpan"] = was["ActivateTimeSpan"];
            }
            nlohmann::json& capacity = was["TouristsState"]["TouristsMaximumAmount"];
            if (capacity == "0" || capacity == "") {
                capacity = is["TouristsState"]["TouristsMaximumAmount"];
            }
        }
    } else if (key == "ScheduledNotificationsState" && before.is_object() && after.is_object()) {
        const int offline = static_cast<int>(Platform::LocalNotification::NotificationAlias::Offline);
        for (nlohmann::json* plan : {&before["SceduledNotifications"], &after["SceduledNotifications"]}) {
            if (!plan->is_array()) {
                continue;
            }
            for (nlohmann::json& reminder : *plan) {
                if (reminder.value("Alias", -1) == offline) {
                    reminder["Id"] = 0;
                }
            }
            // Rescheduled, the offline reminder goes to the end of the plan.
            std::stable_sort(plan->begin(), plan->end(), [](const nlohmann::json& x, const nlohmann::json& y) {
                return x.value("Alias", -1) < y.value("Alias", -1);
            });
        }
    }
}

} // namespace

std::size_t SavedKeys::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, value] : mValues) {
        bytes += value.Held ? key.size() + (value.Text.empty() ? sizeof(int) : value.Text.size()) : 0;
    }
    return bytes;
}

std::vector<std::string> SavedKeys::Missing() const {
    std::vector<std::string> missing;
    for (const auto& [key, value] : mValues) {
        if (!value.Held) {
            missing.push_back(key);
        }
    }
    return missing;
}

bool SavedKeys::SameState(const std::string& key, const Value& mine, const Value& theirs,
                          std::vector<std::string>& lines) {
    nlohmann::json left = nlohmann::json::parse(mine.Text, nullptr, false);
    nlohmann::json reloaded = nlohmann::json::parse(theirs.Text, nullptr, false);
    if (!left.is_object() || !reloaded.is_object()) {
        return false;
    }
    Reconcile(key, left, reloaded, lines);
    return left == reloaded;
}

std::vector<std::string> SavedKeys::Differences(const SavedKeys& other, const std::vector<std::string>& except) const {
    std::vector<std::string> lines;
    const auto show = [](const Value& value) {
        return value.Held ? (value.Text.empty() ? std::to_string(value.Int) + " / " + std::to_string(value.Float)
                                                : "\"" + value.Text + "\"")
                          : std::string("nothing");
    };
    // A long text from a little before where the two part.
    const auto around = [](const std::string& text, std::size_t at) {
        const std::size_t from = at > 60 ? at - 60 : 0;
        return (from > 0 ? "..." : "") + text.substr(from, 160) + (from + 160 < text.size() ? "..." : "");
    };
    for (const auto& [key, value] : mValues) {
        if (std::find(except.begin(), except.end(), key) != except.end()) {
            continue;
        }
        const auto theirs = other.mValues.find(key);
        if (theirs == other.mValues.end()) {
            lines.push_back(key + ": not among the other's keys");
        } else if (!(theirs->second == value) && !SameState(key, value, theirs->second, lines)) {
            const std::string a = show(value);
            const std::string b = show(theirs->second);
            const std::size_t at =
                static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
            lines.push_back(key + ": " + around(a, at) + " became " + around(b, at));
            if (std::getenv("DUMPDIFF")) { static int n = 0; ++n; std::ofstream(std::string("/tmp/dd_") + key + std::to_string(n) + "_a") << value.Text; std::ofstream(std::string("/tmp/dd_") + key + std::to_string(n) + "_b") << theirs->second.Text; }

        }
    }
    for (const auto& [key, value] : other.mValues) {
        if (!mValues.contains(key)) {
            lines.push_back(key + ": a key of the other only");
        }
    }
    return lines;
}

} // namespace Testing
