// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameScene.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/Backgrounds.h"
#include "app/CoinTotal.h"
#include "app/ElementHelpers.h"
#include "app/GameAdapters.h"
#include "app/GameScreen.h"
#include "app/GameTemplates.h"
#include "app/KeyHelp.h"
#include "app/ShapeLayout.h"
#include "app/StartScreen.h"
#include "app/Theme.h"
#include "app/TopBarBuilder.h"
#include "app/Tutorial.h"
#include "app/languages/LanguageSession.h"
#include "app/popups/PopupIds.h"
#include "app/popups/PopupLayer.h"
#include "app/scenes/GameScenePreload.h"
#include "app/scenes/SceneControls.h"
#include "app/scenes/SceneServices.h"
#include "app/screens/GameScreenBuilder.h"
#include "app/screens/LevelScreenBuilder.h"
#include "app/screens/MainScreenBuilder.h"
#include "app/screens/PackScreenBuilder.h"
#include "app/screens/SettingsScreenBuilder.h"
#include "audio_fx/MusicPlayer.h"
#include "audio_fx/ParticlesDisplayer.h"
#include "audio_fx/ParticlesPlayer.h"
#include "audio_fx/ParticlesPlayerMainMenu.h"
#include "audio_fx/SoundManager.h"
#include "foundation/SaveManager.h"
#include "game/GameController.h"
#include "platform/AlphaGroup.h"
#include "platform/Button.h"
#include "platform/DataDirectory.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ModalScope.h"
#include "platform/Preferences.h"
#include "platform/RecyclingList.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "playfield/ExtraWords.h"
#include "playfield/LetterWheel.h"
#include "playfield/SelectedLetters.h"
#include "playfield/WordBoardGrid.h"
#include "playfield/WordBoardList.h"
#include "services/DesktopServices.h"
#include "services/attribution/DesktopAttributionSdk.h"
#include "services/attribution/IAttributionSdk.h"
#include "services/attribution/TrackingConsent.h"
#include "ui/CoinController.h"
#include "ui/FocusRing.h"
#include "ui/PackShade.h"
#include "ui/SafeAreaResizer.h"
#include "ui/menus/UIController.h"
#include "ui/popups/DefinitionPopup.h"
#include "ui/popups/DefinitionTaps.h"
#include "ui/popups/ExtraWordsPopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupController.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

using namespace Build;
using Platform::Color;
using Platform::Element;
using Platform::ParticleSettings;
namespace Names = GameSceneNames;

namespace {

/// The menus' own palette: the night sky of the main screen.
constexpr Color kMenuColor = Color::Hex(0x7B61FF);
// Two places rely on this name: AddController takes a missing file as the sign of a new player,
// and a fresh start deletes the file before the scene is built.
constexpr const char* kSaveFile = "save.json";

/// A wide window lays its screens out on a page at most 1350 units tall (and 2100 wide),
/// enlarged to fill the window: the portrait reference's 1920 units of height would leave
/// every part and text far smaller than the window has room for.
float LandscapeZoom(Platform::Vec2 safeSize) {
    // A tall window keeps the zoom at 1, so its layout stays at the reference size.
    if (!ShapeLayout::IsLandscape(safeSize)) return 1;
    constexpr float kPageHeight = 1350, kPageWidth = 2100, kMostZoom = 1.6f;
    // The tighter of the two ratios decides. A safe area of 3413 by 1920 gives min(1.42, 1.63) =
    // 1.42. One of 1920 by 1080 gives 0.8, which is raised to 1, so a small window is never shrunk
    // further, and a huge one stops at 1.6.
    return std::clamp(std::min(safeSize.y / kPageHeight, safeSize.x / kPageWidth), 1.f, kMostZoom);
}

// Builds the whole scene in one pass and is gone once BuildGameScene returns. The callbacks it
// leaves behind therefore capture Refs, shared pointers, the engine or copies, never `this` or a
// reference into options_. Keep to that when adding one, or it will read a destroyed object on the
// first click.
class Composer {
public:
    Composer(Element& canvas, GameSceneOptions options)
        : canvas_(canvas), options_(std::move(options)) {
        // The first pack's colour has to be read here, because AddController later moves the
        // catalogue into the controller. With no catalogue, or one without packs, gameTheme_ keeps
        // its default colour.
        if (options_.catalogue && !options_.catalogue->packInfos.empty())
            gameTheme_ = Theme::ForPack(options_.catalogue->packInfos.front().color);
    }

