/*
 * Gives components their link to the world: timed calls, direct calls by name and notice of
 * changed fields. A method name is first looked up in the class's method table, and the world is
 * then handed only the index, together with the component. A name that is not found is reported
 * and the request dropped. Most of this goes through the owning object, so it needs a component
 * that has been attached.
 */
#include "platform/core/component.h"

#include <atomic>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {

Component::~Component() = default;

std::uint32_t detail::next_component_type_id() {
  static std::atomic<std::uint32_t> next{1};  // 0: a component of unknown class
  // Relaxed order is enough: the ids need only be distinct, and no other data is published with
  // them.
  return next.fetch_add(1, std::memory_order_relaxed);
}

Transform& Component::transform() const {
  return owner_->transform();
}
World& Component::world() const {
  return owner_->world();
}

void Component::field_written() {
  // A component in neither the frame nor the step list has nothing to update there. This also
  // keeps owner_ from being followed while an unattached component's fields are set.
  if (frame_slot_ >= 0 || step_slot_ >= 0) owner_->world().note_runs(*this);
  on_field_written();
}

// Works without an owner too: the report then has no world and an empty object name. A class with
// no table fails for every name.
int Component::method_index(std::string_view method) const {
  const MethodTable* table = method_table();
  const int index = table ? table->find(method) : -1;
  if (index < 0)
    report_unknown_method(owner_ ? &owner_->world() : nullptr,
                          table ? table->class_name() : std::string_view("(no method table)"),
                          method, owner_ ? std::string_view(owner_->name()) : std::string_view());
  return index;
}

void Component::invoke(std::string_view method, double seconds) {
  const int index = method_index(method);
  // The period of 0.0 asks for a single call; invoke_repeating passes a real one.
  if (index >= 0) world().schedule(*this, index, seconds, 0.0);
}

void Component::invoke_repeating(std::string_view method, double delay, double period) {
  const int index = method_index(method);
  if (index >= 0) world().schedule(*this, index, delay, period);
}

void Component::cancel_invoke(std::string_view method) {
  const int index = method_index(method);
  // The check matters here: -1 means every method to cancel, so a misspelt name let through would
  // drop all of this component's timed calls.
  if (index >= 0) world().cancel(*this, index);
}

void Component::cancel_invoke() {
  world().cancel(*this, -1);
}

bool Component::is_invoking(std::string_view method) const {
  // Even this question reports an unknown name; has_method is the one to ask quietly.
  const int index = method_index(method);
  return index >= 0 && world().is_scheduled(*this, index);
}

void Component::call_method(std::string_view method) {
  const int index = method_index(method);
  if (index >= 0) method_table()->call(index, *this);
}

bool Component::has_method(std::string_view method) const {
  const MethodTable* table = method_table();
  return table && table->find(method) >= 0;
}

// --- names unknown at run time

namespace {
UnknownMethodHook& hook() {
  // A static inside the function is ready on first use, so the hook can be set even during another
  // file's static initialisation.
  static UnknownMethodHook h = nullptr;
  return h;
}
}  // namespace

void set_unknown_method_hook(UnknownMethodHook h) {
  hook() = h;
}

void report_unknown_method(World* world, std::string_view class_name, std::string_view method,
                           std::string_view object) {
  // A misspelt name on a rare path must not end a battle: the call is skipped, and logged once
  // per world and name so a per-frame call does not flood the log.
  std::string msg = cat("unknown method \"", method, "\" on component ", class_name,
                        " of object \"", object, "\"; the call is skipped");
  // The key leaves out the object, so many objects with the same wrong name share one log line.
  // With no world there is nowhere to remember it, and each call is logged.
  if (!world || world->note_unknown_method(cat(class_name, "::", method))) log_error(msg);
  if (UnknownMethodHook h = hook()) h(msg);
}

}  // namespace kb
