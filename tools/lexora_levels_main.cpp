// SPDX-License-Identifier: GPL-3.0-or-later
// lexora-levels: makes and checks the game's level content.

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/CatalogueFigures.h"
#include "catalogue/CatalogueValidator.h"
#include "catalogue/ContentBuilder.h"
#include "catalogue/ContentFigures.h"
#include "catalogue/ContentPolicy.h"
#include "catalogue/DailySchedule.h"
#include "catalogue/LanguageFolder.h"
#include "catalogue/QualityFigures.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/WordList.h"
#include "platform/CommandLine.h"

namespace {

using namespace Lexora::Tools;
using namespace Lexora::LevelGen;

// Dispatches the command named by argv[1] through a table and turns its outcome into the process
// exit status. The commands defined here read their options through Parse into Arguments, answer
// --help, report a bad line through UsageError, and hand the work to the catalogue and generator
// code. Generate and the seed-word form of Stats share ReadGenerationSetup, so both accept the
// same values. Results go to standard output and problems to standard error, which keeps JSON
// Lines output free of messages.
constexpr int kUsageError = Lexora::Platform::CommandLine::kUsageExitCode;

// The list of commands is written by hand: a new row in kCommands needs a line here as well.
const char* kMainHelp =
    "usage: lexora-levels COMMAND [OPTIONS]\n"
    "\n"
    "commands:\n"
    "  generate   make one level per seed word, as JSON Lines on standard output\n"
    "  validate   check an assets folder: its catalogue and every level file it lists\n"
    "  build      regenerate the shipped catalogue and levels from the content plan\n"
    "  stats      figures of a catalogue pack by pack, or of the levels made from a seed file\n"
    "  daily      the daily puzzles of a run of days, as JSON Lines on standard output\n"
    "\n"
    "lexora-levels COMMAND --help describes a command; lexora-levels --version shows the\n"
    "version. Values go after a space or an equals sign: --seed 3 or --seed=3.\n";

// The limit of 16 words is enforced in ReadGenerationSetup, and the grid type, seed 1 and "level"
// are the defaults of GenerationSetup; a change there has to be repeated here.
const char* kGenerateHelp =
    "usage: lexora-levels generate --words FILE --seeds FILE [--max-words N]\n"
    "                              [--type grid|list] [--seed N] [--id-prefix TEXT]\n"
    "\n"
    "For each seed word (one per line of --seeds; blank lines and lines starting with #\n"
    "skipped) prints one level in the level-file format, one JSON object per line. The wheel\n"
    "holds the seed's letters, shuffled from --seed and the word; the level's words are the\n"
    "common words of --words (most familiar first) spelled from them, the seed always\n"
    "included, longest and most familiar first.\n"
    "\n"
    "  --words FILE      common-words list, one word per line, most familiar first\n"
    "  --seeds FILE      seed words\n"
    "  --max-words N     words per level, at most 16 (default 8)\n"
    "  --type grid|list  crossword grid (default) or word list\n"
    "  --seed N          random seed (default 1); same inputs and seed give the same output\n"
    "  --id-prefix TEXT  level ids are TEXT-1, TEXT-2, ... by seed line (default \"level\")\n"
    "\n"
    "Exit status: 0 every seed made a level, 1 some seed did not (reported on standard\n"
    "error), 2 bad arguments or unreadable files.\n";

const char* kValidateHelp =
    "usage: lexora-levels validate [--json] [--blocklist FILE] [--policy FILE | --no-policy]\n"
    "                              ASSETS_DIR\n"
    "\n"
    "Reads ASSETS_DIR/catalogue.json and every file it names with the game's own parser\n"
    "and path rule (relative, inside ASSETS_DIR, no \"..\"; nothing else is read), numbers\n"
    "the levels as the game does, and checks the settings: a word list with words, a save\n"
    "name inside the data folder, a frame rate and multi-hint count above 0, prices, prizes\n"
    "and advert countdowns not negative. Every level: readable JSON, an id unique in the\n"
    "catalogue, a known type, 1 to 10 wheel letters, 1 to 21 words that are not repeated\n"
    "and can be spelled from the letters, and for grids: cells inside a grid of at most\n"
    "10 x 10, agreeing crossings, no overlapping words, no accidental or touching words,\n"
    "every word crossing another, one connected piece. Across the catalogue: no two levels\n"
    "of one pack with the same letters (in any order), no word of the blocklist. The content\n"
    "policy: no level word and no common word (the daily puzzle's) that it keeps out of\n"
    "levels (sensitive, British, archaic, not a word ...), no paying extra word that is a\n"
    "slur or strong profanity. The catalogue's \"language\" must be one the game knows (en,\n"
    "es, fr, de); the words follow its letter rules. A category\n"
    "without levels is legal and only warned about, as is a share of list levels away from\n"
    "one in five (in catalogues of 100 levels or more).\n"
    "\n"
    "  --json            one JSON object per line: the catalogue's own errors and warnings\n"
    "                    (\"file\": \"catalogue.json\"), then every level with its numbers\n"
    "                    and errors\n"
    "  --blocklist FILE  words no level may ask for, one per line (# starts a comment); each\n"
    "                    also blocks its plural with -s\n"
    "  --policy FILE     the content policy (default tools/wordlists/CODE/policy.txt of this\n"
    "                    source tree for the catalogue's language CODE, made by\n"
    "                    tools/wordlists/build_wordlists.py)\n"
    "  --no-policy       leave the content policy out\n"
    "\n"
    "Exit status: 0 all valid (warnings allowed), 1 anything invalid, 2 the catalogue\n"
    "itself unreadable.\n";

const char* kBuildHelp =
    "usage: lexora-levels build [--plan FILE]\n"
    "\n"
    "Regenerates the shipped catalogue from the content plan: writes every level file under\n"
    "levels/<pack>/<category>/NNN.json in the plan's assets folder, replacing those pack\n"
    "folders, writes catalogue.json, then validates the result as `validate` does.\n"
    "\n"
    "  --plan FILE  the plan (default tools/content/plan.json, English; another language's\n"
    "               is tools/content/plan.CODE.json); paths in it are relative to the\n"
    "               plan's folder, and its settings' \"language\" gives the letter rules\n"
    "\n"
    "Exit status: 0 built and valid, 1 built but invalid or a level could not be made,\n"
    "2 bad arguments or unreadable plan.\n";

// The two usages are the two branches of Stats, which tells them apart by the options given rather
// than by a switch.
const char* kStatsHelp =
    "usage: lexora-levels stats [--policy FILE] ASSETS_DIR\n"
    "       lexora-levels stats --words FILE --seeds FILE [--max-words N]\n"
    "                           [--type grid|list] [--seed N]\n"
    "\n"
    "With ASSETS_DIR: reads its catalogue and level files as the game does and prints one\n"
    "row per pack, then one for all: categories, levels (grid and list), wheel letters and\n"
    "words per level (range and mean), letters per word, grid rows x columns (mean and\n"
    "largest), fill (letter cells over grid cells, mean of grid levels) and the bytes of\n"
    "the level files. Then the content, one row per pack and one for all: the familiarity\n"
    "ranks of level words (percentiles of every word, and of each level's rarest), words the\n"
    "content policy keeps out of levels, British spellings, the longest run of levels of one\n"
    "(letters, words) shape, the share of level words with a definition and the cell size\n"
    "the board gives the grids; and the daily puzzles of ten years from 2027-01-01: wheels\n"
    "that repeat and catalogue wheels they reuse. The policy is the catalogue language's\n"
    "(tools/wordlists/CODE/policy.txt) unless --policy names one. Exit status 2 when the\n"
    "catalogue cannot be read.\n"
    "\n"
    "With --words and --seeds: makes the levels `generate` would make, reads each back with\n"
    "the game's parser, checks it, and prints: levels refused, invalid and disconnected,\n"
    "words per level, crossings per word (cells shared by two words over all words) and\n"
    "fill (letter cells over grid cells, mean of levels). Options as for generate.\n";

// A command's options (valued: --name VALUE or --name=VALUE; flags: --name), read by the
// parser the game shares; --help (-h) is every command's flag.
struct Arguments {
    // Keys keep their leading dashes, as in "--seed", and so do the names in flags; a lookup
    // without the dashes finds nothing.
    std::map<std::string, std::string> options;
    std::set<std::string> flags;
    std::vector<std::string> positional;
    // Empty when the line parsed. Each command looks at it after --help and before it uses any
    // option.
    std::string problem;

