// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popups' design-time values: sizes and places (canvas units of the 1080 × 1920 portrait
// reference, y up from each card's centre), timings and the colours that do not follow the
// pack (those come from the theme). One struct per popup, beside the frame all of them share.

#include <vector>

#include "app/ElementHelpers.h"
#include "platform/Math.h"
#include "platform/ParticleEmitter.h"

namespace Lexora {

/// Stars flung out from a point, falling and slowing; emitted by count, never on their own.
inline Platform::ParticleSettings StarBurst(float speedMin, float speedMax, float sizeMin,
                                            float sizeMax, float lifeMin, float lifeMax,
                                            float gravityY, float drag,
                                            Platform::Color color = Platform::Color::White()) {
    Platform::ParticleSettings p = Build::Burst(0, speedMin, speedMax, sizeMin, sizeMax, lifeMin,
                                                lifeMax, color, Platform::ParticleShape::Star);
    p.gravity = {0, gravityY};
    p.drag = drag;
    return p;
}

/// The frame every popup shares: the dimmed screen, the rounded card with its shadow, the
/// ribbon carrying the title across the card's top edge, and the round close button on the
/// card's top-right corner.
struct PopupFrameSettings {
    float cardCornerRadius = 56;
    float shadowGrow = 34;
    float shadowOffsetY = -26;
    float shadowBlur = 64;
    Platform::Color shadowColor = Platform::Color::Black().WithAlpha(0.5f);
    /// The dimmer reaches this far past its parent on every side, so a popup layer laid out
    /// in the safe area still dims the whole screen.
    float dimmerOverreach = 2000;
    float ribbonHeight = 132;
    /// The ribbon is the card's width times this.
    float ribbonWidthRatio = 0.78f;
    /// How far the ribbon's centre sits below the card's top edge.
    float ribbonDrop = 8;
    int titleFontSize = 60;
    /// The title keeps this far from the ribbon's round ends.
    float ribbonTextInset = 50;
    float closeButtonSize = 112;
    /// The close button's centre, inward from the card's top-right corner.
    Platform::Vec2 closeButtonInset{18, 18};
    float closeIconRatio = 0.46f;
    int bodyFontSize = 42;
    int buttonFontSize = 56;
    /// A primary button: a pill in the pack's gradient with white text.
    Platform::Vec2 primaryButtonSize{560, 150};
    /// A secondary button: a white pill with the card's ink.
    Platform::Vec2 secondaryButtonSize{300, 130};
    /// The outline of a secondary button.
    float buttonOutline = 6;
    float buttonShadowGrow = 10;
    float buttonShadowOffsetY = -10;
    float buttonShadowBlur = 26;
    /// The pop of a card as it shows: scale from this to 1 during the fade-in.
    float showScaleFrom = 0.86f;
    /// Seconds: the fade in, and again the fade out.
    float fadeAnimationDuration = 0.25f;
};

struct LevelCompleteSettings {
    Platform::Vec2 cardSize{900, 1220};
    /// The pack's picture across the card's top, inset from its edges.
    float headerInset = 26;
    float headerHeight = 300;
    float headerCornerRadius = 40;
    float starSize = 190;
    int packNameFontSize = 42;
    int levelFontSize = 68;
    float packNameY = 455;
    float levelY = 375;
    int pointsLabelFontSize = 36;
    float pointsLabelY = 220;
    int pointsFontSize = 120;
    float pointsY = 135;
    int categoryFontSize = 40;
    float categoryRowY = 10;
    /// The bar: its track, the fill inside it, and the prize coin at its end.
    Platform::Vec2 barSize{660, 58};
    float barY = -70;
    float barX = -50;
    float barFillInset = 7;
    Platform::Color barTrack = Platform::Color::Hex(0xDADCE6);
    float prizeCoinSize = 118;
    /// The prize animation: the coin grows by this much and fades, over this many seconds.
    float prizeBurstScale = 1.9f;
    float prizeBurstSeconds = 0.6f;
    /// Gold stars thrown off as the prize is paid.
    Platform::ParticleSettings prizeSparkles =
        StarBurst(220, 520, 14, 26, 0.4f, 0.8f, -600, 0.8f, Platform::Color::Hex(0xFFC83D));
    int prizeSparkleCount = 28;
    /// The bonus-word line: a soft pill with the coin marker and the text.
    Platform::Vec2 bonusSize{620, 92};
    float bonusY = -205;
    float bonusCoinSize = 64;
    int bonusFontSize = 42;
    Platform::Color bonusPill = Platform::Color::Hex(0xFFF1C9);
    Platform::Color bonusInk = Platform::Color::Hex(0x8A5A00);
    float buttonsY = -430;
    float backButtonX = -265;
    float nextButtonX = 130;
    Platform::Vec2 nextButtonSize{500, 150};
    Platform::Vec2 backButtonSize{250, 130};
    /// Fireworks: bursts this many seconds apart, from these spots in turn (from the card's
    /// centre; around its edges, clear of the coin counter in the top corner).
    float fireworksInterval = 0.55f;
    int fireworksBurst = 56;
    Platform::ParticleSettings fireworksParticles =
        StarBurst(240, 560, 16, 30, 0.7f, 1.2f, -380, 1.6f);
    /// Each burst takes one of these.
    std::vector<Platform::Color> fireworksColours{
        Platform::Color::Hex(0xFFC83D), Platform::Color::Hex(0xFF6B8B),
        Platform::Color::Hex(0x6BD5FF), Platform::Color::Hex(0xB58CFF),
        Platform::Color::Hex(0x7CF0A0)};
    std::vector<Platform::Vec2> fireworksSpots{
        {-390, 700}, {420, -560}, {-160, 830}, {-430, -620}, {400, 520}};
};

/// A short message: an icon, a line or two of text and one button.
struct MessagePopupSettings {
    Platform::Vec2 cardSize{860, 860};
    float iconSize = 250;
    float iconY = 150;
    Platform::Vec2 messageSize{720, 190};
    float messageY = -95;
    float buttonY = -300;
};

struct RewardSettings {
    MessagePopupSettings message;
    Platform::Color successAccent = Platform::Color::Hex(0x3CBF6A);
    Platform::Color failAccent = Platform::Color::Hex(0xE8604C);
};

struct DailyGiftSettings {
    Platform::Vec2 cardSize{920, 800};
    float subtitleY = 215;
    int subtitleFontSize = 44;
    float boxSize = 240;
    float boxSpacing = 285;
    float boxesY = -10;
    /// The chosen box flies to the marker and takes its scale.
    float markerY = 20;
    float markerScale = 1.5f;
    float noteY = -260;
    int noteFontSize = 34;
    Platform::Color boxBase = Platform::Color::Hex(0xE6446B);
    Platform::Color boxLid = Platform::Color::Hex(0xF2607F);
    Platform::Color boxRibbon = Platform::Color::Hex(0xFFD34D);
    /// Seconds of one idle wobble, and its swing in degrees.
    float wobbleSeconds = 2.4f;
    float wobbleDegrees = 5;
};

/// The card's height follows the words: its top part (title, count), the rows of words (or
/// the note when there are none), the "more" line when shown, and the OK button below.
struct ExtraWordsSettings {
    float cardWidth = 900;
    float minCardHeight = 700;
    /// Measured down from the card's top edge.
    float countFromTop = 145;
    int countFontSize = 40;
    float listFromTop = 200;
    /// The words: a grid of pills, row by row.
    float listWidth = 780;
    int columns = 3;
    Platform::Vec2 wordSize{240, 84};
    Platform::Vec2 wordSpacing{30, 18};
    int wordFontSize = 40;
    int maxShownWords = 24;
    float emptyHeight = 420;
    float emptyIconSize = 150;
    /// Measured up from the card's bottom edge.
    float buttonFromBottom = 135;
    float bottomHeight = 270;
    float moreFromBottom = 265;
    float moreHeight = 60;
    Platform::Color wordPill = Platform::Color::Hex(0xEEF0F7);
};

/// The card's height follows its text: the part above the words, the word sections (and
/// the status line while the definitions load), and the OK button below. Texts that would
/// make the card taller than `maxCardHeight` take a smaller sense font, step by step.
struct DefinitionSettings {
    float cardWidth = 900;
    float minCardHeight = 620;
    float maxCardHeight = 1640;
    /// Measured down from the card's top edge.
    float bodyFromTop = 150;
    float bodyWidth = 740;
    /// Between the sections, and the divider's line between them.
    float sectionSpacing = 34;
    float dividerHeight = 4;
    /// Between the lines of a section.
    float lineSpacing = 12;
    /// Extra room between the summary line and the first sense.
    float sensesGap = 8;
    int wordFontSize = 70;
    int summaryFontSize = 38;
    int senseFontSize = 40;
    int minSenseFontSize = 30;
    /// The senses' numbers stand in a column of this width, this far from the glosses.
    float senseNumberWidth = 50;
    float senseNumberGap = 8;
    int statusFontSize = 40;
    /// Below the body: the gap, then the OK button (measured up from the card's bottom).
    float bottomHeight = 300;
    float buttonFromBottom = 135;
};

struct PopupSettings {
    PopupFrameSettings frame;
    LevelCompleteSettings levelComplete;
    MessagePopupSettings notEnoughCoins;
    RewardSettings reward;
    DailyGiftSettings dailyGift;
    ExtraWordsSettings extraWords;
    DefinitionSettings definition;
};

}  // namespace Lexora
