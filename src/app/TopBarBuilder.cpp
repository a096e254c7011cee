// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TopBarBuilder.h"

#include <vector>

#include "app/ElementHelpers.h"
#include "app/GameAdapters.h"
#include "app/SceneNames.h"
#include "app/screens/SettingsScreenBuilder.h"
#include "audio_fx/CoinsAnimator.h"
#include "audio_fx/MusicPlayer.h"
#include "audio_fx/SoundManager.h"
#include "platform/AlphaGroup.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "ui/screens/ScreenButton.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

using namespace Build;
using Platform::Button;
using Platform::Color;
using Platform::Element;
using Platform::Sprites;
using Platform::TextAnchor;
using Platform::Vec2;
namespace Names = GameSceneNames;

namespace {

// Between the coin counter and the music switch.
constexpr float kSwitchesAfterCoins = 24;

/// A round translucent button with a white icon, anchored at the bar's left edge.
Button* NavButton(Element& bar, const char* name, float x, float size, const Platform::Sprite* icon,
                  const Theme& theme) {
    Element* root = Child(bar, name, {x, -12}, {size, size});
    root->SetAnchors({0, 0.5f}, {0, 0.5f});
    Platform::Image* face = Picture(*root, Sprites::Get("disc"), theme.control, true);
    if (theme.edge.a > 0) Picture(*Stretched(*root, "edge"), Sprites::Ring(5), theme.edge);
    Picture(*Stretched(*root, "icon", -size * 0.26f), icon, theme.controlIcon);
    auto* button = root->AddComponent<Button>();
    button->SetTargetGraphic(face);
    return button;
}

/// A text in the bar that fades on its own: it carries its own alpha group, so a fade that
/// ends does not take a group away and show it again at full opacity. It runs from `left`
/// to `rightReserve` short of the bar's right edge, whatever the bar's width, so a long
/// title shrinks (best fit) instead of running under the switches.
Platform::Text* FadingText(Element& bar, const char* name, float left, float rightReserve, float y,
                           float height, int fontSize, Color color) {
    Element* e = Child(bar, name, {left, y}, {-(left + rightReserve), height});
    e->SetAnchors({0, 0.5f}, {1, 0.5f});
    e->SetPivot({0, 0.5f});
    auto* group = e->AddComponent<Platform::AlphaGroup>();
    group->SetAlpha(0);
    group->SetBlocksInput(false);
    Platform::Text* text = Label(*e, "", fontSize, color, TextAnchor::MiddleLeft);
    ShrinkToFit(*text, fontSize * 3 / 4, fontSize);
    return text;
}

void AddSwitch(Element& bar, const char* name, Vec2 position, float size, const Theme& theme,
               bool music) {
    Element* root = Child(bar, name, position, {size, size});
    root->SetAnchors({1, 0.5f}, {1, 0.5f});
    Picture(*root, Sprites::Get("disc"), theme.control);
    if (theme.edge.a > 0) Picture(*Stretched(*root, "edge"), Sprites::Ring(5), theme.edge);
    Element* iconElement = Stretched(*root, "icon", -size * 0.2f);
    Picture(*iconElement, music ? Shapes::Note(true) : Shapes::Speaker(true), theme.controlIcon,
            true);
    auto* toggle = iconElement->AddComponent<Button>();
    if (music) {
        if (MusicPlayer* player = MusicPlayer::instance.Get()) {
            player->musicToggle = toggle;
            player->musicOn = Shapes::Note(true);
            player->musicOff = Shapes::Note(false);
            player->UpdateButtons();
        }
        toggle->OnClick().Add([] {
            if (MusicPlayer* player = MusicPlayer::instance.Get()) player->ToggleMusic();
        });
    } else {
        if (SoundManager* sound = SoundManager::instance.Get()) {
            sound->sfxToggle = toggle;
            sound->sfxOn = Shapes::Speaker(true);
            sound->sfxOff = Shapes::Speaker(false);
            sound->UpdateButtons();
        }
        toggle->OnClick().Add([] {
            if (SoundManager* sound = SoundManager::instance.Get()) sound->ToggleSFX();
        });
    }
}

/// Lays the bar's right end out for its width: a bar with room keeps the sound and music
/// switches beside the settings button; a narrow one (a portrait window) leaves them to the
/// settings screen, so that the titles keep room for a long name at a readable size.
class TopBarRoom : public Platform::Component {
public:
    std::vector<Platform::Ref<Element>> switches, texts;
    Platform::Ref<Element> settings;
    float textLeft = 0, wideReserve = 0, narrowReserve = 0;
    float wideSettingsX = 0, narrowSettingsX = 0, leastWideWidth = 0;

    void Fit() {
        const bool wide = GetElement()->GetRect().width >= leastWideWidth;
        for (const auto& s : switches)
            if (Element* e = s.Get()) e->SetActive(wide);
        if (Element* e = settings.Get())
            e->SetAnchoredPosition(
                {wide ? wideSettingsX : narrowSettingsX, e->AnchoredPosition().y});
        const float reserve = wide ? wideReserve : narrowReserve;
        for (const auto& t : texts)
            if (Element* e = t.Get()) e->SetSizeDelta({-(textLeft + reserve), e->SizeDelta().y});
    }

protected:
    void OnSizeChanged() override { Fit(); }
};

}  // namespace

