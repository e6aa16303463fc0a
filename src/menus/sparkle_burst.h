#pragma once
// Sparkles that burst out of a point each time their object is shown: every child picture flies
// outwards on its own spoke, shrinking and fading, and is gone when the burst ends. Real time.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class SparkleBurst : public Component {
 public:
  float seconds = 0.9f;
  float delay = 0.0f;
  float radius = 320.0f;  // reference pixels the sparkles travel

  bool done() const { return t_ >= delay + seconds; }

  void on_enable() override;
  void on_frame() override;

 private:
  void apply();
  struct Spark {
    Vec2 size;
    float alpha;
  };
  std::vector<Spark> sparks_;
  float t_ = 0.0f;
};

}  // namespace kb
