/*
 * Routes application messages to actions. The constructor registers the workbench message names
 * and filters every event of the application. On binds an action to a message's id, and
 * eventFilter runs that action without stopping delivery.
 */
#include "workbench/window/message_hook.h"

#include <QCoreApplication>

#include "common/messages.h"
#include "workbench/host/module_table.h"

namespace kelto {

MessageHook::MessageHook(QObject* parent) : QObject(parent) {
  for (const std::string& name : WorkbenchMessageNames()) messages::Register(name);
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

MessageHook::~MessageHook() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void MessageHook::On(std::string_view name, std::function<void()> action) {
  actions_[messages::Register(name)] = std::move(action);
}

bool MessageHook::eventFilter(QObject* watched, QEvent* event) {
  // A message with id 0 is no message; IdOf gives 0 for every other event.
  const int id = messages::IdOf(event);
  if (id != 0) {
    auto it = actions_.find(id);
    if (it != actions_.end()) it->second();
  }
  // Returning the base filter's answer lets the event go on to its target, so the hook only
  // watches.
  return QObject::eventFilter(watched, event);
}

}  // namespace kelto