TopBarParts BuildTopBar(Element& parent, const Theme& theme, const GameScreenLayout& layout,
                        const MenuSettings& settings) {
    const TopBarLayout& nav = settings.topBar;
    TopBarParts parts;
    Element* bar = parent.CreateChild(Names::kTopBar);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetAnchoredPosition({0, 0});
    bar->SetSizeDelta({0, layout.topBarHeight});
    bar->AddComponent<Platform::AlphaGroup>()->SetAlpha(0);
    // Hidden, it takes no presses either.
    bar->AddComponent<InputFollowsOpacity>();
    parts.bar = bar;

    const float firstX = layout.sideMargin + nav.navButtonSize / 2;
    NavButton(*bar, Names::kBackButton, firstX, nav.navButtonSize, Shapes::BackArrow(), theme)
        ->GetElement()
        ->AddComponent<ScreenButton>()
        ->isBackButton = true;
    NavButton(*bar, Names::kHomeButton, firstX + nav.navButtonSize + nav.navGap, nav.navButtonSize,
              Shapes::House(), theme)
        ->OnClick()
        .Add([] {
            if (ScreenController* screens = ScreenController::Instance()) screens->Home();
            SoundManager::PlaySound("button-low");
        });

    // The coin counter, the switches and the settings button sit at the right edge: the
    // texts end a gap before the settings button (TopBarRoom moves that end with the bar's
    // width).
    const float rightReserve = layout.sideMargin + layout.coinPillWidth + kSwitchesAfterCoins +
                               3 * layout.switchSize + 2 * nav.switchGap + nav.textGap;
    const float narrowReserve = layout.sideMargin + layout.coinPillWidth + kSwitchesAfterCoins +
                                layout.switchSize + nav.textGap;
    const auto text = [&](const char* name, float y, float height, int fontSize, Color color) {
        return FadingText(*bar, name, nav.textX, rightReserve, y, height, fontSize, color);
    };
    parts.packText = text(Names::kTopBarPack, 12, 60, nav.packFontSize, theme.title);
    // As white as the pack's name: a dimmer white fell below 4.5:1 on the brightest packs.
    parts.categoryText = text(Names::kTopBarCategory, -40, 44, nav.categoryFontSize, theme.title);
    parts.levelText = text(Names::kTopBarLevel, -12, 80, nav.levelFontSize, theme.title);

    Element* pill =
        Child(*bar, Names::kCoinCounter, {-(layout.sideMargin + layout.coinPillWidth / 2), -12},
              {layout.coinPillWidth, layout.coinPillHeight});
    pill->SetAnchors({1, 0.5f}, {1, 0.5f});
    parts.pills.push_back(Picture(*pill, Sprites::Get("pill"), theme.pill));
    const float icon = layout.coinIconSize;
    parts.coinIcon = Child(*pill, Names::kCoinIcon, {-layout.coinPillWidth / 2 + icon / 2 + 12, 0},
                           {icon, icon});
    Picture(*parts.coinIcon, Sprites::Get("coin"), theme.coinGold);
    parts.coinsText =
        Label(*Child(*pill, "amount", {icon / 2 + 4, 0}, {layout.coinPillWidth - icon - 40, 80}),
              "", 48, theme.pillText, TextAnchor::MiddleRight);
    auto* meterAnimator = pill->AddComponent<Platform::Animator>();
    meterAnimator->AddState(
        Timeline(CoinsAnimator::kStateName, 0.22f,
                 {Track(Platform::AnimatedProperty::Scale, {{0, 1}, {0.08f, 1.12f}, {0.22f, 1}})}));
    auto* coinsAnimator = pill->AddComponent<CoinsAnimator>();
    coinsAnimator->coinsContainerParticle = parts.coinIcon;
    parts.meter = pill->AddComponent<CoinMeter>();
    parts.meter->coinsAnimator = coinsAnimator;

    const float switchX =
        -(layout.sideMargin + layout.coinPillWidth + kSwitchesAfterCoins + layout.switchSize / 2);
    const float step = layout.switchSize + nav.switchGap;
    AddSwitch(*bar, Names::kMusicSwitch, {switchX, -12}, layout.switchSize, theme, /*music=*/true);
    AddSwitch(*bar, Names::kSoundSwitch, {switchX - step, -12}, layout.switchSize, theme,
              /*music=*/false);
    Element* settingsButton = NavButton(*bar, Names::kSettingsButton, switchX - 2 * step,
                                        layout.switchSize, Shapes::Gear(), theme)
                                  ->GetElement();
    settingsButton->SetAnchors({1, 0.5f}, {1, 0.5f});
    settingsButton->AddComponent<ScreenButton>()->screenIdToShow = kSettingsScreenId;

    auto* room = bar->AddComponent<TopBarRoom>();
    for (const char* name : {Names::kMusicSwitch, Names::kSoundSwitch})
        room->switches.emplace_back(bar->FindChild(name));
    for (Platform::Text* t : {parts.packText, parts.categoryText, parts.levelText})
        room->texts.emplace_back(t->GetElement());
    room->settings = settingsButton;
    room->textLeft = nav.textX;
    room->wideReserve = rightReserve;
    room->narrowReserve = narrowReserve;
    room->wideSettingsX = switchX - 2 * step;
    room->narrowSettingsX = switchX;
    room->leastWideWidth = nav.textX + nav.leastTitleWidth + rightReserve;
    room->Fit();
    return parts;
}

}  // namespace Lexora
