// SPDX-License-Identifier: GPL-3.0-or-later
// The screens in every language (German's words run longest): every text keeps inside its
// box (it shrinks or wraps instead of running over its button or row, and a single word is
// never broken over two lines) in a tall and a wide window, and a language chosen while the
// game runs shows once the scene is made again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/SceneNames.h"
#include "app/ads/HouseAdCards.h"
#include "app/look/LookScenes.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "services/ads/HouseAdNetwork.h"

namespace Lexora {
namespace {

using Platform::Vec2;
namespace Translation = Platform::Translation;

/// The interface in a language for the scope's time.
struct InLanguage {
    explicit InLanguage(const char* code) {
        // The folder is set first, so that SetLanguage can look for the code's catalogue there.
        // The check is an EXPECT because gtest's fatal ASSERT cannot be used in a constructor.
        Translation::SetCatalogueFolder(LEXORA_LOCALE_DIR);
        EXPECT_EQ(Translation::SetLanguage(code), "");
    }
    // The language outlives any one app, so it goes back to the source language here, also when a
    // test leaves its scope early.
    ~InLanguage() { Translation::SetLanguage(Translation::kSourceLanguage); }
};

/// The shown texts whose letters leave their box, with how far and on which side.
std::vector<std::string> Overflowing(Platform::Headless::HeadlessApp& app) {
    std::vector<std::string> found;
    app.GetEngine().ForEachGraphicInDrawOrder([&](Platform::Graphic& g) {
        auto* t = dynamic_cast<Platform::Text*>(&g);
        if (!t || t->GetText().empty() || t->GetColor().a <= 0.01f) return;
        if (Platform::Engine::GroupAlpha(t->GetElement()) <= 0.01f) return;
        // The box and the glyph corners are compared directly, both in the element's own space, so
        // the element's place and scale on the screen don't matter.
        const Platform::Rect box = t->GetElement()->GetRect();
        // Letters may reach a little past the advance they are laid out by (a J's hook).
        const float slack = 0.15f * static_cast<float>(t->ResolvedFontSize());
        float over = 0;
        const char* side = "";
        // Keeps the largest overhang and its side. A corner inside the box gives distances of 0 or
        // less, which can't beat the starting 0, so a text that fits ends with over at 0.
        const auto past = [&](float by, const char* where) {
            if (by > over) over = by, side = where;
        };
        for (const Platform::GlyphQuad& q : t->GlyphQuads()) {
            for (const Vec2& c : q.corners) {
                past(box.xMin() - c.x, "left");
                past(c.x - box.xMax(), "right");
                past(box.yMin() - c.y, "bottom");
                past(c.y - box.yMax(), "top");
            }
        }
        // With a font size of 40 the slack is 6: a box ending at x = 200 lets a letter reach 206,
        // while one reaching 209 is reported by 9 at the right. A text is reported once, by its
        // worst side.
        if (over > slack)
            found.push_back("\"" + t->GetText() + "\" (" + t->GetElement()->Name() + ") by " +
                            std::to_string(over) + " at the " + side);
    });
    return found;
}

/// The shown one-word texts laid out on more than one line: a word broken mid-word.
std::vector<std::string> BrokenWords(Platform::Headless::HeadlessApp& app) {
    std::vector<std::string> found;
    app.GetEngine().ForEachGraphicInDrawOrder([&](Platform::Graphic& g) {
        auto* t = dynamic_cast<Platform::Text*>(&g);
        if (!t || t->GetText().empty() || t->GetColor().a <= 0.01f) return;
        if (Platform::Engine::GroupAlpha(t->GetElement()) <= 0.01f) return;
        // A text with a space or a line break may rightly take several lines, so it is passed
        // over.
        if (t->GetText().find_first_of(" \n") == std::string::npos && t->LineCount() > 1)
            found.push_back("\"" + t->GetText() + "\" (" + t->GetElement()->Name() + ")");
    });
    return found;
}

TEST(TranslatedLayoutTest, EveryLanguagesTextsKeepInsideTheirBoxesOnEveryScreen) {
    const Testing::LookShot shots[] = {{"main", "", 25},
                                       {"pack", "", 25},
                                       {"level", "", 25},
                                       {"game", "", 25},
                                       {"settings", "", 25},
                                       {"game", "level_complete", 25},
                                       {"main", "statistics", 25},
                                       {"game", "extra_words", 2040},
                                       {"game", "not_enough_coins", 25},
                                       {"main", "daily_gift", 25},
                                       {"game", "reward_success", 25},
                                       {"game", "reward_fail", 25}};
    for (const char* code : {"en", "es", "fr", "de"}) {
        // Made before the apps and destroyed after them, so each scene is built and measured in
        // this language; a scene already made would not follow a later change.
        InLanguage language(code);
        for (const Vec2 size : {Vec2{360, 640}, Vec2{1280, 720}}) {
            for (const Testing::LookShot& shot : shots) {
                // The failures below name the text and its element but not the scene, so the trace
                // adds it, such as "de: main+statistics at level 25 at 360x640".
                SCOPED_TRACE(std::string(code) + ": " + Testing::Describe(shot) + " at " +
                             std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
                auto app = Testing::OpenLook(0, shot, size);
                // ADD_FAILURE doesn't end the test, so one run lists the offending texts of all 96
                // openings (4 languages, 2 windows, 12 shots).
                for (const std::string& text : Overflowing(*app)) ADD_FAILURE() << text;
                for (const std::string& text : BrokenWords(*app))
                    ADD_FAILURE() << text << " breaks mid-word";
            }
        }
    }
}

TEST(TranslatedLayoutTest, EveryLanguagesAdvertCardsKeepTheirTextsInside) {
    const HouseAdCard cards[] = {{AdKind::Rewarded, "packs", 5},
                                 {AdKind::Interstitial, "daily_gift", 5},
                                 {AdKind::AppOpen, "more_games", 0},
                                 {AdKind::AppOpen, "packs", 0}};
    for (const char* code : {"en", "es", "fr", "de"}) {
        InLanguage language(code);
        for (const Vec2 size : {Vec2{360, 640}, Vec2{1280, 720}}) {
            auto app = Testing::OpenLook(0, {"main", "", 3}, size);
            HouseAdCards presenter(
                app->GetEngine(),
                {[] {
                     return std::vector<HouseAdPack>{{"Meadow", Platform::Color::Hex(0x4CAF50), 1}};
                 },
                 "https://lexora.example/games"});
            for (const HouseAdCard& card : cards) {
                SCOPED_TRACE(std::string(code) + ": " + card.id + " at " +
                             std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
                presenter.Present(card, [](bool) {});
                app->Step(3);
                for (const std::string& text : Overflowing(*app)) ADD_FAILURE() << text;
                for (const std::string& text : BrokenWords(*app))
                    ADD_FAILURE() << text << " breaks mid-word";
                // The card is taken down before the next is presented, so that each measurement is
                // of one card. Current() may be null, and then there is nothing to destroy.
                if (HouseAdCardView* shown = presenter.Current()) shown->GetElement()->Destroy();
                app->Step(1);
            }
        }
    }
}

TEST(TranslatedLayoutTest, ALanguageChosenWhilePlayingShowsWhenTheScreensAreMadeAgain) {
    auto app = Testing::OpenLook(0, {"main", "", 12}, {540, 960});
    // Looks the button up afresh at each call, since a restart makes the scene again and a kept
    // pointer would belong to the old one. Without a button the label is empty, which fails the
    // comparison instead of crashing.
    const auto playLabel = [&] {
        Platform::Element* button =
            app->GetEngine().Canvas().FindInSubtree(GameSceneNames::kPlayButton);
        return button ? button->GetComponentInChildren<Platform::Text>(true)->GetText() : "";
    };
    EXPECT_EQ(playLabel(), "Play Level 12");
    {
        InLanguage german("de");
        RestartGameScene(app->GetEngine(), {"main"});
        app->Step(60);
        EXPECT_EQ(playLabel(), "Level 12 spielen");
    }
    // The end of the block has already set the source language back, but the shown scene is still
    // the one made in German until this restart.
    RestartGameScene(app->GetEngine(), {"main"});
    app->Step(60);
    EXPECT_EQ(playLabel(), "Play Level 12");
}

}  // namespace
}  // namespace Lexora
