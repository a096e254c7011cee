// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screens/SettingsScreenBuilder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ElementHelpers.h"
#include "app/screens/ScreenParts.h"
#include "app/settings/SettingsControls.h"
#include "audio_fx/MusicPlayer.h"
#include "audio_fx/SoundManager.h"
#include "platform/AlphaGroup.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LayoutElement.h"
#include "platform/Preferences.h"
#include "platform/Slider.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "platform/VerticalLayoutGroup.h"
#include "ui/screens/Screen.h"

namespace Lexora {

using namespace Build;
using Platform::Button;
using Platform::Color;
using Platform::Element;
using Platform::Sprites;
using Platform::TextAnchor;
using Platform::Vec2;
namespace Names = SettingsNames;
namespace Keys = SettingsPreferences;

namespace {

// Builds the settings list row by row and ties each control to the value it changes. A short-lived
// Rows object makes the rows in the order its methods are called, and that is their order on the
// screen. Switches and volumes get a control component that reads the stored value again to show
// it, while choice rows are fixed when built and change only when the screens are made again.
// Button handlers outlive the Rows object, so they hold copies, weak references or the list
// element, not the object itself.
constexpr float kRowWidth = 960;
constexpr float kRowHeight = 140;
constexpr float kTallRowHeight = 210;
constexpr float kInset = 40;
constexpr int kLabelFont = 44;
constexpr int kControlFont = 40;

void Click() {
    SoundManager::PlaySound("button-low");
}

// Null when the element has no engine; each caller checks for that and then falls back or does
// nothing.
Platform::Preferences* PrefsOf(Element& e) {
    Platform::Engine* engine = e.GetEngine();
    return engine ? &engine->Prefs() : nullptr;
}

// Lives only while the screen is being built. A callback that captured `this` would be left with a
// dangling pointer, so the methods copy what their callbacks need into locals first.
class Rows {
public:
    Rows(Element& list, const Theme& theme) : list_(list), theme_(theme) {}

    /// A row of the list: its face and its label, on the left (at the top of a tall row).
    Element* Row(const char* name, const std::string& label, float height) {
        Element* row = list_.CreateChild(name);
        row->SetSizeDelta({kRowWidth, height});
        // The layout group on the list places the row by its preferred size, so the same width and
        // height are given here as in the size delta.
        row->AddComponent<Platform::LayoutElement>()->SetPreferredSize({kRowWidth, height});
        Face(*row, 36, theme_.itemTop);
        // In a tall row the label moves up to 50 and leaves the lower half to the controls, which
        // sit at -42. The label is 600 wide and spans -440 to 160, so a control beside it in a
        // normal row has to start to the right of 160.
        const bool tall = height > kRowHeight;
        Element* text =
            Child(*row, "Label", {-kRowWidth / 2 + kInset + 300, tall ? 50.f : 0.f}, {600, 70});
        ShrinkToFit(*Label(*text, label, kLabelFont, theme_.itemInk, TextAnchor::MiddleLeft),
                    kMinFontSize, kLabelFont);
        return row;
    }

    /// A pill button with a label; `accent` gives it the pack's face and white text.
    Button* PillButton(Element& parent, const char* name, Vec2 at, Vec2 size,
                       const std::string& label, bool accent) {
        // Inside this class the name hides the shared PillButton. Here the Button sits on the
        // named root itself, so finding the element by its name finds the button too. Switch and
        // Choices look up the child called "Label", so that name has to stay.
        Element* root = Child(parent, name, at, size);
        Platform::Image* face =
            Face(*root, size.y / 2, accent ? theme_.accent : theme_.itemBottom, true);
        ShrinkToFit(*Label(*Stretched(*root, "Label", -12), label, kControlFont,
                           accent ? Color::White() : theme_.itemInk),
                    kMinFontSize, kControlFont);
        auto* button = root->AddComponent<Button>();
        button->SetTargetGraphic(face);
        return button;
    }

