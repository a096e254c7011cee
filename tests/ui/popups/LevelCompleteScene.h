// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level-complete popup with every display part it fills, a coin counter it pays
// through, and the real game controller (on a small catalogue and the game tests' word list)
// whose coin total it shows when left early. The popup is listed with a popup controller
// that the game controller opens it through; the controller's other neighbours are left
// out. Frames are 20 ms and the wall clock moves with them.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "content/CatalogueFile.h"
#include "foundation/SaveManager.h"
#include "game/GameController.h"
#include "platform/Animator.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "support/TestEngine.h"
#include "ui/CoinController.h"
#include "ui/popups/LevelCompletePopup.h"
#include "ui/popups/PopupController.h"
#include "ui/popups/PopupTestScene.h"

namespace Lexora::Testing {

// Sets up a running engine in which the game controller, the popup controller, the level-complete
// popup and the coin counter are wired together as elements of one canvas. A test can solve a
// level and let the game open the popup, or hand the popup a record directly. It then moves time
// on in fixed frames and reads texts, switches and flying coins back from the elements. The popup
// and the coin counter share one sound recorder, so a test can count cues from either by id.
struct CueRecorder : ISoundManager {
    std::vector<std::string> played;
    void PlaySound(const std::string& id) override { played.push_back(id); }
    int Count(const std::string& id) const {
        return static_cast<int>(std::count(played.begin(), played.end(), id));
    }
};

// Builds the level's JSON by joining strings: id "cat", letters "CAT" and words CAT, ACT end in
// "words":[{"word":"CAT"},{"word":"ACT"}]}. Nothing is escaped, so the arguments must not contain
// quotes or backslashes.
inline std::string ListLevel(const std::string& id, const std::string& letters,
                             const std::vector<std::string>& words) {
    std::string text = R"({"id":")" + id + R"(","type":1,"letters":")" + letters + R"(","words":[)";
    // The comma goes before every word but the first, so an empty word list still gives a valid
    // empty array.
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i ? "," : "") + std::string(R"({"word":")") + words[i] + R"("})";
    return text + "]}";
}

/// Pack "meadow": "animals" (3 levels, 25 coins) and "birds" (1 level); pack "forest":
/// "trees" (2 levels). Game levels 1 to 6 in that order.
inline CatalogueFile SmallCatalogue() {
    CatalogueFile file;
    file.settings.wordFile = "words.txt";
    const auto category = [](const std::string& name, int coins,
                             const std::vector<std::string>& levels) {
        CategoryInfo c;
        c.displayName = name;
        c.coinsAwarded = coins;
        int n = 0;
        // Names count up from 1 within the category, such as animals1, animals2 and animals3, and
        // each is paired with the level's JSON text itself.
        for (const auto& text : levels) c.levelFiles.push_back({name + std::to_string(++n), text});
        return c;
    };
    file.packInfos.push_back(
        {"meadow",
         Platform::Color{0.2f, 0.6f, 0.3f, 1},
         "bg_meadow",
         {category("animals", 25,
                   {ListLevel("arts", "ARTS", {"ART", "RAT", "TAR", "ARTS", "STAR"}),
                    ListLevel("cat", "CAT", {"CAT", "ACT"}),
                    ListLevel("to-act-cat", "CATO", {"CAT", "ACT", "TO"})}),
          category("birds", 10, {ListLevel("owl", "LOW", {"OWL", "LOW"})})}});
    file.packInfos.push_back(
        {"forest",
         Platform::Color{0.1f, 0.4f, 0.2f, 1},
         "bg_forest",
         {category("trees", 0,
                   {ListLevel("oak", "KOA", {"OAK"}), ListLevel("elm", "MLE", {"ELM"})})}});
    return file;
}

// The raw pointers refer to elements and components that live in the engine's tree; the scene does
// not own them, and they are of use only while the engine exists.
struct LevelCompleteScene {
    // Seconds per frame. Tests also use it as the unit of tolerance when they compare times.
    static constexpr double kFrame = 0.02;
    static constexpr float kFade = 0.25f;

