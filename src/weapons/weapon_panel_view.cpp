/*
 * Works out a weapon panel's status line, lit buttons and visible row every frame, for a laser if
 * one is set and otherwise for a missile launcher. Both branches reduce their weapon to the same
 * few values, such as broken, refused and the line, and the shared end applies them to the
 * interface.
 */
#include "weapons/weapon_panel_view.h"

#include <cmath>

#include "battle/manejar_canvasprincipalprimero.h"
#include "damage/destrccioncanon2.h"
#include "damage/recibirdanosyreparar.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "weapons/controladorlanzadormisiles.h"
#include "weapons/manejarlaserconcanvaspropio.h"

namespace kb {

namespace {

constexpr Color kLit = Color::hex(0x4C9A3A);

// Rounds up, so 0.2 s left still reads 1 s, and a negative time reads 0 s.
std::string seconds(const std::string& label, float s) {
  return label + " " + std::to_string(static_cast<int>(std::ceil(std::max(0.0f, s)))) + " s";
}

}  // namespace

void WeaponPanelView::on_frame() {
  if (!battle_) {
    if (GameObject* o = world().find_with_tag(tags::kCanvasbueno))
      battle_ = o->get<manejarCanvasprincipalprimero>();
  }
  const auto* c = battle_.get();
  // Without the battle screen the gold counts as enough. It changes only the text: the repair
  // button depends on refused.
  const bool gold = !c || c->oroakibatalla >= manejarlaserconcanvaspropio::kRepairPrice;
  bool broken = false;
  bool beyond_repair = false, refused = false;
  std::string line;
  if (auto* l = laser.get()) {
    broken = !l->arre1;
    beyond_repair = l->arreglador1 && l->arreglador1->beyond_repair();
    refused = l->arreglador1 && l->arreglador1->repair_refused();
    // Earlier tests win: a broken laser never reads as firing or reloading, and a fallen one reads
    // so whatever the gold.
    line = broken               ? (beyond_repair ? fallen
                                   : gold        ? destroyed
                                                 : needs_gold)
           : l->firing()        ? firing
           : l->timerlaser1 > 0 ? seconds(reloading, l->timerlaser1)
                                : ready;
    if (auto* i = auto_image.get()) i->color = l->disparocanon1 ? kLit : ui_style::kButtonNeutral;
  } else if (auto* m = launcher.get()) {
    broken = !m->arre1misill;
    beyond_repair = m->reci && m->reci->beyond_repair();
    refused = m->reci && m->reci->repair_refused();
    // The flag belongs to the selected missile: tiempo1 for bomba1, tiempo2 otherwise.
    const bool stock = m->bomba1 ? m->tiempo1 : m->tiempo2;
    line = broken          ? (beyond_repair ? fallen
                              : gold        ? destroyed
                                            : needs_gold)
           : m->timer8 > 0 ? seconds(reloading, m->timer8)
           : stock         ? ready
                           : empty;
    if (auto* i = auto_choice.get()) i->color = m->bomba1 ? kLit : ui_style::kButtonNeutral;
    if (auto* i = manual_choice.get()) i->color = m->bomba2 ? kLit : ui_style::kButtonNeutral;
  }
  if (auto* t = status.get()) t->text = line;
  if (auto* b = repair_button.get()) b->interactable = !refused;
  // The rows are opposites, and set_active is called only when a row's state has to change.
  if (auto* o = fire_row.get(); o && o->active_self() == broken) o->set_active(!broken);
  if (auto* o = repair_row.get(); o && o->active_self() != broken) o->set_active(broken);
}

}  // namespace kb