    // The order of the steps matters, as each one uses pointers that earlier ones stored. The
    // screens come first, then the coin controller, the popups, the game controller and the menus.
    // The screens are woken only when all of these exist.
    GameScreen& Compose() {
        const MenuSettings& menus = options_.menus;
        // Sound and music on elements of their own: each owns an audio source, so one
        // switch (or volume) never reaches the other.
        Element* audio = canvas_.CreateChild("Audio");
        audio->CreateChild("Sound")->AddComponent<SoundManager>();
        audio->CreateChild("Music")->AddComponent<MusicPlayer>();
        sounds_ = canvas_.CreateChild("SoundCues")->AddComponent<SoundCues>();
        saves_ = canvas_.CreateChild("SaveManager")->AddComponent<Quillfeather::SaveManager>();

        Element* background = Stretched(canvas_, Names::kBackground);
        background_ = Picture(*background, MainBackground(), Color::White());
        AddMainMenuParticles();
        Element* safe = Stretched(canvas_, Names::kSafeArea);
        safe->AddComponent<Corvantis::SafeAreaResizer>(
            Corvantis::SafeAreaResizer::Options{.listenForChanges = true, .zoom = LandscapeZoom});

        Element* holder = Stretched(*safe, Names::kScreens);
        // The holder stays inactive while its screens are built and wired. StartScreens fills in
        // the ScreenController and then wakes it.
        holder->SetActive(false);
        screens_ = holder->AddComponent<ScreenController>();
        main_ = BuildMainScreen(*holder, menuTheme_, menus);
        pack_ = BuildPackScreen(*holder, menuTheme_, menus);
        level_ = BuildLevelScreen(*holder, menuTheme_, menus);
        game_ = BuildGameScreen(*holder, gameTheme_, options_.settings, menus.timings);
        // The settings screen is built before the popups and the controller, so its actions cannot
        // hold pointers to them. The language notice gets round this through noticeSlot_, which is
        // filled later.
        settings_ = BuildSettingsScreen(*holder, menuTheme_, menus, SettingsActionsFor());
        top_ = BuildTopBar(*safe, gameTheme_, options_.settings.layout, menus);
        // The pills sit in the top bar, outside the game screen, so the view has to be given them
        // before FinishGameScreen calls ApplyTheme.
        for (auto* pill : top_.pills) game_.view->pills.emplace_back(pill);

        // The coin controller before the popups, which show their prizes arriving through it;
        // its flights lie over the whole canvas, above the safe area and the popups in it.
        AddCoinCounter();
        // From here on popups_ holds a value, and the methods below dereference it without a
        // check. Calling any of them earlier, ServicesInput included, would read an empty
        // optional.
        popups_.emplace(BuildPopupLayer(*safe, gameTheme_, options_.popups, coins_, sounds_));
        UseLanguageFolder();
        LiftCoinCounter(*safe);
        AddOverlayParticles();
        // The controller does not exist yet, so the input passed here has a null game.
        // AddControlsAndServices builds a second input for WireSceneServices once the controller
        // is there.
        AddDailyGiftManager(ServicesInput());
        AddController();
        AddMenus();
        StartScreens();
        FinishGameScreen();
        AddControlsAndServices();
        // Carries the requested screen, popup and level into the scene on an element of its own,
        // made last so that everything it may open is already wired.
        auto* start = canvas_.CreateChild("StartScreen")->AddComponent<StartScreen>();
        start->screenId = options_.start.screen;
        start->popupId = options_.start.popup;
        start->levelNumber = options_.start.level;
        if (options_.run.language)
            if (std::string notice = options_.run.language->TakeNotice(); !notice.empty()) {
                // The text is set in either case, but a popup the start asked for by name keeps
                // its place. The notice becomes the opening popup only when no other was
                // requested.
                popups_->languageNotice.message.SetText(notice);
                if (start->popupId.empty()) start->popupId = PopupIds::kLanguageNotice;
            }
        // The view is a component of the scene and not a member of the Composer, so the reference
        // stays good after the temporary Composer is destroyed.
        return *game_.view;
    }

private:
    /// The definitions of another language than English come from its folder; its notice
    /// (a switch that could not be made) shows over the settings screen.
    void UseLanguageFolder() {
        // Fills the slot that the settings screen's language action already shares. Until this
        // runs, NoticeSlot::Show does nothing.
        noticeSlot_->message = &popups_->languageNotice.message;
        noticeSlot_->popups = &popups_->controller;
        const std::shared_ptr<LanguageSession>& language = options_.run.language;
        // Without a language session, or with the top language, the popup keeps its default
        // definitions file.
        if (!language || language->IsTopLanguage()) return;
        DefinitionPopup& definitions = popups_->definition.popup;
        // The folder is put in front of the popup's own file name: a folder "a/b" and a file "c"
        // become "a/b/c". Running this twice would add the folder twice.
        definitions.definitionsFile = language->ContentFolder() + "/" + definitions.definitionsFile;
    }

    // Made after the background and before the safe area, which places the particles between the
    // two in the canvas's child order. The displayer and the emitter share the one "Display"
    // element.
    void AddMainMenuParticles() {
        Element* root = Stretched(canvas_, Names::kMainMenuParticles);
        Element* display = Stretched(*root, "Display");
        root->AddComponent<ParticlesDisplayerMainMenu>()->imageTransform = display;
        ParticleSettings drift = Burst(0, 20, 70, 8, 22, 4, 7, Color::White().WithAlpha(0.55f),
                                       Platform::ParticleShape::Star);
        drift.gravity = {0, 12};
        drift.drag = 0;
        drift.emissionRate = 5;
        drift.looping = true;
        drift.emitRadius = 900;
        drift.fadeIn = 0.3f;
        drift.spin = 40;
        drift.restsWhenIdle = true;
        root->AddComponent<ParticlesPlayerMainMenu>()->particlesMainMenu =
            Emitter(*display, "Drift", drift);
    }

