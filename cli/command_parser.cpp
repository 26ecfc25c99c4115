/*
 * Turns a Command's declarations into a QCommandLineParser and the parsed words back into
 * ParsedOptions. DeclaredOptions gathers the command's own options, the shared options its bits
 * select, and --help. ParseArguments passes the raw words through Qt as Latin-1, keeps one entry
 * per declared option, then checks operands, required options and one-of groups unless help was
 * asked. UsageLine and HelpText render the same declaration list, so parsing and help agree.
 * Errors come back as text, and UsageError prints one together with the usage line.
 */
#include "cli/command_parser.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <ostream>

#include "cli/run_command.h"
#include "common/quoted_input.h"

namespace kelto::cli {
namespace {

// Appended last by DeclaredOptions; ParseArguments also gives it the short name "h".
constexpr Option kHelpOption{"help", "", "print this help"};

// Arguments are bytes, not necessarily UTF-8: a file name can hold anything. Latin-1 carries every
// byte through QString and back unchanged, and option names are ASCII, so matching is unaffected.
QString Latin1(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
// The inverse of Latin1: every byte comes back as it went in.
std::string Bytes(const QString& latin1) { return latin1.toLatin1().toStdString(); }

// Single-letter names take one dash: "h" becomes "-h" and "db" becomes "--db".
std::string Dashed(std::string_view name) {
  return (name.size() == 1 ? "-" : "--") + std::string(name);
}

std::string Synopsis(const Option& o) {
  std::string s = Dashed(o.name);
  if (!o.value.empty()) (s += ' ') += o.value;
  return s;
}

// Qt's own error texts ("Missing value after '--db'.") in the form of the tool's other messages.
std::string ToolMessage(const QString& qt_text) {
  // For example, "Missing value after '--db'." becomes "missing value after '--db'".
  std::string s = Bytes(qt_text);
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = static_cast<char>(s[0] - 'A' + 'a');
  return s;
}

// "--a", "--a or --b", "--a, --b or --c" (with "and" in place of "or" when asked).
std::string Alternatives(const std::vector<std::string>& names, std::string_view last = " or ") {
  std::string s;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) s += i + 1 == names.size() ? last : ", ";
    s += names[i];
  }
  return s;
}

// What the parsed words lack or have too much of, by the declaration; empty when they fit.
std::string CheckNeeds(const Command& command, const std::vector<Option>& declared,
                       const ParsedOptions& parsed) {
  const std::vector<std::string>& words = parsed.operands();
  // Names the first missing operand; for example, analyze with no words gives "missing NUMBER".
  if (words.size() < command.operands.size())
    return "missing " + std::string(command.operands[words.size()]);
  // Only the first surplus word is quoted in the message.
  if (words.size() > command.operands.size())
    return "unexpected argument " + text::QuotedInput(words[command.operands.size()]);
  std::vector<std::string> one_of;
  int one_of_given = 0;
  for (const Option& o : declared) {
    // Returns at the first missing required option in declaration order, before any one-of check.
    if (o.need == Option::Need::kRequired && !parsed.Has(o.name))
      return "missing " + Dashed(o.name);
    if (o.need != Option::Need::kOneOf) continue;
    one_of.push_back(Dashed(o.name));
    if (parsed.Has(o.name)) ++one_of_given;
  }
  // All kOneOf options of a command form a single group: giving none of them fails, and so does
  // giving more than one.
  if (!one_of.empty() && one_of_given == 0) return "needs " + Alternatives(one_of);
  if (one_of_given > 1) return Alternatives(one_of, " and ") + " exclude each other";
  return {};
}

}  // namespace

std::vector<Option> DeclaredOptions(const Command& command) {
  std::vector<Option> all(command.options.begin(), command.options.end());
  for (const SharedOption& shared : kSharedOptions)
    if (command.shared & shared.group) all.push_back(shared.option);
  all.push_back(kHelpOption);
  return all;
}

