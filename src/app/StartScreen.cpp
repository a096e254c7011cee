#include "app/StartScreen.h"

#include "app/GameScreen.h"
#include "content/Catalogue.h"
#include "game/GameController.h"
#include "platform/Engine.h"
#include "ui/menus/UIController.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

bool StartScreen::IsKnownScreen(const std::string& id) {
    return id == ScreenController::MainScreenId || id == ScreenController::PackScreenId ||
           id == ScreenController::LevelScreenId || id == ScreenController::GameScreenId;
}

void StartScreen::Start() {
    ScreenController* screens = ScreenController::Instance();
    GameController* game = GameController::Instance();
    if (screens && game) {
        const int level = GameScreen::FirstUnlockedLevel(*game);
        if (screenId == ScreenController::PackScreenId) {
            screens->Show(ScreenController::PackScreenId);
        } else if (screenId == ScreenController::LevelScreenId && level > 0) {
            PackInfo* pack = nullptr;
            int categoryIndex = 0;
            for (PackInfo& p : game->PackInfos())
                for (std::size_t c = 0; c < p.categoryInfos.size(); ++c)
                    for (const LevelData& l : p.categoryInfos[c].LevelDatas)
                        if (l.GameLevelNumber == level) {
                            pack = &p;
                            categoryIndex = static_cast<int>(c);
                        }
            UIController* ui = UIController::Instance();
            if (pack && ui) ui->OnCategorySelected(pack, categoryIndex);
        } else if (screenId == ScreenController::GameScreenId && level > 0) {
            game->StartLevel(level);
            screens->Show(ScreenController::GameScreenId);
        }
    }
    if (!popupId.empty())
        GetEngine()->GetLog().Warning(
            "[StartScreen] The popup layer is not available yet: " + popupId + " is not shown");
}

}  // namespace Lexora