    // Needs the top bar for the text, icon and meter, and the game view for the palette. The
    // popups are given the resulting controller, so this has to run before BuildPopupLayer.
    void AddCoinCounter() {
        Element* flights = Stretched(canvas_, Names::kCoinFlights);
        coins_ = flights->AddComponent<CoinController>();
        coins_->coinsText = top_.coinsText;
        coins_->animateTo = top_.coinIcon;
        coins_->animationContainer = flights;
        Platform::Ref<GameScreen> screen(game_.view);
        // The palette is asked for whenever a coin is made, not stored, so the coins match the
        // pack on show at that moment even though the pack changes during play.
        coins_->coinTemplate = [screen](Element& parent) {
            return BuildFlyingCoin(parent, screen->CurrentTheme());
        };
        const CoinFlightSettings& timing = options_.settings.boards.coins;
        coins_->animationDuration = timing.animationDuration;
        coins_->delayBetweenCoins = timing.delayBetweenCoins;
        coins_->animationDurationExtraCoins = timing.animationDurationExtraCoins;
        coins_->delayBetweenCoinsExtraCoins = timing.delayBetweenCoinsExtraCoins;
        coins_->animationDurationBoardCoins = timing.animationDurationBoardCoins;
        coins_->delayBetweenCoinsBoardCoins = timing.delayBetweenCoinsBoardCoins;
        coins_->soundManager = sounds_;
        coins_->coinsAnimator = top_.meter;
    }

    /// The coin counter leaves the top bar for a layer of its own over the popups, so the
    /// prizes of the level-complete popup land on a lit counter. The layer has the bar's
    /// place and follows its fades; it takes no presses.
    void LiftCoinCounter(Element& safe) {
        // Runs after the popups are built, since the new layer has to come after them among the
        // safe area's children to lie on top. The bar's anchors, pivot, position and size are
        // copied one by one so that both rectangles coincide.
        Element* bar = top_.bar;
        Element* layer = safe.CreateChild(Names::kCoinCounterLayer);
        layer->SetAnchors(bar->AnchorMin(), bar->AnchorMax());
        layer->SetPivot(bar->Pivot());
        layer->SetAnchoredPosition(bar->AnchoredPosition());
        layer->SetSizeDelta(bar->SizeDelta());
        auto* group = layer->AddComponent<Platform::AlphaGroup>();
        // Starts invisible, so the counter does not flash at full strength before AlphaFollower
        // first takes over the bar's alpha.
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksInput(false);
        layer->AddComponent<AlphaFollower>()->source = bar->GetComponent<Platform::AlphaGroup>();
        // The counter keeps its local placement instead of its place on screen. As the layer has
        // the same rectangle as the bar, the counter lands where it was and still moves with its
        // anchors when the window changes.
        if (Element* counter = bar->FindChild(Names::kCoinCounter))
            counter->SetParent(layer, /*keepWorldPlacement=*/false);
    }

    // All three emitters sit in the element the displayer draws into. The extra-words burst takes
    // its gold from the starting palette once, here, while the other two have fixed colours.
    void AddOverlayParticles() {
        Element* root = canvas_.CreateChild(Names::kOverlayParticles);
        Element* display = root->CreateChild("Display");
        root->AddComponent<ParticlesDisplayer>()->imageTransform = display;
        auto* player = root->AddComponent<ParticlesPlayer>();
        ParticleSettings sparkle = Burst(0, 90, 260, 10, 22, 0.35f, 0.65f, Color::Hex(0xFFF6D8),
                                         Platform::ParticleShape::Star);
        sparkle.gravity = {0, -300};
        player->particles = Emitter(*display, "Sparkle", sparkle);
        ParticleSettings explode = Burst(46, 320, 820, 18, 34, 0.7f, 1.3f, Color::Hex(0xFFE08A),
                                         Platform::ParticleShape::Star);
        explode.gravity = {0, -900};
        player->particlesExplode = Emitter(*display, "Explode", explode);
        ParticleSettings extra = Burst(26, 200, 520, 14, 26, 0.5f, 0.9f, gameTheme_.coinGold,
                                       Platform::ParticleShape::Star);
        player->particlesExplodeExtraWords = Emitter(*display, "ExplodeExtraWords", extra);
    }

