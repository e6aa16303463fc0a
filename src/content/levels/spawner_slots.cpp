// What the spawner slots of castle and mountain files become. A castle's spawner names its
// templates and its places (points relative to the slot); a hollow-top mountain's castle spawner
// names only which of a level's three difficulties it follows, the castles that stand on
// mountains being the same twelve everywhere.
#include "content/behaviours.h"
#include "content/catalogue.h"
#include "content/levels/time_battle.h"
#include "levels/content_spawners.h"
#include "levels/creadordecastillosenmontanasaleatorio.h"
#include "platform/core/world.h"

namespace kb {

namespace {

void text(const BehaviourSlot& slot, const char* key, std::string& out) {
  if (const SlotValue* v = slot.field(key)) out = v->text;
}

// A place of the slot: an empty object under the slot's object, at the point it gives.
Ref<GameObject> place(GameObject& o, const BehaviourSlot& slot, const char* key) {
  const SlotValue* v = slot.field(key);
  GameObject& p = o.world().create_object(key, &o);
  p.transform().set_local_position(v ? v->place : Vec2{});
  return Ref<GameObject>(&p);
}

}  // namespace

void register_spawner_slots() {
  // Two TNT barrels standing side by side, for the soldier-or-TNT slots.
  TemplateRegistry::instance().add("tnt_pair", [](GameObject& root) {
    for (float x : {-0.26f, 0.26f})
      root.world().spawn("tnt", root.transform().transform_point({x, 0}),
                         root.transform().rotation(), &root);
  });
  set_behaviour_attach("estacreadordecanonesebcastillos",
                       [](GameObject& o, const BehaviourSlot& s) {
                         auto& c = o.add<estacreadordecanonesebcastillos>();
                         text(s, "canonencastillo", c.canonencastillo);
                         text(s, "crearuntnth", c.crearuntnth);
                         c.posicioncanon = place(o, s, "posicioncanon");
                         c.posiciontnt = place(o, s, "posiciontnt");
                       });
  set_behaviour_attach("estacreadortntysoldados", [](GameObject& o, const BehaviourSlot& s) {
    auto& c = o.add<estacreadortntysoldados>();
    text(s, "crearsoldado", c.crearsoldado);
    text(s, "crearuntnt", c.crearuntnt);
    text(s, "dosbarrilesvertical", c.dosbarrilesvertical);
    c.posicionsoldado = place(o, s, "posicionsoldado");
    c.posiciontnt = place(o, s, "posiciontnt");
  });
  set_behaviour_attach("Creadordecastillosenmontanasaleatorio",
                       [](GameObject& o, const BehaviourSlot& s) {
                         auto& c = o.add<Creadordecastillosenmontanasaleatorio>();
                         if (const SlotValue* v = s.field("numerinstanciador1a3"))
                           c.numerinstanciador1a3 = v->integer;
                         for (int n = 1; n <= 12; ++n)
                           c.castilloenemigosinenmontana[static_cast<std::size_t>(n - 1)] =
                               castle_template(time_battle::mountain_castle(n));
                       });
}

}  // namespace kb
