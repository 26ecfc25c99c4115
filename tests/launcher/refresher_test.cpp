/*
 * Tests TRefresher and DecideStart. TRefresher reads an update description into "name=value"
 * entries and a newest version. CheckVersion weighs the description against a local version and
 * returns 0 for no update, 1 for an optional one and 2 for a mandatory one. DecideStart turns that
 * answer into at most one prompt through a ScriptedPrompter, and then into a StartAction. Most
 * descriptions are built by Description, so each case only spells out the items it needs.
 */
#include "launcher/refresher.h"

#include <gtest/gtest.h>

#include "common/prompter.h"
#include "launcher/start_sequence.h"

namespace kelto {
namespace {

// Puts the newest version in a NewVersion element and the given items after it, all inside one
// Update root, under an XML declaration.
std::string Description(const std::string& newest, const std::string& items) {
  return "<?xml version=\"1.0\"?><Update><NewVersion>" + newest + "</NewVersion>" + items +
         "</Update>";
}

TEST(RefresherTest, CollectsEntriesDepthFirstInDocumentOrder) {
  TRefresher r(
      "<Root><NewVersion>1.2</NewVersion><Other>x</Other>"
      "<Item><Version>1.1</Version><FileName>a.zip</FileName>"
      "<OtherInfo>修正<b>若干</b>问题</OtherInfo></Item>"
      "<IsNecessaryUpdate>True</IsNecessaryUpdate></Root>");
  // "Other=x" is missing from the expected list, so only some element names become entries. The
  // text of the nested b element is joined into the value of OtherInfo.
  EXPECT_EQ(r.entries(),
            (std::vector<std::string>{"NewVersion=1.2", "Version=1.1", "FileName=a.zip",
                                      "OtherInfo=修正若干问题", "IsNecessaryUpdate=True"}));
  EXPECT_EQ(r.newest_version(), "1.2");
}

struct VersionCase {
  const char* name;
  const char* local;
  std::string document;
  int expected;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class VersionCheckTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionCheckTest, Decides) {
  TRefresher r(GetParam().document);
  EXPECT_EQ(r.CheckVersion(GetParam().local), GetParam().expected);
  // mandatory() must agree with the answer just returned: it is true exactly when CheckVersion
  // gave 2.
  EXPECT_EQ(r.mandatory(), GetParam().expected == 2);
}

// Versions are compared byte by byte. "1.9" against "1.10" differ first at '9' and '1', so the
// local copy counts as newer and the result is 0. Only "True" with a capital letter makes an
// update mandatory. Text that is not XML, and empty text, both give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionCheckTest,
    ::testing::Values(
        VersionCase{"same_version", "1.0.0", Description("1.0.0", ""), 0},
        VersionCase{"local_newer", "1.0.1", Description("1.0.0", ""), 0},
        VersionCase{"byte_wise_1_9_vs_1_10", "1.9", Description("1.10", "<Version>1.10</Version>"),
                    0},  // byte-wise
        VersionCase{"optional", "1.0", Description("1.1", "<Version>1.1</Version>"), 1},
        VersionCase{
            "lower_case_true_is_optional", "1.0",
            Description("1.1", "<Version>1.1</Version><IsNecessaryUpdate>true</IsNecessaryUpdate>"),
            1},
        VersionCase{
            "mandatory", "1.0",
            Description("1.1", "<Version>1.1</Version><IsNecessaryUpdate>True</IsNecessaryUpdate>"),
            2},
        // A mandatory mark before the first newer version does not count ...
        VersionCase{
            "mark_before_first_newer_ignored", "1.0",
            Description("1.2",
                        "<Version>0.9</Version><IsNecessaryUpdate>True</IsNecessaryUpdate>"
                        "<Version>1.2</Version><IsNecessaryUpdate>False</IsNecessaryUpdate>"),
            1},
        // ... unless no listed version is newer, when the search starts at the first entry.
        VersionCase{"no_newer_version_listed", "1.0",
                    Description("1.2", "<IsNecessaryUpdate>True</IsNecessaryUpdate>"), 2},
        VersionCase{"not_xml", "1.0", "not xml at all", 0}, VersionCase{"empty", "1.0", "", 0}));

// Nesting is bounded: a few levels of wrapping are read, a stack-breaking depth is refused whole.
TEST(RefresherTest, AbsurdlyNestedDescriptionIsRefusedNotRecursed) {
  // Wraps inner in depth opening Version tags and the same number of closing tags.
  auto nested = [](int depth, const std::string& inner) {
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<Version>";
    xml += inner;
    for (int i = 0; i < depth; ++i) xml += "</Version>";
    return xml;
  };
  TRefresher shallow("<Root>" + nested(8, "<NewVersion>2.0</NewVersion>") + "</Root>");
  EXPECT_EQ(shallow.newest_version(), "2.0");
  // Nine entries: one for each of the eight Version wrappers, and one for NewVersion.
  EXPECT_EQ(shallow.entries().size(), 9u);
  // At 200000 levels the whole description is dropped: there are no entries, and CheckVersion
  // reports no update.
  TRefresher deep("<Root>" + nested(200000, "<NewVersion>2.0</NewVersion>") + "</Root>");
  EXPECT_TRUE(deep.entries().empty());
  EXPECT_EQ(deep.CheckVersion("1.0"), 0);
}

TEST(RefresherTest, UnreachableServerMeansNoUpdate) {
  // Nothing listens on port 1 of the loopback address. A failed fetch, like an empty URL, gives a
  // refresher with no newest version.
  TRefresher closed = TRefresher::Fetch("http://127.0.0.1:1/SoftConfig/PL3ZRNUpdate.XML");
  EXPECT_EQ(closed.newest_version(), "");
  EXPECT_EQ(closed.CheckVersion("1.0"), 0);
  EXPECT_EQ(TRefresher::Fetch("").newest_version(), "");
}

TEST(StartSequenceTest, OptionalUpdateAsksAndMandatoryInsists) {
  TRefresher optional(Description("1.1", "<Version>1.1</Version>"));
  ScriptedPrompter ok;
  ok.Script(PromptAnswer::kOk);
  // An optional update asks a question with OK and Cancel buttons. OK leads to kRunUpdater.
  EXPECT_EQ(DecideStart("1.0", optional, ok), StartAction::kRunUpdater);
  ASSERT_EQ(ok.prompts().size(), 1u);
  // The prompt text carries both the local version and the newest version.
  EXPECT_EQ(ok.prompts()[0], (Prompt{"您的软件版本是1.0,最新版本是1.1\r您要更新吗?", "系统提示",
                                     PromptIcon::kQuestion, PromptButtons::kOkCancel}));

  ScriptedPrompter cancel;
  cancel.Script(PromptAnswer::kCancel);
  // Cancel on the same optional update starts the workbench instead.
  EXPECT_EQ(DecideStart("1.0", optional, cancel), StartAction::kStartWorkbench);

  TRefresher mandatory(
      Description("1.1", "<Version>1.1</Version><IsNecessaryUpdate>True</IsNecessaryUpdate>"));
  ScriptedPrompter told;
  // No answer is scripted here: a mandatory update shows an information box with only OK, and the
  // updater runs whatever the answer is.
  EXPECT_EQ(DecideStart("1.0", mandatory, told), StartAction::kRunUpdater);
  ASSERT_EQ(told.prompts().size(), 1u);
  EXPECT_EQ(told.prompts()[0], (Prompt{"您的软件版本是1.0,最新版本是1.1\r您必需更新才能使用",
                                       "系统提示", PromptIcon::kInformation, PromptButtons::kOk}));

  TRefresher none("");
  ScriptedPrompter silent;
  // An empty description starts the workbench without showing any prompt.
  EXPECT_EQ(DecideStart("1.0", none, silent), StartAction::kStartWorkbench);
  EXPECT_TRUE(silent.prompts().empty());
}

}  // namespace
}  // namespace kelto
