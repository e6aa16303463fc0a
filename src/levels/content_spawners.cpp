/*
 * Places scene content by name through spawn_beside, which three of the components here use. Two
 * of those draw random numbers and leave the decision to a static choose, which keeps no state and
 * gives the same answer for the same draws. ControlDeplantillas spawns nothing: it releases its
 * children and destroys its own object.
 */
#include "levels/content_spawners.h"

#include <vector>

#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"

namespace kb {

namespace {
constexpr double kEnemyDelay = 1.0;
}

GameObject* spawn_beside(Component& spawner, const std::string& name, const GameObject* at) {
  if (name.empty() || !at) return nullptr;
  return spawner.world().spawn(name, at->transform().position(), at->transform().rotation(),
                               spawner.transform().parent());
}

void CreadorDeEnemigos::on_create() {
  if (GameObject* o = world().find(names::kGamemanager))
    datossobrejuego = o->get<DatosSobreJuego>();
}

void CreadorDeEnemigos::on_start() {
  invoke<&CreadorDeEnemigos::Creacastilloenemigo>(kEnemyDelay);
}

void CreadorDeEnemigos::Creacastilloenemigo() {
  spawn_beside(*this, castilloEnemigo1, posiciondelenemigo.get());
}

int estacreadordecanonesebcastillos::choose(int a, int b) {
  // With a = 20, b = 74 still gives the cannon and b = 75 gives nothing.
  if (a < 50) return b <= 74 ? 1 : 0;
  if (a < 75) return 0;
  return 2;
}

void estacreadordecanonesebcastillos::on_start() {
  Random& r = world().random();
  const int a = r.range_int(0, 99);
  // The second draw is made only on the cannon's side.
  const int b = a < 50 ? r.range_int(0, 99) : 0;
  switch (choose(a, b)) {
    case 1:
      spawn_beside(*this, canonencastillo, posicioncanon.get());
      break;
    case 2:
      spawn_beside(*this, crearuntnth, posiciontnt.get());
      break;
  }
}

int estacreadortntysoldados::choose(int a, int b) {
  // The cut for b depends on a: b = 40 is a soldier when a = 10 but nothing when a = 60.
  if (a < 50) return b < 75 ? 1 : 2;
  return b < 30 ? 3 : 0;
}

void estacreadortntysoldados::on_start() {
  Random& r = world().random();
  const int a = r.range_int(0, 99);
  const int b = r.range_int(0, 99);
  switch (choose(a, b)) {
    case 1:
      spawn_beside(*this, crearsoldado, posicionsoldado.get());
      break;
    case 2:
      spawn_beside(*this, crearuntnt, posiciontnt.get());
      break;
    case 3:
      spawn_beside(*this, dosbarrilesvertical, posiciontnt.get());
      break;
  }
}

void ControlDeplantillas::on_frame() {
  // The list is held as a copy because set_parent changes the children being walked. Detaching
  // comes before destroy, so they are no longer under the object when it goes.
  const std::vector<GameObject*> children = game_object().transform().children();
  for (GameObject* child : children) child->transform().set_parent(nullptr);
  world().destroy(game_object());
}

}  // namespace kb
