/*
 * Hands out numbered slots for live targets and recycles them. A reference is valid only while its
 * generation equals the slot's, so invalidating a slot cuts off old references even after the slot
 * serves a new target.
 */
#include "platform/core/handle.h"

#include <cstdio>
#include <cstdlib>

namespace kb::detail {

void empty_reference_used(const char* type_name) {
  // Straight to standard error: a log sink may be capturing lines, and this is the last one.
  std::fprintf(stderr,
               "error: an empty reference to %s was used (a look-up that may find nothing asks "
               "get() first)\n",
               type_name);
  std::fflush(stderr);
  std::abort();
}

HandleId HandleTable::acquire(void* target) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].target = target;
  return {index, slots_[index].generation};
}

void HandleTable::invalidate(HandleId id) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  Slot& s = slots_[id.index];
  if (s.generation != id.generation) return;
  // A stale id never gets here, so it can't clear a newer target. Generation 4294967295 wraps to 0
  // and is moved on to 1, since 0 belongs to default ids.
  s.target = nullptr;
  ++s.generation;
  if (s.generation == 0) s.generation = 1;
}

void HandleTable::release(HandleId id) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  invalidate(id);
  free_.push_back(id.index);
}

}  // namespace kb::detail