    // The engine is built as a member, before the constructor body runs, so its configuration has
    // to come from a lambda here.
    TestEngine engine{[] {
        Platform::EngineConfig config;
        config.assetsDir = LEXORA_SOURCE_DIR "/tests/game/fixtures/assets";
        return config;
    }()};
    GameController* game = nullptr;
    CueRecorder cues;
    Platform::Text* counter = nullptr;
    CoinController* coins = nullptr;
    PopupController* controller = nullptr;
    LevelCompletePopup* popup = nullptr;
    Platform::Element* prizeIcon = nullptr;
    Platform::Element* marker = nullptr;
    Platform::Element* fireworks = nullptr;
    Platform::Slider* slider = nullptr;
    Platform::Image* bar = nullptr;
    Platform::Animator* prizeAnimator = nullptr;

    explicit LevelCompleteScene(CatalogueFile catalogue = SmallCatalogue()) {
        Platform::Element& canvas = Eng().Canvas();
        canvas.CreateChild("save_manager")->AddComponent<Quillfeather::SaveManager>();
        Platform::Element* controllerElement = canvas.CreateChild("game_controller");
        // Kept switched off until Configure has handed over the catalogue, so the controller does
        // not become active without its levels.
        controllerElement->SetActive(false);
        game = controllerElement->AddComponent<GameController>();
        game->Configure(std::move(catalogue));
        controllerElement->SetActive(true);
        WaitForWords();
        // Fixed only after the word list is in; from here on, Frames moves this clock.
        Eng().Clock().SetFixed(1'750'000'000'000);

        Platform::Element* counterElement = canvas.CreateChild("counter");
        counterElement->SetAnchoredPosition({300, 850});
        counter = counterElement->AddComponent<Platform::Text>();
        // The coin controller below uses this icon as the target of its flights.
        Platform::Element* icon = counterElement->CreateChild("icon");
        icon->SetSizeDelta({80, 80});

        Platform::Element* layer = canvas.CreateChild("popups");
        layer->StretchToParent();
        controller = layer->AddComponent<PopupController>();
        Platform::Element* root = layer->CreateChild("level_complete");
        root->StretchToParent();
        popup = root->AddComponent<LevelCompletePopup>();
        popup->fadeAnimationDuration = kFade;
        const auto text = [root](const char* name) {
            return root->CreateChild(name)->AddComponent<Platform::Text>();
        };
        popup->backgroundImage = root->CreateChild("background")->AddComponent<Platform::Image>();
        popup->packNameText = text("pack");
        popup->levelText = text("level");
        popup->categoryText = text("category");
        popup->meterText = text("meter");
        popup->nextLevelButtonText = text("next");
        popup->gamePointsText = text("points");
        Platform::Text* extra = text("extra");
        popup->extraWordsText = extra;
        // A child of the bonus line, because the bonus coins start from there.
        marker = extra->GetElement()->CreateChild("marker");
        marker->SetSizeDelta({50, 50});
        popup->extraWordsCoinMarker = marker;
        Platform::Element* sliderElement = root->CreateChild("slider");
        slider = sliderElement->AddComponent<Platform::Slider>();
        popup->categoryProgressSlider = slider;
        bar = sliderElement->CreateChild("fill")->AddComponent<Platform::Image>();
        popup->categoryProgressBar = bar;
        prizeIcon = sliderElement->CreateChild("prize");
        prizeIcon->SetSizeDelta({90, 90});
        popup->categoryCoinPrizeIcon = prizeIcon;
        prizeAnimator = root->CreateChild("prize_anim")->AddComponent<Platform::Animator>();
        // The popup plays the prize state by its constant name. With "Idle" as the default, a test
        // can tell that the prize animation has really begun.
        for (const char* state : {"Idle", LevelCompletePopup::kPrizeAnimationState}) {
            Platform::AnimatorState s;
            s.name = state;
            s.duration = 0.5f;
            prizeAnimator->AddState(std::move(s));
        }
        prizeAnimator->SetDefaultState("Idle");
        popup->categoryCoinPrizeIconAnim = prizeAnimator;
        fireworks = root->CreateChild("fireworks");
        popup->fireworks = fireworks;
        popup->soundManager = &cues;
        // Hidden only after all parts are bound; a showing through the controller switches it on.
        root->SetActive(false);
        controller->popupInfos.push_back({PopupController::kLevelComplete, popup});

        Platform::Element* flights = canvas.CreateChild("flights");
        flights->StretchToParent();
        coins = flights->AddComponent<CoinController>();
        coins->coinsText = counter;
        coins->animateTo = icon;
        coins->animationContainer = flights;
        coins->coinTemplate = [](Platform::Element& parent) {
            Platform::Element* coin = parent.CreateChild("coin");
            coin->SetSizeDelta({50, 50});
            return coin;
        };
        // Short times keep a whole reward within a few seconds. With 0.05 s between steps, a prize
        // counted in 25 steps spans 24 * 0.05 = 1.2 s, which leaves room for a test to close the
        // popup midway.
        coins->animationDuration = 0.2f;
        coins->delayBetweenCoins = 0.05f;
        coins->animationDurationExtraCoins = 0.3f;
        coins->delayBetweenCoinsExtraCoins = 0.05f;
        coins->soundManager = &cues;
        // Starts the counter on the game's real total, the value it must come back to whenever the
        // popup is left early.
        coins->SetCoinsText(Game().Coins());
        popup->coinController = coins;
        // Linked last, when both controllers exist. Without the popup controller here, solving a
        // level could not open the popup.
        game->Neighbours().popupController = controller;
        game->Neighbours().coinController = coins;
        Frames(1);
    }

