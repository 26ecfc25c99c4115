/*
 * Keeps process-wide texts behind 32-bit handles under one mutex. Create copies a text in and
 * returns a fresh nonzero handle, Get copies it back out, and Release forgets it.
 */
#include "common/string_heap.h"

#include <mutex>
#include <unordered_map>

namespace kelto::string_heap {
namespace {

std::mutex g_mutex;
std::unordered_map<std::uint32_t, std::string> g_texts;
std::uint32_t g_next = 1;

}  // namespace

std::uint32_t Create(std::string_view text) {
  std::lock_guard lock(g_mutex);
  while (g_next == 0 || g_texts.count(g_next)) ++g_next;  // skip the null handle on wrap-around
  // Handles are issued in increasing order and any handle still in use is skipped, so a live
  // handle is never given out twice.
  std::uint32_t handle = g_next++;
  g_texts.emplace(handle, std::string(text));
  return handle;
}

void Release(std::uint32_t handle) {
  std::lock_guard lock(g_mutex);
  g_texts.erase(handle);
}

bool Get(std::uint32_t handle, std::string& text) {
  std::lock_guard lock(g_mutex);
  auto it = g_texts.find(handle);
  if (it == g_texts.end()) return false;
  text = it->second;
  return true;
}

}  // namespace kelto::string_heap
