// An editor module built only for the tests, installed as a row's editor: when called it hands over
// the scripted text through FileMap and the string heap, then posts the scripted message, as a real
// editor does when its window closes.
#include <memory>
#include <string>

#include "common/host.h"
#include "common/messages.h"
#include "common/shared_memory.h"
#include "common/string_heap.h"

namespace {

std::string g_message = "SummValue";
std::string g_text;
bool g_fill = true;
int g_calls = 0;
std::unique_ptr<kelto::SharedMemoryBlock>
    g_block;  // kept open so the workbench can open it by name
std::uint32_t g_handle = 0;

void Run() {
  ++g_calls;
  if (g_fill) {
    if (!g_block) g_block = kelto::SharedMemoryBlock::CreateOrOpen("FileMap", 264);
    kelto::string_heap::Release(g_handle);
    g_handle = kelto::string_heap::Create(g_text);
    unsigned char* p = g_block->data() + 256;
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(g_handle >> (8 * i));
  }
  kelto::messages::Post(nullptr, kelto::messages::Register(g_message));
}

}  // namespace

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

// What the next call does: fill FileMap with `text` (when `fill`) and post `message`.
FAKE_EXPORT void FakeEditorScript(const char* message, const char* text, bool fill) {
  g_message = message;
  g_text = text;
  g_fill = fill;
}
FAKE_EXPORT int FakeEditorCalls() { return g_calls; }

FAKE_EXPORT void GetSummValueFrmClass(kelto::HostApplication* host) {
  if (host && host->application) Run();
}
