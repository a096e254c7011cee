// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user folders, after the XDG base-directory rules: the save (and the lock that
// guards it) in the data folder, the preferences and the services' settings override in
// the configuration folder, the analytics log in the state folder. The link socket goes in
// the runtime folder (services/links/LinkHandover.h).
//
// Earlier versions kept everything in one folder, $XDG_DATA_HOME/Lexora/lexora; its files
// are moved to their new places once, on the first start that finds them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Lexora::Platform {

struct UserFolders {
    std::string data, config, state;
};

struct UserFolderChoice {
    UserFolders folders;
    std::string legacy;              // the single folder of earlier versions
    std::string error;               // why no folders could be chosen ("" when they were)
    std::vector<std::string> notes;  // variables ignored, for the log
};

/// An environment variable's value; none when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;

/// The process's environment; HOME, when unset, is the account's home folder.
Environment ProcessEnvironment();

/// The folders the variables name. A variable that is empty or not an absolute path is
/// ignored, as the rules say, and HOME is then needed: empty, relative or missing, it is an
/// error naming the folder that cannot be placed.
UserFolderChoice ChooseUserFolders(const Environment& env);

/// Creates the folders that are missing (readable by the owner only); false with the
/// folder that failed and the system's reason.
bool CreateUserFolders(const UserFolders& folders, std::string* error);

struct LegacyMove {
    /// Left in the old folder once its files are moved: what went where. Its presence also
    /// marks the move as done.
    static constexpr const char* kNoteFile = "MOVED.txt";
    std::vector<std::string> moved;  // "Moved A to B", one line each
    std::vector<std::string> kept;   // old files left because the new place had its own
    std::string error;               // a move that failed (the file stays where it was)
};

/// Moves the files of the old single folder into `to`, once. Nothing is overwritten: a
/// file the new folders already have stays in the old folder.
LegacyMove MoveLegacyFolder(const std::string& legacy, const UserFolders& to);

}  // namespace Lexora::Platform
