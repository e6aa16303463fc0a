#pragma once
// The quintuple bomb's splitter: four fragments, five projectiles in all.
#include "projectiles/splitter.h"

namespace kb {

class creardivisiocinco : public Splitter {
 protected:
  const std::vector<Vec2>& steps() const override;
};

}  // namespace kb
