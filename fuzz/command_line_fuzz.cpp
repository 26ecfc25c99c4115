// A command line is outside input: any words, any bytes. The parser must take them without
// failing, keep every value's bytes, and only accept what fits the declaration.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_parser.h"

namespace {

using kelto::cli::Command;
using kelto::cli::Option;

int Nothing(const kelto::cli::ParsedOptions&, kelto::cli::CommandContext&) { return 0; }

// One of each kind the declarations use.
constexpr std::string_view kOperands[] = {"FILE"};
constexpr Option kOptions[] = {
    {"settings", "FILE.ksx", "", Option::Need::kRequired},
    {"issue", "ISSUE", "", Option::Need::kOneOf},
    {"number", "DDD", "", Option::Need::kOneOf},
    {"count", "N", "", Option::Need::kOptional, "60"},
    {"explain", "", ""},
};
constexpr Command kCommand{
    "fuzz", "", kOperands, kOptions, kelto::cli::kDatabaseOptions | kelto::cli::kOutputOptions,
    Nothing};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The words are the pieces between NUL bytes, as the kernel hands them over.
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      words.emplace_back();
    else
      words.back() += static_cast<char>(data[i]);
  }
  const kelto::cli::ParseResult r = kelto::cli::ParseArguments(kCommand, words);
  if (!r.help && r.error.empty()) {
    // Accepted: the declaration holds.
    if (r.options.operands().size() != 1 || !r.options.Has("settings")) std::abort();
    if (r.options.Has("issue") == r.options.Has("number")) std::abort();
    for (const Option& o : kelto::cli::DeclaredOptions(kCommand)) (void)r.options.Value(o.name);
  }
  if (!r.error.empty() && r.error.find('\n') != std::string::npos) std::abort();  // one line

  // Whatever the word, an option's value keeps its bytes.
  const kelto::cli::ParseResult db = kelto::cli::ParseArguments(
      kCommand, {"a", "--settings", "s", "--number", "1", "--db", words[0]});
  if (!db.error.empty() || db.options.Value("db") != words[0]) std::abort();
  return 0;
}