    Platform::Engine& Eng() { return *engine; }
    GameController& Game() { return *game; }
    // Runs frames until the game has its extra words, which bonus words depend on. The limit is
    // ten seconds of real time, measured on the steady clock, and the method returns then even if
    // the words have not come. It calls the engine directly, so the wall clock is not advanced.
    void WaitForWords() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!game->HasExtraWords() && std::chrono::steady_clock::now() < deadline) {
            engine.Frames(1);
            // Gives loading some real time between frames instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The cast cuts off decimals, so adding 0.5 rounds to the nearest millisecond: 0.02 *
            // 1000 gives 20 even if the product falls slightly short. The clock moves first, so
            // code run in the frame already sees the new time.
            Eng().Clock().Advance(static_cast<long long>(kFrame * 1000 + 0.5));
            engine.Frames(1, kFrame);
        }
    }
    /// Starts the level and finds the words, as the wheel would report them.
    void Solve(int gameLevelNumber, const std::vector<std::string>& words) {
        // Words are reported in the given order, and the level completes once its last level word
        // is found. Extra words therefore have to come before that word to count for the
        // completion.
        game->StartLevel(gameLevelNumber);
        for (const auto& word : words) game->OnWordSelected(word);
    }
    // Rounds to whole frames: 0.7 s is 35 frames, and 0.25 s, at 12.5 frames, becomes 13.
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

    /// Level `index` (0-based) of the first category of the first pack.
    ActiveLevel Level(int pack, int category, int index) {
        // All three positions count from 0 and must exist in the catalogue: Level(1, 0, 1) is the
        // second level of "trees" in "forest", game level 6.
        PackInfo& p = Game().PackInfos()[static_cast<std::size_t>(pack)];
        CategoryInfo& c = p.categoryInfos[static_cast<std::size_t>(category)];
        // Points into the game's own catalogue data and carries no save record, so the points and
        // coins shown must come from the completion record.
        return {&p, &c, &c.LevelDatas[static_cast<std::size_t>(index)], nullptr};
    }
    // Skips the game controller, so no coins are granted and its total stays as it was. A test
    // that expects the counter to end on that total has to choose matching amounts in the record.
    void Show(const LevelCompleteRecord& record, PopupClosed closed = {}) {
        controller->Show(PopupController::kLevelComplete, record.ToPopupData(), std::move(closed));
    }
    static std::string Text(const Platform::Ref<Platform::Text>& text) {
        const Platform::Text* t = text.Get();
        // The marker text sets a part that is not bound apart from one whose text is empty.
        return t ? t->GetText() : "<none>";
    }
    /// Whether the component's element is switched on.
    static bool Shown(const Platform::Component* component) {
        const Platform::Element* e = component ? component->GetElement() : nullptr;
        return e && e->ActiveSelf();
    }
    static bool Active(const Platform::Ref<Platform::Text>& text) { return Shown(text.Get()); }
    // std::stoi throws on text that does not start with a number, so call this only once a showing
    // has filled in the points.
    int Points() const { return std::stoi(Text(popup->gamePointsText)); }
    int CoinsInFlight() const {
        // Without a pool there are no coins to count, so the answer is 0.
        if (!coins->coinPool) return 0;
        int n = 0;
        for (const auto& ref : coins->coinPool->InstantiatedObjects()) {
            const Platform::Element* coin = ref.Get();
            // The pool also lists coins that are switched off, and a reference may be empty;
            // neither counts as in flight.
            n += coin && coin->ActiveSelf() ? 1 : 0;
        }
        return n;
    }
};

}  // namespace Lexora::Testing
