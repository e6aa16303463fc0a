/*
 * Launches the cannon's projectiles, with the ammunition kinds driven by one table of member
 * pointers, so that selecting, refreshing, firing and falling back are loops over kinds() and not
 * a branch per kind. A ponbomba method sets the selection, and CrearBolas refreshes the flags,
 * spawns the shot and settles the count. The store holds the true counts, and the launcher's
 * cached copies feed the ready flags. A counted kind fires only when it is both selected and
 * ready.
 */
#include "weapons/instanciador_de_disparos_canon1.h"

#include <cmath>

#include "data/datos_sobre_juego.h"
#include "data/saturating.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"

namespace kb {

using I = InstanciadorDeDisparosCanon1;
using D = DatosSobreJuego;

// The row number is the kind's index throughout: the ponbomba methods pass it as a literal, and
// the loops that start at 1 rely on row 0 being the only one with null ready, cached and count
// pointers. Moving a row means changing those literals too.
const std::array<I::Kind, I::kKinds>& I::kinds() {
  static const std::array<Kind, kKinds> table = {{
      {"bomba1", "ponbomba1", "", "", "", "projectile1", &I::bomba1, nullptr, nullptr, nullptr,
       &I::projectile1, &I::ponbomba1},
      {"bomba2", "ponbomba2", "bombagranded", "numero1", "tiempo2", "projectile2", &I::bomba2,
       &I::tiempo2, &I::numero1, &D::bombagranded, &I::projectile2, &I::ponbomba2},
      {"bomba3", "ponbomba3", "bombatiempod", "numero2", "tiempo3", "projectile3", &I::bomba3,
       &I::tiempo3, &I::numero2, &D::bombatiempod, &I::projectile3, &I::ponbomba3},
      {"bomba4", "ponbomba4", "bombatripled", "numero4", "tiempo4", "projectile4", &I::bomba4,
       &I::tiempo4, &I::numero4, &D::bombatripled, &I::projectile4, &I::ponbomba4},
      {"bombaquintuple", "ponbombaquintuple", "bombaquintuple", "numeroquintuple",
       "tiempoquintuple", "projectilequintuple", &I::bombaquintuple, &I::tiempoquintuple,
       &I::numeroquintuple, &D::bombaquintuple, &I::projectilequintuple, &I::ponbombaquintuple},
      {"bombacombo", "ponbombacombo", "bombacombo", "numerocombo", "tiempocombo", "projectilecombo",
       &I::bombacombo, &I::tiempocombo, &I::numerocombo, &D::bombacombo, &I::projectilecombo,
       &I::ponbombacombo},
      {"bombademolition", "ponbombademolition", "bombademolition", "numerodemolition",
       "tiempodemolition", "projectiledemolition", &I::bombademolition, &I::tiempodemolition,
       &I::numerodemolition, &D::bombademolition, &I::projectiledemolition, &I::ponbombademolition},
      {"bombapenetrante", "ponbombapenetrante", "bombapenetrante", "numeropenetrante",
       "tiempopenetrante", "projectilepenetrante", &I::bombapenetrante, &I::tiempopenetrante,
       &I::numeropenetrante, &D::bombapenetrante, &I::projectilepenetrante, &I::ponbombapenetrante},
      {"bombanuclear", "ponbombanuclear", "bombanuclear", "numeronuclear", "tiemponuclear",
       "projectilenuclear", &I::bombanuclear, &I::tiemponuclear, &I::numeronuclear,
       &D::bombanuclear, &I::projectilenuclear, &I::ponbombanuclear},
  }};
  return table;
}

int I::selected_kind() const {
  for (int k = 0; k < kKinds; ++k)
    if (this->*kinds()[k].selected) return k;
  return -1;
}

// The pointer leads into this launcher's own member, so writing through it changes the template
// that later shots spawn.
std::string* I::projectile_field(std::string_view name) {
  for (const Kind& k : kinds())
    if (k.template_field == name) return &(this->*k.projectile);
  return nullptr;
}

std::int32_t I::store_count(int k) const {
  if (k < 0 || k >= kKinds) return 0;
  const Kind& kind = kinds()[k];
  // -1 stands for unlimited, so a test for <= 0 has to leave out kind 0, as the loop in
  // actualizartiempobombas does.
  if (!kind.count) return -1;
  const D* d = scridatosjueg.get();
  return d ? d->*kind.count : 0;  // no store: no units
}

void I::on_start() {
  miaudio = game_object().get<AudioSource>();
  // The counts are copied at 0.5 s, ahead of the refresh at 1.2 s that sets the ready flags from
  // them.
  invoke<&I::actualizadificultadmia>(0.5);
  for (const Kind& k : kinds())
    if (k.ready) this->*k.ready = false;
  select(0);
  invoke<&I::actualizartiempobombas>(1.2);
}

void I::actualizadificultadmia() {
  objetodelosdatos = world().find_with_tag(tags::kGameController);
  GameObject* o = objetodelosdatos.get();
  if (!o) return;
  scridatosjueg = o->get<DatosSobreJuego>();
  const D* d = scridatosjueg.get();
  if (!d) return;
  // cached and count are null in the same row, so testing one is enough to read through the other.
  for (const Kind& k : kinds())
    if (k.cached) this->*k.cached = d->*k.count;
}

// Sets one flag and clears the rest in a single pass, which keeps exactly one set for k from 0 to
// 8. Units are not checked here; an empty kind is caught by the next refresh.
void I::select(int k) {
  for (int i = 0; i < kKinds; ++i) this->*kinds()[i].selected = i == k;
}

void I::ponbomba1() {
  select(0);
}
void I::ponbomba2() {
  select(1);
}
void I::ponbomba3() {
  select(2);
}
void I::ponbomba4() {
  select(3);
}
void I::ponbombaquintuple() {
  select(4);
}
void I::ponbombacombo() {
  select(5);
}
void I::ponbombademolition() {
  select(6);
}
void I::ponbombapenetrante() {
  select(7);
}
void I::ponbombanuclear() {
  select(8);
}

// Returns the selection to the ordinary bomb and drops kind k's ready flag; the loop starts at 1
// so that bomba1 stays set.
void I::fall_back(int k) {
  bomba1 = true;
  if (const auto ready = kinds()[k].ready) this->*ready = false;
  for (int i = 1; i < kKinds; ++i) this->*kinds()[i].selected = false;
}

void I::actualizartiempobombas() {
  // Falling back is decided by the store's count, while the ready flags below come from the cached
  // copies. The second loop only raises flags; lowering one is left to fall_back.
  for (int k = 1; k < kKinds; ++k)
    if (this->*kinds()[k].selected && store_count(k) <= 0) fall_back(k);
  for (int k = 1; k < kKinds; ++k)
    if (this->*kinds()[k].cached > 0) this->*kinds()[k].ready = true;
}

void I::CrearBolas(float valor) {
  // Refreshing first turns a selected kind that has run out into the ordinary bomb, which this
  // same call then fires.
  actualizartiempobombas();
  // The slider never gives anything else; a bad caller launches nothing rather than NaN.
  const float force = std::isfinite(valor) ? valor * kForceFactor : 0.0f;
  // Tested before the loop because fall_back inside it sets bomba1: when a kind's last unit is
  // fired its count goes from 1 to 0, and the ordinary bomb waits for the next call instead of
  // leaving with this shot.
  if (bomba1) launch(projectile1, force);
  for (int k = 1; k < kKinds; ++k) {
    const Kind& kind = kinds()[k];
    if (!(this->*kind.selected) || !(this->*kind.ready)) continue;
    // A template that cannot be spawned takes no unit: the shot never left.
    if (!launch(this->*kind.projectile, force)) continue;
    D* d = scridatosjueg.get();
    if (!d) continue;  // the refresh above falls back first when there is no store
    sat_decrement(d->*kind.count);
    this->*kind.cached = d->*kind.count;
    d->Guardar();
    if (this->*kind.cached < 1) fall_back(k);
  }
}

bool I::launch(const std::string& template_name, float force) {
  const Transform& muzzle = transform();
  GameObject* shot = world().spawn(template_name, muzzle.position(), muzzle.rotation());
  // Nothing below has run yet, so a failed spawn leaves no smoke, no sound and no counted shot.
  if (!shot) return false;
  if (auto* body = shot->get<Rigidbody>()) body->add_force(muzzle.right() * force);
  if (!particulashumo.empty()) world().spawn(particulashumo, muzzle.position(), muzzle.rotation());
  if (auto* a = miaudio.get()) a->play();
  last_shot = shot;
  last_template = template_name;
  sat_increment(shots_fired);
  return true;
}

}  // namespace kb
