#pragma once
// The triple bomb's splitter: two fragments (three projectiles in all), each an ordinary
// fragment or a timed one with even odds.
#include "projectiles/splitter.h"

namespace kb {

class creardivisiondemuniciontres : public Splitter {
 public:
  std::string municionqueinstanciartiemp;  // the timed fragment

 protected:
  const std::vector<Vec2>& steps() const override;
  const std::string& fragment() override;
};

}  // namespace kb
