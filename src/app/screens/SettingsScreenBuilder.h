// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings screen: a list of rows, each a label and its control. First the language,
// when there is more than one to play (each by its own name); sound effects and music
// each have an on/off switch and a volume; then the reminders, the answer to the privacy
// question, the adverts, the look (light, dark or high contrast; larger text) and, last,
// resetting the progress behind a confirmation. Every control is an ordinary button (the
// volumes have a step down and a step up beside their sliders), so the keyboard reaches
// them all.

#include <functional>
#include <string>
#include <vector>

#include "app/MenuSettings.h"
#include "app/Theme.h"
#include "app/languages/LanguageFolders.h"

namespace Lexora::Platform {
class Button;
class Element;
}  // namespace Lexora::Platform

namespace Lexora {

class Screen;
class SwitchControl;
class VolumeControl;

inline constexpr const char* kSettingsScreenId = "settings";

/// Names tests and tools find the screen's parts by.
namespace SettingsNames {
inline constexpr const char* kScreen = "SettingsScreen";
inline constexpr const char* kList = "SettingsList";
inline constexpr const char* kLanguageRow = "LanguageRow";
inline constexpr const char* kSoundRow = "SoundRow";
inline constexpr const char* kSoundVolumeRow = "SoundVolumeRow";
inline constexpr const char* kMusicRow = "MusicRow";
inline constexpr const char* kMusicVolumeRow = "MusicVolumeRow";
inline constexpr const char* kNotificationsRow = "NotificationsRow";
inline constexpr const char* kPrivacyRow = "PrivacyRow";
inline constexpr const char* kAdvertsRow = "AdvertsRow";
inline constexpr const char* kThemeRow = "ThemeRow";
inline constexpr const char* kLargeTextRow = "LargeTextRow";
inline constexpr const char* kResetRow = "ResetRow";
/// In a switch row: the switch; in a volume row: the steps; in the theme row: one button a
/// style; in the language row: one button a language, named by its code ("es"); in the
/// reset row: the button, then the confirmation's answers.
inline constexpr const char* kSwitch = "Switch";
inline constexpr const char* kStepDown = "StepDown";
inline constexpr const char* kStepUp = "StepUp";
inline constexpr const char* kLight = "Light";
inline constexpr const char* kDark = "Dark";
inline constexpr const char* kHighContrast = "HighContrast";
inline constexpr const char* kResetButton = "ResetButton";
inline constexpr const char* kConfirm = "ResetConfirm";
inline constexpr const char* kConfirmYes = "ResetYes";
inline constexpr const char* kConfirmNo = "ResetNo";
}  // namespace SettingsNames

/// What the screen's controls act on beyond the preferences.
struct SettingsActions {
    /// The privacy answer: whether sharing is allowed now, and a new answer (the upload
    /// follows it at once).
    std::function<bool()> sharingAllowed;
    std::function<void(bool allowed)> answerSharing;
    /// Re-makes the screens in the look now stored (the style or the text size changed).
    std::function<void()> applyLook;
    /// Starts the game again from nothing; asked only after the player confirmed.
    std::function<void()> resetProgress;
    /// The languages the game can be played in, English first, and the code of the one
    /// played; the row shows with two or more.
    std::vector<LanguageInfo> languages;
    std::string language;
    /// Switches to the language (code): the screens are made again in it.
    std::function<void(const std::string& code)> switchLanguage;
};

struct SettingsScreenParts {
    Screen* screen = nullptr;
    VolumeControl* soundVolume = nullptr;
    VolumeControl* musicVolume = nullptr;
};

SettingsScreenParts BuildSettingsScreen(Platform::Element& parent, const Theme& theme,
                                        const MenuSettings& settings, SettingsActions actions);

}  // namespace Lexora
