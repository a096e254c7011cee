// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one component that knows every popup by its id. The rest of the game opens popups
// only through Show(id, inData, popupClosed); an unknown id logs
// "[PopupController] Popup with id {0} does not exist" and nothing opens (no callback is
// ever called).
//
// CloseTopPopup is the back press (Escape on a desktop): it cancels the popup shown last
// that is still showing, except the level-complete popup, which is left only through its
// buttons.

#include <optional>
#include <string>
#include <vector>

#include "foundation/SingletonComponent.h"
#include "game/GameNeighbours.h"
#include "game/PopupData.h"
#include "platform/Object.h"
#include "ui/screens/IPopupCloser.h"

namespace Lexora {

class Popup;

class PopupController : public SingletonComponent<PopupController>,
                        public IPopupController,
                        public IPopupCloser {
public:
    static constexpr const char* kLevelComplete = "level_complete";

    struct PopupInfo {
        std::string popupId;
        Platform::Ref<Popup> popup;
    };

    // ---- design-time ----
    std::vector<PopupInfo> popupInfos;

    void Show(const std::string& id) { Show(id, std::nullopt, {}); }
    void Show(const std::string& id, std::optional<PopupData> inData) {
        Show(id, std::move(inData), {});
    }
    /// Shows the first popup listed under the id (exact comparison).
    void Show(const std::string& id, std::optional<PopupData> inData,
              PopupClosed popupClosed) override;

    /// The first popup listed under the id, or null.
    Popup* GetPopup(const std::string& id) const;
    /// The id of the popup shown last that is still showing, or none.
    std::optional<std::string> TopPopupId() const;
    /// Whether a popup took the back press: the top popup is cancelled (Hide(true)), or it is
    /// the level-complete popup, which stays. False when no popup is showing, so the caller
    /// goes on with its own back.
    bool CloseTopPopup() override;

private:
    const PopupInfo* Top() const;
};

}  // namespace Lexora
