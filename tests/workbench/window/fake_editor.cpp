// An editor module built only for the tests, installed as a row's editor: when called it hands over
// the scripted text through FileMap and the string heap, then posts the scripted message, as a real
// editor does when its window closes, and like a real editor it writes its entry into ~Temp.ksx
// (the sum-value row's, "合值过滤=" + the scripted text, when there is one), or removes it for a
// "Null". Scripted to fail, it throws inside its entry instead.
#include <memory>
#include <stdexcept>
#include <string>

#include "common/host.h"
#include "common/messages.h"
#include "common/module_contract.h"
#include "common/program_folder.h"
#include "common/shared_memory.h"
#include "common/string_heap.h"
#include "common/text_file.h"

namespace {

std::string g_message = "SummValue";
std::string g_text;
bool g_fill = true;
bool g_throw = false;
int g_calls = 0;
std::unique_ptr<kelto::SharedMemoryBlock>
    g_block;  // kept open so the workbench can open it by name
std::uint32_t g_handle = 0;

// The entry a real sum-value editor leaves in ~Temp.ksx: its lines joined by ";" in place of CR LF.
void WriteTempEntry(bool remove) {
  const std::filesystem::path temp = kelto::ProgramFolder() / kelto::kTempSettingsName;
  std::vector<std::string> lines;
  if (!kelto::text::ReadTextFile(temp, lines)) lines = {"[过滤]"};
  const std::string key = "合值过滤=";
  std::string value = g_text;
  for (std::size_t at; (at = value.find("\r\n")) != std::string::npos;) value.replace(at, 2, ";");
  bool placed = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(key, 0) != 0) continue;
    if (remove) {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      lines[i] = key + value;
    }
    placed = true;
    break;
  }
  if (!placed && !remove) lines.push_back(key + value);
  kelto::text::WriteTextFile(temp, lines);
}

void Run() {
  ++g_calls;
  if (g_throw) {
    g_throw = false;
    throw std::runtime_error(g_text);
  }
  if (g_fill) {
    if (!g_block)
      g_block = kelto::SharedMemoryBlock::CreateOrOpen(kelto::kFileMapName, kelto::kFileMapSize);
    kelto::string_heap::Release(g_handle);
    g_handle = kelto::string_heap::Create(g_text);
    kelto::WriteFileMapConditionTextHandle(g_block->data(), g_handle);
  }
  if (g_message.size() > 4 && g_message.compare(g_message.size() - 4, 4, "Null") == 0) {
    WriteTempEntry(true);
  } else if (!g_text.empty()) {
    WriteTempEntry(false);
  }
  kelto::messages::Post(nullptr, kelto::messages::Register(g_message));
}

}  // namespace

// What the next call does: fill FileMap with `text` (when `fill`) and post `message`.
KELTO_MODULE_ENTRY void FakeEditorScript(const char* message, const char* text, bool fill) {
  g_message = message;
  g_text = text;
  g_fill = fill;
}
// The next call throws an error with text `what` from inside the entry.
KELTO_MODULE_ENTRY void FakeEditorScriptError(const char* what) {
  g_text = what;
  g_throw = true;
}
KELTO_MODULE_ENTRY int FakeEditorCalls() { return g_calls; }

KELTO_MODULE_ENTRY void GetSummValueFrmClass(kelto::HostApplication* host) {
  kelto::GuardEntry("sTotals", [host] {
    if (host && host->application) Run();
  });
}
