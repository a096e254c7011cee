// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Statistics.h"

#include <algorithm>
#include <cmath>

#include "content/LenientJson.h"

namespace Lexora {
namespace J = LenientJson;

namespace {

// Counts play figures and moves them to and from a JSON section through one table that pairs each
// key with a struct member. Save and Load both walk that table, so a new figure needs a row there
// to be stored at all. Counting goes through Add, which relies on figures staying within
// 0..kMaxCount; Load and SeedFromProgress clamp to keep that true.
struct Field {
    const char* key;
    int StatisticsFigures::*figure;
};

// The section's keys in their written order.
constexpr Field kFields[] = {
    {"levels_completed", &StatisticsFigures::levelsCompleted},
    {"words_found", &StatisticsFigures::wordsFound},
    {"extra_words_found", &StatisticsFigures::extraWordsFound},
    {"hints_single", &StatisticsFigures::singleHints},
    {"hints_target", &StatisticsFigures::targetHints},
    {"hints_multi", &StatisticsFigures::multiHints},
    {"coins_earned", &StatisticsFigures::coinsEarned},
    {"coins_spent", &StatisticsFigures::coinsSpent},
    {"daily_puzzles_solved", &StatisticsFigures::dailyPuzzlesSolved},
    {"seconds_played", &StatisticsFigures::secondsPlayed},
};

}  // namespace

nlohmann::ordered_json Statistics::Save() {
    nlohmann::ordered_json section = nlohmann::ordered_json::object();
    section["version"] = kVersion;
    for (const auto& field : kFields) section[field.key] = figures.*field.figure;
    return section;
}

bool Statistics::Load(const nlohmann::json& section, std::vector<std::string>* clamped) {
    if (!section.is_object()) return false;
    StatisticsFigures read;
    for (const auto& field : kFields) {
        const int value = J::Int(section, field.key);
        // A saved -5 becomes 0 and adds a line to the notes, while a value already in range passes
        // silently.
        const int used = std::clamp(value, 0, kMaxCount);
        if (used != value && clamped)
            clamped->push_back(std::string("The saved \"") + field.key + "\" " +
                               std::to_string(value) + " is out of range; it is read as " +
                               std::to_string(used));
        read.*field.figure = used;
    }
    figures = read;
    // The carried fraction was earned under the figures just replaced, so it must not count
    // towards the loaded ones.
    secondsCarried = 0;
    return true;
}

void Statistics::SeedFromProgress(int lastCompletedLevelNumber) {
    figures = {};
    figures.levelsCompleted = std::clamp(lastCompletedLevelNumber, 0, kMaxCount);
    secondsCarried = 0;
}

void Statistics::HintUsed(HintKind kind) {
    switch (kind) {
        case HintKind::Single:
            Add(figures.singleHints, 1);
            break;
        case HintKind::Target:
            Add(figures.targetHints, 1);
            break;
        case HintKind::Multi:
            Add(figures.multiHints, 1);
            break;
    }
}

void Statistics::AddPlayTime(double realSeconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!playing || !(realSeconds > 0)) return;
    secondsCarried += std::min(realSeconds, kMaxFrameSeconds);
    // Carrying 0.7 and adding a frame of 0.4 gives 1.1: one second is counted and about 0.1 stays
    // for later frames.
    const double whole = std::floor(secondsCarried);
    if (whole < 1) return;
    secondsCarried -= whole;
    Add(figures.secondsPlayed, static_cast<int>(whole));
}

void Statistics::Add(int& figure, int amount) {
    if (amount <= 0) return;
    // Comparing with the room left avoids overflowing the sum: at 999,999,990 the room is 10, so
    // adding 20 stops at 1,000,000,000.
    figure = amount > kMaxCount - figure ? kMaxCount : figure + amount;
}

}  // namespace Lexora
