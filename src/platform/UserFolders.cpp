// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UserFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/FileSystem.h"

namespace Lexora::Platform {

namespace {
namespace fs = std::filesystem;

// Works out the three per-user folders, creates them and empties the old single folder into them.
// BaseFolder resolves one folder from its variable or from HOME, and ChooseUserFolders combines
// the three results or reports an error. MoveLegacyFolder sorts the old files by name through
// Destination and has no step that creates its target folders, so CreateUserFolders belongs before
// it. The environment comes in as a function, so the choice can run on values other than the
// process's own.
constexpr const char* kAppFolder = "lexora";
constexpr const char* kLegacyFolder = "Lexora/lexora";

// A lone "/" is kept, since removing it would leave an empty path: "/home/a//" becomes "/home/a",
// "/" stays.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// One kind of folder: where to look for it and how messages name it.
struct Base {
    const char* variable;
    const char* underHome;  // the default below HOME
    const char* what;       // for the player
};

constexpr Base kData{"XDG_DATA_HOME", ".local/share", "the save"};
constexpr Base kConfig{"XDG_CONFIG_HOME", ".config", "the preferences"};
constexpr Base kState{"XDG_STATE_HOME", ".local/state", "the analytics log"};

// The base folder, or "" with `error` saying why.
std::string BaseFolder(const Base& base, const Environment& env, UserFolderChoice& choice,
                       std::string& error) {
    std::string unset = " is not set";
    // An empty variable counts as unset and leaves no note; a relative one is noted, then HOME is
    // tried in both cases.
    if (const auto value = env(base.variable); value && !value->empty()) {
        if (value->front() == '/') return WithoutTrailingSlash(*value);
        choice.notes.push_back(std::string(base.variable) + " (" + *value +
                               ") is not an absolute path; it is ignored, as the XDG "
                               "base-directory rules say");
        unset = " is not an absolute path";
    }
    const auto home = env("HOME");
    std::string problem;
    if (!home)
        problem = "HOME is not set";
    else if (home->empty())
        problem = "HOME is empty";
    else if (home->front() != '/')
        problem = "HOME (" + *home + ") is not an absolute path";
    if (!problem.empty()) {
        // The first failure is the one reported; later calls with the same `error` leave it alone.
        if (error.empty())
            error = std::string("no folder for ") + base.what + ": " + base.variable + unset +
                    " and " + problem + " (start with --data-dir DIR)";
        return {};
    }
    return WithoutTrailingSlash(*home) + "/" + base.underHome;
}

// Where each file of the old folder belongs; nothing for what is not moved.
const std::string* Destination(const std::string& name, const UserFolders& to) {
    // Searching backwards from position 0 can match at the start of the name alone, which makes
    // this a prefix test.
    const auto starts = [&name](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    // The note has to stay in the old folder, where its presence marks the move as done.
    if (name == "lexora.lock" || name == "link-handover.sock" || name == LegacyMove::kNoteFile ||
        starts("."))
        return nullptr;
    if (name == "settings.json" || starts("prefs.")) return &to.config;
    if (starts("analytics.")) return &to.state;
    // A name that matches no rule goes with the save, so an unknown file is moved rather than left
    // behind.
    return &to.data;
}

// A rename where it can, else a copy and a removal (the folders may be on different disks).
bool MoveFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::string problem;
    if (FileSystem::Rename(from.string(), to.string(), &problem)) return true;
    std::error_code ec;
    // The copy refuses an existing target, and the original is removed after the copy has
    // succeeded, so a failed copy leaves the old file in place. If just the removal fails, both
    // copies exist and the move is reported as failed.
    if (fs::copy_file(from, to, fs::copy_options::none, ec) && fs::remove(from, ec)) return true;
    error = "cannot move " + from.string() + " to " + to.string() + ": " +
            (ec ? ec.message() : problem);
    return false;
}
}  // namespace

Environment ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name)) return std::string(value);
        // Applies when HOME is unset; an empty HOME is passed on as it is and refused later. The
        // account record lives in storage the C library may reuse, so the path is copied at once.
        if (std::strcmp(name, "HOME") == 0)
            if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
                return std::string(account->pw_dir);
        return std::nullopt;
    };
}

