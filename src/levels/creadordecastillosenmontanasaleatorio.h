#pragma once
// Puts an enemy castle on a hollow-top mountain: of the difficulty a hand-laid level gives this
// spawner (its number picks one of the level's three values), or, in a randomly built battle, of
// a random difficulty (about 37.5 % easy, 48.75 % medium, 13.75 % hard). Each difficulty has
// four castles, one drawn by two even coin tosses; the castle stands at the spawner's pose, on
// the mountain that carries it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Random;
class gamemagerdenivele;
class batalladedesgasteenniveless;

class Creadordecastillosenmontanasaleatorio : public Component {
 public:
  std::int32_t numerinstanciador1a3 = 1;  // which of a level's three spawner difficulties
  // Castles on mountains: 1..4 easy, 5..8 medium, 9..12 hard.
  std::vector<std::string> castilloenemigosinenmontana = std::vector<std::string>(12);
  std::int32_t dificultadninstanciar = 0;  // the difficulty used, 1..3
  bool segur = false;                      // a hand-laid level decided the difficulty
  Ref<gamemagerdenivele> nivel;
  Ref<batalladedesgasteenniveless> desgaste;

  void on_create() override;
  void on_start() override;

  // The random difficulty for draws a and b (0..99), and the castle (1..12) of difficulty d for
  // a second pair of draws (0 for a difficulty outside 1..3).
  static int random_difficulty(int a, int b);
  static int castle_number(int d, int a, int b);

 private:
  void place(int difficulty);
  int level_value(int first, int second, int third) const;
};

}  // namespace kb
