/*
 * Chooses a difficulty once and spawns one castle of it. on_create looks for a hand-laid level's
 * object and takes the difficulty from there; on_start draws one only if no such object was found.
 * Both end in place, which makes a second, separate pair of draws for the castle itself.
 */
#include "levels/creadordecastillosenmontanasaleatorio.h"

#include "data/vocabulary.h"
#include "levels/batalladedesgasteenniveless.h"
#include "levels/content_spawners.h"
#include "levels/gamemagerdenivele.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {

// Draws of 80 and 45 give hard, 80 and 44 medium, 74 and 49 easy, 74 and 50 medium.
int Creadordecastillosenmontanasaleatorio::random_difficulty(int a, int b) {
  if (a < 75 && b < 50) return 1;
  if (a >= 75 && b > 44) return 3;
  return 2;
}

// Each difficulty owns a block of four: difficulty 2 with draws 60 and 20 gives 4 + 3 + 0, castle
// 7.
int Creadordecastillosenmontanasaleatorio::castle_number(int d, int a, int b) {
  if (d < 1 || d > 3) return 0;
  return (d - 1) * 4 + (a < 50 ? 1 : 3) + (b < 50 ? 0 : 1);
}

// A spawner number outside 1 to 3 yields 0, which place refuses with a warning.
int Creadordecastillosenmontanasaleatorio::level_value(int first, int second, int third) const {
  switch (numerinstanciador1a3) {
    case 1:
      return first;
    case 2:
      return second;
    case 3:
      return third;
  }
  return 0;
}

void Creadordecastillosenmontanasaleatorio::on_create() {
  // segur is set once the tagged object exists, even if its component or a valid difficulty is
  // lacking, so on_start then adds no random castle.
  if (GameObject* o = world().find_with_tag(tags::kGamemanajerdenivlleparabombas)) {
    segur = true;
    nivel = o->get<gamemagerdenivele>();
    if (auto* n = nivel.get())
      place(level_value(n->gradodedificultadinst1amontade1a3, n->gradodedificultadinst2amontade1a3,
                        n->gradodedificultadinsta3montade1a3));
  }
  if (GameObject* o = world().find_with_tag(tags::kObjetodesgastedeniveles)) {
    segur = true;
    desgaste = o->get<batalladedesgasteenniveless>();
    if (auto* n = desgaste.get())
      place(level_value(n->nigradodedificultadinsta1montade1a3,
                        n->nigradodedificultadinsta2montade1a3,
                        n->nigradodedificultadinsta3montade1a3));
  }
}

void Creadordecastillosenmontanasaleatorio::on_start() {
  if (segur) return;
  Random& r = world().random();
  const int a = r.range_int(0, 99);
  const int b = r.range_int(0, 99);
  place(random_difficulty(a, b));
}

void Creadordecastillosenmontanasaleatorio::place(int difficulty) {
  if (difficulty < 1 || difficulty > 3) {
    log_warn("castle on a mountain: difficulty ", difficulty, " is not 1..3; no castle");
    return;
  }
  dificultadninstanciar = difficulty;
  Random& r = world().random();
  const int a = r.range_int(0, 99);
  const int b = r.range_int(0, 99);
  const int n = castle_number(difficulty, a, b);
  // The list can be set to fewer than 12 names; a number beyond its end places nothing.
  if (n < 1 || n > static_cast<int>(castilloenemigosinenmontana.size())) return;
  spawn_beside(*this, castilloenemigosinenmontana[static_cast<std::size_t>(n - 1)], &game_object());
}

}  // namespace kb
