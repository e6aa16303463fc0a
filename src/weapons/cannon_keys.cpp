#include "weapons/cannon_keys.h"

#include <algorithm>
#include <vector>

#include "battle/manejar_canvasprincipalprimero.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "weapons/manejarcanomesconcanvaspropio.h"
#include "weapons/one_button_aim.h"

namespace kb {

using M = manejarcanomesconcanvaspropio;

namespace {

// The player's cannon panels, left to right.
std::vector<M*> panels(World& world) {
  std::vector<M*> out;
  for (GameObject* o : world.find_all_with_tag(tags::kCanon1))
    if (auto* m = o->get<M>()) out.push_back(m);
  std::stable_sort(out.begin(), out.end(), [](M* a, M* b) {
    return a->transform().position().x < b->transform().position().x;
  });
  return out;
}

void show(const Ref<GameObject>& o, bool shown) {
  if (auto* g = o.get()) g->set_active(shown);
}

// Opens `m`'s panel and aim marker and closes every other, as tapping the cannon does.
void open(World& world, M& m) {
  for (GameObject* o : world.find_all_with_tag(tags::kParacanvas)) o->set_active(false);
  for (GameObject* o : world.find_all_with_tag(tags::kApuntadores)) o->set_active(false);
  show(m.objetocanvascanonespart, true);
  show(m.apuntadortovera, true);
  if (auto* a = m.audiomio.get()) a->play_one_shot(m.romper1, M::kClickVolume);
}

// The ammunition button of the panel's grid, in its order (0 the ordinary bomb).
void choose_kind(M& m, int kind) {
  switch (kind) {
    case 0:
      m.Ponerbomba1();
      break;
    case 1:
      m.Ponerbomba2();
      break;
    case 2:
      m.Ponerbomba3();
      break;
    case 3:
      m.Ponerbomba4();
      break;
    case 4:
      m.Ponerbombaquintuple();
      break;
    case 5:
      m.Ponerbombacombo();
      break;
    case 6:
      m.Ponerbombademolition();
      break;
    case 7:
      m.Ponerbombapenetrante();
      break;
    case 8:
      m.Ponerbombanuclear();
      break;
    default:
      break;
  }
}

}  // namespace

M* CannonKeys::open_panel(bool open_one) {
  const std::vector<M*> all = panels(world());
  for (M* m : all)
    if (m->panel_open()) return m;
  if (!open_one || all.empty()) return nullptr;
  open(world(), *all.front());
  return all.front();
}

void CannonKeys::switch_panel(int direction) {
  const std::vector<M*> all = panels(world());
  if (all.empty()) return;
  const int n = static_cast<int>(all.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (all[static_cast<std::size_t>(i)]->panel_open()) at = i;
  const int next = at < 0 ? (direction > 0 ? 0 : n - 1) : ((at + direction) % n + n) % n;
  open(world(), *all[static_cast<std::size_t>(next)]);
}

void CannonKeys::on_frame() {
  const InputSystem& in = world().system<InputSystem>();
  // The arrows come up wherever they went down, even after a switch or a pause.
  auto release = [&](Key k, Ref<M>& held, void (M::*stop)()) {
    if (!in.key_released(k)) return;
    if (M* m = held.get()) (m->*stop)();
    held = {};
  };
  release(Key::Up, angle_up_, &M::pararsumarcanon1);
  release(Key::Down, angle_down_, &M::pararrestarcanon1);
  release(Key::Right, force_up_, &M::Pararsumarfuerzacanon1);
  release(Key::Left, force_down_, &M::Pararrestarfuerzacanon1);

  // A paused battle takes no aim (its menu has the keys' attention: Escape resumes), nor one
  // that is over or has put its panels away.
  if (world().time().scale() <= 0.0) return;
  if (const auto* c = game_object().get<manejarCanvasprincipalprimero>();
      c && (c->hemosganadogt || c->hemosperdidoogt || c->seguroquitartodoscanvas))
    return;
  if (in.key_pressed(Key::Tab)) switch_panel(1);
  if (in.key_pressed(Key::ShiftTab)) switch_panel(-1);

  auto press = [&](Key k, Ref<M>& held, void (M::*start)()) {
    if (!in.key_pressed(k)) return;
    if (M* m = open_panel(true)) {
      (m->*start)();
      held = Ref<M>(m);
    }
  };
  press(Key::Up, angle_up_, &M::sumarmascanon1);
  press(Key::Down, angle_down_, &M::restermascanon1);
  press(Key::Right, force_up_, &M::Sumarfuerzacanon1);
  press(Key::Left, force_down_, &M::RestarFuerzacanon1);

  // With one-button aiming Space is that button.
  const auto* one = game_object().get<OneButtonAim>();
  if (in.key_pressed(Key::Space) && !(one && one->activo))
    if (M* m = open_panel(true)) {
      if (!m->seguroesbatallaturno && m->disparocanon1)
        m->firemanualcanon1();
      else
        m->fireautomaticcanon1();
    }
  for (int i = 0; i < 9; ++i)
    if (in.key_pressed(static_cast<Key>(static_cast<int>(Key::Digit1) + i)))
      if (M* m = open_panel(true)) choose_kind(*m, i);
}

}  // namespace kb
