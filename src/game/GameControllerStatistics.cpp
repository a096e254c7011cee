// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics' section at start-up and the play-time switch.
#include "foundation/SaveManager.h"
#include "game/GameController.h"

namespace Lexora {

void GameController::RestoreStatistics() {
    if (const auto section = ProgressSection(statistics)) {
        std::vector<std::string> clamped;
        const bool read = statistics.Load(*section, &clamped);
        for (const auto& line : clamped) LogWarning("[Statistics] " + line);
        if (read) return;
        // Figures are not worth the player's progress: the rest of the save stays in use.
        LogWarning("[Statistics] The saved statistics are not an object; they start again");
    }
    statistics.SeedFromProgress(lastCompletedLevelNumber);
}

void GameController::SetLevelOnScreen(bool onScreen) {
    statistics.SetPlaying(onScreen && currentActiveLevel && !IsBoardComplete(*currentActiveLevel));
}

}  // namespace Lexora
