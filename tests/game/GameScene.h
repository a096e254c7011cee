// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless game scene for the controller's tests: an engine on a temporary data folder,
// a save registry, the controller configured with a small catalogue, and recording
// stand-ins for every neighbour.

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/CatalogueFile.h"
#include "foundation/SaveManager.h"
#include "game/GameController.h"
#include "game/StandIns.h"
#include "platform/DataDirectory.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "support/TestEngine.h"

namespace Lexora::Testing {

inline const std::string kFixtureAssets = LEXORA_SOURCE_DIR "/tests/game/fixtures/assets";

/// A level file text for a list level.
inline std::string ListLevelText(const std::string& id, const std::string& letters,
                                 const std::vector<std::string>& words) {
    std::string text = R"({"id":")" + id + R"(","type":1,"letters":")" + letters + R"(","words":[)";
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i ? "," : "") + std::string(R"({"word":")") + words[i] + R"("})";
    return text + "]}";
}

/// A grid word: its text, orientation and start cell.
struct GridWord {
    std::string word;
    bool vertical;
    int row, col;
};

inline std::string GridLevelText(const std::string& id, const std::string& letters, int rows,
                                 int cols, const std::vector<GridWord>& words) {
    std::string text = R"({"id":")" + id + R"(","type":0,"letters":")" + letters +
                       R"(","rowCount":)" + std::to_string(rows) + R"(,"colCount":)" +
                       std::to_string(cols) + R"(,"words":[)";
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto& w = words[i];
        text += (i ? "," : "") + std::string(R"({"word":")") + w.word + R"(","vertical":)" +
                (w.vertical ? "true" : "false") + R"(,"rowIndex":)" + std::to_string(w.row) +
                R"(,"colIndex":)" + std::to_string(w.col) + "}";
    }
    return text + "]}";
}

// CAT across the top row; TO down the last column: they share the T at (0, 2).
inline std::string CatToGrid(const std::string& id = "grid-cat-to") {
    return GridLevelText(id, "CATO", 2, 3, {{"CAT", false, 0, 0}, {"TO", true, 0, 2}});
}

/// Builds a catalogue: packs of categories of level texts.
struct CatalogueBuilder {
    CatalogueFile file;
    CatalogueBuilder() { file.settings.wordFile = "words.txt"; }
    CatalogueBuilder& Pack(const std::string& name,
                           Platform::Color color = Platform::Color::White()) {
        file.packInfos.push_back({name, color, "bg_" + name, {}});
        return *this;
    }
    CatalogueBuilder& Category(const std::string& name, int coinsAwarded,
                               const std::vector<std::string>& levels) {
        CategoryInfo category;
        category.displayName = name;
        category.coinsAwarded = coinsAwarded;
        int n = 0;
        for (const auto& text : levels)
            category.levelFiles.push_back(
                {"levels/" + name + "-" + std::to_string(++n) + ".json", text});
        file.packInfos.back().categoryInfos.push_back(std::move(category));
        return *this;
    }
};

/// Two packs, six levels: pack "meadow" has "animals" (3 levels, 25 coins) and "birds" (1
/// level, 10 coins); pack "forest" has "trees" (2 levels).
inline CatalogueFile StandardCatalogue() {
    CatalogueBuilder b;
    b.Pack("meadow", Platform::Color{0.2f, 0.4f, 0.6f, 1.f})
        .Category("animals", 25,
                  {ListLevelText("arts", "ARTS", {"ART", "RAT", "TAR", "ARTS", "STAR"}),
                   CatToGrid(), ListLevelText("to-act-cat", "CATO", {"CAT", "ACT", "TO"})})
        .Category("birds", 10, {ListLevelText("owl", "LOW", {"OWL", "LOW"})});
    b.Pack("forest").Category(
        "trees", 0, {ListLevelText("oak", "KOA", {"OAK"}), ListLevelText("elm", "MLE", {"ELM"})});
    return b.file;
}