    // Returns a copy, or none when the option was not given, so a caller can tell an absent option
    // from an empty value.
    std::optional<std::string> Get(const std::string& name) const {
        auto found = options.find(name);
        if (found == options.end()) return std::nullopt;
        return found->second;
    }
};

// argv[1] is the command; its options follow.
Arguments Parse(int argc, char** argv, const std::set<std::string>& valued,
                const std::set<std::string>& flagNames) {
    namespace CommandLine = Lexora::Platform::CommandLine;
    // Help is added here for every command, so callers do not list it among their flag names.
    std::vector<CommandLine::OptionSpec> table = {{"help", false, 'h'}};
    // The shared parser wants bare names: "--max-words" becomes "max-words". A name passed in
    // without its two dashes would lose its first letters.
    for (const std::string& name : valued) table.push_back({name.substr(2), true});
    for (const std::string& name : flagNames) table.push_back({name.substr(2), false});
    // main has made sure that argc is at least 2, so with a bare command this range is empty, not
    // reversed.
    const CommandLine::Parsed parsed =
        CommandLine::Parse(table, std::vector<std::string>(argv + 2, argv + argc));
    Arguments args;
    args.problem = parsed.error;
    args.positional = parsed.positional;
    for (const CommandLine::GivenOption& given : parsed.options) {
        // The dashes are put back so that the names match the sets passed in and the keys the
        // commands look up.
        const std::string name = "--" + given.name;
        if (valued.count(name))
            args.options[name] = given.value;
        else
            args.flags.insert(name);
    }
    return args;
}

// The one line a bad command line gets; the command's --help says the rest.
std::string g_command;  // the command being run, for its messages

// The closing hint depends on g_command: while it is empty the message points to "lexora-levels
// --help", and during stats to "lexora-levels stats --help". The return value lets callers report
// and leave in one statement.
int UsageError(const std::string& problem, const char*) {
    const std::string program = "lexora-levels" + (g_command.empty() ? "" : " " + g_command);
    std::cerr << Lexora::Platform::CommandLine::UsageErrorLine("lexora-levels", problem,
                                                               program + " --help")
              << "\n";
    return kUsageError;
}

// The options generate and stats share.
struct GenerationSetup {
    // Optional because it is filled late, after the option checks; a setup that
    // ReadGenerationSetup returns does hold a list.
    std::optional<WordList> words;
    std::vector<std::string> seeds;
    // Keeps the generator's own defaults except for maxWords, which --max-words may replace.
    GeneratorOptions options;
    LevelKind kind = LevelKind::Grid;
    uint64_t seed = 1;
    std::string idPrefix = "level";
};

// Checks the options first and reads the files last, so a mistyped option is reported without
// loading a word list. When it returns none, the message has already been written and status holds
// the exit code, so the caller just returns it.
std::optional<GenerationSetup> ReadGenerationSetup(const Arguments& args, const char* help,
                                                   int& status) {
    // Set to failure up front so that each early return carries it; the last step before success
    // resets it to 0.
    status = kUsageError;
    GenerationSetup setup;
    auto wordsPath = args.Get("--words");
    auto seedsPath = args.Get("--seeds");
    if (!wordsPath || !seedsPath) {
        UsageError("--words and --seeds are required", help);
        return std::nullopt;
    }
    if (!args.positional.empty()) {
        UsageError("unexpected argument " + args.positional.front(), help);
        return std::nullopt;
    }
    if (auto text = args.Get("--max-words")) {
        auto value = Lexora::Platform::CommandLine::IntegerValue(*text);
        // The bounds are tested on the parsed number before it is narrowed to int, so a very large
        // value cannot wrap into the accepted range.
        if (!value || *value < 1 || *value > 16) {
            UsageError("--max-words must be a number from 1 to 16", help);
            return std::nullopt;
        }
        setup.options.maxWords = static_cast<int>(*value);
    }
    if (auto text = args.Get("--type")) {
        if (*text != "grid" && *text != "list") {
            UsageError("--type must be grid or list", help);
            return std::nullopt;
        }
        // Anything but "grid" or "list" has been turned away above, so the other case here can
        // only be a list.
        setup.kind = *text == "grid" ? LevelKind::Grid : LevelKind::List;
    }
    if (auto text = args.Get("--seed")) {
        auto value = Lexora::Platform::CommandLine::IntegerValue(*text);
        if (!value) {
            UsageError("--seed must be a whole number", help);
            return std::nullopt;
        }
        // The conversion is modulo 2^64: a value of -1 would become the largest seed, not an
        // error.
        setup.seed = static_cast<uint64_t>(*value);
    }
    if (auto text = args.Get("--id-prefix")) setup.idPrefix = *text;
    // Stats is the one caller that lists --policy among its options, so this answers a stats line
    // that mixes it with seed words; for generate the option is unknown to the parser already.
    if (args.Get("--policy")) {
        UsageError("--policy goes with an ASSETS_DIR", help);
        return std::nullopt;
    }
    setup.words = WordList::Load(*wordsPath);
    // This failure gets a plain message and no hint to --help, since the line was well formed; the
    // exit status is the same.
    if (!setup.words) {
        std::cerr << "lexora-levels: cannot read " << *wordsPath << "\n";
        return std::nullopt;
    }
    auto seeds = ReadSeedWords(*seedsPath);
    if (!seeds) {
        std::cerr << "lexora-levels: cannot read " << *seedsPath << "\n";
        return std::nullopt;
    }
    setup.seeds = std::move(*seeds);
    status = 0;
    return setup;
}

// Generate and Stats both parse with this set. Stats also relies on it to tell its two forms
// apart: any of these options selects the one with seed words.
const std::set<std::string> kGenerationOptions = {"--words", "--seeds", "--max-words",
                                                  "--type",  "--seed",  "--id-prefix"};

// Carries on past a seed that makes no level, so one run reports all refusals. The levels are
// gathered in a string and written at the end, while refusals go to standard error as they happen.
int Generate(int argc, char** argv) {
    Arguments args = Parse(argc, argv, kGenerationOptions, {});
    if (args.flags.count("--help")) return std::cout << kGenerateHelp, 0;
    if (!args.problem.empty()) return UsageError(args.problem, kGenerateHelp);
    int status = 0;
    auto setup = ReadGenerationSetup(args, kGenerateHelp, status);
    if (!setup) return status;
    LevelGenerator generator(*setup->words, setup->options);
    int failed = 0;
    std::string out;
    for (size_t i = 0; i < setup->seeds.size(); ++i) {
        std::string error;
        // The number is the seed's place among the seeds read, and a refused seed still uses its
        // number up: if the second of three fails, the ids are level-1 and level-3.
        std::string id = setup->idPrefix + "-" + std::to_string(i + 1);
        auto level = generator.Generate(setup->seeds[i], id, setup->kind, setup->seed, &error);
        if (!level) {
            std::cerr << "lexora-levels: " << error << "\n";
            ++failed;
            continue;
        }
        out += ToJson(*level).dump();
        out += '\n';
    }
    // Writes by length in one call, with the line ends already in the text.
    std::fwrite(out.data(), 1, out.size(), stdout);
    return failed == 0 ? 0 : 1;
}

// The policy of the catalogue's language in this source tree, unless one is named; none
// (with nothing said) for a catalogue that cannot be read or a language without rules,
// which the validator reports itself.
std::optional<std::filesystem::path> PolicyPathFor(const Arguments& args,
                                                   const std::string& assetsDir) {
    // A named file is returned unchecked; a wrong path shows up when the caller loads it, with a
    // reason to print.
    if (auto named = args.Get("--policy")) return std::filesystem::path(*named);
    // No error string is passed, so the reason for a failure is dropped here on purpose of the
    // callers' own reports.
    const auto folder = ReadLanguageFolder(assetsDir);
    if (!folder || !folder->rules) return std::nullopt;
    return ContentPolicy::DefaultPath(folder->language);
}

// Two reports behind one name: a folder gives figures of its catalogue and content, while --words
// with --seeds measures freshly made levels. Levels found invalid in the second form are figures
// to print and do not change the exit status.
int Stats(int argc, char** argv) {
    std::set<std::string> valued = kGenerationOptions;
    valued.insert("--policy");
    Arguments args = Parse(argc, argv, valued, {});
    if (args.flags.count("--help")) return std::cout << kStatsHelp, 0;
    if (!args.problem.empty()) return UsageError(args.problem, kStatsHelp);
    // True for a folder with no option besides --policy: no options gives 0 == 0, --policy alone 1
    // == 1, but --policy with --seed 2 against 1. Other lines go on to ReadGenerationSetup, whose
    // messages explain what is missing or out of place.
    const bool byCatalogue =
        !args.positional.empty() && args.options.size() == args.options.count("--policy");
    if (byCatalogue) {
        if (args.positional.size() != 1) return UsageError("one ASSETS_DIR is needed", kStatsHelp);
        CatalogueFigures figures = MeasureCatalogue(args.positional.front());
        // An unreadable catalogue ends the command here, before a policy is looked for.
        if (!figures.readable) return std::cerr << "lexora-levels: " << figures.error << "\n", 2;
        std::cout << FormatCatalogueFigures(figures);
        const auto policyPath = PolicyPathFor(args, args.positional.front());
        std::string error;
        // The policy is optional in this command. If it cannot be loaded, the reason is printed,
        // the content tables are left out, and the status stays 0 because the catalogue figures
        // are already out.
        const auto policy = policyPath ? ContentPolicy::Load(*policyPath, &error) : std::nullopt;
        if (policyPath && !policy) std::cerr << "lexora-levels: " << error << "\n";
        if (policy)
            std::cout << "\n"
                      << FormatContentFigures(MeasureContent(args.positional.front(), *policy));
        return 0;
    }
    int status = 0;
    auto setup = ReadGenerationSetup(args, kStatsHelp, status);
    if (!setup) return status;
    LevelGenerator generator(*setup->words, setup->options);
    // The word limit is the one the generator was built with; a different number here would make
    // the count of full levels meaningless.
    QualityFigures figures =
        MeasureQuality(generator, setup->seeds, setup->kind, setup->seed, setup->options.maxWords);
    std::cout << FormatQuality(figures);
    return 0;
}

// Collects the blocklist and policy into rules and leaves the checking to ValidateCatalogue. An
// unreadable list or policy stops the command first, so a catalogue is not reported valid with a
// requested check left out.
int Validate(int argc, char** argv) {
    Arguments args = Parse(argc, argv, {"--blocklist", "--policy"}, {"--json", "--no-policy"});
    if (args.flags.count("--help")) return std::cout << kValidateHelp, 0;
    if (!args.problem.empty()) return UsageError(args.problem, kValidateHelp);
    if (args.positional.size() != 1) return UsageError("one ASSETS_DIR is needed", kValidateHelp);
    CatalogueRules rules;
    if (auto path = args.Get("--blocklist")) {
        auto words = ReadBlocklist(*path);
        if (!words) return std::cerr << "lexora-levels: cannot read " << *path << "\n", kUsageError;
        rules.blockedWords = std::move(*words);
    }
    // Declared outside the block because rules.policy points into it: the object has to live until
    // ValidateCatalogue has returned.
    std::optional<ContentPolicy> policy;
    // --no-policy wins when --policy is given too; the named file is then not even opened.
    if (!args.flags.count("--no-policy")) {
        std::string error;
        // Without a path the run goes on with no policy, since the validator itself reports the
        // unreadable catalogue or unknown language behind it.
        if (const auto path = PolicyPathFor(args, args.positional.front())) {
            policy = ContentPolicy::Load(*path, &error);
            if (!policy) return std::cerr << "lexora-levels: " << error << "\n", kUsageError;
            rules.policy = &*policy;
        }
    }
    CatalogueReport report = ValidateCatalogue(args.positional.front(), rules);
    std::cout << (args.flags.count("--json") ? FormatJsonLines(report) : FormatText(report));
    // The report decides the status in both output forms, so a script can use --json and still
    // test the exit code.
    return report.ExitCode();
}

// Passes both output streams to BuildContent, which can report while it works, then prints the
// validation report of what was built.
int Build(int argc, char** argv) {
    Arguments args = Parse(argc, argv, {"--plan"}, {});
    if (args.flags.count("--help")) return std::cout << kBuildHelp, 0;
    if (!args.problem.empty()) return UsageError(args.problem, kBuildHelp);
    if (!args.positional.empty()) {
        return UsageError("unexpected argument " + args.positional.front(), kBuildHelp);
    }
    // The default is a relative path, so it is found when the command is run from the root of the
    // source tree.
    std::string planPath = args.Get("--plan").value_or("tools/content/plan.json");
    BuildOutcome outcome = BuildContent(planPath, std::cout, std::cerr);
    // The plan error is tested before built, to keep status 2 for an unusable plan and 1 for a
    // build that did not finish.
    if (outcome.planError) return kUsageError;
    if (!outcome.built) return 1;
    std::cout << FormatText(outcome.report);
    // Every failing report becomes 1: the validator's own 2 would otherwise read as a bad plan.
    return outcome.report.ExitCode() == 0 ? 0 : 1;
}

struct Command {
    const char* name;
    // Receives main's argc and argv unchanged, so the command's own arguments start at argv[2].
    int (*run)(int argc, char** argv);
};

// One row per command (its options are read by the command itself).
const Command kCommands[] = {
    {"generate", Generate}, {"validate", Validate},     {"build", Build},
    {"stats", Stats},       {"daily", RunDailyCommand},
};

}  // namespace

// Handles the help and version words itself, then looks the command up by exact name; an
// abbreviation is refused as unknown.
int main(int argc, char** argv) {
    // Everything later reads argv[1], and the commands build a range from argv + 2, so this test
    // has to come first.
    if (argc < 2) return UsageError("no command given", nullptr);
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help")
        return std::cout << kMainHelp, 0;
    if (command == "--version")
        return std::cout << Lexora::Platform::CommandLine::VersionText("lexora-levels"), 0;
    for (const Command& known : kCommands) {
        if (command != known.name) continue;
        // Set before the command runs, so that UsageError can name it. The daily command reports
        // through its own function and does not read it.
        g_command = command;
        return known.run(argc, argv);
    }
    // Searching backwards from position 0 can match at the start alone, so this asks whether the
    // word begins with a dash; "re-build" is called a command, "--build" an option.
    if (command.rfind("-", 0) == 0) return UsageError("unknown option '" + command + "'", nullptr);
    return UsageError("unknown command '" + command + "'", nullptr);
}
