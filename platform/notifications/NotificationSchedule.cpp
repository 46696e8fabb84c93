/*
 * Holds the pending notifications and the next id, and converts both to and from a JSON file. Load
 * builds a schedule from the file, and Save replaces the file as a whole. Add, Remove and TakeDue
 * change memory only, so the caller must call Save afterwards to keep the change. There is no
 * locking here; a schedule shared between threads needs the caller's own.
 */
#include "platform/notifications/NotificationSchedule.h"

#include "framework/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace Platform::LocalNotification {

namespace {

constexpr const char* Tag = "[LocalNotification] ";

// Brings a stored next id back into range: 0, -4 and 2147483648 all become 1.
std::int32_t ValidId(std::int64_t id) {
    return id >= 1 && id <= std::numeric_limits<std::int32_t>::max() ? static_cast<std::int32_t>(id) : 1;
}

// One write may take fewer bytes than asked. If 60 of 100 are taken, the next call sends the other
// 40 from offset 60. A call interrupted by a signal is repeated; other errors end the loop.
bool WriteWhole(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

NotificationSchedule NotificationSchedule::Load(const std::string& path) {
    NotificationSchedule schedule;
    std::ifstream file(path);
    if (!file) {
        return schedule;
    }
    std::stringstream text;
    text << file.rdbuf();
    // Bad syntax, a missing key and a wrong type all throw from this one family, so a single bad
    // row discards the whole schedule, NextId included.
    try {
        const nlohmann::json json = nlohmann::json::parse(text.str());
        schedule.mNextId = ValidId(json.at("NextId").get<std::int64_t>());
        for (const nlohmann::json& row : json.at("Pending")) {
            ScheduledNotification entry;
            entry.Id = row.at("Id").get<std::int32_t>();
            entry.DueUnix = row.at("DueUnix").get<std::int64_t>();
            entry.Title = row.at("Title").get<std::string>();
            entry.Message = row.at("Message").get<std::string>();
            entry.CallbackData = row.at("CallbackData").get<std::string>();
            // Id 0 stands for "not sent", and the notificator does not cancel it, so such a row is
            // dropped.
            if (entry.Id != 0) {
                schedule.mPending.push_back(std::move(entry));
            }
        }
    } catch (const nlohmann::json::exception& error) {
        Game::Utils::Log::Warning(std::string(Tag) + "The schedule in " + path +
                                  " is unreadable; starting with none: " + error.what());
        return NotificationSchedule();
    }
    return schedule;
}

bool NotificationSchedule::Save(const std::string& path) const {
    nlohmann::json pending = nlohmann::json::array();
    for (const ScheduledNotification& entry : mPending) {
        pending.push_back({{"Id", entry.Id},
                           {"DueUnix", entry.DueUnix},
                           {"Title", entry.Title},
                           {"Message", entry.Message},
                           {"CallbackData", entry.CallbackData}});
    }
    const std::string text = nlohmann::json{{"NextId", mNextId}, {"Pending", pending}}.dump(1) + "\n";

    // The temporary file sits beside the real one, which keeps both on one file system, as rename
    // requires.
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && WriteWhole(fd, text);
    if (fd >= 0) {
        // The close comes first in the expression so that it also runs after a failed write. Its
        // own failure counts too, since a write error may surface only here.
        ok = ::close(fd) == 0 && ok;
    }
    // Reached only with a complete file, so a failed write leaves the previous schedule in place.
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        Game::Utils::Log::Warning(std::string(Tag) + "Could not write the schedule to " + path + ": " +
                                  std::strerror(errno));
        ::unlink(temporary.c_str());
    }
    return ok;
}

std::int32_t NotificationSchedule::Add(ScheduledNotification entry) {
    // Overwrites whatever id the caller left in the entry.
    entry.Id = mNextId;
    mNextId = mNextId == std::numeric_limits<std::int32_t>::max() ? 1 : mNextId + 1;
    mPending.push_back(std::move(entry));
    // The entry has been moved from, so the id is read from the stored one.
    return mPending.back().Id;
}

bool NotificationSchedule::Remove(std::int32_t id) {
    return std::erase_if(mPending, [id](const ScheduledNotification& e) { return e.Id == id; }) > 0;
}

// An entry due exactly at `nowUnix` is taken. With 100 as the time and entries due at 120, 100 and
// 90, the result is 90, 100 and the entry for 120 stays.
std::vector<ScheduledNotification> NotificationSchedule::TakeDue(std::int64_t nowUnix) {
    std::vector<ScheduledNotification> due;
    std::erase_if(mPending, [&](ScheduledNotification& entry) {
        if (entry.DueUnix > nowUnix) {
            return false;
        }
        due.push_back(std::move(entry));
        return true;
    });
    // Stable, so entries due in the same second keep the order in which they were added.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.DueUnix < b.DueUnix; });
    return due;
}

// Entries are kept in the order added, not by time, so the earliest has to be searched for. The
// empty case returns first because there would be no element to dereference.
std::optional<std::int64_t> NotificationSchedule::NextDue() const {
    if (mPending.empty()) {
        return std::nullopt;
    }
    return std::min_element(mPending.begin(), mPending.end(),
                            [](const auto& a, const auto& b) { return a.DueUnix < b.DueUnix; })
        ->DueUnix;
}

} // namespace Platform::LocalNotification
