// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/popups/LevelCompletePopup.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "content/Catalogue.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "platform/Animator.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "ui/CoinController.h"

namespace Lexora {

using Platform::Element;

namespace {

// An unassigned reference is skipped, so the callers need no null checks of their own.
void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (Platform::Text* t = text.Get()) t->SetText(value);
}

// Takes a reference to an element or to a component on one. An element is switched directly, a
// component through the element that owns it; the compile-time branch keeps each type to the calls
// meant for it.
template <typename T>
void SetActive(const Platform::Ref<T>& ref, bool active) {
    if (T* target = ref.Get()) {
        if constexpr (std::is_same_v<T, Element>)
            target->SetActive(active);
        else
            target->GetElement()->SetActive(active);
    }
}

// The clamp matters to the animation loops: a frame that arrives after the deadline gives t above
// 1, and the value still stops exactly at b.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

/// The streak the daily puzzle's solve leaves (0 without a game).
int DailyStreak() {
    if (!GameController::Exists()) return 0;
    const DailyPuzzle& daily = GameController::Instance()->GetDailyPuzzle();
    const auto day = daily.LevelDay();
    // A daily puzzle that reports no level day counts as a streak of 0.
    return day ? daily.CurrentStreak(*day) : 0;
}

}  // namespace

// Maps a completed share onto the visible part of the bar: 0 gives 0.095, 0.5 gives 0.5475 and 1
// gives 1.
float LevelCompletePopup::ProgressValue(float t) {
    return Lerp(kMinimumProgress, 1, t);
}

// The result is signed because the animation subtracts it from a deadline, and that difference
// turns negative once the deadline has passed.
long long LevelCompletePopup::NowMillis() const {
    return static_cast<long long>(GetEngine()->Clock().NowUtcMillis());
}

