// What the scenery slots of landscape files become: parallax layers, drifting clouds, swaying
// waves and haze, the background and cloud chooser, the scenery-piece chooser and the world
// boundaries, with the values the file gives.
// Layers a slot names are found among the landscape's own objects.
#include "content/landscapes/scenery_slots.h"

#include "content/behaviours.h"
#include "content/scenery/backdrops.h"
#include "damage/destruirporfronter.h"
#include "platform/core/world.h"
#include "scenery/controldeescenario.h"
#include "scenery/elegirfondooo.h"
#include "scenery/movernubesmenu.h"
#include "scenery/scrollparallaxmio.h"
#include "scenery/wave_drift.h"

namespace kb {

namespace {

void number(const BehaviourSlot& slot, const char* key, float& out) {
  if (const SlotValue* v = slot.field(key)) out = v->number;
}

void integer(const BehaviourSlot& slot, const char* key, int& out) {
  if (const SlotValue* v = slot.field(key)) out = v->integer;
}

// A layer named by the slot: an object of the same landscape (a sibling of the slot's object).
Ref<GameObject> layer(GameObject& object, const BehaviourSlot& slot, const char* key) {
  const SlotValue* v = slot.field(key);
  GameObject* parent = object.transform().parent();
  if (!v || !parent) return {};
  return Ref<GameObject>(parent->find_child(v->text));
}

}  // namespace

void register_scenery_slots() {
  set_behaviour_attach("scrollparallaxmio", [](GameObject& o, const BehaviourSlot& s) {
    auto& c = o.add<scrollparallaxmio>();
    number(s, "velocidaddemoverse", c.velocidaddemoverse);
    number(s, "velocidaddemoverse2", c.velocidaddemoverse2);
    number(s, "divisordevelociscroll", c.divisordevelociscroll);
    number(s, "orthoZoomSpeed", c.orthoZoomSpeed);
  });
  set_behaviour_attach("Movernubesmenu", [](GameObject& o, const BehaviourSlot& s) {
    auto& c = o.add<Movernubesmenu>();
    integer(s, "speed", c.speed);
    c.despawn_x = backdrops::kCloudDespawnX;
  });
  set_behaviour_attach("WaveDrift", [](GameObject& o, const BehaviourSlot& s) {
    auto& c = o.add<WaveDrift>();
    number(s, "reach", c.reach);
    number(s, "bob", c.bob);
    number(s, "period", c.period);
  });
  set_behaviour_attach("destruirporfronter",
                       [](GameObject& o, const BehaviourSlot&) { o.add<destruirporfronter>(); });
  set_behaviour_attach("elegirfondooo", [](GameObject& o, const BehaviourSlot& s) {
    auto& c = o.add<elegirfondooo>();
    integer(s, "segurito", c.segurito);
    c.objetoocanvas1 = layer(o, s, "objetoocanvas1");
    c.objetoocanvas2 = layer(o, s, "objetoocanvas2");
    c.objetoocanvas3 = layer(o, s, "objetoocanvas3");
    std::string* clouds[5] = {&c.nube1, &c.nube2, &c.nube3, &c.nube4, &c.nube5};
    const char* keys[5] = {"nube1", "nube2", "nube3", "nube4", "nube5"};
    for (int i = 0; i < 5; ++i)
      if (const SlotValue* v = s.field(keys[i])) *clouds[i] = v->text;
  });
  set_behaviour_attach("controldeescenario", [](GameObject& o, const BehaviourSlot& s) {
    auto& c = o.add<controldeescenario>();
    integer(s, "decidirrr", c.decidirrr);
    c.trozo1 = layer(o, s, "trozo1");
    c.trozo2 = layer(o, s, "trozo2");
  });
}

}  // namespace kb