    /// The controller, before the menus: waking it builds the catalogue they show.
    void AddController() {
        Element* element = canvas_.CreateChild(Names::kController);
        // Inactive until the content, catalogue and neighbours are set: the controller does its
        // setup on waking, so anything assigned after SetActive(true) would come too late for it.
        element->SetActive(false);
        controller_ = element->AddComponent<GameController>();
        const DesktopServices* services = options_.run.services;
        const std::shared_ptr<LanguageSession>& language = options_.run.language;
        if (language) {
            controller_->SetContent(language->Content());
            // A language other than the top one passes its own code together with the top
            // language's save id. The top language needs no such call.
            if (!language->IsTopLanguage())
                controller_->SetProgressLanguage(language->Code(), language->TopSaveId());
        }
        // Reads the catalogue here only when there are services whose pacing must be written into
        // it. Otherwise Configure is skipped, and the controller wakes without a catalogue from
        // this scene.
        if (!options_.catalogue && services && canvas_.GetEngine()) {
            // Not read ahead (a scene loaded at once, as the console does): read here, so the
            // pacing below applies to it too.
            GameScenePreload read(language ? language->Content() : canvas_.GetEngine()->Assets());
            read.Prepare();
            options_.catalogue = read.Take();
        }
        if (options_.catalogue) {
            // The level spacing of interstitials is the services' pacing, like their timing.
            if (services) {
                // These values replace the catalogue's own and must be in place before Configure
                // takes it. Both later spacings get the same number: with 5 levels before the
                // first advert and 3 between, the three settings become 5, 3 and 3.
                const auto& pacing = services->Settings().ads.pacing;
                GameSettings& game = options_.catalogue->settings;
                game.numLevelsTillFirstAd = pacing.levelsBeforeFirstInterstitial;
                game.numLevelsTillAd = pacing.levelsBetweenInterstitials;
                game.numLevelsTillAdHigher = pacing.levelsBetweenInterstitials;
            }
            // The catalogue is moved out, so nothing after this line may read options_.catalogue.
            // The constructor has already taken the pack colour it needed.
            controller_->Configure(std::move(*options_.catalogue));
        }
        // The controller gets this object as its uiController before the menus exist. AddMenus
        // fills in its menus and game view afterwards, so calls made while the controller wakes
        // meet it still empty.
        sceneUI_ = element->AddComponent<SceneUI>();
        // The links from the controller to the board, wheel, sound, popups and screens. They are
        // complete before the element wakes, so the waking code can use them.
        GameNeighbours& n = controller_->Neighbours();
        n.wordBoardGrid = game_.grid;
        n.wordBoardList = game_.list;
        n.letterWheel = game_.wheel;
        n.selectedLetters = game_.banner;
        n.extraWords = game_.extra;
        n.flairText = game_.flair;
        n.uiController = sceneUI_;
        n.coinController = coins_;
        n.coinsAnimator = top_.meter;
        n.soundManager = sounds_;
        n.popupController = &popups_->controller;
        n.screenController = screens_;
        AddDefinitionTaps();
        Platform::Engine* engine = canvas_.GetEngine();
        // Asked before the controller wakes, so that the answer describes the data folder as it
        // was found. Without an engine there is no folder to look in, and the player does not
        // count as new.
        const bool newPlayer = engine && !engine->Data().Exists(kSaveFile);
        element->SetActive(true);
        // A new player's first-run values (the starting coins, the advert countdown, the daily
        // gift's first day) are kept at once: the game opens on the menus, where nothing
        // saves, and until a save exists every start sets up a new player again.
        if (newPlayer) saves_->Save();
        // Done after waking, because that is when the pack list is built. The daily puzzle has a
        // pack of its own, which is registered by the second call.
        RegisterPackBackgrounds(controller_->PackInfos());
        RegisterPackBackgrounds({controller_->GetDailyPuzzle().Pack()});
    }

    /// Definitions on tap. Awake before the controller, so a tap is judged on the target-hint
    /// choice as it was before the controller's hint takes the tap.
    void AddDefinitionTaps() {
        Element* element = canvas_.CreateChild("DefinitionTaps");
        element->SetActive(false);
        auto* taps = element->AddComponent<DefinitionTaps>();
        taps->gridBoard = game_.grid;
        taps->listBoard = game_.list;
        taps->game = controller_;
        taps->popups = &popups_->controller;
        taps->extraWords = &popups_->extraWords.popup;
        taps->sound = sounds_;
        element->SetActive(true);
    }

