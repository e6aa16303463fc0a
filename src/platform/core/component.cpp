#include "platform/core/component.h"

#include <stdexcept>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {

Component::~Component() = default;

Transform& Component::transform() const {
  return owner_->transform();
}
World& Component::world() const {
  return owner_->world();
}

int Component::method_index_or_fail(std::string_view method) const {
  const MethodTable* table = method_table();
  const int index = table ? table->find(method) : -1;
  if (index < 0) {
    // A misspelt method name is a programming error: fail loudly, never skip silently.
    std::string msg = cat("unknown method \"", method, "\" on component ",
                          table ? table->class_name() : std::string_view("(no method table)"),
                          " of object \"", owner_ ? owner_->name() : std::string(), "\"");
    log_error(msg);
    throw std::logic_error(msg);
  }
  return index;
}

void Component::invoke(std::string_view method, double seconds) {
  world().schedule(*this, method_index_or_fail(method), seconds, 0.0);
}

void Component::invoke_repeating(std::string_view method, double delay, double period) {
  world().schedule(*this, method_index_or_fail(method), delay, period);
}

void Component::cancel_invoke(std::string_view method) {
  world().cancel(*this, method_index_or_fail(method));
}

void Component::cancel_invoke() {
  world().cancel(*this, -1);
}

bool Component::is_invoking(std::string_view method) const {
  return world().is_scheduled(*this, method_index_or_fail(method));
}

void Component::call_method(std::string_view method) {
  const int index = method_index_or_fail(method);
  method_table()->call(index, *this);
}

bool Component::has_method(std::string_view method) const {
  const MethodTable* table = method_table();
  return table && table->find(method) >= 0;
}

}  // namespace kb
