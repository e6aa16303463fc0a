#include "content/boot.h"

#include "data/datos_sobre_juego.h"
#include "data/esperacargardatos.h"
#include "platform/core/world.h"

namespace kb {

GameObject& create_game_data_store(World& world) {
  GameObject& o = world.create_object("Gamemanager");
  o.set_tag("GameController");
  o.add<DatosSobreJuego>();
  return o;
}

void register_boot_scene() {
  SceneRegistry::instance().add("boot", [](World& world) {
    create_game_data_store(world);
    GameObject& wait = world.create_object("Esperacargardatos");
    wait.add<Esperacargardatos>();
  });
}

}  // namespace kb