struct SceneOptions {
    bool saveManager = true;
    /// Wait for the dictionary hand-over after start-up.
    bool waitForWords = true;
    std::string assetsDir = kFixtureAssets;
    /// Files written into the data folder before start-up (name, contents).
    std::vector<std::pair<std::string, std::string>> dataFiles;
    /// The language whose part of the save holds the progress (empty: the top's, English).
    std::string progressLanguage;
    /// The folder the controller reads its word lists from (empty: the assets folder).
    std::string contentDir;
};

struct GameScene {
    SceneOptions options;
    std::unique_ptr<TestEngine> engine;
    Calls calls;
    RecordingBoard grid{calls, "grid"};
    RecordingBoard list{calls, "list"};
    RecordingWheel wheel{calls};
    RecordingBanner banner{calls};
    RecordingExtraWords extra{calls};
    RecordingUI ui{calls};
    RecordingCoins coins{calls};
    RecordingSound sound{calls};
    RecordingPopups popups{calls};
    RecordingScreens screens{calls};
    RecordingAds ads{calls};
    RecordingFlair flair{calls};
    Quillfeather::SaveManager* saves = nullptr;
    GameController* controller = nullptr;

    explicit GameScene(SceneOptions sceneOptions = {}) : options(std::move(sceneOptions)) {
        Platform::EngineConfig config;
        config.assetsDir = options.assetsDir;
        engine = std::make_unique<TestEngine>(config);
        for (const auto& [name, contents] : options.dataFiles) Eng().Data().Write(name, contents);
    }

    Platform::Engine& Eng() { return **engine; }
    GameController& Game() { return *controller; }

    /// Builds the scene and wakes the controller. Without a catalogue the controller reads
    /// the assets folder's own.
    GameController& Start(std::optional<CatalogueFile> catalogue = StandardCatalogue()) {
        auto& root = *Eng().Canvas().CreateChild("game_scene");
        if (options.saveManager)
            saves = root.CreateChild("save_manager")->AddComponent<Quillfeather::SaveManager>();
        extra.target = root.CreateChild("extra_words_counter");
        auto* element = root.CreateChild("game_controller");
        element->SetActive(false);
        controller = element->AddComponent<GameController>();
        if (catalogue) controller->Configure(std::move(*catalogue));
        if (!options.progressLanguage.empty())
            controller->SetProgressLanguage(options.progressLanguage, "save");
        if (!options.contentDir.empty())
            controller->SetContent(Platform::TextAssets(options.contentDir));
        auto& n = controller->Neighbours();
        n.wordBoardGrid = &grid;
        n.wordBoardList = &list;
        n.letterWheel = &wheel;
        n.selectedLetters = &banner;
        n.extraWords = &extra;
        n.flairText = &flair;
        n.uiController = &ui;
        n.coinController = &coins;
        n.coinsAnimator = &coins;
        n.soundManager = &sound;
        n.popupController = &popups;
        n.screenController = &screens;
        n.adController = &ads;
        element->SetActive(true);
        if (options.waitForWords) WaitForWords();
        return *controller;
    }

    void WaitForWords() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!controller->HasExtraWords() && std::chrono::steady_clock::now() < deadline) {
            engine->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Frames(int n) { engine->Frames(n); }
    /// Enough frames for the level-complete popup (half a second later).
    void PassHalfASecond() { engine->Frames(40); }

    /// Starts the level by its game number and forgets the calls made so far.
    void Play(int gameLevelNumber) {
        controller->StartLevel(gameLevelNumber);
        calls.Clear();
    }
    void Select(const std::string& text) { wheel.wordSelected.Invoke(text); }

    std::string SaveText() { return Eng().Data().Read("save.json").value_or(""); }
    nlohmann::json SavedGame() {
        const auto doc = nlohmann::json::parse(SaveText(), nullptr, false);
        return doc.is_object() && doc.contains("save") ? doc["save"] : nlohmann::json();
    }
    std::shared_ptr<LevelSaveData> Record() {
        return controller->CurrentActiveLevel()->levelSaveData;
    }
    bool LogHas(const std::string& text) { return Eng().GetLog().Contains(text); }
    std::size_t LogCount(const std::string& text) { return Eng().GetLog().Count(text); }
};

}  // namespace Lexora::Testing