    // Expects an awake controller, since the menus show its catalogue. The UIController is kept
    // inactive until its fields are set and then woken once.
    void AddMenus() {
        const MenuSettings& menus = options_.menus;
        Element* element = canvas_.CreateChild(Names::kMenus);
        element->SetActive(false);
        UIController* ui = element->AddComponent<UIController>();
        ui->game = controller_;
        ui->gamePointsText = main_.gamePointsText;
        ui->playButton = main_.playButton;
        ui->playButtonText = main_.playButtonText;
        ui->backgroundImage = background_;
        ui->mainBackgroundSprite = MainBackground();
        ui->backgroundFadeDuration = menus.timings.backgroundFade;
        // Copies, because the templates below run long after the Composer is gone, and `menus` is
        // a reference into its options_.
        const MenuSettings settings = menus;
        const Theme theme = menuTheme_;
        ui->packItemUITemplate = [settings, theme](Element& parent) {
            return BuildPackItem(parent, settings, theme);
        };
        ui->categoryItemUI = [settings, theme](Element& parent) {
            return BuildCategoryItem(parent, settings, theme);
        };
        ui->levelItemUITemplate = [settings, theme](Element& parent) {
            return BuildLevelItem(parent, settings, theme);
        };
        ui->packListContainer = pack_.listContainer;
        ui->packList = pack_.cards;
        // The cards take two columns of categories in a wide window, one in a tall one.
        Platform::Ref<ShapeLayout> shape(pack_.shape);
        // Asks the shape on each call instead of keeping a number, so a resized window gets the
        // right answer. If the shape is gone it counts as not landscape.
        const auto columns = [shape] {
            const ShapeLayout* s = shape.Get();
            return PackColumnsFor(s && s->Landscape());
        };
        // The list needs a card's height before the card exists, and fitPackItem later lays out
        // the real card. Both use the same list settings and column count; if they differed, cards
        // would overlap or leave gaps.
        ui->packItemHeight = [lists = settings.lists, columns](const PackInfo& pack) {
            return PackItemHeight(lists, pack.categoryInfos.size(), columns());
        };
        ui->fitPackItem = [lists = settings.lists, columns](Element& card) {
            FitPackItem(card, lists, columns());
        };
        ui->levelListContainer = level_.listContainer;
        // Prices follow the order of game_.hintButtons: 0 is the plain hint, 1 the target hint and
        // 2 the multi hint. FinishGameScreen wires the buttons by the same indices.
        ui->coinsPerHintText = game_.prices[0];
        ui->coinsPerTargetHintText = game_.prices[1];
        ui->coinsPerMultiHintText = game_.prices[2];
        ui->hintSelectIcon = game_.targetHintIcon;
        ui->hintSelectIconNormalColor = gameTheme_.buttonIcon;
        ui->hintSelectIconActiveColor = gameTheme_.coinGold;
        ui->hintSelectOverlay = game_.hintOverlay;
        ui->topBar = top_.bar;
        ui->topBarPackText = top_.packText;
        ui->topBarCategoryText = top_.categoryText;
        ui->topBarLevelText = top_.levelText;
        ui->topBarAnimDuration = menus.timings.topBarFade;
        element->SetActive(true);
        if (pack_.shape) {
            Platform::Ref<UIController> lists(ui);
            // A change between tall and wide alters the number of columns and so the card heights,
            // so the lists are refreshed each time. This is added after the menus wake.
            pack_.shape->OnShapeChanged().Add([lists](bool) {
                if (UIController* u = lists.Get()) u->UpdateUI();
            });
        }
        // Completes the object the controller has held since AddController. From here its calls
        // reach the menus and the game view.
        sceneUI_->menus = ui;
        sceneUI_->game = game_.view;
        Platform::Ref<UIController> menusRef(ui);
        main_.play->OnClick().Add([menusRef] {
            if (menusRef) menusRef->OnMainScreenPlayClicked();
        });
        main_.dailyPuzzle->game = controller_;
        // Has to follow the building of the popups, as it walks the children of their root.
        FollowTheScreenBelow();
        popups_->statistics.popup.game = controller_;
        Platform::Ref<PopupController> popups(&popups_->controller);
        NeighbourRef<ISoundManager> sound(sounds_);
        main_.statistics->OnClick().Add([popups, sound] {
            // Checked before the sound, so no click is heard when there is no popup controller
            // left to answer it.
            if (!popups) return;
            if (ISoundManager* cue = sound.Get()) cue->PlaySound("button-low");
            popups->Show(PopupIds::kStatistics);
        });
    }

    /// Every popup takes the palette of the screen it shows over as it shows: the menus'
    /// over the menus (statistics, daily gift, rewards), the pack's over the game.
    void FollowTheScreenBelow() {
        Platform::Ref<GameScreen> view(game_.view);
        const Theme menuTheme = menuTheme_;
        for (std::size_t i = 0; i < popups_->root.ChildCount(); ++i) {
            Element* popup = popups_->root.GetChild(i);
            // The popup root may have children that are not popups; they have no palette to follow
            // and are passed over.
            if (!popup->GetComponent<Popup>()) continue;
            auto* follow = popup->AddComponent<ThemeFromScreenBelow>();
            follow->menuTheme = menuTheme;
            // A function, not a stored palette, because the pack can change between two showings
            // of the same popup. If the game view is gone, the menus' palette is used instead.
            follow->gameTheme = [view, menuTheme] {
                const GameScreen* screen = view.Get();
                return screen ? screen->CurrentTheme() : menuTheme;
            };
        }
    }

    void StartScreens() {
        screens_->homeScreenId = ScreenController::MainScreenId;
        screens_->screens = {main_.screen, pack_.screen, level_.screen, game_.screen,
                             settings_.screen};
        screens_->popupCloser = &popups_->controller;
        // Escape first clears a selection in progress on the wheel, while the game is shown.
        Platform::Ref<LetterWheel> wheel(game_.wheel);
        Platform::Ref<ScreenController> screens(screens_);
        // Returning true means the key was used up; false lets it go on to its usual meaning. The
        // wheel is asked only on the game screen and only with letters selected, so Escape with an
        // empty wheel still works as a way back.
        screens_->cancelInProgress = [wheel, screens] {
            LetterWheel* w = wheel.Get();
            const ScreenController* s = screens.Get();
            if (!w || !s || s->CurrentScreenId() != ScreenController::GameScreenId) return false;
            return !w->SelectedLetterUIs().empty() && w->OnKey({Platform::Key::Escape, 0});
        };
        // Play time runs while the game screen shows a level.
        Platform::Ref<GameController> game(controller_);
        // Each switch reports whether its destination is the game screen, so leaving it stops the
        // clock as surely as entering it starts it. The listener is added before the holder wakes,
        // so the first switch is not missed.
        screens_->OnSwitchingScreens().Add([game](const std::string&, const std::string& to) {
            if (GameController* g = game.Get())
                g->SetLevelOnScreen(to == ScreenController::GameScreenId);
        });
        screens_->GetElement()->SetActive(true);
    }

