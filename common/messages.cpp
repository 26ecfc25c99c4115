/*
 * Keeps a process-wide, mutex-guarded table between message names and ids. Ids travel in one
 * custom Qt event type posted through the application's event queue.
 */
#include "common/messages.h"

#include <QCoreApplication>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace kelto::messages {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names{""};  // index = id; id 0 is no message
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

int Register(std::string_view name) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // The candidate id is the next index of names, so names[id] always holds the name; a repeated
  // name keeps the id of its first registration.
  auto [it, inserted] = r.ids.try_emplace(std::string(name), static_cast<int>(r.names.size()));
  if (inserted) r.names.emplace_back(name);
  return it->second;
}

std::string NameOf(int id) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // Ids out of range, 0 included, give an empty name rather than indexing past the table.
  if (id <= 0 || id >= static_cast<int>(r.names.size())) return {};
  return r.names[id];
}

QEvent::Type EventType() {
  // The static local asks Qt for a new type only on the first call; every later call returns that
  // same type.
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

RegisteredMessageEvent::~RegisteredMessageEvent() = default;

bool Post(QObject* target, int id) {
  if (!target) target = QCoreApplication::instance();
  if (!target) return false;
  // Qt takes ownership of the posted event and deletes it after delivery.
  QCoreApplication::postEvent(target, new RegisteredMessageEvent(id));
  return true;
}

int IdOf(const QEvent* event) {
  if (!event || event->type() != EventType()) return 0;
  return static_cast<const RegisteredMessageEvent*>(event)->id();
}

}  // namespace kelto::messages
