/*
 * Runs the level-complete panel and the coin message as timed routines on one component. Show
 * fills the panel's texts at once, plays the flair and starts a routine that, after the lead time,
 * opens the panel, pays the coins and counts the points up. AnswerPanel can end that sequence at
 * any stage and gives the stored callback its answer. The mode tells whether an answer is still
 * owed, and the routine ids let a newer step cancel an older one that would undo it.
 */
#include "app/GamePopups.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio_fx/ParticlesPlayerLevelComplete.h"
#include "content/Catalogue.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "playfield/LevelPreviewText.h"
#include "ui/CoinController.h"
#include "ui/UIAnimation.h"

namespace Lexora {

using Platform::Element;

namespace {

// PlayFlair draws its index with a bound of 4 written out by hand, so adding or removing a word
// means changing that bound too.
const char* const kFlairWords[] = {"Brilliant!", "Superb!", "Splendid!", "Well done!"};

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

std::string LevelSubtitle(const ActiveLevel& level) {
    // A pack "Forest" with a category "Oak" gives the two names with a spaced middle dot between
    // them; when either is missing, the other stands alone without the dot.
    std::string line = level.packInfo ? level.packInfo->packName : "";
    if (level.categoryInfo && !level.categoryInfo->displayName.empty())
        line += (line.empty() ? "" : "  \xC2\xB7  ") + level.categoryInfo->displayName;
    return line;
}

}  // namespace

void GamePopups::Show(const std::string& id, std::optional<PopupData> inData,
                      PopupClosed popupClosed) {
    if (id == kLevelComplete) {
        // Missing data and data that does not convert both end as an empty record. The caller is
        // then answered at once with true and no data, so it is not left waiting for a panel that
        // will not open.
        const auto record = inData ? LevelCompleteRecord::FromPopupData(*inData)
                                   : std::optional<LevelCompleteRecord>();
        if (!record) {
            GetEngine()->GetLog().Error(
                "[GamePopups] The level-complete popup needs the 11 values of a completed level");
            if (popupClosed) popupClosed(true, std::nullopt);
            return;
        }
        ShowLevelComplete(*record, std::move(popupClosed));
    } else if (id == kNotEnoughCoins) {
        ShowToast("Not enough coins");
    } else {
        GetEngine()->GetLog().Warning("[PopupController] Popup with id " + id + " does not exist");
    }
}

void GamePopups::ShowLevelComplete(const LevelCompleteRecord& record, PopupClosed popupClosed) {
    // Set before the flair, not when the panel appears, so PanelShown already holds the back key
    // during the lead time.
    mode = Mode::LevelComplete;
    pendingClosed = std::move(popupClosed);
    const int number = record.level.levelData ? record.level.levelData->GameLevelNumber : 0;
    SetText(panelTitle, "Level " + std::to_string(number) + " complete!");
    SetText(panelSubtitle, LevelSubtitle(record.level));
    SetText(pointsText, "+0");
    SetText(pointsLabel, record.replay ? "points (played before)" : "points");
    // Texts are appended to rather than built with "text" + string, which GCC 12 at -O3
    // takes for an overlapping copy (-Wrestrict).
    std::string total = "Total  ";
    total += std::to_string(record.currentGamePoints + record.awardedGamePoints);
    total += "  points";
    SetText(totalText, total);
    // With 25 category coins and 5 extra-word coins the line reads "+25 category prize    +5 extra
    // words". With neither it stays empty, and that emptiness is what hides the row below.
    std::string rewards;
    if (record.categoryCoinsAwarded > 0) {
        rewards += "+";
        rewards += std::to_string(record.categoryCoinsAwarded);
        rewards += " category prize";
    }
    if (record.extraWordsCoinsAwarded > 0)
        rewards += std::string(rewards.empty() ? "" : "    ") + "+" +
                   std::to_string(record.extraWordsCoinsAwarded) + " extra words";
    SetText(rewardText, rewards);
    if (Element* row = rewardRow.Get()) row->SetActive(!rewards.empty());
    SetText(nextButtonLabel, record.isLastLevel ? "Main Menu" : "Next level");
    ShowNextLevel(record);

    PlayFlair();
    // A sequence still waiting out its flair is dropped, so two records cannot both open the panel
    // and pay.
    StopRoutine(openRoutine);
    openRoutine = StartRoutine(OpenAfterFlair(record));
}

// The record is taken by value because the routine goes on after Show has returned, when the
// caller's record is gone.
Platform::Routine GamePopups::OpenAfterFlair(LevelCompleteRecord record) {
    co_await Platform::WaitSeconds(kFlairLead);
    OpenPanel();
    PayRewards(record);
    // An earlier count would write to the same text and make the number jump between the two.
    StopRoutine(countRoutine);
    countRoutine = StartRoutine(CountPoints(record.awardedGamePoints));
}

void GamePopups::ShowNextLevel(const LevelCompleteRecord& record) {
    GameController* game = GameController::Exists() ? GameController::Instance() : nullptr;
    PackInfo* pack = nullptr;
    CategoryInfo* category = nullptr;
    int index = 0;
    // GetNextLevel hands back the category and index through its arguments. They are used only
    // after it has answered true; until then the category may still be null.
    const bool hasNext = game && game->GetNextLevel(record.level, pack, category, index);
    if (Element* row = nextRow.Get()) row->SetActive(hasNext);
    if (!hasNext) return;
    const LevelData& next = category->LevelDatas[static_cast<std::size_t>(index)];
    SetText(nextCaption, "Next: Level " + std::to_string(next.GameLevelNumber));
    // The radius grows by 3.5 for each letter: 5 letters give 26 + 17.5 = 43.5.
    if (LevelPreviewText* letters = nextLetters.Get()) {
        letters->SetText(next.Letters());
        // More letters need a wider circle to stay apart.
        letters->SetRadius(26 + 3.5f * static_cast<float>(next.Letters().size()));
    }
}

void GamePopups::PlayFlair() {
    IFlairTextAnimator* animator = flair.Get();
    if (!animator) return;
    const std::string word = kFlairWords[GetEngine()->Rng().Range(0, 4)];
    SetText(flairText, word);
    SetText(flairShadow, word);
    animator->Play(kFlairState);
}

// Builds one list entry per coin won, all pointing at the same reward coin, so 5 extra-word coins
// make 5 entries with one starting place. The checks for more than zero also keep a negative count
// from turning into a huge unsigned size.
void GamePopups::PayRewards(const LevelCompleteRecord& record) {
    Element* from = rewardCoin.Get();
    CoinController* counter = CoinController::Exists() ? CoinController::Instance() : nullptr;
    if (!from || !counter) return;
    // The category prize steps the counter; the extra-word coins fly to it one by one.
    if (record.categoryCoinsAwarded > 0)
        counter->AnimateCoins(
            record.categoryCoinsAmountFrom, record.categoryCoinsAmountTo,
            std::vector<Element*>(static_cast<std::size_t>(record.categoryCoinsAwarded), from));
    if (record.extraWordsCoinsAwarded > 0)
        counter->AnimateCoinsExtraCoins(
            record.extraWordsCoinsAmountFrom, record.extraWordsCoinsAmountTo,
            std::vector<Element*>(static_cast<std::size_t>(record.extraWordsCoinsAwarded), from));
}

Platform::Routine GamePopups::CountPoints(int awarded) {
    // The floor keeps the division below away from zero: a duration set to 0 still runs the loop
    // at least once.
    const float duration = std::max(timings.pointsCountUp, 0.01f);
    float elapsed = 0;
    while (elapsed < duration) {
        co_await Platform::NextFrame();
        elapsed += GetEngine()->Time().DeltaTime();
        // Capping at 1 makes the last step land on the exact award, however long the final frame
        // was. For 50 points, a quarter of the way gives 12.5, shown as "+13".
        const float t = std::min(elapsed / duration, 1.f);
        std::string points = "+";  // appended, for the same GCC 12 warning as above
        points += std::to_string(static_cast<int>(std::lround(awarded * t)));
        SetText(pointsText, points);
    }
}

void GamePopups::OpenPanel() {
    // A hide still pending from the previous panel would switch this one off in the middle of its
    // showing.
    StopRoutine(hideRoutine);
    Element* back = dimmer.Get();
    if (!back) return;
    back->SetActive(true);
    // ClosePanel disables the button and leaves it to DeactivateLater to enable it again. If that
    // routine was just stopped, this line has to do it.
    if (auto* button = nextButton.Get()) button->SetInteractable(true);
    auto* fade = UIAnimation::Alpha(back, 0, 1, timings.panelFade);
    fade->startOnFirstFrame = true;
    fade->Play();
    if (Element* card = panel.Get()) {
        // Both axes run over the same time as the fade, so the card grows evenly from 85% to full
        // size.
        for (auto* pop : {UIAnimation::ScaleX(card, 0.85f, 1, timings.panelFade),
                          UIAnimation::ScaleY(card, 0.85f, 1, timings.panelFade)}) {
            pop->style = UIAnimation::Style::EaseOut;
            pop->startOnFirstFrame = true;
            pop->Play();
        }
    }
    if (auto* burst = confetti.Get()) burst->ShowParticlesLevelComplete();
}

void GamePopups::ClosePanel() {
    // Answering during the flair stops the opening here, so the panel does not turn up after its
    // answer was given.
    StopRoutine(openRoutine);
    StopRoutine(countRoutine);
    Element* back = dimmer.Get();
    // The dimmer is still inactive when the answer comes before the panel opened; there is nothing
    // to fade then.
    if (!back || !back->ActiveSelf()) return;
    // Presses go through at once: the next level is playable while the panel fades.
    UIAnimation::Alpha(back, 0, timings.panelFade)->Play();
    StopRoutine(hideRoutine);
    // The wait equals the fade time, so the dimmer is switched off as it turns fully transparent.
    hideRoutine = StartRoutine(DeactivateLater(back, timings.panelFade));
    if (auto* button = nextButton.Get()) button->SetInteractable(false);
}

Platform::Routine GamePopups::DeactivateLater(Platform::Ref<Element> element, float seconds) {
    co_await Platform::WaitSeconds(seconds);
    if (Element* e = element.Get()) e->SetActive(false);
    if (auto* button = nextButton.Get()) button->SetInteractable(true);
}

void GamePopups::AnswerPanel() {
    if (mode == Mode::None) return;
    // Cleared first, so a second press during the fade finds no answer owed and returns above.
    mode = Mode::None;
    GameController* game = GameController::Exists() ? GameController::Instance() : nullptr;
    // Leaving early shows the real total at once; coins still in flight end on it.
    if (game && CoinController::Exists())
        if (auto* counter = CoinController::Instance()) counter->SetCoinsText(game->Coins());
    // The callback is moved out and the member cleared before the call, because the callback may
    // lead to another Show that stores a new one. For the same reason the panel is closed first:
    // closing afterwards would cancel the new opening.
    PopupClosed closed = std::move(pendingClosed);
    pendingClosed = {};
    ClosePanel();
    if (closed) closed(false, PopupData{std::string(kPlayNext)});
}

bool GamePopups::PanelShown() const {
    return mode != Mode::None;
}

bool GamePopups::CloseTopPopup() {
    return PanelShown();
}

void GamePopups::ShowToast(const std::string& message) {
    Element* box = toast.Get();
    if (!box) return;
    SetText(toastText, message);
    box->SetActive(true);
    auto* fade = UIAnimation::Alpha(box, 0, 1, timings.toastFade);
    fade->startOnFirstFrame = true;
    fade->Play();
    // Stopping the older timer gives a repeated message its full time, instead of being hidden on
    // the first one's schedule.
    StopRoutine(toastRoutine);
    toastRoutine = StartRoutine(HideToastLater());
}

Platform::Routine GamePopups::HideToastLater() {
    // The hold starts after the fade-in, so both are waited for. With a fade of 0.2 s and a hold
    // of 1 s, the fade-out starts at 1.2 s and the box goes inactive at 1.4 s.
    co_await Platform::WaitSeconds(timings.toastFade + timings.toastHold);
    if (Element* box = toast.Get()) UIAnimation::Alpha(box, 0, timings.toastFade)->Play();
    co_await Platform::WaitSeconds(timings.toastFade);
    if (Element* box = toast.Get()) box->SetActive(false);
}

}  // namespace Lexora