    /// An on/off row: the switch on the right says "On" or "Off".
    SwitchControl* Switch(const char* name, const std::string& label, std::function<bool()> read,
                          std::function<void(bool)> write) {
        Element* row = Row(name, label, kRowHeight);
        // The switch spans 220 to 440, inside the row's inset and 60 clear of the label. Its text
        // is left empty for Refresh to fill in.
        Button* button = PillButton(*row, Names::kSwitch, {kRowWidth / 2 - kInset - 110, 0},
                                    {220, 96}, "", false);
        // The control sits on the button's own element, so it lives and dies with the button it
        // serves.
        auto* control = button->GetElement()->AddComponent<SwitchControl>();
        control->read = std::move(read);
        control->write = std::move(write);
        control->stateText =
            button->GetElement()->FindChild("Label")->GetComponent<Platform::Text>();
        control->face = dynamic_cast<Platform::Image*>(button->TargetGraphic());
        control->onFace = theme_.accent;
        control->offFace = theme_.lockedFace;
        control->onInk = Color::White();
        control->offInk = theme_.itemInk;
        // The handler holds a Ref and asks it on each press, so a press after the control is gone
        // only plays the click.
        Platform::Ref<SwitchControl> ref(control);
        button->OnClick().Add([ref] {
            Click();
            if (SwitchControl* c = ref.Get()) c->Toggle();
        });
        // Shows the current state at once; without this the switch would stay blank until the
        // first press. Everything Refresh uses has to be set before this line.
        control->Refresh();
        return control;
    }

    /// A preference switch stored as 1 (on) or 0, `fallback` until the player chooses.
    SwitchControl* PreferenceSwitch(const char* name, const std::string& label, const char* key,
                                    int fallback, std::function<void()> changed = {}) {
        // Capturing this local by reference binds the callbacks to the list element, not to the
        // Rows object. They stay valid for as long as that element does.
        Element& list = list_;
        return Switch(
            name, label,
            [&list, key, fallback] {
                Platform::Preferences* prefs = PrefsOf(list);
                // Any stored value other than 0 counts as on. Without an engine the switch shows
                // the fallback.
                return prefs ? prefs->GetInt(key, fallback) != 0 : fallback != 0;
            },
            [&list, key, changed](bool on) {
                if (Platform::Preferences* prefs = PrefsOf(list)) prefs->SetInt(key, on ? 1 : 0);
                // Called after the new value is stored, so a callback that re-makes the screens
                // reads the new setting.
                if (changed) changed();
            });
    }

    /// A volume row: the label above, then a step down, the slider, a step up, the value.
    VolumeControl* Volume(const char* name, const std::string& label, const char* key) {
        Element* row = Row(name, label, kTallRowHeight);
        // Positions are worked out inwards from both ends. With a row 960 wide, the step down is
        // centred at -394, the value at 370 and the step up at 234. The step up then ends at 280,
        // 20 short of the value's box, which starts at 300.
        const float y = -42, step = 92;
        const float left = -kRowWidth / 2 + kInset + step / 2;
        const float valueX = kRowWidth / 2 - kInset - 70;
        const float upX = valueX - 70 - 20 - step / 2;
        Button* down = PillButton(*row, Names::kStepDown, {left, y}, {step, step}, "\u2212", false);
        Button* up = PillButton(*row, Names::kStepUp, {upX, y}, {step, step}, "+", false);
        // The track takes what is left between the steps, with a gap of 40 at each end: from -308
        // to 148, so 456 wide and centred at -80.
        const float trackLeft = left + step / 2 + 40, trackRight = upX - step / 2 - 40;
        Element* track =
            Child(*row, "Slider", {(trackLeft + trackRight) / 2, y}, {trackRight - trackLeft, 70});
        // The whole band takes presses; the bar drawn in it is thinner.
        Picture(*track, nullptr, Color::Clear(), true);
        Element* bar = Child(*track, "Bar", {0, 0}, {trackRight - trackLeft, 18});
        Picture(*bar, Sprites::RoundedRect(9), theme_.lockedFace);
        Element* fillArea = Stretched(*bar, "FillArea");
        Element* fill = Stretched(*fillArea, "Fill");
        Picture(*fill, Sprites::RoundedRect(9), theme_.accent);
        Element* handleArea = Stretched(*track, "HandleArea");
        Element* handle = handleArea->CreateChild("Handle");
        handle->SetSizeDelta({56, 0});
        Face(*handle, 28, theme_.accent);
        auto* slider = track->AddComponent<Platform::Slider>();
        // Whole numbers from 0 to full volume are the same range VolumeControl clamps to, so each
        // slider position can be stored as it is.
        slider->SetRange(0, static_cast<float>(Keys::kFullVolume));
        slider->SetWholeNumbers(true);
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        Element* value = Child(*row, "Value", {valueX, y}, {140, 70});
        // Only the steps are wired here. The control itself listens to the slider once it starts,
        // and it writes the value text, which is empty until then.
        auto* control = row->AddComponent<VolumeControl>();
        control->key = key;
        control->slider = slider;
        control->valueText = Label(*value, "", kControlFont, theme_.itemInk);
        Platform::Ref<VolumeControl> ref(control);
        // One loop wires both steps; the handler copies the direction, -1 or 1, and VolumeControl
        // works out where the step lands.
        for (const auto& [button, direction] : {std::pair{down, -1}, std::pair{up, 1}})
            button->OnClick().Add([ref, direction] {
                Click();
                if (VolumeControl* c = ref.Get()) c->Step(direction);
            });
        return control;
    }

