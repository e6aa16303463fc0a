#pragma once
// Loads a hand-laid level, on the object tagged "aire": it asks the game data store for the
// selected level and castle, then places the level's layout (0.5 s), the player's castle (1 s)
// and the battle interface (1.5 s). Level numbers without a layout and castle numbers outside
// 1..5 place nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "data/level_receiver.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class DatosSobreJuego;

class gamemanagerdenivellesprincipal : public Component, public LevelReceiver {
 public:
  static constexpr int kLevels = 13;
  static constexpr int kCastles = 5;

  std::int32_t numeronivel = 0;       // 0..12
  std::int32_t numeromicastillo = 1;  // 1..5
  std::vector<std::string> objetonivel = std::vector<std::string>(kLevels);
  std::vector<std::string> Castillo = std::vector<std::string>(kCastles);
  // The owned castles 6..8, which the levels' own five slots leave out: a player who selected one
  // fights with it rather than with no castle at all.
  std::vector<std::string> owned_beyond_five = std::vector<std::string>(3);
  Ref<GameObject> miposicion;
  std::string todobueno25;  // the battle interface
  Ref<DatosSobreJuego> datossobrejuego;

  void on_start() override;

  void llamarcastillonivel(int numero);
  void llamarnumeronivelparacrear(int numero);
  void receive_level(std::int32_t level, std::int32_t castle) override;

  // --- timed calls
  void crearcreadordeniveles();
  void Creacastillo28();
  void instamciadorcanvas23();

  KB_METHODS(gamemanagerdenivellesprincipal,
             {"crearcreadordeniveles", &gamemanagerdenivellesprincipal::crearcreadordeniveles},
             {"Creacastillo28", &gamemanagerdenivellesprincipal::Creacastillo28},
             {"instamciadorcanvas23", &gamemanagerdenivellesprincipal::instamciadorcanvas23})
};

}  // namespace kb
