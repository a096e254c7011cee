// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language a run plays. At start it is the one --language names, else the one the
// player chose before (the "language" preference), else the desktop locale's, else English;
// the settings screen switches it. ApplyLanguage is the one place a choice takes effect: the
// game scene built next reads its content (the catalogue, the levels, the word lists and the
// definitions) from the language's folder and keeps its progress in the language's part of
// the save.

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/languages/LanguageFolders.h"
#include "platform/TextAssets.h"
#include "platform/UserFolders.h"

namespace Lexora::Platform {
class Log;
class Preferences;
}  // namespace Lexora::Platform

namespace Lexora {

namespace LanguagePreferences {
/// The code of the language the player chose, or the locale's at the first start.
inline constexpr const char* kLanguage = "language";
}  // namespace LanguagePreferences

/// Default: neither the command line, nor a stored choice, nor a locale naming a language of
/// the game's.
/// EarlierPlay: no stored choice, but a save from a version before languages: English.
enum class LanguageSource { CommandLine, Preference, EarlierPlay, Locale, Default };

struct LanguageRequest {
    std::string code;
    LanguageSource source = LanguageSource::Default;
};

/// What the start asks for: the option (when not empty), else the stored choice, else English
/// for a player who played before (playedBefore: their save is there), else the locale's
/// language when the game knows it, else English.
LanguageRequest RequestedLanguage(const std::string& option, const Platform::Preferences& prefs,
                                  const Platform::Environment& env, bool playedBefore = false);

class LanguageSession {
public:
    /// English, on the assets folder.
    explicit LanguageSession(Platform::TextAssets assets);

    const std::string& Code() const { return code_; }
    /// Whether the progress is the save's top one (English, the assets' own catalogue).
    bool IsTopLanguage() const;
    const Platform::TextAssets& Assets() const { return assets_; }
    /// The folder the language's content is read from.
    Platform::TextAssets Content() const;
    /// The language's folder relative to the assets folder ("" for English): the
    /// definitions popup names its file from the assets folder.
    std::string ContentFolder() const { return LanguageFolder(code_); }
    /// The id of the top game section, where the coins are kept: the English catalogue's
    /// save id (read once, when another language needs it).
    const std::string& TopSaveId();

    /// Looks at the language folders once (any thread: the scene's preparation does it off
    /// the main thread); later calls find the result.
    const LanguageScan& Scan() const;
    /// Main thread: the languages whose folders are present and sound, English first; the
    /// folders that cannot be played are said in the log at the first call (unless a choice
    /// of that language said so already).
    const std::vector<LanguageInfo>& Playable(Platform::Log* log);

    /// A message for the player, shown once by the next game scene.
    void SetNotice(std::string text) { notice_ = std::move(text); }
    std::string TakeNotice() { return std::exchange(notice_, {}); }

private:
    friend std::string ApplyLanguage(LanguageSession& session, const std::string& code,
                                     Platform::Log& log);

    Platform::TextAssets assets_;
    std::string code_;
    std::optional<std::string> topSaveId_;
    mutable std::mutex scanMutex_;
    mutable std::optional<LanguageScan> scan_;
    bool scanTold_ = false;
    std::set<std::string> told_;  // the languages whose problem the log has had
    std::string notice_;
};

/// Where a language choice takes effect, at start and on every switch: the language's folder
/// is checked and, when it can be played, becomes the content the next game scene reads.
/// Returns the problem (logged in one line, nothing changed) when it cannot be played.
std::string ApplyLanguage(LanguageSession& session, const std::string& code, Platform::Log& log);

/// The start's language: the request applied. One that cannot be played leaves English
/// (said in the log) and, when the player asked for it (the command line, the stored
/// choice), a notice the first scene shows. At the first start a language the locale named is
/// remembered when it could be played (English for a locale naming no language of the game's
/// is not: the next start asks the locale again).
void StartLanguage(LanguageSession& session, const LanguageRequest& request,
                   Platform::Preferences& prefs, Platform::Log& log);

/// The switch on the settings screen: applied and remembered; true when it changed the
/// language. A language that cannot be played leaves the current one, with a notice.
bool SwitchLanguage(LanguageSession& session, const std::string& code, Platform::Preferences& prefs,
                    Platform::Log& log);

/// What the player reads when a language cannot be played.
std::string LanguageUnavailableNotice(const std::string& wanted, const std::string& playing);

}  // namespace Lexora
