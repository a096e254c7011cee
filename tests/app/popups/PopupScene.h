// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup layer over a plain stand-in for the game (a backdrop in the pack's colours and a
// coin counter at the top), in a headless app. Frames are 20 ms and the wall clock moves
// with them, so the level-complete popup's count-up runs as it does in a real window.

#include <memory>
#include <string>
#include <vector>

#include "app/Theme.h"
#include "app/popups/PopupLayer.h"
#include "app/popups/PopupSettings.h"
#include "content/Catalogue.h"
#include "content/LevelData.h"
#include "game/GameNeighbours.h"
#include "game/PopupData.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessApp.h"
#include "ui/CoinController.h"
#include "ui/popups/CompletionRecords.h"
#include "ui/popups/LevelCompletePopup.h"
#include "ui/popups/PopupController.h"

namespace Lexora::Testing {

struct RecordedSounds : ISoundManager {
    std::vector<std::string> played;
    void PlaySound(const std::string& id) override { played.push_back(id); }
};

/// One pack of one category of `levels` list levels.
inline std::vector<PackInfo> PopupCatalogue(int levels = 10) {
    PackInfo pack{"Meadow", Platform::Color::Hex(0x4CAF50), "bg_meadow", {}};
    CategoryInfo category;
    category.displayName = "Sprout";
    category.coinsAwarded = 25;
    // Numbers start at 1, so the first file is "level1.json" with the id "l1". The JSON is carried
    // inline, so no level files are needed on disk.
    for (int i = 1; i <= levels; ++i)
        category.levelFiles.push_back(
            {"level" + std::to_string(i) + ".json",
             R"({"id":"l)" + std::to_string(i) +
                 R"(","type":1,"letters":"CAT","words":[{"word":"CAT"}]})"});
    pack.categoryInfos.push_back(std::move(category));
    std::vector<PackInfo> packs{std::move(pack)};
    // Runs last, once the pack holds its category and files: it fills the LevelDatas that Level()
    // indexes.
    CreateCategoryLevelDatas(packs, [](const std::string&) {});
    return packs;
}

// Keep a scene where it was built: the coin controller holds the address of its sounds member.
struct PopupScene {
    static constexpr double kFrame = 0.02;
    // Declared before the layer because members are destroyed in reverse order: the layer goes
    // first, while the engine and the sound recorder it was given still exist.
    std::unique_ptr<Platform::Headless::HeadlessApp> app;
    std::vector<PackInfo> packs = PopupCatalogue();
    Theme theme = Theme::ForPack(Platform::Color::Hex(0x4CAF50));
    PopupSettings settings;
    RecordedSounds sounds;
    // These three point at parts of the app's element tree, which owns them; they are valid only
    // as long as the app is.
    Platform::Text* coinsText = nullptr;
    Platform::Element* coinIcon = nullptr;
    CoinController* coins = nullptr;
    std::unique_ptr<PopupLayer> layer;

