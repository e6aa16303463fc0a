/*
 * Chooses the background once at start and keeps a cloud timer running. ponerlooo schedules itself
 * again at its end, so it must be started only once; another call to it would begin a second
 * stream of clouds.
 */
#include "scenery/elegirfondooo.h"

#include "platform/core/world.h"

namespace kb {

namespace {
constexpr double kFirstCloud = 20.0;
constexpr double kCloudPeriod = 35.0;
constexpr float kCloudStartX = -165.0f;
constexpr int kCloudLowest = 38, kCloudHighest = 57;

void show(Ref<GameObject>& o, bool on) {
  if (auto* g = o.get()) g->set_active(on);
}
}  // namespace

void elegirfondooo::on_start() {
  if (segurito < 10) segundallamada();
  invoke<&elegirfondooo::ponerlooo>(kFirstCloud);
}

void elegirfondooo::segundallamada() {
  Random& random = world().random();
  // Two draws: about half the time objetoocanvas2 is shown, otherwise the second draw picks
  // objetoocanvas1 or objetoocanvas3, each about a quarter of the time.
  if (random.range_int(0, 199) >= 100) {
    const bool first = random.range_int(0, 99) > 50;
    show(objetoocanvas1, first);
    show(objetoocanvas3, !first);
    show(objetoocanvas2, false);
  } else {
    show(objetoocanvas1, false);
    show(objetoocanvas2, true);
    show(objetoocanvas3, false);
  }
}

void elegirfondooo::ponerlooo() {
  Random& random = world().random();
  esto = {kCloudStartX, static_cast<float>(random.range_int(kCloudLowest, kCloudHighest))};
  const std::string* clouds[5] = {&nube1, &nube2, &nube3, &nube4, &nube5};
  const std::string& name = *clouds[random.range_int(0, 4)];
  // An empty name skips this cloud, but the timer goes on.
  if (!name.empty()) world().spawn(name, esto, transform().rotation());
  invoke<&elegirfondooo::ponerlooo>(kCloudPeriod);
}

}  // namespace kb
