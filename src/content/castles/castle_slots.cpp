// What a castle layout's controller slot becomes: the castle controller of its side, counting the
// soldiers the layout stood up (until its recount), with the enemy's reward pop-ups.
#include "content/behaviours.h"
#include "content/castles/castle_info.h"
#include "content/castles/castle_templates.h"
#include "damage/cabar.h"
#include "damage/cabarnuetro.h"
#include "platform/core/game_object.h"

namespace kb {

namespace {

int soldiers_of(const GameObject& root) {
  const auto* info = root.get<CastleInfo>();
  return info ? info->soldiers : 0;
}

}  // namespace

void register_castle_controllers() {
  set_behaviour_attach("cabar", [](GameObject& o, const BehaviourSlot&) {
    auto& c = o.add<cabar>();
    c.numersoladados1 = soldiers_of(o);
    c.numerodepremio = "popup_plank";
    c.numerodepremiocolumna = "popup_column";
    c.numerodepremiometal = "popup_metal";
    c.numerodepremiosoldado = "popup_soldier";
  });
  set_behaviour_attach("cabarnuetro", [](GameObject& o, const BehaviourSlot& s) {
    auto& c = o.add<cabarnuetro>();
    c.numersoladadosmios = soldiers_of(o);
    if (const SlotValue* v = s.field("oronuestrobatallahora")) c.oronuestrobatallahora = v->integer;
  });
}

}  // namespace kb
