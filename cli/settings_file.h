#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The settings file of `kelto filter` and `kelto validate`, read as the window reads it. A file
// the settings loader would pass over in silence (another kind of file, junk, an empty file) is
// refused, so that no command runs on an empty setup and reports that as a success.
namespace kelto::cli {

// The lines of `file`; keys the loader does not know are named on `err` as warnings. nullopt (told
// on `err`, one line) when the file cannot be read or is no settings file. `command` names the
// command in the messages ("filter").
std::optional<std::vector<std::string>> ReadSettingsFile(const std::string& command,
                                                         const std::string& file,
                                                         std::ostream& err);

}  // namespace kelto::cli
