// Where the program writes: its own folder when that can be written, the user's XDG folders when
// it is installed read-only. (The read-only mount itself is exercised by the package check.)
#include "common/program_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/soft_info.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& file, const std::string& bytes) {
  // Parent folders are created first, so tests can write into folders that do not exist yet.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Builds a minimal SoftInfo.xml with the version and main site filled in and the other sites
// empty, so written and expected contents can be compared byte for byte.
std::string SoftInfoXml(const std::string& version, const std::string& main_site) {
  return "<SoftInfo><Version>" + version + "</Version><MainSite>" + main_site +
         "</MainSite><ForumSite/><StatSite/></SoftInfo>";
}

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kelto-folders-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates a fresh folder, so separate runs never
    // share a root.
    root_ = mkdtemp(pattern.data());
    program_ = root_ / "opt" / "kelto";
    // The installed program carries version 1.0.1 and no site. The per-user tests compare against
    // this copy.
    Write(program_ / "Data" / "SoftInfo.xml", SoftInfoXml("1.0.1", ""));
  }
  void TearDown() override {
    // Clearing the override keeps a program folder set by one test from reaching the next.
    SetProgramFolderForTesting({});
    fs::remove_all(root_);
  }
  ProgramFolders PerUser() {
    // A read-only install with both XDG values empty, so the user's folders fall under root_/home.
    return ChooseFolders(program_, false, {"", "", (root_ / "home").string()});
  }
  fs::path root_, program_;
};

TEST_F(ProgramFolderTest, ChoosesTheProgramFolderOrTheXdgFolders) {
  struct Case {
    const char* what;
    bool writable;
    FolderEnvironment env;
    fs::path data, config;
  };
  // Traced choices: a writable folder keeps data in itself and config in its Data folder. A
  // read-only one uses an XDG value plus /kelto when that value is absolute. Otherwise it falls
  // back to .local/share and .config under the home folder.
  const Case cases[] = {
      {"writable: as a portable folder",
       true,
       {"/x/data", "/x/config", "/home/u"},
       "/opt/kelto",
       "/opt/kelto/Data"},
      {"XDG folders set",
       false,
       {"/x/data", "/x/config", "/home/u"},
       "/x/data/kelto",
       "/x/config/kelto"},
      {"XDG folders unset",
       false,
       {"", "", "/home/u"},
       "/home/u/.local/share/kelto",
       "/home/u/.config/kelto"},
      {"relative XDG values are ignored",
       false,
       {"rel/data", "rel", "/home/u"},
       "/home/u/.local/share/kelto",
       "/home/u/.config/kelto"},
  };
  for (const Case& c : cases) {
    const ProgramFolders f = ChooseFolders("/opt/kelto", c.writable, c.env);
    EXPECT_EQ(f.program, "/opt/kelto") << c.what;
    EXPECT_EQ(f.data, c.data) << c.what;
    EXPECT_EQ(f.config, c.config) << c.what;
    // per_user is set exactly when the program folder is not writable.
    EXPECT_EQ(f.per_user, !c.writable) << c.what;
  }
}

TEST_F(ProgramFolderTest, AWritableProgramFolderIsUsedForEverything) {
  SetProgramFolderForTesting(program_);
  // A folder that does not exist does not count as writable.
  EXPECT_TRUE(FolderIsWritable(program_));
  EXPECT_FALSE(FolderIsWritable(root_ / "missing"));
  const ProgramFolders f = CurrentFolders();
  EXPECT_FALSE(f.per_user);
  EXPECT_EQ(TempSettingsPath(), program_ / "~Temp.ksx");
  EXPECT_EQ(UserFilesFolder(), program_ / "Schemas");
  EXPECT_EQ(SoftInfoPath(), program_ / "Data" / "SoftInfo.xml");
  // Nothing was made outside the program folder.
  EXPECT_FALSE(fs::exists(root_ / "home"));
}

TEST_F(ProgramFolderTest, TheFirstStartMakesTheUsersFoldersAndKeepsTheirSettings) {
  const ProgramFolders f = PerUser();
  // PrepareFolders creates Data and Schemas under the user data folder and copies the program's
  // SoftInfo.xml into the config folder.
  PrepareFolders(f);
  EXPECT_TRUE(fs::is_directory(f.data / "Data"));
  EXPECT_TRUE(fs::is_directory(f.data / "Schemas"));
  EXPECT_EQ(Bytes(f.config / "SoftInfo.xml"), SoftInfoXml("1.0.1", ""));

  // The user configures a site; a later start keeps it.
  Write(f.config / "SoftInfo.xml", SoftInfoXml("1.0.1", "http://127.0.0.1:8080"));
  // A second call leaves the existing user copy untouched, so the site the user configured
  // survives.
  PrepareFolders(f);
  EXPECT_EQ(Bytes(f.config / "SoftInfo.xml"), SoftInfoXml("1.0.1", "http://127.0.0.1:8080"));
}

TEST_F(ProgramFolderTest, TheVersionIsTheInstalledProgramsAndTheSitesTheUsers) {
  const ProgramFolders f = PerUser();
  // A copy made by an older package, with the user's site.
  Write(f.config / "SoftInfo.xml", SoftInfoXml("1.0.0", "http://example.test"));
  SoftInfo info;
  std::string error;
  // In per-user mode the version comes from the installed program's file, and the main site comes
  // from the user's copy.
  ASSERT_TRUE(ReadInstalledSoftInfo(f, info, error)) << error;
  EXPECT_EQ(info.version, "1.0.1");
  EXPECT_EQ(info.main_site, "http://example.test");

  // A portable folder reads its one file as it is.
  Write(program_ / "Data" / "SoftInfo.xml", SoftInfoXml("1.0.2", "http://portable.test"));
  // A writable program folder takes both the version and the site from its own Data/SoftInfo.xml.
  ASSERT_TRUE(ReadInstalledSoftInfo(ChooseFolders(program_, true, {}), info, error)) << error;
  EXPECT_EQ(info.version, "1.0.2");
  EXPECT_EQ(info.main_site, "http://portable.test");

  // A missing user copy is an error, as a missing portable file is.
  fs::remove(f.config / "SoftInfo.xml");
  // Without the user copy, reading fails and the error names the file.
  EXPECT_FALSE(ReadInstalledSoftInfo(f, info, error));
  EXPECT_NE(error.find("SoftInfo.xml"), std::string::npos) << error;
}

}  // namespace
}  // namespace kelto
