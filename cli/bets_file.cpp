/*
 * Turns the results of the workbench scheme reader into command-line messages. File errors name
 * the file quoted once, skipped lines are counted on err, and the bets come back in file order.
 */
#include "cli/bets_file.h"

#include "common/quoted_input.h"
#include "workbench/schemes/scheme_file.h"

namespace kelto::cli {

std::string FileError(const std::string& file, const std::string& error) {
  const std::string prefix = file + ": ";
  // For file "a.txt" and error "a.txt: bad line", the reason becomes "bad line", so the message is
  // the quoted name plus ": bad line". Other errors are kept whole.
  const std::string reason = error.starts_with(prefix) ? error.substr(prefix.size()) : error;
  return text::QuotedInput(file) + ": " + reason;
}

std::optional<std::vector<std::string>> ReadBetsFile(const std::string& command,
                                                     const std::string& file, std::ostream& err) {
  schemes::SchemeText scheme;
  std::string error;
  if (!schemes::ReadSchemeFile(file, scheme, &error)) {
    err << "kelto " << command << ": cannot read bets file " << FileError(file, error) << '\n';
    return std::nullopt;
  }
  if (scheme.skipped > 0)
    err << "kelto " << command << ": " << text::QuotedInput(file) << ": skipped " << scheme.skipped
        << " line(s) that are not three-digit bets\n";
  return std::move(scheme.bets);
}

}  // namespace kelto::cli
