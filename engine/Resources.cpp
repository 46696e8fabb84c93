/*
 * Finds assets by path in two places: an in-memory map of type-erased assets and text files under
 * the root. The typed load in the header asks Find first and turns to ReadText only when the map
 * has no entry, so a registered asset hides a file of the same path. IsSafePath judges the path's
 * spelling; ReadText then checks where the file really lies once links are resolved.
 */
#include "engine/Resources.h"

#include "framework/Log.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine {

namespace {

namespace fs = std::filesystem;

// Tried in this order; the first file that exists wins.
constexpr std::array<std::string_view, 2> TextExtensions = {".json", ".txt"};

// Compares whole path parts, not characters: with root /a/res, /a/res/x.txt uses up the root and
// passes, while /a/res2/x.txt differs at res2 and fails. Both paths must already be resolved,
// since a ".." would count as a plain name.
bool IsInside(const fs::path& path, const fs::path& root) {
    const auto [rootEnd, pathEnd] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

// ReadText compares canonical file paths with this root, so it is resolved the same way; a root
// reached through a link would otherwise seem to hold none of its files. The weak form also
// accepts a folder that does not exist.
fs::path CanonicalRoot(const fs::path& root) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(fs::absolute(root, error), error);
    return error ? root.lexically_normal() : canonical;
}

} // namespace

Resources::Resources(fs::path root) : mRoot(CanonicalRoot(root)) {}

bool Resources::IsSafePath(std::string_view path, const char* call) const {
    const auto refuse = [&](const char* why) {
        Game::Utils::Log::Error("[Resources] " + std::string(call) + " refused '" + std::string(path) +
                                "': " + why);
        return false;
    };
    if (path.empty()) {
        return refuse("empty path");
    }
    if (path.front() == '/') {
        return refuse("absolute path");
    }
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return refuse("paths use '/' and plain names");
    }
    std::size_t start = 0;
    // The <= lets a trailing slash yield one last empty part: for "a/" start becomes 2, equal to
    // the size, and the empty part is refused.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return refuse("a path is plain names between '/'");
        }
        start = end + 1;
    }
    return true;
}

void Resources::Store(std::string path, const void* type, std::string typeName,
                      std::shared_ptr<const void> asset) {
    if (!IsSafePath(path, "Register")) {
        return;
    }
    if (!asset) {
        Game::Utils::Log::Error("[Resources] Register of no " + typeName + " at '" + path + "' ignored");
        return;
    }
    if (mAssets.contains(path)) {
        Game::Utils::Log::Warning("[Resources] '" + path + "' registered again; the new " + typeName +
                                  " wins");
    }
    // Replacing an entry drops only the map's reference; whoever loaded the old asset keeps it
    // alive.
    mAssets[std::move(path)] = Entry{type, std::move(typeName), std::move(asset)};
}

const Resources::Entry* Resources::Find(std::string_view path) const {
    const auto it = mAssets.find(path);
    return it == mAssets.end() ? nullptr : &it->second;
}

std::shared_ptr<const TextAsset> Resources::ReadText(std::string_view path) const {
    for (std::string_view extension : TextExtensions) {
        // The extension is appended, not substituted, so a dot in the name survives: "a.b" is
        // tried as "a.b.json".
        const fs::path candidate = mRoot / (std::string(path) + std::string(extension));
        std::error_code error;
        if (!fs::exists(candidate, error)) {
            continue;
        }
        // Resolved, so a link cannot lead out of the folder.
        const fs::path resolved = fs::canonical(candidate, error);
        // A refusal ends the search: the remaining extension is not tried.
        if (error || !IsInside(resolved, mRoot)) {
            Game::Utils::Log::Error("[Resources] Load refused '" + std::string(path) +
                                    "': it leads outside the resources folder");
            return nullptr;
        }
        std::ifstream file(resolved, std::ios::binary);
        std::ostringstream text;
        if (!fs::is_regular_file(resolved, error) || !file || !(text << file.rdbuf())) {
            Game::Utils::Log::Error("[Resources] Can't read '" + resolved.string() + "'");
            return nullptr;
        }
        return std::make_shared<const TextAsset>(std::string(path), std::move(text).str());
    }
    ReportMissing(path, "TextAsset");
    return nullptr;
}

void Resources::ReportWrongType(std::string_view path, const Entry& entry, const std::string& wanted) const {
    Game::Utils::Log::Error("[Resources] '" + std::string(path) + "' holds " + entry.TypeName + ", not " +
                            wanted);
}

void Resources::ReportMissing(std::string_view path, const std::string& wanted) const {
    Game::Utils::Log::Warning("[Resources] No " + wanted + " at '" + std::string(path) + "'");
}

std::vector<std::string> Resources::RegisteredPaths() const {
    std::vector<std::string> paths;
    paths.reserve(mAssets.size());
    // The map iterates in key order, which is what sorts the result.
    for (const auto& [path, entry] : mAssets) {
        paths.push_back(path);
    }
    return paths;
}

} // namespace Engine
