// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's lifetime figures, counted as play happens and kept in their own section of
// the save file ("statistics"). The game controller calls the counting operations at the
// few points where things happen; the statistics panel reads Figures().
//
// The section, keys in this order:
//   {"version":1,"levels_completed":n,"words_found":n,"extra_words_found":n,
//    "hints_single":n,"hints_target":n,"hints_multi":n,"coins_earned":n,"coins_spent":n,
//    "daily_puzzles_solved":n,"seconds_played":n}
// Every value is a whole number in 0..kMaxCount; a value out of range is brought into it at
// load (with a line saying so), a missing or unreadable one reads as 0. A save written before
// the section existed is seeded from what the game section tells: the levels completed from
// the progress marker (every level up to it has been completed at least once); the other
// figures start at 0.
//
// What counts:
//   levels completed   every completion of a catalogue level, replays included (the daily
//                      puzzle is counted apart, in daily puzzles solved)
//   words found        level words the player spelled on the wheel (not words revealed by
//                      hints or completed by crossing words)
//   extra words found  extra words the player spelled, each once per level
//   hints              paid hints of each kind: the single hint, the target hint (a chosen
//                      cell) and the multi-hint
//   coins earned       every coin added to the balance (board coins, prizes, extra words,
//                      gifts, rewarded adverts), after the multiplier
//   coins spent        every coin paid for hints
//   seconds played     real time while a level is on the screen and not yet complete, at
//                      most kMaxFrameSeconds per frame (a stalled or suspended frame
//                      counts as that much, not as the whole gap)

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/ISaveable.h"
#include "platform/Object.h"

namespace Lexora {

enum class HintKind { Single, Target, Multi };

struct StatisticsFigures {
    int levelsCompleted = 0;
    int wordsFound = 0;
    int extraWordsFound = 0;
    int singleHints = 0;
    int targetHints = 0;
    int multiHints = 0;
    int coinsEarned = 0;
    int coinsSpent = 0;
    int dailyPuzzlesSolved = 0;
    int secondsPlayed = 0;

    bool operator==(const StatisticsFigures&) const = default;
};

// An engine object only for its life token: the save registry drops a destroyed one
// instead of calling it.
class Statistics : public Platform::Object, public Quillfeather::ISaveable {
public:
    static constexpr const char* kSaveId = "statistics";
    static constexpr int kVersion = 1;
    /// The largest value a figure holds; counting stops there.
    static constexpr int kMaxCount = 1'000'000'000;
    static constexpr double kMaxFrameSeconds = 1.0;

    Statistics() : Object("Statistics") {}

    std::string SaveId() const override { return kSaveId; }
    nlohmann::ordered_json Save() override;

    /// Reads a section into the figures. False, with the figures unchanged, when the
    /// section is not a JSON object. Values out of range are clamped; one line per value
    /// changed goes into `clamped`.
    bool Load(const nlohmann::json& section, std::vector<std::string>* clamped = nullptr);
    /// The figures of a save that has no section: the levels up to the marker count as
    /// completed, everything else is 0.
    void SeedFromProgress(int lastCompletedLevelNumber);

    void LevelCompleted() { Add(figures.levelsCompleted, 1); }
    void DailyPuzzleSolved() { Add(figures.dailyPuzzlesSolved, 1); }
    void WordFound() { Add(figures.wordsFound, 1); }
    void ExtraWordFound() { Add(figures.extraWordsFound, 1); }
    void HintUsed(HintKind kind);
    /// Amounts of 0 or below count nothing.
    void CoinsEarned(int amount) { Add(figures.coinsEarned, amount); }
    void CoinsSpent(int amount) { Add(figures.coinsSpent, amount); }

    /// Whether a level is on the screen and unfinished: play time runs only then.
    void SetPlaying(bool value) { playing = value; }
    bool Playing() const { return playing; }
    /// A frame's real time, counted while playing.
    void AddPlayTime(double realSeconds);

    const StatisticsFigures& Figures() const { return figures; }

private:
    static void Add(int& figure, int amount);

    StatisticsFigures figures;
    // Fractions of a second carried between frames; only whole seconds are saved.
    double secondsCarried = 0;
    bool playing = false;
};

}  // namespace Lexora
