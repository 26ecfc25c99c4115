#pragma once

#include <QObject>
#include <functional>
#include <unordered_map>

// The workbench's message hook: an event filter on the application that sees every registered
// message before it is delivered, whatever object it was posted to, and acts on the ones the
// workbench knows. It never consumes a message: normal delivery continues.
namespace kelto {

class MessageHook : public QObject {
 public:
  // Registers every workbench message name and installs the filter on the application.
  explicit MessageHook(QObject* parent = nullptr);
  ~MessageHook() override;

  // What to do when message `name` arrives; names without an action are registered only.
  void On(std::string_view name, std::function<void()> action);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unordered_map<int, std::function<void()>> actions_;
};

}  // namespace kelto
