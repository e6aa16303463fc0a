#include "platform/core/handle.h"

namespace kb::detail {

HandleTable& HandleTable::instance() {
  static HandleTable table;
  return table;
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
