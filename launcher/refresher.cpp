/*
 * Turns an update description into "Name=text" entries and compares the newest version with an
 * installed one. The constructor parses the XML with pugixml and refuses documents nested deeper
 * than kMaxDepth. It then walks the elements depth first, recording each element named by one of
 * the five keys with all its joined text. The first entry's value, whichever key it has, becomes
 * the newest version. CheckVersion reads only these entries; Fetch builds the same state from an
 * HTTP answer, or leaves it empty on any failure.
 */
#include "launcher/refresher.h"

#include <pugixml.hpp>

#include "common/http_client.h"

namespace kelto {
namespace {

constexpr std::string_view kKeys[] = {"NewVersion", "FileName", "Version", "OtherInfo",
                                      "IsNecessaryUpdate"};

bool IsKey(std::string_view name) {
  for (std::string_view k : kKeys)
    if (k == name) return true;
  return false;
}

// The text of an element as a DOM reader gives it: all its descendant text joined.
std::string TextOf(pugi::xml_node node) {
  std::string text;
  for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
      text += n.value();
    else if (n.type() == pugi::node_element)
      text += TextOf(n);
  }
  return text;
}

// A version description is a few levels deep. Deeper nesting is refused before the recursive walk
// below, so a hostile description cannot overflow the stack or make the text joins quadratic.
constexpr int kMaxDepth = 32;

// Walks without recursion, counting levels below `root`, and stops at the first node deeper than
// `limit`; below the document node the document element is level 1, so with 32 an element at level
// 33 trips it.
bool DeeperThan(pugi::xml_node root, int limit) {
  int depth = 0;
  pugi::xml_node at = root;
  while (at) {
    if (at.first_child()) {
      at = at.first_child();
      if (++depth > limit) return true;
      continue;
    }
    // Climbs back until some ancestor has a next sibling; reaching `root` means every node was
    // visited.
    while (at != root && !at.next_sibling()) {
      at = at.parent();
      --depth;
    }
    if (at == root) break;
    at = at.next_sibling();
  }
  return false;
}

void Walk(pugi::xml_node node, std::vector<std::string>& entries) {
  if (node.type() != pugi::node_element) return;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    // A key element is recorded before its descendants, so a key nested inside another key gives
    // two entries, the outer one's text including the inner one's.
    if (IsKey(child.name())) entries.push_back(std::string(child.name()) + "=" + TextOf(child));
    if (child.first_child()) Walk(child, entries);
  }
}

std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

std::string_view ValueOf(std::string_view entry) {
  std::size_t eq = entry.find('=');
  return eq == std::string_view::npos ? std::string_view() : entry.substr(eq + 1);
}

}  // namespace

TRefresher TRefresher::Fetch(const std::string& url) {
  if (url.empty()) return TRefresher();
  http::Response r = http::Get(url, http::Timeouts{5, 15});
  if (!r.ok || r.status != 200) return TRefresher();
  return TRefresher(r.body);
}

TRefresher::TRefresher(std::string_view xml) {
  pugi::xml_document doc;
  // A parse failure or excessive depth returns with both the entries and the newest version empty,
  // which CheckVersion reports as no update.
  if (!doc.load_buffer(xml.data(), xml.size()) || DeeperThan(doc, kMaxDepth)) return;
  Walk(doc.document_element(), entries_);
  if (!entries_.empty()) newest_version_ = std::string(ValueOf(entries_.front()));
}

int TRefresher::CheckVersion(const std::string& local_version) {
  if (newest_version_.empty() || newest_version_ <= local_version) return 0;
  std::size_t from = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Finds the first "Version" entry newer than the installed one; if none is newer, `from` stays
    // 0 and the whole list is searched below.
    if (NameOf(entries_[i]) == "Version" && std::string(ValueOf(entries_[i])) > local_version) {
      from = i;
      break;
    }
  }
  // With local "1.0.0" and entries Version=0.9, IsNecessaryUpdate=True, Version=1.0.1,
  // IsNecessaryUpdate=False, the search starts at index 2, finds no "True" and returns 1.
  for (std::size_t i = from; i < entries_.size(); ++i) {
    if (NameOf(entries_[i]) == "IsNecessaryUpdate" && ValueOf(entries_[i]) == "True") {
      mandatory_ = true;
      return 2;
    }
  }
  return 1;
}

}  // namespace kelto
