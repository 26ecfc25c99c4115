#include <cstring>
// The first guide step, built only for the tests: it writes its result into GuideMap and posts
// "SetState", as a guide module does when the user finishes its step.
#include <memory>
#include <string>

#include "common/host.h"
#include "common/messages.h"
#include "common/module_contract.h"
#include "common/shared_memory.h"
#include "common/short_string.h"

namespace {
std::unique_ptr<kelto::SharedMemoryBlock> g_block;
}

KELTO_MODULE_ENTRY void GetFirFrmClass(kelto::HostApplication* host) {
  if (!host || !host->application) return;
  if (!g_block)
    g_block = kelto::SharedMemoryBlock::CreateOrOpen(kelto::kGuideMapName, kelto::kGuideMapSize);
  const kelto::ShortString tag = kelto::ShortString::FromUtf8("过滤向导第一步：常规过滤");
  const kelto::ShortString payload =
      kelto::ShortString::FromUtf8("常规过滤=和数值:10-20;AC值:2-3;E|0-1;&和数值|");
  std::memcpy(g_block->data() + kelto::kGuideMapTagOffset, &tag, sizeof tag);
  std::memcpy(g_block->data() + kelto::kGuideMapPayloadOffset, &payload, sizeof payload);
  kelto::messages::Post(nullptr, kelto::messages::Register("SetState"));
}
