#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the shipped catalogue through `lexora --console`, the way a patient player would.

It reads the catalogue and the level files from the assets (the words are there), presses
Play, and solves every level in catalogue order by dragging each word across the wheel. Now
and then it takes a hint (the single hint, the multi-hint, or a target hint on a hidden grid
cell), opens the extra-words list or shuffles the wheel; it answers every popup, advert and prompt that shows. After every level it checks that
the answers and save.json agree (coins, points, progress, the advert countdown, the level's
record while it is being played (after each grid word and each hint, which save at once)
and its removal once complete) and that no error line was
logged. It stops at the first disagreement with a message saying what differed.

    tools/console_bot.py --game build/src/app/lexora --assets assets [--levels 50]
        [--language-folder assets/languages/es]

Prints one summary line: levels, words, hints, popups and the time taken.

Two more modes measure what a player meets rather than checking the game:

    --economy     plays as a typical player would: a few extra words a level (from the
                  game's own word list) and, on the levels where the player is stuck, a
                  letter hint when the coins allow. It prints the coins over time, the hints
                  bought against those wanted and the longest run of levels without the
                  coins for a hint. Daily gifts and videos are left out: ordinary play only.
    --timeline    with --ads house and --think, prints the level at whose start each advert
                  showed, from the game's own answers.
"""

import argparse
import atexit
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time


class BotError(Exception):
    pass


def catalogue_levels(assets):
    """The level files in catalogue order, each as its parsed JSON."""
    with open(os.path.join(assets, "catalogue.json"), encoding="utf-8") as f:
        catalogue = json.load(f)
    levels = []
    for pack in catalogue.get("packInfos", []):
        for category in pack.get("categoryInfos", []):
            for path in category.get("levelFiles", []):
                with open(os.path.join(assets, path), encoding="utf-8-sig") as f:
                    levels.append(json.load(f))
    return levels


class Console:
    """One `lexora --console` process: a command in, one JSON answer out."""

    def __init__(self, game, assets, data_dir, extra_args, stderr_path):
        self.stderr_path = stderr_path
        self.stderr_file = open(stderr_path, "wb")
        self.stderr_seen = 0
        args = [game, "--console", "--assets", assets, "--data-dir", data_dir] + extra_args
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.stderr_file, text=True, encoding="utf-8",
                                        bufsize=1)
        self.commands = 0
        self.last = self._read()

    def _read(self):
        line = self.process.stdout.readline()
        if not line:
            raise BotError("the console ended unexpectedly (exit code %s); see %s"
                           % (self.process.poll(), self.stderr_path))
        return json.loads(line)

    def do(self, command, must=True):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        self.commands += 1
        self.last = self._read()
        if must and not self.last["ok"]:
            raise BotError("%s: %s" % (command, self.last.get("error")))
        return self.last

    def new_error_lines(self):
        """Error lines written to standard error since the previous call."""
        with open(self.stderr_path, "rb") as f:
            f.seek(self.stderr_seen)
            text = f.read()
        self.stderr_seen += len(text)
        lines = text.decode("utf-8", "replace").splitlines()
        return [line for line in lines if line.startswith("error: ")]

    def close(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        code = self.process.wait(timeout=60)
        self.stderr_file.close()
        return code


class Bot:
    def __init__(self, console, data_dir, levels, seed, think=0.0):
        self.console = console
        self.data_dir = data_dir
        self.levels = levels
        self.random = random.Random(seed)
        self.words = self.hints = self.popups = self.levels_played = 0
        # Seconds of play before each word, as a player takes to find it.
        self.think = think
        # (level about to be played, advert kind) for every advert that showed.
        self.adverts = []

    # ---- popups, adverts and prompts ----

    def settle(self, keep=None):
        """Answers whatever covers the game, until nothing does (or only `keep` shows)."""
        for _ in range(200):
            state = self.console.last
            if state["Prompt"] == "consent":
                self.console.do("answer deny")
            elif state["Ad"] is not None:
                if not self.adverts or self.adverts[-1] != (self.levels_played + 1, state["Ad"]):
                    self.adverts.append((self.levels_played + 1, state["Ad"]))
                # An interstitial can be closed only after its countdown.
                if not self.console.do("answer close", must=False)["ok"]:
                    self.console.do("tick 1")
                    continue
                self.popups += 1
            elif state["Popup"] is None or state["Popup"] == keep:
                return
            elif state["Popup"] == "daily_gift":
                if self.console.do("gift %d" % self.random.randrange(3), must=False)["ok"]:
                    self.popups += 1
                else:
                    self.answer("close")
            else:
                self.answer("close")
            self.console.do("tick 0.5")
        raise BotError("popups kept coming: %s" % self.console.last["Popup"])

    def wait_until(self, condition, what, seconds=20, pause=0.0):
        """Ticks the game until the condition holds. `pause`: real seconds between ticks, for
        work a thread of the game does in real time (a large word list takes a second or
        two to index, while the ticks themselves take no time)."""
        for _ in range(int(seconds / 0.25)):
            if condition(self.console.last):
                return
            if pause:
                time.sleep(pause)
            self.console.do("tick 0.25")
        raise BotError("waited %g s for %s; last answer: %s"
                       % (seconds, what, json.dumps(self.console.last)))

    # ---- the save ----

    def save(self):
        with open(os.path.join(self.data_dir, "save.json"), encoding="utf-8") as f:
            return json.load(f)

    def check_totals(self, state, countdown=True):
        game = self.save().get("save", {})
        pairs = [("Coins", "coins"), ("GamePoints", "game_points"),
                 ("LastCompletedLevelNumber", "last_completed_level_number")]
        if countdown:
            pairs.append(("NumLevelsTillAdShows", "num_levels_till_ad_shown"))
        for member, key in pairs:
            if state[member] != game.get(key):
                raise BotError("%s is %s but save.json has %s %s"
                               % (member, state[member], key, game.get(key)))
        return game

    def check_record(self, state):
        """The level being played and its record in save.json say the same."""
        level = state["CurrentLevel"]
        records = {r["id"]: r["data"] for r in self.save()["save"].get("levels", [])}
        record = records.get(level["Id"])
        if state["LastCompletedLevelNumber"] >= level["GameLevelNumber"]:
            # Complete (a hint can find the last word): its record is dropped.
            if record is not None:
                raise BotError("the record of completed level %s is still in save.json"
                               % level["Id"])
            return
        if record is None:
            if level["foundWords"] or level["hintIndicesUsed"]:
                raise BotError("level %s has progress but no record in save.json" % level["Id"])
            return
        if record["found_words"] != level["foundWords"]:
            raise BotError("found words %s, save.json %s"
                           % (level["foundWords"], record["found_words"]))
        if record["extra_words"] != level["extraWords"]:
            raise BotError("extra words %s, save.json %s"
                           % (level["extraWords"], record["extra_words"]))
        hinted = {h["key"]: h["value"] for h in record["hint_indices"] if any(h["value"])}
        if hinted != level["hintIndicesUsed"]:
            raise BotError("hints %s, save.json %s" % (level["hintIndicesUsed"], hinted))
        grid = ["".join("." if c == 0 else "_" if c == 32 else chr(c) for c in row)
                for row in record["character_grid"]]
        if grid != level["characterGrid"]:
            raise BotError("grid %s, save.json %s" % (level["characterGrid"], grid))

    def check_log(self, where):
        errors = self.console.new_error_lines()
        if errors:
            raise BotError("%s logged errors: %s" % (where, errors))

    # ---- playing ----

    def maybe_hint(self, level, state):
        """Now and then, one of the three hints."""
        roll = self.random.random()
        if roll > 0.12 or state["Coins"] < 100:
            return
        if roll < 0.02 and level.get("type", 0) == 0:
            hidden = [(r, c) for r, row in enumerate(state["CurrentLevel"]["characterGrid"])
                      for c, ch in enumerate(row) if ch == "_"]
            if not hidden:
                return
            self.console.do("targethint")
            r, c = self.random.choice(hidden)
            self.console.do("tap %d %d" % (r, c))
        elif roll < 0.04:
            self.console.do("multihint")
        else:
            self.console.do("hint")
        self.hints += 1
        self.settle()
        self.check_record(self.console.last)

    def play_level(self, number, level):
        state = self.console.last
        current = state["CurrentLevel"]
        if current is None or current["GameLevelNumber"] != number:
            raise BotError("expected level %d, the game shows %s"
                           % (number, current and current["GameLevelNumber"]))
        if current["Id"] != level["id"]:
            raise BotError("level %d is %s, the catalogue says %s"
                           % (number, current["Id"], level["id"]))
        if number % 10 == 0:
            # The extra-words list, opened and closed; and the letters shuffled.
            self.console.do("extra")
            self.settle()
            self.console.do("shuffle")
            self.console.do("tick 0.5")
        words = [w["word"] for w in level["words"]]
        for word in words:
            state = self.console.last
            if word in state["CurrentLevel"]["foundWords"]:
                continue  # completed by crossing words or by hints
            self.maybe_hint(level, state)
            if word in self.console.last["CurrentLevel"]["foundWords"]:
                continue
            # A found grid word is saved at once; a list word waits for the next save.
            if level.get("type", 0) == 0:
                self.check_record(self.console.last)
            if self.think > 0:
                self.console.do("tick %g" % self.think)
                self.settle(keep="level_complete")
            self.console.do("spell " + word)
            self.words += 1
            self.settle(keep="level_complete")
        self.wait_until(lambda s: s["Popup"] == "level_complete", "the level-complete popup")
        self.check_log("level %d" % number)
        state = self.console.last
        if state["LastCompletedLevelNumber"] < number:
            raise BotError("level %d complete but the progress is %d"
                           % (number, state["LastCompletedLevelNumber"]))
        game = self.check_totals(state)
        if any(r["id"] == level["id"] for r in game.get("levels", [])):
            raise BotError("the record of completed level %s is still in save.json" % level["id"])
        self.levels_played += 1
        self.answer("play_next")
        self.console.do("tick 1")  # the popup fades out

    def answer(self, text, seconds=10):
        """Answers the popup once its button can be pressed (it may still be fading in)."""
        for _ in range(int(seconds / 0.25)):
            if self.console.do("answer " + text, must=False)["ok"]:
                self.popups += 1
                return
            self.console.do("tick 0.25")
        raise BotError("answer %s: %s" % (text, self.console.last.get("error")))

    def run(self, count):
        self.wait_until(lambda s: s["DictionaryLoaded"], "the word list", seconds=60, pause=0.05)
        self.settle()
        self.console.do("play")
        self.settle()
        for number in range(1, count + 1):
            self.wait_until(lambda s: s["Popup"] != "level_complete", "the popup to close")
            self.settle()
            self.play_level(number, self.levels[number - 1])
        self.console.do("tick 1")
        self.settle()
        # Starting the next level counts the advert down, and saves the count.
        self.check_totals(self.console.last)
        self.check_log("the end")


def formable(word, letters):
    pool = list(letters)
    for ch in word:
        if ch not in pool:
            return False
        pool.remove(ch)
    return True


class EconomyBot(Bot):
    """A typical player: a few extra words a level, a letter hint when stuck."""

    STUCK_SHARE = 0.5   # levels on which the player wants a hint
    EXTRA_WORDS = (0, 2)  # extra words found on a level, at random in this range

    def __init__(self, console, data_dir, levels, seed, dictionary, hint_price):
        super().__init__(console, data_dir, levels, seed)
        self.dictionary = dictionary
        self.hint_price = hint_price
        self.wanted = self.bought = 0
        self.coins_after = []  # coins at the end of each level
        self.earned_after = []  # coins earned so far (spending left out), likewise
        self.wants = []  # whether the player wanted a hint, per level
        self.start = None

    def maybe_hint(self, level, state):
        pass  # the hint is decided once per level, in play_level

    def extra_words(self, level):
        letters = level["letters"].upper()
        words = {w["word"].upper() for w in level["words"]}
        found = [w for w in self.dictionary if 3 <= len(w) <= len(letters) and
                 w not in words and formable(w, letters)]
        return self.random.sample(found, min(len(found), self.random.randint(*self.EXTRA_WORDS)))

    def play_level(self, number, level):
        if self.start is None:
            self.start = self.console.last["Coins"]
        for word in self.extra_words(level):
            self.console.do("spell " + word)
            self.settle()
        self.wants.append(self.random.random() < self.STUCK_SHARE)
        if self.wants[-1]:
            self.wanted += 1
            if self.console.last["Coins"] >= self.hint_price:
                self.console.do("hint")
                self.settle()
                self.bought += 1
                self.hints += 1
        super().play_level(number, level)
        self.console.do("tick 5")  # the prize and bonus coins land
        self.coins_after.append(self.console.last["Coins"])
        self.earned_after.append(self.console.last["Coins"] - self.start +
                                 self.bought * self.hint_price)

    def from_income_alone(self):
        """The same levels replayed with no starting coins: the hints bought and the longest
        run of levels ending without the coins for one, on what play pays."""
        balance = bought = poor = longest = 0
        earned_before = 0
        for earned, wants in zip(self.earned_after, self.wants):
            balance += earned - earned_before
            earned_before = earned
            if wants and balance >= self.hint_price:
                balance -= self.hint_price
                bought += 1
            poor = poor + 1 if balance < self.hint_price else 0
            longest = max(longest, poor)
        return bought, longest

    # The targets the shipped economy is tuned to: a letter hint about every 3 levels of
    # income (at most 3.5) from the first levels on, and no more than 10 levels in a row
    # without the coins for one.
    MAX_LEVELS_PER_HINT = 3.5
    MAX_POOR_RUN = 10

    def check(self):
        """What misses the targets ("" when none does)."""
        misses = []
        for upto in (10, 50, 100, 300):
            if upto > len(self.earned_after):
                break
            earned = self.earned_after[upto - 1]
            per_hint = self.hint_price * upto / earned if earned else float("inf")
            if per_hint > self.MAX_LEVELS_PER_HINT:
                misses.append("over levels 1-%d a letter hint costs %.1f levels of income "
                              "(at most %g)" % (upto, per_hint, self.MAX_LEVELS_PER_HINT))
        _, longest = self.from_income_alone()
        if longest > self.MAX_POOR_RUN:
            misses.append("%d levels in a row without the coins for a hint (at most %d)"
                          % (longest, self.MAX_POOR_RUN))
        return "; ".join(misses)

    def report(self):
        poor = longest = 0
        for coins in self.coins_after:
            poor = poor + 1 if coins < self.hint_price else 0
            longest = max(longest, poor)
        marks = [m for m in (10, 50, 100, 300) if m <= len(self.coins_after)]
        print("economy: levels %d, letter hint %d coins" % (len(self.coins_after),
                                                             self.hint_price))
        print("economy: coins after level " + ", ".join(
            "%d: %d" % (m, self.coins_after[m - 1]) for m in marks))
        print("economy: hints wanted %d, bought %d (one per %.1f levels)"
              % (self.wanted, self.bought,
                 len(self.coins_after) / self.bought if self.bought else float("inf")))
        # What play itself pays, the starting coins left out: the levels of income a hint
        # costs, over the first levels and over the whole run.
        for upto in marks:
            earned = self.earned_after[upto - 1]
            print("economy: levels 1-%d earned %d coins, %.1f a level: a letter hint every "
                  "%.1f levels of income (%d hints affordable)"
                  % (upto, earned, earned / upto,
                     self.hint_price * upto / earned if earned else float("inf"),
                     earned // self.hint_price))
        print("economy: longest run of levels ending without the coins for a hint: %d" % longest)
        bought, longest = self.from_income_alone()
        print("economy: from income alone (no starting coins): %d of %d wanted hints bought, "
              "longest run without the coins for one: %d levels" % (bought, self.wanted, longest))


def read_dictionary(assets):
    with open(os.path.join(assets, "catalogue.json"), encoding="utf-8") as f:
        catalogue = json.load(f)
    with open(os.path.join(assets, catalogue.get("wordFile", "words/extra_words.txt")),
              encoding="utf-8") as f:
        return sorted({line.strip().upper() for line in f if line.strip().isalpha()})


def print_measures(args, bot):
    if args.economy:
        bot.report()
    if args.timeline:
        for level, kind in bot.adverts:
            print("advert: %s at the start of level %d" % (kind, level))
        print("adverts: %d in %d levels" % (len(bot.adverts), bot.levels_played))


def language_assets(shared, language, folder):
    """An assets folder of links: the language's catalogue, levels and words over the shared
    pictures, sounds, music and settings, as the game reads a language's content."""
    own = {"catalogue.json", "levels", "words"}
    for name in os.listdir(shared):
        if name not in own and name != "languages":
            os.symlink(os.path.abspath(os.path.join(shared, name)), os.path.join(folder, name))
    for name in own:
        os.symlink(os.path.abspath(os.path.join(language, name)), os.path.join(folder, name))
    return folder


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the lexora executable")
    parser.add_argument("--assets", required=True, help="the assets folder")
    parser.add_argument("--levels", type=int, default=0, help="levels to play (0: all)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--ads", choices=["none", "house"], default=None)
    parser.add_argument("--data-dir", help="keep the data here (default: a temporary folder)")
    parser.add_argument("--economy", action="store_true",
                        help="play as a typical player and report the coins over time")
    parser.add_argument("--economy-check", action="store_true",
                        help="with --economy: fail when the coins miss the tuned targets")
    parser.add_argument("--think", type=float, default=0.0,
                        help="seconds of play before each word (default 0)")
    parser.add_argument("--timeline", action="store_true",
                        help="print the level at whose start each advert showed")
    parser.add_argument("--language-folder",
                        help="play this language's folder (assets/languages/CODE): its "
                             "catalogue, levels and words over the shared --assets")
    args = parser.parse_args()

    temp = None if args.data_dir else tempfile.mkdtemp(prefix="lexora-bot-")
    if args.language_folder:
        links = tempfile.mkdtemp(prefix="lexora-bot-assets-")
        atexit.register(shutil.rmtree, links, ignore_errors=True)
        args.assets = language_assets(args.assets, args.language_folder, links)
    levels = catalogue_levels(args.assets)
    count = len(levels) if args.levels <= 0 else min(args.levels, len(levels))
    data_dir = args.data_dir or os.path.join(temp, "data")
    os.makedirs(data_dir, exist_ok=True)
    stderr_path = os.path.join(temp or data_dir, "console-log.txt")
    extra = ["--seed", str(args.seed), "--now", "2026-03-02T09:00:00Z"]
    if args.ads:
        extra += ["--ads", args.ads]

    started = time.monotonic()
    console = Console(args.game, args.assets, data_dir, extra, stderr_path)
    if args.economy:
        with open(os.path.join(args.assets, "catalogue.json"), encoding="utf-8") as f:
            price = json.load(f).get("coinCostPerHint", 10)
        bot = EconomyBot(console, data_dir, levels, args.seed, read_dictionary(args.assets), price)
    else:
        bot = Bot(console, data_dir, levels, args.seed, args.think)
    try:
        bot.run(count)
    except BotError as e:
        print("console bot: level %d: %s" % (bot.levels_played + 1, e), file=sys.stderr)
        print("console bot: the console's log is in %s" % stderr_path, file=sys.stderr)
        console.close()
        print_measures(args, bot)
        return 1
    code = console.close()
    elapsed = time.monotonic() - started
    print("console bot: %d levels, %d words, %d hints, %d popups, %d commands in %.1f s"
          % (bot.levels_played, bot.words, bot.hints, bot.popups, console.commands, elapsed))
    print_measures(args, bot)
    if args.economy and args.economy_check:
        missed = bot.check()
        if missed:
            print("console bot: the economy misses its targets: " + missed, file=sys.stderr)
            return 1
    if code != 0:
        print("console bot: the console exited with %d" % code, file=sys.stderr)
        return 1
    if temp:
        shutil.rmtree(temp, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
