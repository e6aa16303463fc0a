/*
 * Draws the two luck prizes, shows them and later credits the store. segundallamada clears the
 * pending counts in the video component, then part fills them again while showing each side.
 * guardarpremioreward is a separate step that reads the kind and amounts remembered by part,
 * saves, and has the panel closed two seconds later.
 */
#include "economy/suerteeward.h"

#include "data/saturating.h"
#include "data/vocabulary.h"
#include "economy/controlvideorewarded.h"
#include "platform/core/world.h"

namespace kb {

void suerteeward::on_start() {
  esteaudio = game_object().get<AudioSource>();
  objeto = world().find(names::kGamemanager);
  if (auto* o = objeto.get()) datossobre = o->get<DatosSobreJuego>();
  // A reference that is already set is kept; only an empty one falls back to the component on the
  // same object.
  if (!scriprewarunizio) scriprewarunizio = game_object().get<controlvideorewarded>();
}

// Shows one side and records its prize. The pending pointer stays null without a video component,
// so the prize is still shown and remembered here.
void suerteeward::part(const prizes::Part& p, Ref<Image>& picture, Ref<Text>& amount,
                       Ref<Text>& name) {
  if (auto* n = name.get()) {
    n->text = prizes::name_of(prize_names, p.prize);
    n->game_object().set_active(true);
  }
  using P = prizes::Prize;
  controlvideorewarded* v = scriprewarunizio.get();
  std::int32_t* pending = nullptr;
  const std::string* sprite = &oro;
  switch (p.prize) {
    case P::ComboBomb:
      // The numbers 1 to 4 stand for bomb kinds and must match the switch in guardarpremioreward.
      quebombaes = 1;
      sprite = &bombacombo;
      if (v) pending = &v->bombacombo;
      break;
    case P::DemolitionBomb:
      quebombaes = 2;
      sprite = &bombademolition;
      if (v) pending = &v->bombademolition;
      break;
    case P::PenetratingBomb:
      quebombaes = 3;
      sprite = &bombaperforante;
      if (v) pending = &v->bombapwene;
      break;
    case P::NuclearBomb:
      quebombaes = 4;
      sprite = &bombasuper;
      if (v) pending = &v->bombanucle;
      break;
    default:  // gold: the luck draw gives no other kind
      numpremioro = p.amount;
      if (v) pending = &v->ororewaer;
      break;
  }
  if (p.prize != P::Gold) numpreimiobom = p.amount;
  // Added rather than assigned, because both sides can give the same kind: 2000 gold on the left
  // and 3000 on the right make 5000 pending.
  if (pending) sat_add_to(*pending, p.amount);
  if (auto* i = picture.get()) {
    i->sprite = *sprite;
    i->game_object().set_active(true);
  }
  if (auto* t = amount.get()) {
    t->text = std::to_string(p.amount);
    t->game_object().set_active(true);
  }
}

void suerteeward::segundallamada() {
  // Cleared before the draw because part only adds; otherwise amounts from an earlier draw would
  // remain in the counts.
  if (auto* v = scriprewarunizio.get())
    v->bombacombo = v->bombademolition = v->bombapwene = v->bombanucle = v->ororewaer = 0;
  last_draw = prizes::draw_luck(world().random());
  part(last_draw.left, dosizpremiiitoi, dosiztext, left_name);
  part(last_draw.right, dosderepremiiitoi, dosderetext, right_name);
}

void suerteeward::guardarpremioreward() {
  if (auto* d = datossobre.get()) {
    std::int32_t* count = nullptr;
    switch (quebombaes) {
      case 1:
        count = &d->bombacombo;
        break;
      case 2:
        count = &d->bombademolition;
        break;
      case 3:
        count = &d->bombapenetrante;
        break;
      case 4:
        count = &d->bombanuclear;
        break;
      default:  // no bomb drawn yet
        break;
    }
    // With quebombaes outside 1 to 4 the pointer is null and no bomb is added, but the gold below
    // still is.
    if (count) sat_add_to(*count, numpreimiobom);
    d->Guardar();
    // The last gold prize of any earlier draw: a draw without gold leaves it as it was.
    sat_add_to(d->oro, numpremioro);
    d->Guardar();
  }
  if (auto* a = esteaudio.get()) a->play_one_shot(crujirr22, 0.8f);
  // Outside the store check, so the panel closes even when no store was found.
  invoke<&suerteeward::quitarcanvas>(2.0);
}

void suerteeward::quitarcanvas() {
  if (auto* o = objcanvasss.get()) o->set_active(false);
}

}  // namespace kb
