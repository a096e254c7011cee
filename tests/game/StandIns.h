// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording stand-ins for the game controller's neighbours: every call is written, in
// order, into one shared call list as "<neighbour>.<operation>(<arguments>)".

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/GameNeighbours.h"
#include "platform/Element.h"

namespace Lexora::Testing {

struct Calls {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Compares whole lines, so "extra.SetNumExtraWordsFound(1)" does not count a call with 10.
    std::size_t Count(const std::string& line) const {
        return std::count(lines.begin(), lines.end(), line);
    }
    bool Has(const std::string& line) const { return Count(line) > 0; }
    /// The calls starting with the prefix, in order.
    std::vector<std::string> With(const std::string& prefix) const {
        // Returns copies, which stay valid after Clear or further calls.
        std::vector<std::string> out;
        // With position 0, rfind tries only the start of the line: "wheel." finds the wheel's
        // calls but not a line that has the text further in.
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    void Clear() { lines.clear(); }
};

// Takes its name from outside so that several boards can write to one list and still be told
// apart.
class RecordingBoard : public IWordBoard {
public:
    RecordingBoard(Calls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    void Initialize() override { calls_.Add(name_ + ".Initialize"); }
    // Writes only the level's id, so levelData must not be null.
    void Setup(const ActiveLevel& level) override {
        calls_.Add(name_ + ".Setup(" + level.levelData->Id() + ")");
    }
    void Clear() override { calls_.Add(name_ + ".Clear"); }
    void ShowWord(const WordData& word) override {
        calls_.Add(name_ + ".ShowWord(" + word.Word + ")");
    }
    void ShowLetterForHint(const WordData& word, int index) override {
        calls_.Add(name_ + ".ShowLetterForHint(" + word.Word + "," + std::to_string(index) + ")");
    }
    void ShakeWord(const WordData& word) override {
        calls_.Add(name_ + ".ShakeWord(" + word.Word + ")");
    }
    // Handing out the event is not recorded. Tests play the player through the member:
    // cellClicked.Invoke(4, 2) on the list board taps letter 2 of word 4, both counted from 0.
    Platform::Event<int, int>& OnWordBoardCellClicked() override { return cellClicked; }
    Platform::Event<int, int> cellClicked;

private:
    Calls& calls_;
    std::string name_;
};

class RecordingWheel : public ILetterWheel {
public:
    explicit RecordingWheel(Calls& calls) : calls_(calls) {}
    void Initialize() override { calls_.Add("wheel.Initialize"); }
    void Setup(const ActiveLevel& level) override {
        calls_.Add("wheel.Setup(" + level.levelData->Id() + ")");
    }
    Platform::Event<const std::string&>& OnWordSelected() override { return wordSelected; }
    Platform::Event<const std::string&>& OnSelectedLettersUpdated() override {
        return lettersUpdated;
    }
    // Invoking this stands for the player finishing a word on the wheel; it adds no line itself,
    // only the calls its listeners make do.
    Platform::Event<const std::string&> wordSelected;
    Platform::Event<const std::string&> lettersUpdated;

private:
    Calls& calls_;
};

class RecordingBanner : public ISelectedLetters {
public:
    explicit RecordingBanner(Calls& calls) : calls_(calls) {}
    // The colour is left out of the line and kept in lastColor, which holds just the latest one.
    void SetSelectedLetters(const std::string& text, Platform::Color color) override {
        calls_.Add("banner.SetSelectedLetters(" + text + ")");
        lastColor = color;
    }
    void SetCorrect() override { calls_.Add("banner.SetCorrect"); }
    void SetWrong() override { calls_.Add("banner.SetWrong"); }
    void SetAlreadyFound() override { calls_.Add("banner.SetAlreadyFound"); }
    // A null target is accepted and written as "null", so a test can tell a missing target from a
    // named one.
    void SetExtraWord(Platform::Element* target) override {
        calls_.Add("banner.SetExtraWord(" + (target ? target->Name() : std::string("null")) + ")");
    }
    Platform::Color lastColor;

private:
    Calls& calls_;
};

class RecordingExtraWords : public IExtraWords {
public:
    explicit RecordingExtraWords(Calls& calls) : calls_(calls) {}
    void SetNumExtraWordsFound(int count) override {
        calls_.Add("extra.SetNumExtraWordsFound(" + std::to_string(count) + ")");
    }
    void Shake() override { calls_.Add("extra.Shake"); }
    Platform::Element* FlightTarget() override { return target; }
    // Null until a test sets it, and not owned: the element must live as long as it may be asked
    // for.
    Platform::Element* target = nullptr;

private:
    Calls& calls_;
};

class RecordingUI : public IUIController {
public:
    explicit RecordingUI(Calls& calls) : calls_(calls) {}
    void OnNewLevelStarted() override { calls_.Add("ui.OnNewLevelStarted"); }
    void UpdateUI() override { calls_.Add("ui.UpdateUI"); }
    void UpdatePlayerSelectingHint() override { calls_.Add("ui.UpdatePlayerSelectingHint"); }

private:
    Calls& calls_;
};

// One object stands in for both coin interfaces, so their calls share the "coins." prefix and keep
// their order.
class RecordingCoins : public ICoinController, public ICoinsAnimator {
public:
    explicit RecordingCoins(Calls& calls) : calls_(calls) {}
    void SetCoinsText(int coins) override {
        calls_.Add("coins.SetCoinsText(" + std::to_string(coins) + ")");
    }
    // This line has a space after the comma, unlike ShowLetterForHint; expected text must match
    // it.
    void AddArrivingCoins(int coins, int arriving) override {
        calls_.Add("coins.AddArrivingCoins(" + std::to_string(coins) + ", " +
                   std::to_string(arriving) + ")");
    }
    void SettleCoins(int coins) override {
        calls_.Add("coins.SettleCoins(" + std::to_string(coins) + ")");
    }
    void CoinMeterAnimation() override { calls_.Add("coins.CoinMeterAnimation"); }

private:
    Calls& calls_;
};

class RecordingSound : public ISoundManager {
public:
    explicit RecordingSound(Calls& calls) : calls_(calls) {}
    // The id follows the dot without brackets, as in the popup lines, so a test looks for "sound."
    // plus the id.
    void PlaySound(const std::string& id) override { calls_.Add("sound." + id); }

private:
    Calls& calls_;
};

class RecordingPopups : public IPopupController {
public:
    explicit RecordingPopups(Calls& calls) : calls_(calls) {}
    // Shows nothing and never calls the closed callback itself. It keeps the data and the callback
    // so that a test can inspect the one and answer with the other; the next Show replaces both.
    void Show(const std::string& id, std::optional<PopupData> inData, PopupClosed closed) override {
        calls_.Add("popup." + id);
        lastData = std::move(inData);
        lastClosed = std::move(closed);
    }
    std::optional<PopupData> lastData;
    PopupClosed lastClosed;

private:
    Calls& calls_;
};

// Only records the request; no screen changes, so a test that needs the effect must bring it about
// itself.
class RecordingScreens : public IScreenController {
public:
    explicit RecordingScreens(Calls& calls) : calls_(calls) {}
    void Back() override { calls_.Add("screens.Back"); }
    void Home() override { calls_.Add("screens.Home"); }

private:
    Calls& calls_;
};

class RecordingAds : public IAdController {
public:
    explicit RecordingAds(Calls& calls) : calls_(calls) {}
    void ShowInterstitialAd() override { calls_.Add("ads.ShowInterstitialAd"); }

private:
    Calls& calls_;
};

class RecordingFlair : public IFlairTextAnimator {
public:
    explicit RecordingFlair(Calls& calls) : calls_(calls) {}
    // Answers from the last name played and is not recorded. Only layer 0 has a state: after
    // Play("X"), layer 0 is in "X" and layer 1 is not.
    bool IsInState(int layer, const std::string& name) const override {
        return layer == 0 && state == name;
    }
    void Play(const std::string& name) override {
        calls_.Add("flair.Play(" + name + ")");
        state = name;
    }
    // Nothing moves this back to idle when an animation would have ended; a test that needs that
    // must set it.
    std::string state = "Flair-Idle";

private:
    Calls& calls_;
};

}  // namespace Lexora::Testing