// Fills the whole panel at once from the record, then hands the numbers that move to Animate
// through a Sequence. A replay returns before that point, so no routine is started and no coins
// are animated.
void LevelCompletePopup::OnShowing(const std::optional<PopupData>& inData) {
    const auto record =
        inData ? LevelCompleteRecord::FromPopupData(*inData) : std::optional<LevelCompleteRecord>();
    // Pack, category and level are dereferenced without further checks below, so a record lacking
    // one of them is turned away before any part of the panel changes.
    if (!record || !record->level.packInfo || !record->level.categoryInfo ||
        !record->level.levelData) {
        GetEngine()->GetLog().Error(
            "[LevelCompletePopup] Needs the 11 values of a completed level; the panel is left "
            "as it was");
        return;
    }
    const PackInfo& pack = *record->level.packInfo;
    const CategoryInfo& category = *record->level.categoryInfo;
    const LevelData& level = *record->level.levelData;

    if (Platform::Image* image = backgroundImage.Get()) {
        // A packBackground function, when set, replaces the registry lookup entirely; a null from
        // it does not fall back to the registry.
        const Platform::Sprite* picture =
            packBackground ? packBackground(pack) : Platform::Sprites::Get(pack.background);
        if (picture) image->SetSprite(picture);
    }
    SetText(packNameText, pack.packName);
    // Only the daily puzzle stands outside the game's numbering (level 0).
    const bool daily = level.GameLevelNumber == 0;
    SetText(levelText,
            daily ? std::string(Tr("Puzzle Solved"))
                  : TrFormat("Level {0} Completed", {std::to_string(level.GameLevelNumber)}));
    SetText(gamePointsLabel, Tr(daily ? kDailyStreakLabel : kPointsLabel));
    // For a numbered level this is the total before the award, which the count-up then raises.
    SetText(gamePointsText, std::to_string(daily ? DailyStreak() : record->currentGamePoints));
    SetText(nextLevelButtonText,
            record->isLastLevel
                ? std::string(Tr("Main Menu"))
                : TrFormat("Play Level {0}", {std::to_string(level.GameLevelNumber + 1)}));
    // Animate switches the prize icon and the coin marker off as it pays, so each showing has to
    // bring them back.
    SetActive(categoryCoinPrizeIcon, true);
    SetActive(extraWordsCoinMarker, true);
    SetActive(fireworks, true);

    // A sequence of an earlier showing must not pay a second time.
    StopRoutine(animationEnumerator);
    // The id is cleared here because the replay path below starts no new routine, and IsAnimating
    // must then be false.
    animationEnumerator = 0;
    if (record->replay) {
        SetActive(categoryText, false);
        SetActive(meterText, false);
        SetActive(extraWordsText, false);
        SetActive(categoryProgressSlider, false);
        return;
    }
    // An earlier replay may have hidden these, and the popup object is reused between showings.
    SetActive(categoryText, true);
    SetActive(meterText, true);
    SetActive(categoryProgressSlider, true);
    // Shown even without bonus words, so the panel keeps no empty band.
    SetActive(extraWordsText, true);
    const int n = level.CategoryLevelNumber;
    const int count = static_cast<int>(category.LevelDatas.size());
    if (daily) {
        SetText(categoryText, Tr("Daily prize:"));
        SetText(meterText, record->categoryCoinsAwarded > 0
                               ? TrN("+{0} coin", "+{0} coins", record->categoryCoinsAwarded)
                               : std::string(Tr("Solved")));
    } else {
        // The amount paid is the difference between the two totals, while categoryCoinsAwarded
        // decides whether the line announces a prize and later sets how many coins fly. Totals
        // going from 40 to 65 read as +25, whatever the number of coins drawn.
        const int prize = record->categoryCoinsAmountTo - record->categoryCoinsAmountFrom;
        // TRANSLATORS: {0} is the category's name, {1} the coins its completion paid.
        SetText(categoryText, record->categoryCoinsAwarded > 0
                                  ? Platform::Translation::Format(
                                        Platform::Translation::LookupPlural(
                                            "{0} complete: +{1} coin", "{0} complete: +{1} coins",
                                            static_cast<unsigned long>(prize)),
                                        {category.displayName, std::to_string(prize)})
                                  : TrFormat("{0} Progress:", {category.displayName}));
        SetText(meterText, std::to_string(n) + " / " + std::to_string(count));
    }
    SetText(extraWordsText,
            BonusWordsLine(record->extraWordsCoinsAwarded,
                           record->extraWordsCoinsAmountTo - record->extraWordsCoinsAmountFrom));

    Sequence sequence;
    sequence.countUp = !daily;
    sequence.currentGamePoints = record->currentGamePoints;
    sequence.awardedGamePoints = record->awardedGamePoints;
    // An empty category would make the divisions below divide by zero, so at least one level is
    // assumed.
    const float levels = static_cast<float>(std::max(count, 1));
    // The level number counts from 1, so the bar starts at the share before this level and ends at
    // the share including it. Level 3 of 10 runs from ProgressValue(0.2) = 0.276 to
    // ProgressValue(0.3) = 0.3665.
    sequence.progressFrom = ProgressValue(static_cast<float>(n - 1) / levels);
    sequence.progressTo = ProgressValue(static_cast<float>(n) / levels);
    sequence.categoryCoinsAwarded = record->categoryCoinsAwarded;
    sequence.categoryCoinsAmountFrom = record->categoryCoinsAmountFrom;
    sequence.categoryCoinsAmountTo = record->categoryCoinsAmountTo;
    sequence.extraWordsCoinsAwarded = record->extraWordsCoinsAwarded;
    sequence.extraWordsCoinsAmountFrom = record->extraWordsCoinsAmountFrom;
    sequence.extraWordsCoinsAmountTo = record->extraWordsCoinsAmountTo;
    // The bar is put at its starting point now, since Animate first waits out the fade and the
    // slider would show its previous value until then.
    if (Platform::Slider* slider = categoryProgressSlider.Get())
        slider->SetValue(sequence.progressFrom);
    if (Platform::Image* bar = categoryProgressBar.Get()) bar->SetColor(pack.color);
    animationEnumerator = StartRoutine(Animate(sequence));
}

