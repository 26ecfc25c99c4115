// The options layer: one declaration gives the parser, the usage line and the help.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cli/command_parser.h"
#include "tests/cli/kelto_run.h"

namespace kelto::cli {
namespace {

using V = std::vector<std::string>;

// Returns 0 without reading its arguments, because these tests check only how kTry is parsed and
// how its usage and help are printed.
int Nothing(const ParsedOptions&, CommandContext&) { return 0; }

constexpr std::string_view kOperands[] = {"FILE"};
// Covers each kind of need: a required option, a kOneOf pair, an optional option with the fallback
// "60", and a flag whose empty value name means it takes no value.
constexpr Option kOptions[] = {
    {"settings", "FILE.ksx", "the settings", Option::Need::kRequired},
    {"issue", "ISSUE", "an issue", Option::Need::kOneOf},
    {"number", "DDD", "a number", Option::Need::kOneOf},
    {"count", "N", "how many", Option::Need::kOptional, "60"},
    {"explain", "", "say why"},
};
// Besides its own options, kTry takes the kDatabaseOptions group, so --db and --game are accepted
// and listed, while --out from another group is refused as unknown.
constexpr Command kTry{"try",    "a command of the tests", kOperands,
                       kOptions, kDatabaseOptions,         Nothing};

TEST(OptionsTest, ReadsOptionsInAnyOrderAndEitherForm) {
  // Mixes both value forms ("--issue=5" and "--settings s"), puts the operand between options and
  // repeats --count, so order and repetition are exercised in one call.
  const ParseResult r =
      ParseArguments(kTry, {"--issue=5", "a.csv", "--settings", "s.ksx", "--explain", "--count",
                            "7", "--count", "8", "--db", "x.db"});
  ASSERT_EQ(r.error, "");
  EXPECT_FALSE(r.help);
  EXPECT_EQ(r.options.operands(), V{"a.csv"});
  EXPECT_EQ(r.options.Value("issue"), "5");
  EXPECT_EQ(r.options.Value("settings"), "s.ksx");
  EXPECT_EQ(r.options.Value("count"), "8");  // the last one given
  EXPECT_EQ(r.options.Value("db"), "x.db");
  EXPECT_TRUE(r.options.Has("explain"));
  EXPECT_FALSE(r.options.Has("number"));
  // An option that was not given and has no declared fallback reads as the empty string.
  EXPECT_EQ(r.options.Value("number"), "");

  // Not given: the declared fallback. After "--" every word is an operand.
  const ParseResult plain = ParseArguments(kTry, {"--settings", "s", "--number", "1", "--", "-x"});
  ASSERT_EQ(plain.error, "");
  EXPECT_FALSE(plain.options.Has("count"));
  // Has reports only what was typed, while Value falls back to the declaration, so a missing
  // --count still reads "60".
  EXPECT_EQ(plain.options.Value("count"), "60");
  EXPECT_FALSE(plain.options.Has("explain"));
  // "-x" would be an unknown option before "--"; after it, it is taken as a plain operand.
  EXPECT_EQ(plain.options.operands(), V{"-x"});
}

// File names are bytes: a GBK name and a UTF-8 name come through unchanged.
TEST(OptionsTest, ValuesAndOperandsKeepTheirBytes) {
  // None of these is decoded or re-encoded: the GBK bytes and the lone 0xff are not valid UTF-8,
  // yet they must come back byte for byte.
  const std::string gbk = "\xb2\xe2\xca\xd4.ksx", utf8 = "测试 文件.csv", odd = "\xff\x01\x7f";
  const ParseResult r = ParseArguments(kTry, {utf8, "--settings", gbk, "--issue=" + odd});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.operands(), V{utf8});
  EXPECT_EQ(r.options.Value("settings"), gbk);
  EXPECT_EQ(r.options.Value("issue"), odd);
}

TEST(OptionsTest, ArgumentsThatDoNotFitTheDeclarationAreNamed) {
  const V ok = {"a", "--settings", "s", "--issue", "1"};
  // Appends to arguments that parse cleanly, so each case below fails for exactly the one reason
  // it adds.
  auto with = [&ok](V more) {
    V args = ok;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  // The empty case has no --settings either, yet it reports the missing operand: operands are
  // checked first. The escape byte comes back written as text, so a refusal cannot drive the
  // terminal.
  const std::pair<V, std::string> cases[] = {
      {{}, "missing FILE"},
      {{"--settings", "s", "--issue", "1"}, "missing FILE"},
      {with({"b"}), "unexpected argument 'b'"},
      {{"a", "--issue", "1"}, "missing --settings"},
      {{"a", "--settings", "s"}, "needs --issue or --number"},
      {with({"--number", "123"}), "--issue and --number exclude each other"},
      {with({"--count"}), "missing value after '--count'"},
      {with({"--fast"}), "unknown option '--fast'"},
      {with({"-x"}), "unknown option '-x'"},
      {with({"--\x1b[2J"}), "unknown option '--\\x1b[2J'"},
      {with({"--explain=yes"}), "unexpected value after '--explain'"},
      {with({"--out", "f"}), "unknown option '--out'"},  // not in this command's groups
  };
  for (const auto& [args, error] : cases) {
    const ParseResult r = ParseArguments(kTry, args);
    EXPECT_EQ(r.error, error) << ::testing::PrintToString(args);
  }
}

TEST(OptionsTest, HelpComesFromTheDeclaration) {
  // Help wins over anything else wrong: in the third case "x" is an odd count value and "b", "c"
  // are surplus operands, yet the error stays empty.
  for (const V& args : {V{"--help"}, V{"a", "-h"}, V{"--count", "x", "--help", "b", "c"}}) {
    const ParseResult r = ParseArguments(kTry, args);
    EXPECT_TRUE(r.help) << ::testing::PrintToString(args);
    EXPECT_EQ(r.error, "");
  }
  // Parts keep their declaration order: required options bare, the kOneOf pair in parentheses
  // joined by "|", optional ones in brackets, then the shared options of the command's groups.
  EXPECT_EQ(UsageLine(kTry),
            "try FILE --settings FILE.ksx (--issue ISSUE | --number DDD) [--count N] [--explain] "
            "[--db PATH] [--game pl3|fc3d]");
  // Each help line pads the synopsis to one column, and a declared fallback is shown as "(default:
  // ...)"; the shared options' help text is read from kSharedOptions, so editing it cannot break
  // this test.
  EXPECT_EQ(HelpText(kTry), "usage: kelto " + UsageLine(kTry) +
                                "\n"
                                "a command of the tests\n"
                                "\n"
                                "options:\n"
                                "  --settings FILE.ksx   the settings\n"
                                "  --issue ISSUE         an issue\n"
                                "  --number DDD          a number\n"
                                "  --count N             how many (default: 60)\n"
                                "  --explain             say why\n"
                                "  --db PATH             " +
                                std::string(kSharedOptions[0].option.help) +
                                "\n"
                                "  --game pl3|fc3d       " +
                                std::string(kSharedOptions[1].option.help) +
                                " (default: pl3)\n"
                                "  -h, --help            print this help\n");
}

// The usage every command shows, in help and in its refusals: one text from its declaration.
TEST(OptionsTest, EveryCommandsUsageLine) {
  const std::pair<const Command*, std::string> cases[] = {
      {&kAnalyzeCommand, "analyze NUMBER [--issue ISSUE] [--db PATH] [--game pl3|fc3d]"},
      {&kImportCommand, "import FILE [--if-empty] [--correct] [--db PATH] [--game pl3|fc3d]"},
      {&kFilterCommand,
       "filter --settings FILE.ksx [--bets SCHEME.txt] [--issue ISSUE] [--explain] [--db PATH] "
       "[--game pl3|fc3d] "
       "[--out FILE]"},
      {&kUpdateCommand, "update [--site URL] [--correct] [--db PATH] [--game pl3|fc3d]"},
      {&kServeCommand, "serve [--port N] [--bind ADDR] [--db PATH] [--game pl3|fc3d]"},
      {&kPrizeCommand,
       "prize --bets SCHEME.txt (--issue ISSUE | --number DDD) [--view 0-6] [--db PATH] [--game "
       "pl3|fc3d]"},
      {&kValidateCommand,
       "validate --settings FILE.ksx --issue ISSUE [--count N] [--stats] [--db PATH] [--game "
       "pl3|fc3d] [--out FILE]"},
      {&kStatsCommand, "stats [--window N] [--db PATH] [--game pl3|fc3d]"},
      {&kBacktestCommand,
       "backtest --settings FILE.ksx [--bets SCHEME.txt] [--issue ISSUE] [--count N] [--multiple M] "
       "[--prizes D,G3,G6] [--tsv] [--rows] [--db PATH] [--game pl3|fc3d]"},
      {&kPathsCommand, "paths"},
  };
  // Ties the table to AllCommands, so a command added without a usage case here makes this fail.
  ASSERT_EQ(std::size(cases), AllCommands().size());
  const KeltoRun tool_help = Kelto({"--help"});
  EXPECT_EQ(tool_help.code, 0);
  for (const auto& [command, usage] : cases) {
    EXPECT_EQ(UsageLine(*command), usage);
    // The tool's own help lists each command's usage on a line of its own, indented by two spaces.
    EXPECT_NE(tool_help.out.find("\n  " + usage), std::string::npos) << usage;
    const KeltoRun help = Kelto(std::string(command->name), {"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.starts_with("usage: kelto " + usage + '\n')) << help.out;
    EXPECT_EQ(help.err, "");
  }
}

// A shared option is declared once: every command of its group accepts it and lists it, and no
// command declares a name twice.
TEST(OptionsTest, SharedOptionsReachEveryCommandOfTheirGroup) {
  for (const Command* command : AllCommands()) {
    std::set<std::string_view> names;
    for (const Option& o : DeclaredOptions(*command))
      EXPECT_TRUE(names.insert(o.name).second) << command->name << " --" << o.name;
    const std::string help = HelpText(*command);
    for (const SharedOption& shared : kSharedOptions) {
      const std::string synopsis =
          "--" + std::string(shared.option.name) + ' ' + std::string(shared.option.value);
      // A command belongs to a shared option's group when its shared bits and the option's group
      // bits overlap.
      const bool member = (command->shared & shared.group) != 0;
      EXPECT_EQ(help.find("  " + synopsis) != std::string::npos, member)
          << command->name << ' ' << synopsis;
      const ParseResult r =
          ParseArguments(*command, {"--" + std::string(shared.option.name), "v", "--help"});
      EXPECT_EQ(r.error.empty(), member) << command->name << ": " << r.error;
    }
  }
}

TEST(OptionsTest, TheToolsOwnWords) {
  // With no command at all, the usage goes to stderr with exit code 2, unlike --help, which prints
  // to stdout with code 0.
  const KeltoRun none = Kelto(V{});
  EXPECT_EQ(none.code, 2);
  EXPECT_EQ(none.out, "");
  EXPECT_TRUE(none.err.starts_with("usage: kelto COMMAND")) << none.err;

  const KeltoRun unknown = Kelto({"anlyze", "135"});
  EXPECT_EQ(unknown.code, 2);
  // The misspelt name is echoed as typed, and the message points to the tool's help.
  EXPECT_EQ(unknown.err, "kelto: unknown command 'anlyze' (try kelto --help)\n");

  // A refusal is one line: the reason, then the usage.
  const KeltoRun bad = Kelto({"prize", "--bets", "b.txt"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_EQ(bad.out, "");
  // The reason and the command's full usage are joined by "; " on a single line.
  EXPECT_EQ(bad.err,
            "kelto prize: needs --issue or --number; usage: kelto prize --bets SCHEME.txt "
            "(--issue ISSUE | --number DDD) [--view 0-6] [--db PATH] [--game pl3|fc3d]\n");
}

}  // namespace
}  // namespace kelto::cli