    explicit PopupScene(bool fonts = false, std::string assetsDir = LEXORA_ASSETS_DIR) {
        Platform::Headless::HeadlessOptions options;
        options.assetsDir = std::move(assetsDir);
        options.fonts = fonts;
        options.frameTime = kFrame;
        app = std::make_unique<Platform::Headless::HeadlessApp>(options);
        // Fixes the wall clock before anything is built, so time passes only through Step and a
        // run does not depend on the machine's speed.
        Eng().Clock().SetFixed(1'750'000'000'000);
        Platform::Element& canvas = Eng().Canvas();

        Platform::Element* backdrop = canvas.CreateChild("Backdrop");
        backdrop->StretchToParent();
        backdrop->AddComponent<Platform::Image>()->SetSprite(
            Platform::Sprites::VerticalGradient(theme.backgroundTop, theme.backgroundBottom));
        // A few board tiles, so the dimmed game reads as a game.
        for (int i = 0; i < 5; ++i) {
            Platform::Element* tile = canvas.CreateChild("tile");
            tile->SetSizeDelta({150, 150});
            // Gives x = -340, -170, 0, 170 and 340: five tiles 150 wide, 20 apart, centred on the
            // canvas.
            tile->SetAnchoredPosition({-340.f + 170.f * static_cast<float>(i), 720});
            auto* image = tile->AddComponent<Platform::Image>();
            image->SetSprite(Platform::Sprites::RoundedRect(22));
            image->SetColor(theme.slot);
        }

        Platform::Element* counter = canvas.CreateChild("CoinCounter");
        // Anchored to the top right corner, so the negative offsets below move the counter left
        // and down from it.
        counter->SetAnchors({1, 1}, {1, 1});
        counter->SetAnchoredPosition({-170, -90});
        counter->SetSizeDelta({250, 96});
        auto* pill = counter->AddComponent<Platform::Image>();
        pill->SetSprite(Platform::Sprites::Get("pill"));
        pill->SetColor(theme.pill);
        coinIcon = counter->CreateChild("CoinIcon");
        coinIcon->SetSizeDelta({72, 72});
        coinIcon->SetAnchoredPosition({-77, 0});
        auto* icon = coinIcon->AddComponent<Platform::Image>();
        icon->SetSprite(Platform::Sprites::Get("coin"));
        icon->SetColor(theme.coinGold);
        Platform::Element* amount = counter->CreateChild("Amount");
        amount->SetSizeDelta({150, 80});
        amount->SetAnchoredPosition({40, 0});
        coinsText = amount->AddComponent<Platform::Text>();
        coinsText->SetFontSize(48);
        coinsText->SetAlignment(Platform::TextAnchor::MiddleRight);

        // The place in this sequence sets what covers what: made after the game's elements, the
        // popups lie over them, and made before the coin flights, they lie under the coins.
        layer = std::make_unique<PopupLayer>(
            BuildPopupLayer(canvas, theme, settings, nullptr, &sounds));

        Platform::Element* flights = canvas.CreateChild("CoinFlights");
        flights->StretchToParent();
        coins = flights->AddComponent<CoinController>();
        coins->coinsText = coinsText;
        coins->animateTo = coinIcon;
        coins->animationContainer = flights;
        // A copy, because the template below is called long after this constructor has returned,
        // when a reference to a local would dangle.
        const Color gold = theme.coinGold;
        coins->coinTemplate = [gold](Platform::Element& parent) {
            Platform::Element* coin = parent.CreateChild("flying_coin");
            coin->SetSizeDelta({60, 60});
            auto* image = coin->AddComponent<Platform::Image>();
            image->SetSprite(Platform::Sprites::Get("coin"));
            image->SetColor(gold);
            return coin;
        };
        coins->animationDuration = 0.3f;
        coins->delayBetweenCoins = 0.02f;
        coins->animationDurationExtraCoins = 0.6f;
        coins->delayBetweenCoinsExtraCoins = 0.1f;
        coins->soundManager = &sounds;
        // The same 480 is the default coinsBefore in Completion, so the counter and the record
        // start from one amount; change them together.
        coins->SetCoinsText(480);
        // Set afterwards because the layer is built before the coin controller exists, and needed
        // before the level-complete popup is first shown.
        layer->levelComplete.popup.coinController = coins;
        Step(1);
    }

    using Color = Platform::Color;
    Platform::Engine& Eng() { return app->GetEngine(); }
    PopupController& Controller() { return layer->controller; }
    /// Frames, the wall clock keeping pace.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame, so the frame already sees the new time. Adding 0.5
            // before the cut to a whole number rounds to the nearest: 0.02 * 1000 + 0.5 gives 20
            // ms even if the product falls slightly short. Going frame by frame keeps the clock
            // from jumping ahead of the animations.
            Eng().Clock().Advance(static_cast<long long>(kFrame * 1000 + 0.5));
            app->Step(1);
        }
    }
    // Rounds to the nearest frame: 0.5 s is 25 frames, while 0.005 s is none.
    void Seconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

    // Counts from 1, so it must lie between 1 and the catalogue's 10 levels; there is no check.
    // The result points into packs and is valid only while the scene lives and packs is left
    // unchanged.
    ActiveLevel Level(int categoryLevelNumber) {
        PackInfo& pack = packs.front();
        CategoryInfo& category = pack.categoryInfos.front();
        return {&pack, &category,
                &category.LevelDatas[static_cast<std::size_t>(categoryLevelNumber - 1)], nullptr};
    }

    /// A first completion of level n of the category, with the given points and coins.
    LevelCompleteRecord Completion(int n, int currentPoints, int awardedPoints, int categoryCoins,
                                   int extraCoins, int coinsBefore = 480) {
        // For example, Completion(10, 1200, 35, 25, 5) starts from 480 coins and brings 25 + 5 =
        // 30, for a total of 510.
        return FirstCompletion(Level(n), currentPoints, awardedPoints, categoryCoins, extraCoins,
                               coinsBefore);
    }

    Platform::Vec2 ScreenOf(const Platform::Element& element) { return element.Position().XY(); }
};

}  // namespace Lexora::Testing