    void FinishGameScreen() {
        GameScreen& view = *game_.view;
        view.game = controller_;
        // A finished board has nothing left to reveal: its hints would take coins for
        // nothing in the moment before the level-complete panel shows.
        Platform::Ref<GameController> game(controller_);
        // False when the controller is gone, no level is active or the board is complete. The
        // button handlers below rely on this: once it returns true, `game` is known to be alive
        // and is used without another check.
        const auto playing = [game] {
            const GameController* g = game.Get();
            return g && g->CurrentActiveLevel() && !g->IsBoardComplete(*g->CurrentActiveLevel());
        };
        game_.hintButtons[0]->OnClick().Add([game, playing] {
            if (playing()) game->ShowHint();
        });
        game_.hintButtons[1]->OnClick().Add([game, playing] {
            if (playing()) game->TogglePlayerSelectingHint();
        });
        game_.hintButtons[2]->OnClick().Add([game, playing] {
            if (playing()) game->ShowMultiHint();
        });
        view.popups = &popups_->controller;
        view.popupLayer = &popups_->root;
        view.flair = game_.flair;
        view.flairText = game_.flairText;
        view.flairShadow = game_.flairShadow;
        // After the controller's own listener: the word is resolved by then.
        Platform::Ref<GameScreen> screen(&view);
        game_.wheel->OnWordSelected().Add([screen](const std::string&) {
            if (screen) screen->OnWordResolved();
        });
        WirePopups();
        WireKeys();
        // Comes after the view has its controller, popups, flair parts and key buttons, so that
        // one call can reach all of them.
        view.ApplyTheme(gameTheme_);
        // A new player's switches were turned on as the controller woke.
        if (SoundManager* sound = SoundManager::instance.Get()) sound->UpdateButtons();
        if (MusicPlayer* music = MusicPlayer::instance.Get()) music->UpdateButtons();
    }

    /// The keyboard: the popups own the keys while one shows, the game screen's buttons
    /// that are not letters have keys, a focus ring moves over the buttons, F1 shows help.
    void WireKeys() {
        GameScreen& view = *game_.view;
        // The badge shows the index plus one, so hintButtons[0] carries "1". OnPopupKey and the
        // keyboard handling see the same buttons through the view.
        for (int i = 0; i < 3; ++i) {
            view.hintButtons[i] = game_.hintButtons[i];
            AddKeyBadge(*game_.hintButtons[i]->GetElement(), std::to_string(i + 1));
        }
        if (Element* shuffle = game_.screen->RectT()->FindInSubtree(Names::kShuffleButton))
            view.shuffleButton = shuffle->GetComponentInChildren<Platform::Button>(true);

        auto* scope = popups_->root.AddComponent<Platform::ModalScope>();
        Platform::Ref<PopupController> popups(&popups_->controller);
        // The scope holds the keys exactly while the controller names a top popup, so they go back
        // to the screen as soon as the last one closes.
        scope->holding = [popups] {
            const PopupController* p = popups.Get();
            return p && p->TopPopupId().has_value();
        };
        Platform::Ref<GameScreen> screen(&view);
        // Keys pressed over a popup go to the game view, which reports whether it used them. A
        // view that is gone uses none.
        scope->onKey = [screen](const Platform::KeyEvent& event) {
            GameScreen* s = screen.Get();
            return s && s->OnPopupKey(event);
        };

        BuildCoinTotal(*main_.screen->RectT(), menuTheme_, controller_);

        auto* tutorial = canvas_.CreateChild("Tutorial")->AddComponent<Tutorial>();
        tutorial->game = controller_;
        tutorial->wheel = game_.wheel;
        tutorial->screens = screens_;
        tutorial->layer = game_.screen->RectT();

        auto* ring = canvas_.CreateChild("Keyboard")->AddComponent<FocusRing>();
        // The closure owns the KeyHelp, so the help lives as long as the ring keeps this function
        // and needs no member elsewhere.
        ring->toggleHelp = [help = std::make_shared<KeyHelp>(canvas_)] { help->Toggle(); };
    }

    /// The key that presses a button, in a small badge on its top-left edge.
    static void AddKeyBadge(Element& button, const std::string& key) {
        constexpr float kBadge = 46;
        Element* badge = Child(button, "KeyBadge", {0, 0}, {kBadge, kBadge});
        badge->SetAnchors({0, 1}, {0, 1});
        // With 46 units of size, the offset is 13.8 to the right and 13.8 down from the button's
        // top-left corner, so the badge sits on the edge instead of wholly inside.
        badge->SetAnchoredPosition({kBadge * 0.3f, -kBadge * 0.3f});
        Picture(*badge, Platform::Sprites::Get("disc"), Color::Black().WithAlpha(0.6f));
        Label(*badge, key, 30, Color::White());
    }

