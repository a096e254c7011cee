// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/languages/LanguageSession.h"

#include "app/languages/LocaleLanguage.h"
#include "content/CatalogueFile.h"
#include "content/LetterRules.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Translation.h"

namespace Lexora {

namespace {

// Picks the language at start, puts a choice into effect and remembers it. RequestedLanguage gives
// a code and where it came from; StartLanguage and SwitchLanguage both hand their code to
// ApplyLanguage, which checks the folder before it changes the session, so a refused choice leaves
// the current language standing. The two callers decide on the stored preference and the player's
// notice. ApplyLanguage and Playable share told_, so a language's problem is logged once per
// session.
constexpr std::string_view kEnglish = LetterRules::kDefaultLanguage;

std::string NameOf(const std::string& code) {
    const LanguageInfo* language = FindLanguage(code);
    return language ? language->name : code;
}

}  // namespace

LanguageRequest RequestedLanguage(const std::string& option, const Platform::Preferences& prefs,
                                  const Platform::Environment& env, bool playedBefore) {
    // The option and the stored code are passed on unchecked, and ApplyLanguage refuses an unknown
    // one with a message; an unknown locale just falls through to English.
    if (!option.empty()) return {option, LanguageSource::CommandLine};
    if (prefs.HasString(LanguagePreferences::kLanguage))
        return {prefs.GetString(LanguagePreferences::kLanguage), LanguageSource::Preference};
    // Comes before the locale, so a player with an earlier save on a German desktop stays in
    // English.
    if (playedBefore) return {std::string(kEnglish), LanguageSource::EarlierPlay};
    const std::string locale = LocaleLanguage(env);
    if (FindLanguage(locale)) return {locale, LanguageSource::Locale};
    return {std::string(kEnglish), LanguageSource::Default};
}

LanguageSession::LanguageSession(Platform::TextAssets assets)
    : assets_(std::move(assets)), code_(kEnglish) {}

bool LanguageSession::IsTopLanguage() const {
    return code_ == kEnglish;
}

Platform::TextAssets LanguageSession::Content() const {
    if (IsTopLanguage()) return assets_;
    return Platform::TextAssets(assets_.PathOf(ContentFolder()));
}

const std::string& LanguageSession::TopSaveId() {
    if (!topSaveId_) {
        GameSettings english;
        // Read from assets_, not Content(), so the id is the English one whatever is being played.
        // If the catalogue cannot be read, the default settings' id is kept instead. No lock is
        // taken here, unlike in Scan.
        if (const auto text = assets_.Load("catalogue.json"))
            if (auto catalogue = ReadCatalogueFile(*text, nullptr))
                english = std::move(catalogue->settings);
        topSaveId_ = english.saveFileName;
    }
    return *topSaveId_;
}

const LanguageScan& LanguageSession::Scan() const {
    // Held during the whole scan, so a second thread waits for the result instead of scanning too.
    // Once set, scan_ does not change, which keeps the returned reference valid after the lock is
    // released.
    const std::lock_guard lock(scanMutex_);
    if (!scan_) scan_ = ScanLanguages(assets_);
    return *scan_;
}

const std::vector<LanguageInfo>& LanguageSession::Playable(Platform::Log* log) {
    const LanguageScan& scan = Scan();
    // A call without a log does not use up the one report; the next call with a log makes it.
    if (!scanTold_ && log) {
        scanTold_ = true;
        for (const auto& problem : scan.problems)
            if (told_.insert(problem.code).second) log->Warning("[Language] " + problem.line);
    }
    return scan.playable;
}

std::string ApplyLanguage(LanguageSession& session, const std::string& code, Platform::Log& log) {
    const std::string problem = LanguageFolderProblem(session.assets_, code);
    if (!problem.empty()) {
        // A repeated failure is still returned to the caller, just not logged again.
        if (!session.told_.insert(code).second) return problem;
        log.Error("[Language] " + NameOf(code) + " (" + code + ") cannot be played: " + problem +
                  "; the game stays in " + NameOf(session.code_));
        return problem;
    }
    // Set before the log line, because IsTopLanguage and ContentFolder read it.
    session.code_ = code;
    log.Info("[Language] Playing " + NameOf(code) + " (" + code + ")" +
             (session.IsTopLanguage() ? std::string() : " from " + session.ContentFolder()));
    // Everything the language decides takes it from here: the content and the interface
    // texts. Screens look their texts up as they are built, so a scene reload shows it.
    namespace Translation = Platform::Translation;
    // A failure here does not undo the switch: the content is in the new language, the interface
    // in English, and the caller still gets the empty string for success.
    const std::string untranslated = Translation::SetLanguage(code);
    if (!untranslated.empty())
        log.Error("Interface texts stay English: " + untranslated);
    else if (code != Translation::kSourceLanguage)
        log.Info("Interface texts: " + code + " from " + Translation::CataloguePath(code));
    return "";
}

void StartLanguage(LanguageSession& session, const LanguageRequest& request,
                   Platform::Preferences& prefs, Platform::Log& log) {
    if (!ApplyLanguage(session, request.code, log).empty()) {
        // The locale is no choice of the player's: the log says it, the player is not told.
        if (request.source == LanguageSource::CommandLine ||
            request.source == LanguageSource::Preference)
            session.SetNotice(LanguageUnavailableNotice(request.code, session.Code()));
        return;
    }
    // A command-line choice is not written, so it holds for this run alone. Storing English for
    // EarlierPlay makes later starts stop at the preference.
    if (request.source == LanguageSource::Locale || request.source == LanguageSource::EarlierPlay)
        prefs.SetString(LanguagePreferences::kLanguage, request.code);
}

// False means either that the language was already playing, with no notice, or that it was
// refused, with one. The preference is written after success, so a refused language is not asked
// for at the next start.
bool SwitchLanguage(LanguageSession& session, const std::string& code, Platform::Preferences& prefs,
                    Platform::Log& log) {
    if (code == session.Code()) return false;
    if (!ApplyLanguage(session, code, log).empty()) {
        session.SetNotice(LanguageUnavailableNotice(code, session.Code()));
        return false;
    }
    prefs.SetString(LanguagePreferences::kLanguage, code);
    return true;
}

// Takes codes and shows names: "de" and "en" put Deutsch and English in the text.
std::string LanguageUnavailableNotice(const std::string& wanted, const std::string& playing) {
    return TrFormat("{0} cannot be played: its files are missing or damaged. The game is in {1}.",
                    {NameOf(wanted), NameOf(playing)});
}

}  // namespace Lexora