    // One button of a choice row. `name` becomes the element's name, and `chosen` is fixed when
    // the row is built: a press does not move the check, so `choose` has to lead to the row being
    // made again.
    struct Choice {
        std::string name;
        std::string label;
        bool chosen = false;
        std::function<void()> choose;
    };

    /// A row of choices side by side, the one in use marked by a check; a press on another
    /// one chooses it.
    void Choices(const char* name, const std::string& label, const std::vector<Choice>& choices) {
        Element* row = Row(name, label, kTallRowHeight);
        const float count = static_cast<float>(choices.size());
        // The buttons share the 880 between the insets, less a gap of 20 between neighbours. Three
        // choices get (880 - 40) / 3 = 280 each, centred at -300, 0 and 300; two get 430 each,
        // centred at -225 and 225.
        const float width = (kRowWidth - 2 * kInset - (count - 1) * 20) / count;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const Choice& c = choices[i];
            const float x =
                -kRowWidth / 2 + kInset + width / 2 + static_cast<float>(i) * (width + 20);
            Button* button = PillButton(*row, c.name.c_str(), {x, -42}, {width, 100}, "", c.chosen);
            Element* root = button->GetElement();
            Element* labelElement = root->FindChild("Label");
            Platform::Text* text = labelElement->GetComponent<Platform::Text>();
            // The button was made with an empty label, because wrapping and the tighter margins
            // below have to be set for the text before it is shrunk to fit.
            text->SetText(c.label);
            // Two lines where one does not fit ("High contrast" in the smallest window); a
            // single word ("Français" beside the check) shrinks instead of breaking.
            labelElement->SetOffsetMin({12, 4});
            labelElement->SetOffsetMax({-12, -4});
            text->SetWrapLines(c.label.find(' ') != std::string::npos);
            ShrinkToFit(*text, kMinFontSize, kControlFont);
            if (c.chosen) {
                // The check, not the colour, tells the choice in use: a badge on the corner,
                // clear of the label.
                Element* badge = Child(*root, "Check", {width / 2 - 14, 36}, {48, 48});
                Picture(*badge, Sprites::Get("disc"), Color::White());
                Picture(*Stretched(*badge, "mark", -10), Sprites::Get("check"), theme_.accent);
            }
            // Both values are copied because the list of choices is gone by the time of a press.
            // Pressing the choice in use clicks and does nothing more.
            button->OnClick().Add([chosen = c.chosen, choose = c.choose] {
                Click();
                if (!chosen && choose) choose();
            });
        }
    }