    void WirePopups() {
        // The level-complete popup's Back leaves the game for the screen the player came
        // from, whose lists show the level just completed.
        Platform::Ref<SceneUI> ui(sceneUI_);
        Platform::Ref<ScreenController> screens(screens_);
        popups_->levelComplete.backButton.OnClick().Add([ui, screens] {
            // The lists are refreshed before going back, so the screen that appears already shows
            // the finished level.
            if (SceneUI* menus = ui.Get()) menus->UpdateUI();
            if (ScreenController* s = screens.Get()) s->Back();
        });
    }

    /// The small controls on the screens, then the daily gift and the outside services.
    void AddControlsAndServices() {
        const GameSceneRun& run = options_.run;
        Platform::Ref<GameController> game(controller_);
        SceneControlsInput controls;
        controls.gameScreen = game_.screen->RectT();
        controls.extraWordsCounter = game_.extra->GetElement();
        controls.extraWordsButton = game_.extraWordsButton;
        // Gives no data when no level is active, so the caller can tell "nothing to show" from a
        // level without extra words.
        controls.extraWordsData = [game]() -> std::optional<PopupData> {
            const GameController* g = game.Get();
            if (!g || !g->CurrentActiveLevel()) return std::nullopt;
            return ExtraWordsPopup::DataFor(*g->CurrentActiveLevel());
        };
        controls.sound = sounds_;
        controls.topHintButton = game_.hintButtons[0]->GetElement()->Parent();
        controls.mainScreen = main_.screen->RectT();
        controls.mainTitle = main_.screen->RectT()->FindChild(Names::kTitle);
        controls.popups = &popups_->controller;
        controls.menuTheme = menuTheme_;
        controls.developer = run.developer;
        controls.currentLevel = [game] {
            const GameController* g = game.Get();
            // The conditional makes a temporary optional, and binding it to a const reference
            // keeps it alive to the end of the lambda. Without an active level, or one without
            // data, the number is 0.
            const auto& level = g ? g->CurrentActiveLevel() : std::nullopt;
            return level && level->levelData ? level->levelData->GameLevelNumber : 0;
        };
        controls.goToNewLevelCheat = [game] {
            if (GameController* g = game.Get()) g->GoToNewLevelCheat();
        };
        // Without services these fields keep their defaults, so the controls are built without a
        // reward amount or an address for free games.
        if (run.services) {
            controls.adverts = true;
            controls.rewardCoins = run.services->Settings().ads.coinIncentReward;
            controls.freeGamesUrl = run.services->Settings().freeGamesUrl;
        }
        BuildSceneControls(controls);

        WireSceneServices(ServicesInput());
    }

    // Called while the settings screen is built, when only the engine and the options can be
    // counted on. Without an engine the actions are returned unset. The callbacks hold the engine
    // as a plain pointer, so it has to outlive the scene.
    SettingsActions SettingsActionsFor() {
        SettingsActions actions;
        Platform::Engine* engine = canvas_.GetEngine();
        if (!engine) return actions;
        actions.sharingAllowed = [engine] { return TrackingConsent::Granted(engine->Prefs()); };
        // A weak pointer, so the settings screen does not keep the attribution object alive past
        // the services that own it. If it is gone, or there were no services, the answer is
        // written straight to the preferences and is not lost.
        std::weak_ptr<DesktopAttributionSdk> sdk;
        if (options_.run.services) sdk = options_.run.services->attribution;
        actions.answerSharing = [engine, sdk](bool allowed) {
            if (auto attribution = sdk.lock())
                attribution->Answer(allowed);
            else
                TrackingConsent::Store(engine->Prefs(), allowed ? TrackingStatus::kAuthorized
                                                                : TrackingStatus::kDenied);
        };
        // Remakes the scene and comes back to the settings screen. The new look is read from the
        // preferences during that build, so the choice must be stored before this is called.
        actions.applyLook = [engine] { RestartGameScene(*engine, {kSettingsScreenId}); };
        actions.resetProgress = [engine] {
            GameSceneStart start;
            // Nothing is deleted yet. The flag travels with the restart, and the scene's next
            // build removes the save before it creates a controller.
            start.freshStart = true;
            RestartGameScene(*engine, start);
        };
        if (std::shared_ptr<LanguageSession> language = options_.run.language) {
            actions.languages = language->Playable(&engine->GetLog());
            actions.language = language->Code();
            actions.switchLanguage = [engine, language, preload = options_.run.preload,
                                      slot = noticeSlot_](const std::string& code) {
                // On success the preload is pointed at the new language's content before the
                // restart, or the rebuilt scene would be given the old language's catalogue. On
                // failure the scene stays as it is and the session's notice is shown over it.
                if (SwitchLanguage(*language, code, engine->Prefs(), engine->GetLog())) {
                    if (preload) preload->SetContent(language->Content());
                    RestartGameScene(*engine, {kSettingsScreenId});
                    return;
                }
                slot->Show(language->TakeNotice());
            };
        }
        return actions;
    }

