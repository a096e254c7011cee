// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ads/HouseAdCards.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ElementHelpers.h"
#include "app/popups/PopupShapes.h"
#include "audio_fx/FreeGamesButton.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ModalScope.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"

namespace Lexora {

using namespace Build;
using Platform::Color;
using Platform::Element;
using Platform::Image;
using Platform::Sprites;
using Platform::Text;
using Platform::Vec2;

namespace {

// Builds a full-screen advert card over the game and runs it until it is answered. Present picks
// the look from the card's id, derives a theme from its colour, builds the element tree and
// attaches a HouseAdCardView that holds Refs to the parts that change. From then on the view works
// by itself: each Update recomputes the time left from shownAt and switches the controls to match.
// Enter, Escape and the buttons wired to the view go through Close, which checks the closing rule,
// while destruction goes straight to Answer. The answered_ flag lets the first answer through and
// drops later ones.
constexpr Color kBackdrop{0.02f, 0.03f, 0.08f, 0.86f};
constexpr Color kBadge{0, 0, 0, 0.32f};

/// What the card shows: its colour, its title and text, its picture.
struct CardLook {
    Color color;
    std::string title, body;
    const Platform::Sprite* art = nullptr;
    Color artColor = Color::White();
};

// An id other than the two tested here falls through to the packs. nextPack is the presenter's
// counter, taken by reference so the rotation carries on from one card to the next; the two fixed
// cards and the empty-list card leave it alone.
CardLook LookFor(const HouseAdCard& card, const HouseAdSources& sources,
                 const HouseAdCardsSettings& s, int& nextPack) {
    if (card.id == "daily_gift")
        return {s.giftColor, Tr("A gift every day"),
                Tr("Open Lexora each day and pick a gift box full of coins."), PopupShapes::Bow(),
                Color::Hex(0xFFD34D)};
    if (card.id == "more_games")
        return {s.moreGamesColor, Tr("More word games"),
                Tr("Puzzles for every spare minute, from the makers of Lexora."),
                Sprites::Star(5, 0.5f), Color::Hex(0xFFE08A)};
    // The source is asked again for each pack card, so a changed list is picked up. An unset
    // source counts as an empty list, since calling an empty std::function would throw.
    std::vector<HouseAdPack> packs = sources.packs ? sources.packs() : std::vector<HouseAdPack>{};
    // Has to come before the modulo below, which would divide by zero on an empty list.
    if (packs.empty())
        return {Color::Hex(0x5B8DEF), "Lexora", Tr("Hundreds of word puzzles are waiting."),
                Sprites::Get("star"), Color::White()};
    // Takes the packs in turn: with 3 packs, a counter of 4 gives index 1 and becomes 5. The
    // reference points into the local list, so the name is copied into the returned look before
    // the list goes away.
    const HouseAdPack& pack = packs[static_cast<std::size_t>(nextPack++) % packs.size()];
    // TRANSLATORS: {0} is the number of levels, {1} the pack's name.
    const std::string body =
        pack.levels > 0
            ? Platform::Translation::Format(
                  Platform::Translation::LookupPlural("{0} level to play in the {1} pack.",
                                                      "{0} levels to play in the {1} pack.",
                                                      static_cast<unsigned long>(pack.levels)),
                  {std::to_string(pack.levels), pack.name})
            : TrFormat("New levels to play in the {0} pack.", {pack.name});
    return {pack.color, pack.name, body, Sprites::Get("star"), Color::White()};
}

Element* Place(Element& parent, const char* name, Vec2 position, Vec2 size) {
    return Child(parent, name, position, size);
}

Text* Words(Element& e, const std::string& text, int size, Color color) {
    Text* t = Label(e, text, size, color);
    t->SetWrapLines(true);
    return t;
}

/// A round button in the card's corner with a cross on it.
Element* CloseButton(Element& card, const Theme& theme, const HouseAdCardsSettings& s) {
    Element* close = Place(card, HouseAdNames::kClose, Vec2{0, 0} - s.cornerInset,
                           {s.closeButtonSize, s.closeButtonSize});
    // Both anchors sit on the card's top-right corner, so the negated inset moves the button's
    // centre left and down from there, by 30 each way with the default settings.
    close->SetAnchors({1, 1}, {1, 1});
    Image* face = Picture(*Stretched(*close, "face"), Sprites::Get("disc"),
                          Color::Black().WithAlpha(0.35f), true);
    Picture(*Stretched(*close, "ring"), Sprites::Ring(s.closeButtonSize * 0.06f), Color::White());
    Picture(*Stretched(*close, "icon", -s.closeButtonSize * 0.27f), Shapes::Cross(),
            theme.buttonIcon);
    close->AddComponent<Platform::Button>()->SetTargetGraphic(face);
    return close;
}

}  // namespace

// ---- the card on screen ----

double HouseAdCardView::Remaining() const {
    // Without an engine, now equals shownAt and the whole countdown is still to run, so a detached
    // card never counts as completed by accident of time. The result is clamped at 0: a 5 second
    // card shown 7 seconds ago gives 0, not -2.
    Platform::Engine* engine = GetEngine();
    const double now = engine ? engine->Time().RealTime() : shownAt;
    return std::max(0.0, card.countdownSeconds - (now - shownAt));
}

// Only an interstitial has to wait. A rewarded card can be closed early, and Close then reports it
// as not completed.
bool HouseAdCardView::CanClose() const {
    return card.kind != AdKind::Interstitial || Completed();
}

// A second call, or one made while an interstitial still counts down, does nothing. The result is
// worked out before the element is destroyed, and it can be true only for a rewarded card: the
// other kinds report false even after a full countdown.
void HouseAdCardView::Close() {
    if (answered_ || !CanClose()) return;
    const bool completed = card.kind == AdKind::Rewarded && Completed();
    GetElement()->Destroy();
    Answer(completed);
}

// Present leaves the close button active and the countdown label blank whatever the kind, so the
// first Refresh sets the right state without waiting for an Update.
void HouseAdCardView::Start() {
    Refresh();
}

void HouseAdCardView::Update() {
    Refresh();
}

void HouseAdCardView::Refresh() {
    const double remaining = Remaining();
    // Rounds up so that 0 appears only when the time is over: 4.2 seconds left reads 5. The tiny
    // subtraction keeps a floating-point excess, such as 3.0000000001, from reading 4.
    const int seconds = static_cast<int>(std::ceil(remaining - 1e-9));
    if (Text* t = countdownText.Get()) t->SetText(std::to_string(seconds));
    // The countdown and the close button share one corner and get opposite conditions, so one
    // replaces the other. The Refs are tested because Present creates the countdown for
    // interstitials alone.
    if (Element* c = countdown.Get()) c->SetActive(!CanClose());
    if (Element* c = closeButton.Get()) c->SetActive(CanClose());
    // The progress bar and the status line exist only on rewarded cards.
    if (card.kind != AdKind::Rewarded) return;
    // The filled share is the time already run: with 12 of 30 seconds left, 1 - 12/30 = 0.6. A
    // countdown of zero shows a full bar and avoids the division.
    if (Image* fill = progressFill.Get())
        fill->SetFillAmount(card.countdownSeconds > 0
                                ? static_cast<float>(1 - remaining / card.countdownSeconds)
                                : 1.f);
    if (Text* t = status.Get())
        t->SetText(remaining > 0 ? TrFormat("Reward in {0} s", {std::to_string(seconds)})
                                 : TrN("Reward earned: +{0} coin", "Reward earned: +{0} coins",
                                       rewardAmount));
}

// Covers a card that goes away without Close. After a normal close the answer has already been
// given, and this call changes nothing.
void HouseAdCardView::OnDestroy() {
    Answer(false);
}

bool HouseAdCardView::OnKey(const Platform::KeyEvent& event) {
    if (event.key != Platform::Key::Escape && event.key != Platform::Key::Enter) return false;
    Close();
    return true;  // a card on screen answers Enter and Escape, closable or not
}

// The flag is set and the callback moved out before the call, so a callback that leads back into
// this view cannot be run a second time. An unset callback is skipped, but the card still counts
// as answered.
void HouseAdCardView::Answer(bool completed) {
    if (answered_) return;
    answered_ = true;
    if (auto call = std::exchange(onClosed, {})) call(completed);
}

// ---- the presenter ----

HouseAdCards::HouseAdCards(Platform::Engine& engine, HouseAdSources sources,
                           HouseAdCardsSettings settings)
    : engine_(engine), sources_(std::move(sources)), settings_(std::move(settings)) {}

void HouseAdCards::Present(const HouseAdCard& card, std::function<void(bool completed)> onClosed) {
    const HouseAdCardsSettings& s = settings_;
    // The look comes first because the theme is built from its colour. For a pack card this call
    // also moves the rotation on by one.
    const CardLook look = LookFor(card, sources_, s, nextPack_);
    const Theme theme = Theme::ForPack(look.color);

    Element* root = engine_.PersistentRoot().CreateChild(HouseAdNames::kRoot);
    root->StretchToParent();
    // The card owns the keys too: nothing typed reaches the board under it.
    root->AddComponent<Platform::ModalScope>();
    // Takes every press: the game behind an advert is out of reach.
    Picture(*root, nullptr, kBackdrop, true);

    Element* card_ = Place(*root, HouseAdNames::kCard, {0, 0}, s.cardSize);
    Picture(*Stretched(*card_, "shadow", 34, {0, -26}),
            Sprites::SoftShadow(s.cardCornerRadius + 34, 64), Color::Black().WithAlpha(0.5f));
    Picture(
        *Stretched(*card_, "face"),
        Sprites::RoundedGradient(s.cardCornerRadius, theme.backgroundTop, theme.backgroundBottom),
        Color::White(), true);
    Picture(*Place(*card_, "glow", {0, 170}, {s.artSize * 1.9f, s.artSize * 1.9f}),
            Sprites::Get("radial_glow"), theme.backgroundGlow.WithAlpha(0.9f));

    // The "Ad" badge in the top-left corner: the player always knows this is an advert.
    Element* badge = Place(*card_, "Badge", {110, -70}, {150, 64});
    // Anchored to the card's top-left corner, so the offsets that follow are measured from there
    // to the badge's centre.
    badge->SetAnchors({0, 1}, {0, 1});
    Picture(*badge, Sprites::Get("pill"), kBadge);
    Text* badgeText = Label(*Stretched(*badge, "label"), Tr("Ad"), s.badgeFontSize, Color::White());
    // A longer word for "advert" widens the badge to the right; its left edge stays.
    const float badgeWidth = std::max(150.f, badgeText->PreferredWidth() + 48);
    // The centre is the fixed left edge, 35, plus half the width. The minimum width of 150 gives
    // 110, as placed above; a label 200 wide gives a badge of 248 centred at 159.
    badge->SetAnchoredPosition({35 + badgeWidth / 2, -70});
    badge->SetSizeDelta({badgeWidth, 64});

    Element* art = Place(*card_, "Art", {0, 230}, {s.artSize, s.artSize});
    Picture(*Stretched(*art, "disc"), Shapes::GradientDisc(theme.buttonTop, theme.buttonBottom),
            Color::White());
    Picture(*Stretched(*art, "picture", -s.artSize * 0.2f), look.art, look.artColor);

    Words(*Place(*card_, "Title", {0, -70}, {s.cardSize.x - 120, 110}), look.title, s.titleFontSize,
          theme.title)
        ->SetBestFit(true);
    Words(*Place(*card_, "Body", {0, -200}, {s.cardSize.x - 160, 150}), look.body, s.bodyFontSize,
          theme.subtitle);

    // The view sits on the root, so destroying its element in Close removes the backdrop and the
    // key scope along with the card. shownAt is taken from the same real-time clock that Remaining
    // reads; another clock would break the countdown.
    auto* view = root->AddComponent<HouseAdCardView>();
    view->card = card;
    view->onClosed = std::move(onClosed);
    view->shownAt = engine_.Time().RealTime();
    view->rewardAmount = s.rewardAmount;
    Platform::Ref<HouseAdCardView> viewRef(view);

    Element* close = CloseButton(*card_, theme, s);
    // The handler keeps a Ref rather than the raw pointer, so a click that arrives after the view
    // is gone does nothing.
    close->GetComponent<Platform::Button>()->OnClick().Add([viewRef] {
        if (HouseAdCardView* v = viewRef.Get()) v->Close();
    });
    view->closeButton = close;

    // Placed at the same corner offset as the close button, so the swap in Refresh happens on the
    // spot. The label starts empty and Refresh writes the seconds.
    if (card.kind == AdKind::Interstitial) {
        Element* countdown = Place(*card_, HouseAdNames::kCountdown, Vec2{0, 0} - s.cornerInset,
                                   {s.countdownSize, s.countdownSize});
        countdown->SetAnchors({1, 1}, {1, 1});
        Picture(*countdown, Sprites::Get("disc"), Color::Black().WithAlpha(0.35f));
        Picture(*Stretched(*countdown, "ring"), Sprites::Ring(s.countdownSize * 0.06f),
                Color::White().WithAlpha(0.7f));
        view->countdownText =
            Label(*Stretched(*countdown, "label"), "", s.statusFontSize, Color::White());
        view->countdown = countdown;
    }

    // The bar starts empty and the status line blank; Refresh fills both from the time left.
    if (card.kind == AdKind::Rewarded) {
        Element* track = Place(*card_, HouseAdNames::kProgress, {0, -360}, s.progressSize);
        Picture(*track, Sprites::Get("pill"), Color::Black().WithAlpha(0.3f));
        Image* fill = Picture(*Stretched(*track, "fill", -6), Sprites::Get("pill"), theme.coinGold);
        fill->SetFillMethod(Image::FillMethod::Horizontal);
        fill->SetFillAmount(0);
        view->progressFill = fill;
        view->status = Words(*Place(*card_, HouseAdNames::kStatus, {0, -440}, {700, 70}), "",
                             s.statusFontSize, Color::White());
    }

    // The call to action: "more games" opens the free-games page; the others go back to
    // the game (app-open) or say what the card is for.
    // An interstitial has no button of its own: during its countdown the countdown is its
    // only control, then the one close button.
    const bool link = card.id == "more_games" && IsHttpAddress(sources_.freeGamesUrl);
    // On a rewarded card the button sits lower, at -560, to clear the status line, whose box
    // reaches from -405 down to -475. With the default height of 150 the button's top is then at
    // -485, while at -460 it would cover the line.
    if (card.kind == AdKind::AppOpen || link) {
        const std::string label = link ? Tr("See more games") : Tr("Play Lexora");
        Element* action = Place(*card_, HouseAdNames::kAction,
                                {0, card.kind == AdKind::Rewarded ? -560.f : -460.f}, s.actionSize);
        Picture(*Stretched(*action, "shadow", 10, {0, -10}), Sprites::SoftShadow(1e4f, 26),
                Color::Black().WithAlpha(0.28f));
        Image* face =
            Picture(*Stretched(*action, "face"), Sprites::Get("pill"), Color::White(), true);
        Element* labelArea = Stretched(*action, "label");
        // Keeps the label a third of the button's height away from either end: with the default
        // 600 by 150 button that is 50 a side, leaving 500 for the text.
        labelArea->SetOffsetMin({s.actionSize.y / 3, 0});
        labelArea->SetOffsetMax({-s.actionSize.y / 3, 0});
        ShrinkToFit(*Label(*labelArea, label, s.actionFontSize, theme.pack), kMinFontSize,
                    s.actionFontSize);
        auto* button = action->AddComponent<Platform::Button>();
        button->SetTargetGraphic(face);
        if (link) {
            action->AddComponent<FreeGamesButton>(sources_.freeGamesUrl, button);
        } else {
            // Reached only by an app-open card without a link, which CanClose lets go at once, so
            // the press closes the card straight away.
            button->OnClick().Add([viewRef] {
                if (HouseAdCardView* v = viewRef.Get()) v->Close();
            });
        }
    }
    // Nothing needs to reset this when the card closes: Current reads it through the Ref, which
    // gives null once the view is gone.
    current_ = view;
}

}  // namespace Lexora