ParseResult ParseArguments(const Command& command, const std::vector<std::string>& args) {
  const std::vector<Option> declared = DeclaredOptions(command);
  QCommandLineParser parser;
  for (const Option& o : declared) {
    QStringList names{Latin1(o.name)};
    if (o.name == kHelpOption.name) names.prepend(QStringLiteral("h"));
    QCommandLineOption option(names);
    if (!o.value.empty()) option.setValueName(Latin1(o.value));
    parser.addOption(option);
  }
  // QCommandLineParser treats the first word as the program name, so a placeholder goes first.
  QStringList words{QStringLiteral("kelto")};  // the parser skips the program's name
  for (const std::string& a : args) words << Latin1(a);

  ParseResult result;
  if (!parser.parse(words)) {
    const QStringList unknown = parser.unknownOptionNames();
    // Unknown options are reported by their dashed, quoted name; any other failure reuses Qt's
    // text.
    result.error = unknown.isEmpty()
                       ? ToolMessage(parser.errorText())
                       : "unknown option " + text::QuotedInput(Dashed(Bytes(unknown.first())));
    return result;
  }
  std::vector<ParsedOptions::Entry> entries;
  for (const Option& o : declared) {
    ParsedOptions::Entry entry{o, {}};
    // A set flag records one empty value and an unset flag records none, so flags and valued
    // options are both stored as value lists.
    if (o.value.empty()) {
      if (parser.isSet(Latin1(o.name))) entry.values.emplace_back();
    } else {
      // Repeated valued options keep all their values in the order given.
      for (const QString& v : parser.values(Latin1(o.name))) entry.values.push_back(Bytes(v));
    }
    entries.push_back(std::move(entry));
  }
  std::vector<std::string> operands;
  for (const QString& w : parser.positionalArguments()) operands.push_back(Bytes(w));
  result.options = ParsedOptions(std::move(entries), std::move(operands));
  result.help = result.options.Has(kHelpOption.name);
  // With help asked, the needs are not checked, so `--help` works even without the required
  // options.
  if (!result.help) result.error = CheckNeeds(command, declared, result.options);
  return result;
}

std::string UsageLine(const Command& command) {
  std::string line(command.name);
  for (std::string_view operand : command.operands) (line += ' ') += operand;
  const std::vector<Option> declared = DeclaredOptions(command);
  bool one_of_written = false;
  for (const Option& o : declared) {
    if (o.name == kHelpOption.name) continue;
    if (o.need == Option::Need::kRequired) {
      line += ' ' + Synopsis(o);
    } else if (o.need == Option::Need::kOptional) {
      line += " [" + Synopsis(o) + ']';
    } else if (!one_of_written) {
      // The whole group where its first member is declared.
      std::string group;
      for (const Option& member : declared) {
        if (member.need != Option::Need::kOneOf) continue;
        if (!group.empty()) group += " | ";
        group += Synopsis(member);
      }
      line += " (" + group + ')';
      one_of_written = true;
    }
  }
  return line;
}

std::string HelpText(const Command& command) {
  std::string text =
      "usage: kelto " + UsageLine(command) + '\n' + std::string(command.summary) + "\n\noptions:\n";
  const std::vector<Option> declared = DeclaredOptions(command);
  // A synopsis longer than the column gets its help on the next line, aligned with the others.
  constexpr std::size_t kColumn = 22;
  for (const Option& o : declared) {
    const std::string synopsis = (o.name == kHelpOption.name ? "-h, " : "") + Synopsis(o);
    std::string help(o.help);
    if (!o.fallback.empty()) (help += " (default: ") += std::string(o.fallback) + ')';
    text += "  " + synopsis;
    if (synopsis.size() + 2 <= kColumn)
      text += std::string(kColumn - synopsis.size(), ' ');
    else
      text += '\n' + std::string(kColumn + 2, ' ');
    text += help + '\n';
  }
  return text;
}

int UsageError(const Command& command, std::ostream& err, std::string_view reason) {
  // Returns kExitUsage so that callers can return its result directly.
  err << "kelto " << command.name << ": " << reason << "; usage: kelto " << UsageLine(command)
      << '\n';
  return kExitUsage;
}

}  // namespace kelto::cli