    // A snapshot of the members at the moment of the call. It needs popups_ to be built, while the
    // game is null until AddController has run.
    SceneServicesInput ServicesInput() {
        SceneServicesInput in;
        in.canvas = &canvas_;
        in.services = options_.run.services;
        in.game = controller_;
        in.screens = screens_;
        in.popups = &*popups_;
        in.coinsAnimator = top_.meter;
        in.developer = options_.run.developer;
        return in;
    }

    /// Where a notice about a language goes, once the popups are built.
    struct NoticeSlot {
        Platform::Ref<Platform::Text> message;
        Platform::Ref<PopupController> popups;
        // Does nothing while the slot is unfilled, after the popups are gone, or for an empty
        // text, so a caller can pass on whatever notice it has.
        void Show(const std::string& text) const {
            Platform::Text* line = message.Get();
            PopupController* controller = popups.Get();
            if (!line || !controller || text.empty()) return;
            line->SetText(text);
            controller->Show(PopupIds::kLanguageNotice);
        }
    };

    Element& canvas_;
    GameSceneOptions options_;
    // Shared with the settings screen's language action, which is made before the popups exist and
    // outlives the Composer.
    std::shared_ptr<NoticeSlot> noticeSlot_ = std::make_shared<NoticeSlot>();
    Theme gameTheme_ = Theme::ForPack(Color::Hex(0x5B8DEF));
    Theme menuTheme_ = Theme::ForPack(kMenuColor);
    // The plain pointers from here on refer to components that belong to the scene's elements.
    // They are null until the matching step of Compose has run.
    SoundCues* sounds_ = nullptr;
    Quillfeather::SaveManager* saves_ = nullptr;
    Platform::Image* background_ = nullptr;
    ScreenController* screens_ = nullptr;
    MainScreenParts main_;
    PackScreenParts pack_;
    LevelScreenParts level_;
    GameScreenParts game_;
    SettingsScreenParts settings_;
    TopBarParts top_;
    // Optional because the layer cannot be built until the coin controller it needs exists.
    std::optional<PopupLayer> popups_;
    CoinController* coins_ = nullptr;
    GameController* controller_ = nullptr;
    SceneUI* sceneUI_ = nullptr;
};

}  // namespace

// The look is applied before the Composer is made, since the Composer's member initialisers
// already build both palettes.
GameScreen& BuildGameScene(Element& canvas, GameSceneOptions options) {
    if (Platform::Engine* engine = canvas.GetEngine()) ApplyLookPreferences(*engine);
    return Composer(canvas, std::move(options)).Compose();
}

namespace {
// One restart at a time; the scene's next build takes it.
std::optional<GameSceneStart> pendingRestart;
}  // namespace

// The scene is checked first, so a refused restart leaves no start behind for some later build to
// pick up.
void RestartGameScene(Platform::Engine& engine, GameSceneStart start) {
    if (!engine.HasScene(kGameScene)) {
        engine.GetLog().Warning("[GameScene] The scene is not registered: it cannot be remade");
        return;
    }
    // Stored before loading, so the build finds it however soon it runs. A second request made
    // before that build replaces the first.
    pendingRestart = std::move(start);
    engine.LoadScene(kGameScene);
}

void ApplyLookPreferences(Platform::Engine& engine) {
    const Platform::Preferences& prefs = engine.Prefs();
    Theme::SetActiveStyle(Theme::StyleFromPreference(prefs.GetInt(LookPreferences::kTheme)));
    // Any value other than 0 turns large text on; the scale goes back to 1 otherwise, so switching
    // it off takes effect in the same process.
    SetTextScale(prefs.GetInt(LookPreferences::kLargeText) != 0 ? kLargeTextScale : 1);
    // The shade of a pack is the accent of its palette, worked out on each call.
    PackShade::SetRule([](Color pack) { return Theme::ForPack(pack).accent; });
}

void RegisterGameScene(Platform::Engine& engine, GameSceneStart start, GameSceneRun run) {
    std::function<void()> prepare;
    // With no preload, `prepare` stays an empty function and the scene has no work to do ahead of
    // its build.
    if (std::shared_ptr<GameScenePreload> preload = run.preload)
        prepare = [preload] { preload->Prepare(); };
    // The scene can be built many times, so the callback keeps its own copies of the start and the
    // run. Those copies also keep the shared language session and preload alive while the scene is
    // registered.
    engine.RegisterScene(kGameScene,
                         {prepare, [start, run](Element& canvas) {
                              GameSceneOptions options;
                              // A pending restart is used once and cleared. After a restart on the
                              // settings screen, the next plain load opens on the registered start
                              // again.
                              options.start =
                                  std::exchange(pendingRestart, std::nullopt).value_or(start);
                              options.run = run;
                              if (run.preload) options.catalogue = run.preload->Take();
                              // The save has to go before BuildGameScene, because AddController
                              // looks for the same file to decide whether the player is new.
                              // Deleted here, it leads to first-run values and an immediate new
                              // save.
                              if (options.start.freshStart)
                                  if (Platform::Engine* owner = canvas.GetEngine())
                                      owner->Data().Delete(kSaveFile);
                              BuildGameScene(canvas, std::move(options));
                          }});
}

}  // namespace Lexora
