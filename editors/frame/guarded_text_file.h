#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The text-file reader and writer behind a guard: whatever goes wrong on the way (a folder where a
// file should be, a stream error) comes back as false with its reason, never as an exception out of
// a dialog's button.
namespace kelto::editors {

bool ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines,
               std::string& error);
bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                std::string& error);

}  // namespace kelto::editors
