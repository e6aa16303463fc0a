/*
 * Blows a random wind through the AreaEffector on its own object and changes it after a random
 * wait. on_start takes the limits of the wait from the level builder, when there is one, and calls
 * change_wind at once, which also sets the timer that on_frame runs down. Each change renews
 * force, level text and direction picture together.
 */
#include "levels/controladordaire.h"

#include <cmath>
#include <string>

#include "data/vocabulary.h"
#include "levels/game_maneger_crearbatalla.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/area_effector.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kb {

namespace {
void show(const Ref<Image>& image, bool on) {
  if (auto* i = image.get()) i->game_object().set_active(on);
}
}  // namespace

void controladordaire::on_start() {
  if (GameObject* builder = world().find_with_tag(tags::kIndividibata)) {
    una = builder->get<gameManegerCrearbatalla>();
    if (auto* b = una.get()) {
      limitemenortiempo = b->ellimitemenotiemaire;
      limitemayortiempo = b->ellimitemayortiemaire;
    }
  }
  // A NaN or infinite limit could give a timer that never reaches zero, and the wind would then
  // never change; one bad limit replaces both.
  if (!std::isfinite(limitemenortiempo) || !std::isfinite(limitemayortiempo)) {
    log_warn("wind: the interval limits are not numbers; changing every 25 to 89 s");
    limitemenortiempo = 25.0f;
    limitemayortiempo = 89.0f;
  }
  este = game_object().get<AreaEffector>();
  change_wind();
}

void controladordaire::on_frame() {
  timer -= world().time().delta_time();
  if (timer <= 0.0f) change_wind();
}

void controladordaire::change_wind() {
  Random& random = world().random();
  // Limits given the wrong way round still bound the interval.
  timer = random.range_float(limitemenortiempo, limitemayortiempo);
  gt = static_cast<float>(random.range_int(1, 99));
  const bool strong = gt < 50.0f;
  const bool right = random.range_int(1, 99) <= 49;
  const bool upper = random.range_int(0, 99) <= 50;  // the higher of the two levels
  int low, high, level;
  if (strong) {
    low = upper ? 18 : 10;
    high = upper ? 24 : 17;
    level = upper ? 4 : 3;
  } else {
    low = upper ? 5 : 1;
    high = upper ? 9 : 4;
    level = upper ? 2 : 1;
  }
  const int magnitude = random.range_int(low, high);
  // A strong wind on the lower level that draws 12 and blows left gives a force of -12 and level
  // 3. Each band starts at 1 or more, so the force is never 0 and one direction picture is always
  // chosen.
  const float force = static_cast<float>(right ? magnitude : -magnitude);
  if (auto* e = este.get()) e->force_magnitude = force;
  if (auto* t = fuerzaviento.get()) t->text = std::to_string(level);
  show(vientoizqyerda, force < 0.0f);
  show(vientoDERECHA, force > 0.0f);
}

}  // namespace kb