// The sequence is taken by value because the coroutine keeps running after OnShowing has returned
// and its local copy is gone. Each step checks its own references again after a wait, so a missing
// widget only drops its part of the show.
Platform::Routine LevelCompletePopup::Animate(Sequence s) {
    co_await Platform::WaitSeconds(fadeAnimationDuration + betweenDelay);

    // The elapsed share of the current step: with 125 of the 500 ms left it returns 0.75. It can
    // exceed 1 on a late frame, which Lerp clamps.
    const auto progress = [this](long long end) {
        return 1.f - static_cast<float>(end - NowMillis()) / static_cast<float>(animDuration);
    };
    long long end = NowMillis() + animDuration;
    while (true) {
        // The time for the exit test is read before the progress. If this reading has reached the
        // deadline, the later one inside progress has too, as long as the clock does not step
        // back, so the last pass draws the final value.
        const long long now = NowMillis();
        const float t = progress(end);
        // The loop runs its full time even with the count-up off, so the bar starts equally late
        // for the daily puzzle. With 100 points and 11 awarded, the text goes from 101 through 106
        // at the halfway mark to 111.
        if (s.countUp)
            SetText(gamePointsText,
                    std::to_string(
                        s.currentGamePoints +
                        static_cast<int>(Lerp(1, static_cast<float>(s.awardedGamePoints), t))));
        if (now >= end) break;
        co_await Platform::NextFrame();
    }

    // The deadline is set afresh, so a long last frame of the count-up takes nothing from the
    // bar's own 500 ms.
    end = NowMillis() + animDuration;
    while (true) {
        const long long now = NowMillis();
        if (Platform::Slider* slider = categoryProgressSlider.Get())
            slider->SetValue(Lerp(s.progressFrom, s.progressTo, progress(end)));
        if (now >= end) break;
        co_await Platform::NextFrame();
    }

    // The list repeats the same icon once per awarded coin, so three coins give three entries with
    // one starting place, while the first argument carries the total amount.
    if (s.categoryCoinsAwarded > 0) {
        Element* icon = categoryCoinPrizeIcon.Get();
        if (CoinController* coins = coinController.Get(); coins && icon)
            coins->AnimateCoins(
                s.categoryCoinsAmountTo - s.categoryCoinsAmountFrom,
                std::vector<Element*>(static_cast<std::size_t>(s.categoryCoinsAwarded), icon));
        SetActive(categoryCoinPrizeIcon, false);
        if (Platform::Animator* animator = categoryCoinPrizeIconAnim.Get())
            animator->Play(kPrizeAnimationState);
    }
    // This pause is taken even when no category prize was paid.
    co_await Platform::WaitSeconds(2 * betweenDelay);

    if (s.extraWordsCoinsAwarded > 0) {
        Element* marker = extraWordsCoinMarker.Get();
        if (CoinController* coins = coinController.Get(); coins && marker)
            coins->AnimateCoinsExtraCoins(
                s.extraWordsCoinsAmountTo - s.extraWordsCoinsAmountFrom,
                std::vector<Element*>(static_cast<std::size_t>(s.extraWordsCoinsAwarded), marker));
        SetActive(extraWordsCoinMarker, false);
    }
    // The id goes back to 0 at the natural end too, so IsAnimating turns false and Leave does not
    // try to stop a finished routine.
    animationEnumerator = 0;
}

// The routine is stopped before the counter is settled; otherwise a later step could still send
// coins off after the total was fixed.
void LevelCompletePopup::Leave(const char* action) {
    if (animationEnumerator != 0) {
        StopRoutine(animationEnumerator);
        animationEnumerator = 0;
    }
    // Coins still due to land would otherwise be shown arriving over the next screen.
    if (CoinController* coins = coinController.Get())
        coins->SettleCoins(GameController::Exists() ? GameController::Instance()->Coins()
                                                    : coins->Balance());
    Hide(false, PopupData{std::string(action)});
    if (ISoundManager* sound = soundManager.Get()) sound->PlaySound("button-low");
}

void LevelCompletePopup::OnDisable() {
    Popup::OnDisable();
    // Without this, a popup disabled in the middle of its sequence would go on reporting that it
    // is animating and leave a stale id for the next Leave or showing to stop.
    animationEnumerator = 0;
}

void LevelCompletePopup::OnPlayNextClicked() {
    Leave(PlayNextAction);
    SetActive(fireworks, false);
}

void LevelCompletePopup::OnBackClicked() {
    Leave(BackAction);
}

// The word count selects the plural form, and coins is only printed: 2 words paying 10 coins give
// "2 bonus words: +10" in English. A count of zero or less returns early, so the unsigned cast
// never sees a negative number.
std::string LevelCompletePopup::BonusWordsLine(int words, int coins) {
    // Short enough to stay clear of the coin drawn at the line's left, which says "coins".
    if (words <= 0) return Tr("No bonus words");
    // TRANSLATORS: {0} is the number of bonus words, {1} the coins they paid.
    return Platform::Translation::Format(
        Platform::Translation::LookupPlural("{0} bonus word: +{1}", "{0} bonus words: +{1}",
                                            static_cast<unsigned long>(words)),
        {std::to_string(words), std::to_string(coins)});
}

}  // namespace Lexora
