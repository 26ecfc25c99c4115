#pragma once

#include <QEvent>
#include <string>
#include <string_view>

#include "common/export.h"

class QObject;

// Registered messages between the workbench and its modules. A name always maps to the same id in
// the process (the first registration assigns it), so a module and the workbench that register
// "SummValue" independently agree on its id. A message travels as a RegisteredMessageEvent posted
// to a window or to the application object; the workbench's hook, an event filter on the
// application, sees every one of them whatever object it was addressed to and recognises it by id
// alone.
namespace kelto::messages {

// The id of `name`; ids start at 1 (0 is no message).
KELTO_COMMON_API int Register(std::string_view name);

// The name registered for `id`, or an empty text.
KELTO_COMMON_API std::string NameOf(int id);

// The one Qt event type that carries registered messages.
KELTO_COMMON_API QEvent::Type EventType();

class KELTO_COMMON_API RegisteredMessageEvent : public QEvent {
 public:
  explicit RegisteredMessageEvent(int id) : QEvent(EventType()), id_(id) {}
  ~RegisteredMessageEvent() override;
  int id() const { return id_; }

 private:
  int id_;
};

// Posts message `id` to `target`, or to the application object when `target` is null. Returns false
// when there is no application object to receive it.
KELTO_COMMON_API bool Post(QObject* target, int id);

// The id carried by `event` when it is a registered message, else 0.
KELTO_COMMON_API int IdOf(const QEvent* event);

}  // namespace kelto::messages