    /// The look's row: one button a style.
    void Styles(const std::function<void()>& applyLook) {
        // The table keeps the labels untranslated; Tr turns each into the current language when
        // its choice is made below.
        const struct {
            const char* name;
            const char* label;
            ThemeStyle style;
        } styles[] = {{Names::kLight, TrNoop("Light"), ThemeStyle::Light},
                      {Names::kDark, TrNoop("Dark"), ThemeStyle::Dark},
                      {Names::kHighContrast, TrNoop("High contrast"), ThemeStyle::HighContrast}};
        Element& list = list_;
        std::vector<Choice> choices;
        for (const auto& c : styles) {
            const ThemeStyle style = c.style;
            choices.push_back(
                {c.name, Tr(c.label), theme_.style == style, [&list, style, applyLook] {
                     Platform::Preferences* prefs = PrefsOf(list);
                     // Asks for the active style again at the time of the press, so a style
                     // already in use is neither stored nor applied twice.
                     if (!prefs || Theme::ActiveStyle() == style) return;
                     // Stored before applyLook runs, since that re-makes the screens in the stored
                     // look.
                     prefs->SetInt(LookPreferences::kTheme, static_cast<int>(style));
                     if (applyLook) applyLook();
                 }});
        }
        Choices(Names::kThemeRow, Tr("Theme"), choices);
    }

    /// The language's row, once there is more than one: each language by its own name.
    void Languages(const SettingsActions& actions) {
        // With fewer than two languages there is nothing to choose, so the row is not made at all.
        if (actions.languages.size() < 2) return;
        std::vector<Choice> choices;
        for (const LanguageInfo& language : actions.languages)
            choices.push_back({language.code, language.name, language.code == actions.language,
                               [code = language.code, change = actions.switchLanguage] {
                                   if (change) change(code);
                               }});
        Choices(Names::kLanguageRow, Tr("Language"), choices);
    }

    /// Resetting the progress: the button opens a confirmation over the screen.
    void Reset(Element& screen, const std::function<void()>& resetProgress) {
        Element* row = Row(Names::kResetRow, Tr("Reset progress"), kRowHeight);
        Button* open = PillButton(*row, Names::kResetButton, {kRowWidth / 2 - kInset - 130, 0},
                                  {260, 96}, Tr("Reset"), false);
        // The panel is a child of the screen, not of the list, so it neither scrolls nor takes a
        // place among the rows. It reaches 2000 past the screen on each side, so the dimmer also
        // covers what lies beyond the screen's edges.
        Element* confirm = Stretched(screen, Names::kConfirm, 2000);
        Picture(*confirm, nullptr, theme_.dimmer, true);  // the screen under it takes no presses
        Element* card = Child(*confirm, "Card", {0, 0}, {900, 560});
        Face(*card, 48, theme_.cardTop);
        ShrinkToFit(*Label(*Child(*card, "Title", {0, 170}, {820, 90}), Tr("Reset all progress?"),
                           56, theme_.cardInk),
                    kMinFontSize, 56);
        Platform::Text* body =
            Label(*Child(*card, "Body", {0, 40}, {800, 160}),
                  Tr("Levels, coins, points and statistics start again from the beginning. "
                     "Your settings stay."),
                  kControlFont, theme_.cardSubtleInk);
        body->SetWrapLines(true);
        ShrinkToFit(*body, kMinFontSize, kControlFont);
        Button* yes =
            PillButton(*card, Names::kConfirmYes, {-200, -170}, {340, 120}, Tr("Reset"), true);
        Button* no =
            PillButton(*card, Names::kConfirmNo, {200, -170}, {340, 120}, Tr("Cancel"), false);
        // Hidden until the reset button is pressed; both answers hide it again.
        confirm->SetActive(false);
        // While the question is up, the rows under it are out of reach of pointer and keys.
        Element* viewport = list_.Parent();
        auto* rows = viewport ? viewport->AddComponent<Platform::AlphaGroup>() : nullptr;
        Platform::Ref<Element> panel(confirm);
        Platform::Ref<Platform::AlphaGroup> under(rows);
        // Shows the panel and blocks the rows in one step, so the two cannot get out of step. Each
        // handler keeps its own copy, and the references are checked because the elements may be
        // gone by then.
        const auto show = [panel, under](bool up) {
            if (Element* p = panel.Get()) p->SetActive(up);
            if (Platform::AlphaGroup* g = under.Get()) g->SetInteractable(!up);
        };
        open->OnClick().Add([show] {
            Click();
            show(true);
        });
        no->OnClick().Add([show] {
            Click();
            show(false);
        });
        yes->OnClick().Add([show, resetProgress] {
            Click();
            // The panel closes and the rows are freed first, so this does not depend on what the
            // reset does to the screens.
            show(false);
            if (resetProgress) resetProgress();
        });
    }

private:
    /// A rounded face, with an outline in the high-contrast style.
    Platform::Image* Face(Element& e, float radius, Color color, bool takesPresses = false) {
        // The edge is made before the face and is 5 larger on each side, so it shows as a ring 5
        // wide around it. Adding 5 to the radius keeps the ring even at the corners. Callers add
        // labels after this, or the face would cover them.
        if (theme_.edge.a > 0)
            Picture(*Stretched(e, "Edge", 5), Sprites::RoundedRect(radius + 5), theme_.edge);
        return Picture(*Stretched(e, "Face"), Sprites::RoundedRect(radius), color, takesPresses);
    }

