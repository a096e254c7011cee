// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DailyPuzzle.h"

#include <algorithm>

#include "content/LenientJson.h"
#include "game/DailyPuzzleDate.h"
#include "levelgen/DailyLevel.h"
#include "levelgen/WordList.h"
#include "platform/Translation.h"

namespace Lexora {
namespace J = LenientJson;

// Keeps the daily puzzle: a one-level pack generated on demand, the progress in it and the streak
// of solved days. Days are plain numbers, so neighbouring days differ by one, and they become date
// stamps only for saving and messages. Call SetRules before SetCommonWords, because new rules
// discard the list that LevelFor generates from. The level then goes to ProgressFor, and
// RecordSolve moves the streak on.
DailyPuzzle::DailyPuzzle() : Object("DailyPuzzle") {
    pack.packName = Tr(kPackName);
    pack.color = Platform::Color{0.93f, 0.6f, 0.18f, 1.f};
    pack.background = kBackground;
    pack.categoryInfos.emplace_back();
}

DailyPuzzle::~DailyPuzzle() = default;

nlohmann::ordered_json DailyPuzzle::Save() {
    nlohmann::ordered_json section = nlohmann::ordered_json::object();
    section["version"] = kVersion;
    section["last_solved"] = lastSolved ? DayStamp(*lastSolved) : std::string();
    section["streak"] = streak;
    section["best_streak"] = bestStreak;
    if (progress && progressDay) {
        nlohmann::ordered_json record = nlohmann::ordered_json::object();
        record["day"] = DayStamp(*progressDay);
        record["data"] = progress->Save();
        section["progress"] = std::move(record);
    }
    return section;
}

// Returns false, with nothing changed, only when the section is not an object. Bad values inside
// it are repaired or dropped one by one, each with a line in `notes` when the caller passes one.
bool DailyPuzzle::Load(const nlohmann::json& section, std::vector<std::string>* notes) {
    if (!section.is_object()) return false;
    const auto note = [notes](std::string line) {
        if (notes) notes->push_back(std::move(line));
    };
    const auto clamped = [&note](const char* key, int value) {
        const int used = std::clamp(value, 0, kMaxStreak);
        if (used != value)
            note(std::string("The saved \"") + key + "\" " + std::to_string(value) +
                 " is out of range; it is read as " + std::to_string(used));
        return used;
    };

    streak = clamped("streak", J::Int(section, "streak"));
    // The best streak can't be below the current one: a saved streak of 7 with a best of 3 loads
    // as 7 and 7.
    bestStreak = std::max(clamped("best_streak", J::Int(section, "best_streak")), streak);
    const std::string solved = J::Text(section, "last_solved");
    lastSolved = ParseDayStamp(solved);
    if (!lastSolved) {
        if (!solved.empty())
            note("The saved \"last_solved\" \"" + solved +
                 "\" is not a date; the streak starts again");
        // A streak means nothing without the day it ended on, so it falls to 0, while the best
        // streak read above is kept.
        streak = 0;
    }

    progress.reset();
    progressDay.reset();
    if (const auto* record = J::Member(section, "progress")) {
        const std::string day = J::Text(*record, "day");
        static const nlohmann::json kNoData;
        const auto* data = J::Member(*record, "data");
        std::string reason;
        auto read = LevelSaveData::FromSave(data ? *data : kNoData, &reason);
        const auto parsedDay = ParseDayStamp(day);
        if (!parsedDay) reason = "its day \"" + day + "\" is not a date";
        if (read && parsedDay) {
            const int found = static_cast<int>(std::min<std::size_t>(
                read->foundWords.size(), static_cast<std::size_t>(kMaxStreak)));
            // Extra words are counted among the found words, so 5 found words with a saved count
            // of 9 load as 5, and a negative count as 0.
            read->extraWords = std::clamp(read->extraWords, 0, found);
            progress = std::make_shared<LevelSaveData>(std::move(*read));
            progressDay = parsedDay;
        } else {
            note("The saved daily puzzle progress is dropped: " + reason);
        }
    }
    return true;
}

void DailyPuzzle::SetRules(const LetterRules& letterRules) {
    // Rules are compared by address. A different object drops the word list and the cached level,
    // both made under the old rules, so a list must be set again before LevelFor can generate.
    if (&letterRules == rules) return;
    rules = &letterRules;
    words.reset();
    levelDay.reset();
    Category().LevelDatas.clear();
}

void DailyPuzzle::SetCommonWords(std::string_view text) {
    words = std::make_unique<LevelGen::WordList>(LevelGen::WordList::FromText(text, *rules));
}

void DailyPuzzle::SetCommonWords(std::unique_ptr<LevelGen::WordList> list) {
    words = std::move(list);
}

const LevelData* DailyPuzzle::LevelFor(long day, std::string* error) {
    auto& levels = Category().LevelDatas;
    // The same day is served from the cache, even when no list is loaded. The pointer stays good
    // until another day's level is generated or the rules change.
    if (levelDay == day && !levels.empty()) return &levels.front();
    if (!words) {
        if (error) *error = "the common-word list is not loaded";
        return nullptr;
    }
    const CivilDate date = CivilDateOf(day);
    const auto generated = LevelGen::GenerateDailyLevel(
        *words, LevelGen::DailySeedForDate(date.year, date.month, date.day));
    if (!generated) {
        if (error) *error = "the common-word list makes no level for " + DayStamp(day);
        return nullptr;
    }
    // Cleared only once generation has succeeded, so a failure leaves the earlier level and its
    // day matching.
    levels.clear();
    levels.emplace_back(LevelGen::ToJson(*generated).dump(), "daily/" + DayStamp(day), *rules);
    // The one level of its pack and category; outside the game's numbering.
    levels.front().PackLevelNumber = 1;
    levels.front().CategoryLevelNumber = 1;
    Category().displayName = DisplayDate(day);
    levelDay = day;
    return &levels.front();
}

// The same day gives back the same shared record, refitted first if it no longer fits the level.
// Another day replaces it, so only one day's progress is held at a time.
std::shared_ptr<LevelSaveData> DailyPuzzle::ProgressFor(long day, const LevelData& level,
                                                        std::string* refit) {
    if (progress && progressDay == day) {
        if (!progress->FitsLevel(level)) {
            const auto kept = progress->Refit(level);
            if (refit) *refit = kept.Describe();
        }
        return progress;
    }
    progress = std::make_shared<LevelSaveData>(level);
    progressDay = day;
    return progress;
}

void DailyPuzzle::DropProgress() {
    progress.reset();
    progressDay.reset();
}

bool DailyPuzzle::RecordSolve(long day) {
    if (lastSolved && day <= *lastSolved) return false;
    // With day 100 solved last and a streak of 4, solving day 101 gives 5 and solving day 103
    // gives 1; day 100 or earlier was already refused above.
    streak = lastSolved && *lastSolved == day - 1 ? std::min(streak + 1, kMaxStreak) : 1;
    bestStreak = std::max(bestStreak, streak);
    lastSolved = day;
    return true;
}

bool DailyPuzzle::IsSolved(long today) const {
    return lastSolved && *lastSolved >= today;
}

int DailyPuzzle::CurrentStreak(long today) const {
    // Yesterday's solve still counts, since today's puzzle may yet be solved: after day 100 the
    // streak shows on day 101 and reads 0 on day 102. The stored value is left alone.
    return lastSolved && *lastSolved >= today - 1 ? streak : 0;
}

}  // namespace Lexora
