// `kelto paths` and `kelto --version` on a portable program folder (the installed, read-only case
// is the package check's).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/program_folder.h"
#include "tests/cli/kelto_run.h"

namespace kelto::cli {
namespace {

namespace fs = std::filesystem;

TEST(PathsCommandTest, PrintsTheFoldersAndTheInstalledVersion) {
  std::string pattern = (fs::temp_directory_path() / "kelto-paths-XXXXXX").string();
  const fs::path program = mkdtemp(pattern.data());
  SetProgramFolderForTesting(program);

  // No SoftInfo.xml: the version cannot be told, which is a failure, not an empty version.
  KeltoRun run = Kelto({"--version"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("SoftInfo.xml"), std::string::npos) << run.err;

  fs::create_directories(program / "Data");
  std::ofstream(program / "Data" / "SoftInfo.xml")
      << "<SoftInfo><Version>2.3.4</Version><MainSite/><ForumSite/><StatSite/></SoftInfo>";
  run = Kelto({"--version"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "kelto 2.3.4\n");

  run = Kelto("paths", {});
  EXPECT_EQ(run.code, 0) << run.err;
  const std::string p = program.string();
  EXPECT_EQ(run.out, "program: " + p + "\ndata: " + p + "\nconfiguration: " + p +
                         "/Data\ndatabase: " + p + "/Data/3dkt.db\n");
  EXPECT_EQ(Kelto("paths", {"extra"}).code, 2);

  SetProgramFolderForTesting({});
  fs::remove_all(program);
}

}  // namespace
}  // namespace kelto::cli
