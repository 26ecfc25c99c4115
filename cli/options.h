#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The options of the `kelto` commands, declared as data. A command lists its own options and names
// the shared groups it takes; the parser, the usage line and the help all come from that one
// declaration, so they cannot disagree.
namespace kelto::cli {

struct Option {
  enum class Need {
    kOptional,
    kRequired,
    kOneOf,  // exactly one of the command's kOneOf options must be given
  };
  constexpr Option(std::string_view name, std::string_view value, std::string_view help,
                   Need need = Need::kOptional, std::string_view fallback = {})
      : name(name), value(value), help(help), need(need), fallback(fallback) {}

  std::string_view name;   // without the dashes: "db" is --db
  std::string_view value;  // what the help calls its value ("PATH"); empty for a switch
  std::string_view help;   // one line
  Need need;
  std::string_view fallback;  // the value when the option is not given
};

// Groups of shared options; a command takes every option of the groups it names.
enum SharedGroup : unsigned {
  kNoSharedOptions = 0,
  kDatabaseOptions = 1u << 0,  // commands that read or write draws: --db and --game
  kOutputOptions = 1u << 1,    // commands that can write their result to a file
};

struct SharedOption {
  unsigned group;
  Option option;
};

// The shared options, each declared once. A new one is one line here; every command of its group
// then accepts it and lists it in its help.
inline constexpr SharedOption kSharedOptions[] = {
    {kDatabaseOptions, {"db", "PATH", "the draw database (default: the game's, in Data/)"}},
    {kDatabaseOptions,
     {"game", "pl3|fc3d", "the game: 排列三 (Data/3dkt.db) or 福彩3D (Data/fc3d.db); --db wins",
      Option::Need::kOptional, "pl3"}},
    {kOutputOptions,
     {"out", "FILE", "write the result to FILE in the program's file format (GBK, CR LF)"}},
};

// What the user wrote, by option name. Asking for an option the command did not declare is a
// programming error and throws std::logic_error, so a misspelt name cannot read as "not given".
class ParsedOptions {
 public:
  struct Entry {
    Option option;
    std::vector<std::string> values;  // one per time given; a switch gets "" each time
  };
  ParsedOptions() = default;
  ParsedOptions(std::vector<Entry> entries, std::vector<std::string> operands)
      : entries_(std::move(entries)), operands_(std::move(operands)) {}

  bool Has(std::string_view name) const;
  // The value given last, else the declared fallback.
  std::string Value(std::string_view name) const;
  // The words that are not options, in order (checked against the declared operands).
  const std::vector<std::string>& operands() const { return operands_; }

 private:
  const Entry& Find(std::string_view name) const;

  std::vector<Entry> entries_;
  std::vector<std::string> operands_;
};

}  // namespace kelto::cli
