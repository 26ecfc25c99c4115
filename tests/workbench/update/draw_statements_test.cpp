// Reading the draw service's answer into statements: answers shaped by a hostile or broken server.
#include "workbench/update/draw_statements.h"

#include <gtest/gtest.h>

#include <string>

namespace kelto {
namespace {

const DrawCheck kNoneExists = [](const AnswerDraw&, std::string&) -> std::optional<bool> {
  return false;
};

std::string Nested(int depth, const std::string& inner) {
  std::string xml;
  xml.reserve(static_cast<std::size_t>(depth) * 7 + inner.size());
  for (int i = 0; i < depth; ++i) xml += "<a>";
  xml += inner;
  for (int i = 0; i < depth; ++i) xml += "</a>";
  return xml;
}

TEST(DrawStatementsTest, ADeeplyNestedAnswerIsWalkedWithoutRecursion) {
  // Deep enough to overflow any thread's stack if each level cost a call frame.
  const std::string xml =
      Nested(200000,
             "<Draw I=\"2024005\" R=\"555\" T=\"2024-01-05\"/><b x=\"2024006\" y=\"666\" "
             "z=\"2024-01-06\"/>");
  DrawStatementList list;
  std::string error;
  ASSERT_TRUE(BuildDrawStatements(xml, kNoneExists, list, error)) << error;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_NE(list.begin()->find("'2024005'"), std::string::npos) << *list.begin();
  EXPECT_NE(list.rbegin()->find("'2024006'"), std::string::npos) << *list.rbegin();

  // A bad draw deep inside still stops the reading.
  list.clear();
  EXPECT_FALSE(BuildDrawStatements(Nested(100000, "<Draw I=\"x\"/>"), kNoneExists, list, error));
  EXPECT_NE(error.find("“x”"), std::string::npos) << error;
}

TEST(DrawStatementsTest, AWebPageInPlaceOfTheAnswerIsRefused) {
  const char* pages[] = {
      "<html><head><title>维护中</title></head><body><p>系统维护，请稍后访问</p></body></html>",
      "<?xml version=\"1.0\"?><!DOCTYPE html><HTML><BODY/></HTML>",
      "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body/></html>",
      "<x:Html xmlns:x=\"http://www.w3.org/1999/xhtml\"/>",
  };
  for (const char* page : pages) {
    DrawStatementList list;
    std::string error;
    EXPECT_FALSE(BuildDrawStatements(page, kNoneExists, list, error)) << page;
    EXPECT_NE(error.find("网页"), std::string::npos) << error;
    EXPECT_TRUE(list.empty());
  }
  // Any other root is the service's own choice, an empty list included.
  for (const char* answer : {"<Draws/>", "<htmlx/>", "<D><html/></D>"}) {
    DrawStatementList list;
    std::string error;
    EXPECT_TRUE(BuildDrawStatements(answer, kNoneExists, list, error)) << answer << ": " << error;
  }
}

}  // namespace
}  // namespace kelto