    Element& list_;
    const Theme& theme_;
};

// Read as the sound manager and the music player read them: never stored is off (a new
// player has both stored on).
bool SoundOn() {
    // No element is at hand here, so the current engine is asked; without one the switch reads as
    // off.
    Platform::Engine* engine = Platform::Engine::Current();
    return engine && engine->Prefs().GetInt(SoundManager::kPreferenceKey) != 0;
}

bool MusicOn() {
    Platform::Engine* engine = Platform::Engine::Current();
    return engine && engine->Prefs().GetInt(MusicPlayer::kPreferenceKey) != 0;
}

}  // namespace

// `actions` is taken by value, and the callbacks copied out of it stay with the buttons after this
// returns.
SettingsScreenParts BuildSettingsScreen(Element& parent, const Theme& theme,
                                        const MenuSettings& settings, SettingsActions actions) {
    SettingsScreenParts parts;
    parts.screen = AddScreen(parent, Names::kScreen, kSettingsScreenId, settings.timings);
    Element& screen = *parts.screen->RectT();
    Heading(screen, Tr("Settings"), settings.lists, theme);
    const ScrollListParts list = ScrollList(screen, Names::kList, settings.lists);
    // The column gives the content its preferred height, which the fitter from ScrollList turns
    // into the scrolling height.
    auto* column = list.content->AddComponent<Platform::VerticalLayoutGroup>();
    column->SetSpacing(24);
    column->SetPadding({0, 0, settings.lists.padding, settings.lists.padding});
    column->SetChildAlignment(TextAnchor::UpperCenter);

    Rows rows(*list.content, theme);
    rows.Languages(actions);
    rows.Switch(Names::kSoundRow, Tr("Sound effects"), SoundOn, [](bool on) {
        SoundManager* sound = SoundManager::instance.Get();
        // The manager is only asked to toggle, so the stored state is compared first: on while
        // already on does nothing, off while on toggles once. With no manager nothing changes, and
        // the switch then shows the stored state again.
        if (sound && SoundOn() != on) sound->ToggleSFX();
    });
    parts.soundVolume =
        rows.Volume(Names::kSoundVolumeRow, Tr("Sound effects volume"), Keys::kSoundVolume);
    rows.Switch(Names::kMusicRow, Tr("Music"), MusicOn, [](bool on) {
        MusicPlayer* music = MusicPlayer::instance.Get();
        if (music && MusicOn() != on) music->ToggleMusic();
    });
    parts.musicVolume = rows.Volume(Names::kMusicVolumeRow, Tr("Music volume"), Keys::kMusicVolume);
    // The fallback of 1 shows reminders as on until the player chooses; larger text below starts
    // with 0, off.
    rows.PreferenceSwitch(Names::kNotificationsRow, Tr("Reminders"), Keys::kNotifications, 1);
    rows.Switch(Names::kPrivacyRow, Tr("Share play statistics"), actions.sharingAllowed,
                actions.answerSharing);
    rows.PreferenceSwitch(Names::kAdvertsRow, Tr("Adverts"), Keys::kAdverts, 1);
    rows.Styles(actions.applyLook);
    rows.PreferenceSwitch(Names::kLargeTextRow, Tr("Larger text"), LookPreferences::kLargeText, 0,
                          actions.applyLook);
    // Comes last so that its row ends the list and its panel, created after the heading and the
    // list, lies over both.
    rows.Reset(screen, actions.resetProgress);
    return parts;
}

}  // namespace Lexora