UserFolderChoice ChooseUserFolders(const Environment& env) {
    UserFolderChoice choice;
    std::string error;
    // All three are resolved even after a failure, so the notes list each ignored variable.
    const std::string data = BaseFolder(kData, env, choice, error);
    const std::string config = BaseFolder(kConfig, env, choice, error);
    const std::string state = BaseFolder(kState, env, choice, error);
    if (!error.empty()) {
        choice.error = error;
        return choice;
    }
    // With HOME at /home/a and no variables set, this gives /home/a/.local/share/lexora,
    // /home/a/.config/lexora and /home/a/.local/state/lexora. After an error the folders stay
    // empty.
    choice.folders = {data + "/" + kAppFolder, config + "/" + kAppFolder, state + "/" + kAppFolder};
    choice.legacy = data + "/" + kLegacyFolder;
    return choice;
}

bool CreateUserFolders(const UserFolders& folders, std::string* error) {
    const std::pair<const std::string*, const char*> all[] = {{&folders.data, kData.what},
                                                              {&folders.config, kConfig.what},
                                                              {&folders.state, kState.what}};
    for (const auto& [folder, what] : all) {
        std::error_code ec;
        // A folder that already exists keeps its permissions.
        if (fs::is_directory(*folder, ec)) continue;
        fs::create_directories(*folder, ec);
        // Narrows the last folder alone; parents created on the way keep the default permissions.
        if (!ec) fs::permissions(*folder, fs::perms::owner_all, ec);
        if (ec || !fs::is_directory(*folder)) {
            if (error)
                *error = std::string("cannot create the folder for ") + what + " " + *folder +
                         ": " + (ec ? ec.message() : "it is not a folder");
            return false;
        }
    }
    return true;
}

LegacyMove MoveLegacyFolder(const std::string& legacy, const UserFolders& to) {
    LegacyMove move;
    std::error_code ec;
    if (!fs::is_directory(legacy, ec) || fs::exists(fs::path(legacy) / LegacyMove::kNoteFile, ec))
        return move;
    for (const auto& entry : fs::directory_iterator(legacy, ec)) {
        const std::string name = entry.path().filename().string();
        const std::string* folder = Destination(name, to);
        // Subfolders stay where they are, as do the names Destination rejects.
        if (!folder || !entry.is_regular_file(ec)) continue;
        const fs::path target = fs::path(*folder) / name;
        // Looks at the link itself, so even a dangling link at the target counts as taken and is
        // not replaced.
        if (fs::exists(fs::symlink_status(target, ec))) {
            move.kept.push_back(entry.path().string());
            continue;
        }
        std::string problem;
        if (MoveFile(entry.path(), target, problem)) {
            move.moved.push_back("Moved " + entry.path().string() + " to " + target.string());
        } else if (move.error.empty()) {
            move.error = problem;
        }
    }
    // A move cut short is tried again at the next start; one that ran through is done.
    if (!move.error.empty()) return move;
    std::string note = "Lexora now keeps its files in these folders:\n  save: " + to.data +
                       "\n  preferences and settings: " + to.config +
                       "\n  analytics log: " + to.state + "\n";
    if (!move.kept.empty()) {
        note += "These files were left here because the new folders had their own:\n";
        for (const std::string& kept : move.kept) note += "  " + kept + "\n";
    }
    // Written last, since from then on the folder is skipped. Kept files do not hold it back, but
    // a failed move does.
    FileSystem::WriteAllAtomic((fs::path(legacy) / LegacyMove::kNoteFile).string(), note);
    return move;
}

}  // namespace Lexora::Platform
