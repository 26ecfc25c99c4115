#include "common/soft_info.h"

#include <pugixml.hpp>

#include "common/program_folder.h"
#include "common/text.h"
#include "common/text_file.h"

namespace kelto {

bool ReadSoftInfo(const std::filesystem::path& path, SoftInfo& info, std::string& error) {
  std::string bytes;
  if (!text::ReadFileBytes(path, bytes, &error)) return false;
  return ParseSoftInfo(bytes, path.string(), info, error);
}

bool ParseSoftInfo(std::string_view bytes, const std::string& source, SoftInfo& info,
                   std::string& error) {
  // The file is GBK like every file of the program; the parser wants UTF-8.
  std::string utf8 = text::GbkToUtf8(bytes);
  pugi::xml_document doc;
  pugi::xml_parse_result parsed =
      doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    error = source + ": " + parsed.description();
    return false;
  }
  pugi::xml_node root = doc.document_element();
  pugi::xml_node first = root.first_child();
  if (!first) {
    error = source + ": no version element";
    return false;
  }
  // The version is the text of the first child node: an element's text, or the node's own value
  // when the first child is text itself.
  info.version = first.type() == pugi::node_element ? first.text().get() : first.value();
  info.main_site = root.child("MainSite").text().get();
  info.forum_site = root.child("ForumSite").text().get();
  info.stat_site = root.child("StatSite").text().get();
  const std::string fc3d_setting(GameOf(GameId::kFc3d).site_setting);
  info.fc3d_site = root.child(fc3d_setting.c_str()).text().get();
  return true;
}

const std::string& DrawSite(const SoftInfo& info, const Game& game) {
  return game.id == GameId::kFc3d ? info.fc3d_site : info.main_site;
}

std::filesystem::path SoftInfoPath() { return ProgramFolder() / "Data" / "SoftInfo.xml"; }

}  // namespace kelto
