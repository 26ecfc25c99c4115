#pragma once

#include <ostream>
#include <string>
#include <vector>

// The settings-file check the commands that load a whole setup share.
namespace kelto::cli {

// A settings file the loader would pass over in silence is refused; keys it does not know are
// named as warnings. False when refused. `command` names the command in the messages ("filter").
bool CheckSettings(const std::string& command, const std::vector<std::string>& settings,
                   const std::string& file, std::ostream& err);

}  // namespace kelto::cli
