// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily puzzle: one extra grid level per UTC day, the same for every player on that day,
// made by the level generator from the common-word list with the day as the seed. It stands
// apart from the catalogue: its own pack and category (so the play field can show it like
// any level), no place in the game's numbering (its GameLevelNumber is 0; it is level 1 of
// its pack and category) and no part in the progress marker. Its own section of the save
// file ("daily_puzzle") holds the streak and the day's progress record, so a half-solved
// puzzle survives a restart:
//   {"version":1,"last_solved":"yyyyMMdd" or "","streak":n,"best_streak":n,
//    "progress":{"day":"yyyyMMdd","data":{level progress record}}}
// ("progress" only while a puzzle is started and unsolved).
//
// The rules, for a puzzle of day D solved when the clock reads any day:
//  - A solve counts when D is after the last solved day: it pays the prize and moves the
//    streak, which grows by one when the last solved day is D - 1 and starts again at 1
//    otherwise. Only one day can count once, so the prize is paid once per day.
//  - A puzzle started before midnight and finished after it is still D's: it counts for D
//    (when D was not solved yet), and the new day's puzzle is open as well.
//  - A solve of a day at or before the last solved day (a replay, or a clock set back)
//    pays nothing and leaves the streak as it is.
//  - The streak shown today is the stored one while the last solved day is today or
//    yesterday, and also while it lies in the future (a clock set back does not break it);
//    after a missed day it shows 0 and the next solve starts again at 1. The best streak
//    never falls.
//  - Today's puzzle shows as solved when the last solved day is today or later.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ActiveLevel.h"
#include "content/Catalogue.h"
#include "content/LetterRules.h"
#include "foundation/ISaveable.h"
#include "game/LevelSaveData.h"
#include "platform/Object.h"
#include "platform/Translation.h"

namespace Lexora {

namespace LevelGen {
class WordList;
}

// An engine object only for its life token: the save registry drops a destroyed one
// instead of calling it.
class DailyPuzzle : public Platform::Object, public Quillfeather::ISaveable {
public:
    static constexpr const char* kSaveId = "daily_puzzle";
    static constexpr int kVersion = 1;
    static constexpr int kMaxStreak = 1'000'000'000;
    static constexpr const char* kPackName = TrNoop("Daily puzzle");
    /// The name of the pack's picture, which the scene registers like the packs' own.
    static constexpr const char* kBackground = "bg_daily_puzzle";

    DailyPuzzle();
    ~DailyPuzzle() override;

    std::string SaveId() const override { return kSaveId; }
    nlohmann::ordered_json Save() override;
    /// Reads a section. False, with nothing changed, when it is not a JSON object. A last
    /// solved day that is not a date forgets the streak (the best streak stays); streaks are
    /// clamped into 0..kMaxStreak and the best streak is at least the streak; a progress
    /// record that breaks the record rules, or whose day is not a date, is dropped. One line
    /// per such repair goes into `notes`.
    bool Load(const nlohmann::json& section, std::vector<std::string>* notes = nullptr);

    // ---- the day's level ----
    /// The letter rules of the language the common words are in (English until set): the
    /// list is read and the level spelled by them, as the level tool does for the language.
    /// New rules drop a list and a level made by other ones.
    void SetRules(const LetterRules& letterRules);
    const LetterRules& Rules() const { return *rules; }
    /// Takes the common-word list (one word per line, most familiar first).
    void SetCommonWords(std::string_view text);
    void SetCommonWords(std::unique_ptr<LevelGen::WordList> list);
    bool HasCommonWords() const { return words != nullptr; }
    /// The level of the day: made on the first call for that day and kept until a call for
    /// another day replaces it. Null, with the reason, when there is no word list or it
    /// cannot make a level.
    const LevelData* LevelFor(long day, std::string* error = nullptr);
    /// The day of the level LevelFor made last; none before the first.
    std::optional<long> LevelDay() const { return levelDay; }
    /// The pack and category the level is played in (colour, names, background).
    PackInfo& Pack() { return pack; }
    CategoryInfo& Category() { return pack.categoryInfos.front(); }
    bool IsDailyLevel(const ActiveLevel& level) const { return level.packInfo == &pack; }

    // ---- the day's progress ----
    /// The progress record of the day's level: the saved one when it is that day's (made to
    /// fit the level if the generator changed since; `refit` says what was kept), else a
    /// fresh one that replaces it.
    std::shared_ptr<LevelSaveData> ProgressFor(long day, const LevelData& level,
                                               std::string* refit = nullptr);
    /// Forgets the progress record (the puzzle was solved).
    void DropProgress();
    bool HasProgress() const { return progress != nullptr; }
    /// The day the progress record belongs to; none without one.
    std::optional<long> ProgressDay() const { return progressDay; }

    // ---- streak ----
    /// Records that the puzzle of `day` was solved; true when the solve counts (see above).
    bool RecordSolve(long day);
    bool IsSolved(long today) const;
    int CurrentStreak(long today) const;
    int BestStreak() const { return bestStreak; }
    std::optional<long> LastSolvedDay() const { return lastSolved; }

private:
    PackInfo pack;
    const LetterRules* rules = &LetterRules::English();
    std::unique_ptr<LevelGen::WordList> words;
    std::optional<long> levelDay;

    std::optional<long> lastSolved;
    int streak = 0;
    int bestStreak = 0;
    std::optional<long> progressDay;
    std::shared_ptr<LevelSaveData> progress;
};

}  // namespace Lexora
