#pragma once
// A world boundary: a trigger area beyond the field's edges that removes whatever moves into it
// (shots that miss, debris, pieces blown off a castle), so nothing falls or flies forever.
#include "platform/core/component.h"

namespace kb {

class destruirporfronter : public Component {
 public:
  void on_trigger_enter(Collider& other) override;
};

}  // namespace kb
