#pragma once
// Shows or hides what a panel holds by reference: the object itself, or the object a component
// sits on. A reference that finds nothing is skipped.
#include <type_traits>

#include "platform/core/game_object.h"

namespace kb {

template <class T>
void set_shown(const Ref<T>& r, bool shown) {
  if (auto* x = r.get()) {
    if constexpr (std::is_same_v<T, GameObject>)
      x->set_active(shown);
    else
      x->game_object().set_active(shown);
  }
}

}  // namespace kb
