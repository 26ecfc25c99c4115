#pragma once

#include <string>
#include <vector>

// What the "关于..." box tells: the installed version, the draw database's size and newest issue,
// the program folder (and the user's data folder of an installed program), and the libraries the
// program ships with under their licences.
namespace kelto::tools {

struct LibraryLicence {
  std::string library;
  std::string licence;
};

struct AboutFacts {
  std::string version;       // empty when Data/SoftInfo.xml cannot be read
  std::string draw_count;    // drawn issues; empty when the database cannot be read
  std::string newest_issue;  // empty when there is none
  std::string program_folder;
  std::string data_folder;  // where the user's files go; empty when that is the program folder
  std::vector<LibraryLicence> licences;
};

AboutFacts GatherAboutFacts();

// The facts as the lines the box shows and copies.
std::vector<std::string> AboutLines(const AboutFacts& facts);

}  // namespace kelto::tools
