// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/console/ConsoleSession.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/GameRunner.h"
#include "app/GameScene.h"
#include "app/SceneNames.h"
#include "app/ads/HouseAdCards.h"
#include "app/console/ConsoleState.h"
#include "app/popups/PopupIds.h"
#include "app/popups/PopupParts.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "platform/Button.h"
#include "platform/DataDirectory.h"
#include "platform/DataDirectoryLock.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessApp.h"
#include "services/DesktopServices.h"
#include "services/ads/RewardedAdButton.h"
#include "services/analytics/EventLog.h"
#include "services/attribution/ConsentPrompt.h"
#include "services/links/DesktopDeepLinks.h"
#include "services/links/GameLink.h"
#include "ui/screens/ScreenController.h"

namespace Lexora::Console {

namespace Names = GameSceneNames;

namespace {

/// Frames the start-up may take to bring the game scene in (the scene loads in the
/// background; ten seconds of frames is far more than it needs).
constexpr int kMaxStartFrames = 600;

std::int64_t SystemNowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// A popup answer and the button that gives it.
struct PopupAnswer {
    const char* answer;
    const char* button;
};

// Answer walks this table from the top and presses the first showing button whose answer matches,
// so order matters: with both buttons showing, "close" takes the close button, and the OK button
// serves it only when the close button is not showing.
constexpr std::array kPopupAnswers{
    PopupAnswer{"play_next", PopupNames::kNextButton},
    PopupAnswer{"back", PopupNames::kBackButton},
    PopupAnswer{"close", PopupNames::kCloseButton},
    // A message without a close button is closed by its only button.
    PopupAnswer{"close", PopupNames::kOkButton},
    PopupAnswer{"ok", PopupNames::kOkButton},
};

// Asks only whether the element exists and is active. Whether it can really be pressed is left to
// GameAutomation::Press, which refuses with its own reason.
bool Shows(const Platform::Element* e) {
    return e && e->ActiveInHierarchy();
}

}  // namespace

// Builds nothing yet; it only settles the time the first Boot will set, either the one given in
// the options or the machine's. After that wallClock_ changes only in Shutdown, which carries the
// game's time over to the next Boot.
ConsoleSession::ConsoleSession(SessionOptions options) : options_(std::move(options)) {
    wallClock_ = options_.nowUtcMillis.value_or(SystemNowMillis());
}

ConsoleSession::~ConsoleSession() {
    Shutdown();
}

bool ConsoleSession::Start(std::string* error) {
    return Boot(error);
}

// Builds the session in dependency order: folder lock, app, automation, services, then the game
// scene. Restart runs it again after Shutdown, so whatever must survive a restart has to live in
// the session itself, as options_, wallClock_ and log_ do.
bool ConsoleSession::Boot(std::string* error) {
    // Taken before the app exists, so a folder that cannot be locked is never opened by this
    // session. On failure automation_ stays null, and Run refuses commands while it is.
    auto lock = Platform::DataDirectoryLock::TryAcquire(options_.dataDir);
    if (!lock.Held()) {
        folderInUse_ = lock.GetStatus() == Platform::DataDirectoryLock::Status::HeldByAnother;
        if (error) *error = lock.Explanation();
        return false;
    }
    // Moved to the heap so that its address stays fixed: the write guard below keeps a plain
    // pointer to it. That pointer is good only while lock_ lives, which is why Shutdown lets the
    // lock go after the app.
    lock_ = std::make_unique<Platform::DataDirectoryLock>(std::move(lock));

    Platform::Headless::HeadlessOptions headless;
    headless.assetsDir = options_.assetsDir;
    headless.dataDir = options_.dataDir;
    headless.configDir = options_.configDir;
    headless.stateDir = options_.stateDir;
    headless.seed = options_.seed;
    headless.fonts = options_.fonts;
    headless.audio = false;  // muted: the silent device
    headless.echoLog = options_.echoLog;
    app_ = std::make_unique<Platform::Headless::HeadlessApp>(headless);
    // The sink owns a share of the buffer, so it never writes into a freed one. The buffer is not
    // cleared by Shutdown either: lines logged while the old app goes down and the new one starts
    // all appear in the answer to restart.
    std::shared_ptr<LogBuffer> buffer = log_;
    app_->GetEngine().GetLog().AddSink([buffer](Platform::LogLevel, const std::string& line) {
        std::lock_guard hold(buffer->mutex);
        buffer->lines.push_back(line);
    });
    Platform::DataDirectoryLock* held = lock_.get();
    app_->GetEngine().Data().SetWriteGuard(
        [held](std::string* why) { return held->StillHeld(why); });
    automation_ = std::make_unique<GameAutomation>(*app_);
    // Set before the services are created, so they start on the session's clock rather than the
    // machine's.
    automation_->SetWallClock(wallClock_);
    Platform::Engine& engine = app_->GetEngine();
    // Stored before the services start, as a real answer would be: the attribution service
    // reads it when it starts.
    TrackingConsent::ApplyPreset(engine.Prefs(), options_.consent);

    AppOptions run;
    run.adsOff = options_.adsOff;
    run.language = options_.language;
    services_ = std::make_unique<RunServices>(engine, run, options_.dataDir);
    // The analytics service answers from the event log's thread: waiting for it before each
    // frame makes what follows from its answers land in the same frame on every run.
    std::weak_ptr<EventLog> events = services_->Services().events;
    // Holds the event log weakly, so the callback does not keep it alive once the services are
    // gone; if it has gone, the frame simply runs without waiting.
    automation_->SetBeforeFrame([events] {
        if (auto e = events.lock()) e->Flush();
    });
    StartGame(engine, kGameScene, {}, services_->SceneRun(run, engine), /*throughStartup=*/false);
    // Stops at the first frame on which the scene is current, so a normal start does not use up
    // the limit. The check after the loop tells a loaded scene from a limit that ran out.
    for (int i = 0; i < kMaxStartFrames && engine.CurrentSceneName() != kGameScene; ++i)
        automation_->Frames(1);
    if (engine.CurrentSceneName() != kGameScene) {
        if (error) *error = std::string("the game scene ") + kGameScene + " did not load";
        return false;
    }
    automation_->Frames(1);  // the game scene's first frame
    return true;
}

// Takes everything down in the reverse order of Boot. It can run twice or before any Boot, since
// resetting an empty pointer does nothing; the destructor relies on this after an explicit
// Shutdown or a failed start.
void ConsoleSession::Shutdown() {
    // Read while the engine still exists. A session that began at 12:00:00 and ticked 90 seconds
    // therefore restarts at about 12:01:30, not at its starting time.
    if (app_) wallClock_ = app_->GetEngine().Clock().NowUtcMillis();
    // Goes first because it holds a reference to the app and drives its frames.
    automation_.reset();
    // The services' threads stop before the engine they post to goes.
    services_.reset();
    app_.reset();
    // Released last, so no other process can take the folder while this app might still be writing
    // to it.
    lock_.reset();
}

// The greeting sent before any input: the state after start-up, along with the lines logged while
// booting.
nlohmann::ordered_json ConsoleSession::StartAnswer() {
    return MakeReply(true, {});
}

// Gives one answer for each line, a blank or malformed one included, and nothing for quit, which
// tells the caller to stop reading. A line that fails to parse reaches no game code, but its
// answer still carries the current state and log.
std::optional<nlohmann::ordered_json> ConsoleSession::Execute(const std::string& line) {
    const ParsedCommand parsed = ParseCommand(line);
    if (!parsed.command) return MakeReply(false, parsed.error);
    if (parsed.command->kind == CommandKind::Quit) return std::nullopt;
    const ActionResult result = Run(*parsed.command);
    return MakeReply(result.ok, result.error);
}

std::vector<std::string> ConsoleSession::TakeLog() {
    std::lock_guard hold(log_->mutex);
    // Empties the buffer while it is locked, so each line is reported in one answer only and none
    // is lost if another thread logs at that moment.
    return std::exchange(log_->lines, {});
}

nlohmann::ordered_json ConsoleSession::MakeReply(bool ok, const std::string& error) {
    // The state is read before the log is taken, so anything logged by the reading goes out with
    // this answer. Without a running game a default state is reported.
    GameState state = automation_ ? automation_->ReadState() : GameState{};
    return MakeAnswer(state, ok, error, TakeLog());
}

// Expects a command that ParseCommand has checked and does not repeat those checks. Most commands
// go through GameAutomation as player input; start, screen and link call the game's own objects
// instead, and each runs a frame itself so that its answer shows the effect.
ActionResult ConsoleSession::Run(const Command& c) {
    if (!automation_) return ActionResult::Refused("the game is not running");
    GameAutomation& game = *automation_;
    switch (c.kind) {
        case CommandKind::State:
            return ActionResult::Done();
        case CommandKind::Play:
            return game.Press(Names::kPlayButton);
        case CommandKind::Start:
            return StartLevel(c.first);
        case CommandKind::Spell:
            return game.Spell(c.text);
        case CommandKind::Select:
            return game.Select(c.text);
        case CommandKind::Type:
            return game.Type(c.text);
        case CommandKind::Key:
            return game.Key(c.text);
        case CommandKind::Hint:
            return game.Press(Names::kHintButton);
        case CommandKind::MultiHint:
            return game.Press(Names::kMultiHintButton);
        case CommandKind::TargetHint:
            return game.Press(Names::kTargetHintButton);
        case CommandKind::Tap:
            return game.TapCell(c.first, c.second);
        case CommandKind::Shuffle:
            return game.Press(Names::kShuffleButton);
        case CommandKind::Extra:
            return game.Press(Names::kExtraWords);
        case CommandKind::Gift: {
            // The gift has to be the top popup: with another one over it, or none at all, the
            // command is refused before any box is looked up.
            if (game.TopPopupId() != std::optional<std::string>(PopupIds::kDailyGift))
                return ActionResult::Refused("the daily gift is not showing");
            const std::string box = PopupNames::kGiftBox + std::to_string(c.first);
            Platform::Element* element = GameAutomation::FindUnder(game.TopPopupElement(), box);
            // A box number that is too high ends here, since the parser checks only that it is not
            // negative.
            if (!element)
                return ActionResult::Refused("the daily gift has no box " +
                                             std::to_string(c.first));
            return game.Press(element, "gift box " + std::to_string(c.first));
        }
        case CommandKind::Reward: {
            const RewardedAdButton* reward = game.Eng().FindComponent<RewardedAdButton>(true);
            Platform::Element* button = reward ? reward->GetElement() : nullptr;
            if (!GameAutomation::Visible(button))
                return ActionResult::Refused("the rewarded-advert button is not shown");
            return game.Press(button, "the rewarded-advert button");
        }
        case CommandKind::Link:
            return Link(c.text);
        case CommandKind::Tick:
            // Sixty frames make a second: 0.5 gives 30 frames, while 0.001 rounds to 0 and is
            // raised to 1 so that a tick always moves the game. The longest tick, 86400 seconds,
            // is 5184000 frames and fits an int.
            game.Frames(std::max(1, static_cast<int>(std::lround(c.seconds * 60))));
            return ActionResult::Done();
        case CommandKind::Answer:
            return Answer(c.text);
        case CommandKind::Screen:
            return ShowScreen(c.text);
        case CommandKind::Restart:
            return Restart();
        case CommandKind::Now:
            // No frame runs here, so the answer shows the game as it was; timers see the new time
            // from the next frame. Shutdown reads the clock back, so the new time also survives a
            // restart.
            game.SetWallClock(c.utcMillis);
            return ActionResult::Done();
        // Execute returns on quit before calling Run; the case is here so that the switch names
        // every kind.
        case CommandKind::Quit:
            break;
    }
    return ActionResult::Done();
}

// Starts the level straight through the controller, whatever screen is showing. The screen changes
// only after the level is known to be active, so a failed start leaves the player where they were.
ActionResult ConsoleSession::StartLevel(int number) {
    GameAutomation& automation = *automation_;
    GameController* game = automation.Game();
    if (!game) return ActionResult::Refused("the game scene is not running");
    if (number > game->NumberOfLevels())
        return ActionResult::Refused("there is no level " + std::to_string(number) +
                                     " (the game has " + std::to_string(game->NumberOfLevels()) +
                                     ")");
    game->StartLevel(number);
    const auto& level = game->CurrentActiveLevel();
    // Success is judged by the level that is active afterwards: if "start 7" leaves level 5
    // active, or none, the command is refused.
    if (!level || !level->levelData || level->levelData->GameLevelNumber != number) {
        automation.Frames(1);
        return ActionResult::Refused("level " + std::to_string(number) +
                                     " could not be started (the log says why)");
    }
    ScreenController* screens = automation.Screens();
    if (screens && screens->CurrentScreenId() != ScreenController::GameScreenId)
        screens->Show(ScreenController::GameScreenId);
    automation.Frames(1);
    return ActionResult::Done();
}

// Calls the screen controller directly rather than tapping a button. "back" and "home" are moves,
// not screen ids, so they are picked out before the text is passed to Show.
ActionResult ConsoleSession::ShowScreen(const std::string& id) {
    ScreenController* screens = automation_->Screens();
    if (!screens) return ActionResult::Refused("there are no screens");
    if (id == "back")
        screens->Back();
    else if (id == "home")
        screens->Home();
    else
        screens->Show(id);
    automation_->Frames(1);
    return ActionResult::Done();
}

ActionResult ConsoleSession::Link(const std::string& url) {
    if (!services_ || !services_->Services().deepLinks)
        return ActionResult::Refused("there is no deep-link service");
    // Validate answers with the reason a link is bad, or with an empty string when it is
    // acceptable, so a refused link never reaches the service.
    if (const std::string wrong = GameLink::Validate(url); !wrong.empty())
        return ActionResult::Refused("the link was refused: " + wrong);
    services_->Services().deepLinks->ReceiveNow(url);
    automation_->Frames(1);
    return ActionResult::Done();
}

// Must be called only while an advert is showing, because the card is used without a null check;
// Answer tests for that first.
ActionResult ConsoleSession::AnswerAdvert(const std::string& text) {
    GameAutomation& game = *automation_;
    HouseAdCardView* card = game.ShowingAdvert();
    if (text != "close")
        return ActionResult::Refused("the advert on screen does not offer \"" + text +
                                     "\" (it offers: close)");
    Platform::Element* close = card->closeButton.Get();
    if (!card->CanClose() || !Shows(close)) {
        // Rounded up so that the wait is not understated: 2.1 seconds left is reported as 3.
        const int left = static_cast<int>(std::ceil(card->Remaining()));
        return ActionResult::Refused("the advert cannot be closed yet: its countdown has " +
                                     std::to_string(left) + " s to run");
    }
    return game.Press(close, "the advert's close button");
}

// Looks for the topmost thing that can take an answer: an advert, then the consent prompt, then
// the top popup. Only that one is asked, so "close" meant for a popup is refused while the consent
// prompt is up.
ActionResult ConsoleSession::Answer(const std::string& text) {
    GameAutomation& game = *automation_;
    // An advert covers everything, the consent prompt and the popups included.
    if (game.ShowingAdvert()) return AnswerAdvert(text);
    if (game.ConsentPromptShown()) {
        if (text == "allow") return game.Press(ConsentPromptNames::kAllow);
        if (text == "deny") return game.Press(ConsentPromptNames::kDeny);
        return ActionResult::Refused("the consent prompt does not offer \"" + text +
                                     "\" (it offers: allow, deny)");
    }
    const auto id = game.TopPopupId();
    Platform::Element* popup = game.TopPopupElement();
    if (!id || !popup) return ActionResult::Refused("no popup is showing");
    std::vector<std::string> offered;
    for (const PopupAnswer& a : kPopupAnswers) {
        Platform::Element* button = GameAutomation::FindUnder(popup, a.button);
        if (!Shows(button)) continue;
        // Returns at the first match, so the list of offers is complete only when nothing matched,
        // which is the one case that uses it.
        if (text == a.answer) return game.Press(button, std::string(a.answer) + " on " + *id);
        // Two rows share the answer "close", so a popup showing both a close and an OK button
        // lists "close, ok" rather than naming close twice.
        if (std::find(offered.begin(), offered.end(), a.answer) == offered.end())
            offered.emplace_back(a.answer);
    }
    std::string list;
    for (const std::string& a : offered) list += (list.empty() ? "" : ", ") + a;
    return ActionResult::Refused("the popup " + *id + " does not offer \"" + text +
                                 "\" (it offers: " + (list.empty() ? "nothing" : list) + ")");
}

ActionResult ConsoleSession::Restart() {
    // As if the process were killed: nothing is saved on the way out, and the next start
    // reads only what the game had saved by itself.
    Shutdown();
    std::string error;
    if (!Boot(&error)) return ActionResult::Refused("the game did not start again: " + error);
    return ActionResult::Done();
}

// Writes one answer on starting and one for each input line, and ends on quit or at the end of the
// input. Returns 0 after a normal end, kDataFolderInUse when another process holds the data
// folder, and 1 for any other failure to start; in those two cases nothing is written to out.
int RunConsole(const SessionOptions& options, std::istream& in, std::ostream& out,
               std::ostream& err) {
    ConsoleSession session(options);
    std::string error;
    if (!session.Start(&error)) {
        err << "lexora: " << error << "\n";
        return session.FolderInUse() ? kDataFolderInUse : 1;
    }
    // Answers carry player and file texts: bytes that are not UTF-8 are replaced rather
    // than ending the session.
    const auto write = [&out](const nlohmann::ordered_json& answer) {
        // An indent of -1 keeps the JSON on one line, with line breaks inside texts escaped, so a
        // reader can take one line as one answer. The flush matters to a program that waits for
        // the answer before it sends its next command.
        out << answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n'
            << std::flush;
    };
    write(session.StartAnswer());
    std::string line;
    while (std::getline(in, line)) {
        const auto answer = session.Execute(line);
        if (!answer) break;
        write(*answer);
    }
    return 0;
}

}  // namespace Lexora::Console
