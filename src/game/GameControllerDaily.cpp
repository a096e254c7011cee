// SPDX-License-Identifier: GPL-3.0-or-later
// The daily puzzle: its save section at start-up, its start and its completion.
#include <thread>

#include "foundation/SaveManager.h"
#include "game/DailyPuzzleDate.h"
#include "game/DailyPuzzleWordsWorker.h"
#include "game/GameController.h"
#include "platform/Engine.h"
#include "platform/TextAssets.h"

namespace Lexora {

void GameController::RestoreDailyPuzzle() {
    const auto section = ProgressSection(dailyPuzzle);
    if (!section) return;
    std::vector<std::string> notes;
    const bool read = dailyPuzzle.Load(*section, &notes);
    for (const auto& line : notes) LogWarning("[DailyPuzzle] " + line);
    // The streak is not worth the player's progress: the rest of the save stays in use.
    if (!read) LogWarning("[DailyPuzzle] The saved daily puzzle is not an object; it starts again");
}

Platform::Routine GameController::LoadDailyPuzzleWordsLater() {
    // Only a tap on the daily puzzle needs the index, and none comes in the first moment:
    // made then, it would share the start-up's cores and hold up a quick quit.
    co_await Platform::WaitSeconds(1.0);
    LoadDailyPuzzleWords();
}

void GameController::LoadDailyPuzzleWords() {
    const Platform::TextAssets* folder = Content();
    // A tap before the index was due has read the list already.
    if (!folder || dailyWordsWorker || dailyPuzzle.HasCommonWords()) return;
    auto text = folder->Load(settings.dailyPuzzleWordFile);
    if (!text) return;
    auto job = std::make_unique<DailyPuzzleWordsWorker>();
    job->text = std::move(*text);
    job->rules = &dailyPuzzle.Rules();
    dailyWordsWorker = std::make_unique<WorkerThread>(std::move(job));
}

void GameController::TakeOverDailyPuzzleWords(bool wait) {
    if (!dailyWordsWorker) return;
    // Indexing the list takes a few milliseconds from start-up: a tap in that time waits.
    while (wait && !dailyWordsWorker->Job().Stopped()) std::this_thread::yield();
    // Without `wait` an unfinished job is left for a later call, so the caller is not held up.
    if (!dailyWordsWorker->Job().Stopped()) return;
    // The cast holds because LoadDailyPuzzleWords puts a DailyPuzzleWordsWorker in this member.
    auto& job = static_cast<DailyPuzzleWordsWorker&>(dailyWordsWorker->Job());
    if (job.Error())
        LogError(
            "[GameController] Reading the common-word list failed; it is read again when "
            "the daily puzzle starts");
    else
        dailyPuzzle.SetCommonWords(job.TakeWords());
    // Dropped after a failure too: later calls return at once, and StartDailyPuzzle falls back to
    // reading the file itself.
    dailyWordsWorker.reset();
}

long GameController::Today() const {
    auto* engine = Eng();
    return UtcDayOf(engine ? engine->Clock().NowUtcMillis() : 0);
}

bool GameController::StartDailyPuzzle() {
    const Platform::TextAssets* folder = Content();
    if (!folder) return false;
    TakeOverDailyPuzzleWords(true);
    if (!dailyPuzzle.HasCommonWords()) {
        const auto text = folder->Load(settings.dailyPuzzleWordFile);
        if (!text) {
            LogError("[GameController] The common-word file \"" + settings.dailyPuzzleWordFile +
                     "\" could not be read; there is no daily puzzle");
            return false;
        }
        dailyPuzzle.SetCommonWords(*text);
    }
    const long today = Today();
    if (CompleteEarlierFullBoard(today)) return true;
    std::string error;
    const LevelData* level = dailyPuzzle.LevelFor(today, &error);
    if (!level) {
        LogError("[GameController] There is no daily puzzle today: " + error);
        return false;
    }
    if (!CanStart(*level)) return false;
    std::string refit;
    const ActiveLevel active{&dailyPuzzle.Pack(), &dailyPuzzle.Category(), level,
                             dailyPuzzle.ProgressFor(today, *level, &refit)};
    if (!refit.empty())
        LogWarning(
            "[GameController] The saved progress of the daily puzzle does not fit its "
            "level; " +
            refit);
    ShowStartedLevel(active);
    return true;
}

bool GameController::CompleteEarlierFullBoard(long today) {
    // A game killed between the last word's save and the completion's leaves a full board
    // of its day on disk. It counts for that day: today's fresh record must not replace it.
    const auto day = dailyPuzzle.ProgressDay();
    if (!day || *day >= today) return false;
    const LevelData* level = dailyPuzzle.LevelFor(*day);
    if (!level || !CanStart(*level)) return false;
    const ActiveLevel earlier{&dailyPuzzle.Pack(), &dailyPuzzle.Category(), level,
                              dailyPuzzle.ProgressFor(*day, *level)};
    if (!IsBoardComplete(earlier)) return false;
    if (auto* log = LogOrNull())
        log->Info("[GameController] The saved daily puzzle " + DayStamp(*day) +
                  " is solved; it completes for its own day");
    ShowStartedLevel(earlier);
    return true;
}

void GameController::CompleteDailyPuzzle(const ActiveLevel& level) {
    // The day the level was made for counts, not the day it was finished: a puzzle begun before
    // midnight UTC and solved after it is booked on the earlier day.
    const long day = dailyPuzzle.LevelDay().value_or(Today());
    if (auto* log = LogOrNull())
        log->Info("[GameController] Daily puzzle " + DayStamp(day) + " complete");
    statistics.SetPlaying(false);
    const bool counts = dailyPuzzle.RecordSolve(day);
    // Read before DropProgress discards the day's progress.
    const int extra = level.levelSaveData->extraWords;
    dailyPuzzle.DropProgress();

    // The popup shows the prize where a category prize goes; the points stay as they are.
    LevelCompleteRecord record;
    record.level = level;
    record.replay = !counts;
    record.currentGamePoints = gamePoints;
    if (counts) {
        statistics.DailyPuzzleSolved();
        if (settings.dailyPuzzleCoins > 0) {
            // Each from/to pair brackets its own GiveCoins call. With 100 coins, a prize of 25, 3
            // extra words and a multiplier of 1, the pairs are 100 to 125 and 125 to 128.
            record.categoryCoinsAwarded = settings.dailyPuzzleCoins;
            record.categoryCoinsAmountFrom = coins;
            GiveCoins(settings.dailyPuzzleCoins);
            record.categoryCoinsAmountTo = coins;
        }
        if (extra >= 1) {
            record.extraWordsCoinsAwarded = extra;
            record.extraWordsCoinsAmountFrom = coins;
            GiveCoins(extra);
            record.extraWordsCoinsAmountTo = coins;
        }
    }
    // No level follows it: the popup offers the main menu, as after the last level.
    record.isLastLevel = true;
    // GiveCoins saves only when something is paid; this call also covers a repeated solve and the
    // dropped progress.
    SaveGame();
    StartRoutine(ShowLevelCompletePopup(std::move(record)));
}

}  // namespace Lexora
