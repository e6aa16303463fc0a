/*
 * Runs one battle from its canvas: pause, gold, turns and the win or loss at the end. on_create
 * finds the store; on_start tells the battle's kind by the builders' tags, and the flags raised
 * there decide which records and scenes the end uses. In a turn battle, hacermiturno gives the
 * player the turn, botonpasarturnomio hands it to the enemy cannons, and their answers through
 * restardisparosenemigos bring it back. hemosganado and hemosperdido pay, record and save, and
 * share primeroenganarlapartida so that only the first result counts. After it falls, on_frame
 * slows time and keeps the weapon panels shut.
 */
#include "battle/manejar_canvasprincipalprimero.h"

#include <algorithm>
#include <string>

#include "battle/battle_rules.h"
#include "damage/cabarnuetro.h"
#include "damage/destruirelcanonenemigo.h"
#include "data/datos_sobre_juego.h"
#include "data/saturating.h"
#include "data/vocabulary.h"
#include "economy/controladorinterticiales.h"
#include "economy/controlvideorewardedenbatalla.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "levels/game_maneger_crearbatalla.h"
#include "levels/instacciadordemontanas.h"
#include "menus/controlador_menu.h"
#include "menus/paginas_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "scenery/pinch_zoom.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb {

namespace {
// An empty reference is passed over, so the callers need no check for objects a scene lacks.
void show(const Ref<GameObject>& o, bool shown) {
  if (auto* g = o.get()) g->set_active(shown);
}
// Switches the whole object that carries the component, not the component alone.
template <class C>
void show_of(const Ref<C>& c, bool shown) {
  if (auto* x = c.get()) x->game_object().set_active(shown);
}
void write(const Ref<Text>& t, const std::string& s) {
  if (auto* x = t.get()) x->text = s;
}
// Gold and counts in the chosen language's form ("12,500" / "12.500"), as the menus write them.
void write(const Ref<Text>& t, std::int32_t n) {
  if (auto* x = t.get()) x->text = texto_oro(x->world(), n);
}
}  // namespace

// --- slots

Ref<Destruirelcanonenemigo>& manejarCanvasprincipalprimero::enemy_ref(int k) {
  // The table holds the addresses of the named members, so the reference returned is the member
  // itself and assigning to it rebinds the slot. k is not checked here: it must lie in 0 ..
  // kEnemySlots - 1.
  Ref<Destruirelcanonenemigo>* slots[kEnemySlots] = {
      &scripdestruircanon0, &scripdestruircanon1, &scripdestruircanon2, &scripdestruircanon3,
      &scripdestruircanon4, &scripdestruircanon5, &scripdestruircanon6, &scripdestruircanon7};
  return *slots[k];
}
Ref<manejarcanomesconcanvaspropio>& manejarCanvasprincipalprimero::player_ref(int k) {
  Ref<manejarcanomesconcanvaspropio>* slots[kPlayerSlots] = {
      &scripdestruirmicanon0, &scripdestruirmicanon1, &scripdestruirmicanon2,
      &scripdestruirmicanon3, &scripdestruirmicanon4, &scripdestruirmicanon5};
  return *slots[k];
}
// The checked way to read a slot: nullptr for an index out of range and for a slot with no cannon.
// The const_cast only lets a const method share enemy_ref; nothing is written through it.
Destruirelcanonenemigo* manejarCanvasprincipalprimero::enemy_slot(int k) const {
  if (k < 0 || k >= kEnemySlots) return nullptr;
  return const_cast<manejarCanvasprincipalprimero*>(this)->enemy_ref(k).get();
}
manejarcanomesconcanvaspropio* manejarCanvasprincipalprimero::player_slot(int k) const {
  if (k < 0 || k >= kPlayerSlots) return nullptr;
  return const_cast<manejarCanvasprincipalprimero*>(this)->player_ref(k).get();
}

// 0 stands for no league. A builder number outside 1..5 also gives 0, so a caller that has tested
// the result may use the pointers of battle_rules::league without testing each one.
int manejarCanvasprincipalprimero::league() const {
  if (!segupartidaligas) return 0;
  auto* b = league_builder.get();
  const int n = b ? b->numeroestaligaes : 0;
  return n >= 1 && n <= 5 ? n : 0;
}

// --- small steps

void manejarCanvasprincipalprimero::click() {
  if (auto* a = esteaudio.get()) a->play();
}

void manejarCanvasprincipalprimero::save() {
  if (auto* d = datossobrejuego.get()) d->Guardar();
}

// Both lists are collected again by tag on each call, so panels that have appeared since the last
// call are hidden too.
void manejarCanvasprincipalprimero::hide_weapon_panels() {
  coleccion.clear();
  coleccionapuntadores.clear();
  for (GameObject* o : world().find_all_with_tag(tags::kParacanvas)) coleccion.emplace_back(o);
  for (GameObject* o : world().find_all_with_tag(tags::kApuntadores))
    coleccionapuntadores.emplace_back(o);
  for (auto& o : coleccion) show(o, false);
  for (auto& o : coleccionapuntadores) show(o, false);
}

void manejarCanvasprincipalprimero::hide_pause_menus() {
  show(menupausa, false);
  show(pausamisil, false);
}

void manejarCanvasprincipalprimero::show_play_again(bool shown) {
  show(botonvolverajugar, shown);
  show(botonvolverajugarperder, shown);
  show(botonvolverjugapausa, shown);
}

// --- creation and start

void manejarCanvasprincipalprimero::on_create() {
  // The battle kinds start lowered and on_start raises those it finds. segurocanvasdelmenu starts
  // raised because pausa answers only while it is.
  segupartidaligas = segurobatallatiempo = segubataindividual = false;
  seguroquitartodoscanvas = segurotiempoganarperder = false;
  segurocanvasdelmenu = true;
  objetodatosdeljuego = world().find_with_tag(tags::kGameController);
  if (auto* o = objetodatosdeljuego.get()) datossobrejuego = o->get<DatosSobreJuego>();
  if (auto* d = datossobrejuego.get()) oroakigeneral = d->oro;
  const Vec2 at = transform().position();
  const float rot = transform().rotation();
  // Each is created at this object's own position and rotation; an empty name creates nothing.
  if (!objetocreadorinterticiales.empty()) world().spawn(objetocreadorinterticiales, at, rot);
  if (!objetocreadordevideoreward.empty()) world().spawn(objetocreadordevideoreward, at, rot);
}

void manejarCanvasprincipalprimero::on_start() {
  // One audio source under two names: click plays its own clip, play_jingle plays the end's clip
  // through it as a one-shot.
  esteaudio = game_object().get<AudioSource>();
  audiomio = esteaudio;
  // The search for a turn battle waits a second, so a marker and cannons created within that time
  // are still found. The advertising objects below are looked up with the same delay.
  invoke<&manejarCanvasprincipalprimero::actualizarbatallaturno>(1.0);
  // Raised while the battle is undecided. Both ends test it first and lower it, which keeps a
  // battle from being paid or counted twice.
  primeroenganarlapartida = true;
  invoke<&manejarCanvasprincipalprimero::actualizapublicidad>(1.0);

  // The battle kind, by the builders' markers; the last one found decides the buttons.
  if (GameObject* o = world().find_with_tag(tags::kCAAN)) {
    time_builder = o->get<instacciadordemontanas>();
    segurobatallatiempo = true;
    show_play_again(false);
  }
  if (GameObject* o = world().find_with_tag(tags::kIndividibata)) {
    if (auto* b = o->get<gameManegerCrearbatalla>())
      enemy_cannons_per_turn = b->enemy_cannons_per_turn;
    // The tag alone makes the battle individual; the builder component only supplies the limit of
    // enemy cannons per turn. A league battle below needs the component itself, since its number
    // comes from there.
    segubataindividual = true;
    show_play_again(true);
  }
  if (GameObject* o = world().find_with_tag(tags::kObjetodesgaste)) {
    if (auto* b = o->get<creadordebatallasniveldedesgaste>()) {
      league_builder = b;
      segupartidaligas = true;
      // Leagues 4 and 5 pause with pausamisil, the others with menupausa.
      segurrpausamisil = b->numeroestaligaes == 4 || b->numeroestaligaes == 5;
      show_play_again(true);
    }
  }

  castilcanon = world().find_with_tag(tags::kCastillomio);
  if (auto* c = castilcanon.get()) rotcanon = c->get<cabarnuetro>();
  if (auto* r = rotcanon.get()) {
    // The castle's count is the starting value. actualizarorobatalla writes it on screen only
    // because primeroenganarlapartida was raised earlier in this method.
    oroakibatalla = r->oronuestrobatallahora;
    actualizarorobatalla();
  }
  menuuu = world().find_with_tag(tags::kObjetovaciomenu);
  if (auto* m = menuuu.get()) scriptmenuuu = m->get<ControladorMenu>();
  actualizaroro();
}

// Runs a second after the start. The code that uses the two components checks for null, so a
// battle without these objects makes no video offer and asks for no interstitial.
void manejarCanvasprincipalprimero::actualizapublicidad() {
  objetopubli = world().find_with_tag(tags::kControlpublicid);
  if (auto* o = objetopubli.get()) scripintert = o->get<controladorinterticiales>();
  objetocontrolreward = world().find_with_tag(tags::kControlpublireward);
  if (auto* o = objetocontrolreward.get()) controlrewar = o->get<controlvideorewardedenbatalla>();
}

// --- gold

void manejarCanvasprincipalprimero::actualizarorobatalla() {
  // Once the battle is decided its gold stands still: later calls neither rewrite the text nor
  // touch the castle's count.
  if (!primeroenganarlapartida) return;
  write(textoorobatalla, oroakibatalla);
  if (auto* r = rotcanon.get()) r->oronuestrobatallahora = oroakibatalla;
}

void manejarCanvasprincipalprimero::actualizaroro() {
  // oroakigeneral is only a copy of the store's gold. Payments go to the store first and this call
  // then refreshes the copy and the text; with no store the last copy is shown.
  if (auto* d = datossobrejuego.get()) oroakigeneral = d->oro;
  write(textooro, oroakigeneral);
}

// --- the turn cycle

void manejarCanvasprincipalprimero::desgasteturnoinicio() {
  invoke<&manejarCanvasprincipalprimero::actualizarbatallaturno>(1.0);
}

void manejarCanvasprincipalprimero::actualizarbatallaturno() {
  // In a battle without turns it ends here: no cannon is bound and no turn is scheduled.
  if (!world().find_with_tag(tags::kBatallaturnos)) return;
  seguroesbatallaturno = true;
  micamera = world().system<RenderSystem>().main_camera();
  if (auto* c = micamera.get()) mipink = c->game_object().get<PinchZoom>();
  // The cannons are bound before the first turn is scheduled, because hacermiturno reaches the
  // player's cannons through their slots.
  bind_cannons();
  show(canvasturnos, true);
  invoke<&manejarCanvasprincipalprimero::hacermiturno>(1.0);
}

void manejarCanvasprincipalprimero::bind_cannons() {
  // Every slot is cleared first, so a cannon of an earlier round is never asked again, and only
  // cannons that will answer are bound: the player's next turn comes from their answers alone.
  for (int k = 0; k < kEnemySlots; ++k) enemy_ref(k).reset();
  canonesenemigosturno.clear();
  int bound = 0;
  for (GameObject* o : world().find_all_with_tag(tags::kCanon2)) {
    canonesenemigosturno.emplace_back(o);
    auto* d = o->get<Destruirelcanonenemigo>();
    // bound moves on only when a cannon is accepted, so the enemy slots fill from 0 without gaps.
    // Cannons beyond kEnemySlots stay in the list but get no slot.
    if (d && d->takes_turns() && bound < kEnemySlots) enemy_ref(bound++) = d;
  }
  contadorcanonenemigo = bound;
  bind_player_cannons();
}

void manejarCanvasprincipalprimero::bind_player_cannons() {
  for (int k = 0; k < kPlayerSlots; ++k) player_ref(k).reset();
  canonesmiosturno.clear();
  for (GameObject* o : world().find_all_with_tag(tags::kCanon1)) canonesmiosturno.emplace_back(o);
  // Only 2, 4 or 6 tagged objects lead to a binding; with another count the player's slots stay
  // empty.
  const auto n = canonesmiosturno.size();
  auto panel = [&](std::size_t i) -> manejarcanomesconcanvaspropio* {
    auto* o = canonesmiosturno[i].get();
    return o ? o->get<manejarcanomesconcanvaspropio>() : nullptr;
  };
  if (n == 2) {
    // One cannon of two tagged objects: whichever carries the panel.
    for (std::size_t i = 0; i < 2; ++i)
      if (auto* p = panel(i)) player_ref(0) = p;
  } else if (n == 4 || n == 6) {
    // The slot is the object's place in the list, so gaps may remain: with four objects and panels
    // on the second and fourth, slots 1 and 3 are filled while 0 and 2 stay empty. Readers must
    // therefore test each slot.
    for (std::size_t i = 0; i < n; ++i)
      if (auto* p = panel(i)) player_ref(static_cast<int>(i)) = p;
  }
}

void manejarCanvasprincipalprimero::hacermiturno() {
  if (auto* p = mipink.get()) p->seguromoverca = false;
  // on_frame moves the camera only while this is above zero, so each change of turn fills it
  // again. Just one of the two direction flags is raised, or both sides would pull at the camera.
  timeturno = kTravelSeconds;
  moveramia = true;
  moverene = false;
  invoke<&manejarCanvasprincipalprimero::ponerbotonturno>(4.0);
  show_of(eneturno, false);
  show_of(temiturno, true);
  invoke<&manejarCanvasprincipalprimero::Quitatextmitu>(2.7);
  for (int k = 0; k < kPlayerSlots; ++k)
    if (auto* p = player_slot(k)) p->disparoturnomio = true;
}

void manejarCanvasprincipalprimero::ponerbotonturno() {
  // A turn that comes back after the end offers no button behind the end panel.
  if (!primeroenganarlapartida) return;
  show(canvasbotonturnos, true);
}

void manejarCanvasprincipalprimero::Quitatextmitu() {
  show_of(temiturno, false);
}

void manejarCanvasprincipalprimero::Quitatextturnene() {
  show_of(eneturno, false);
}

// Ends the player's turn: closes the panels, sends the camera across and orders the enemy cannons
// to fire. The turn comes back when as many answers have arrived as cannons were told.
void manejarCanvasprincipalprimero::botonpasarturnomio() {
  click();
  hide_weapon_panels();
  if (auto* p = mipink.get()) p->seguromoverca = false;
  timeturno = kTravelSeconds;
  moverene = true;
  moveramia = false;
  // Only the cannons still there are told (a limited turn tells the next few in rotation), and
  // only they are waited for.
  int there[kEnemySlots], n = 0;
  // Packs the numbers of the occupied slots together, so that the rotation below counts standing
  // cannons and not empty slots.
  for (int k = 0; k < kEnemySlots; ++k)
    if (enemy_slot(k)) there[n++] = k;
  // A limit of 0 or less means that all standing cannons are told.
  const int told = enemy_cannons_per_turn > 0 ? std::min(n, enemy_cannons_per_turn) : n;
  // With five cannons standing, a limit of 2 and the rotation at 0, the turns tell places 0 and 1,
  // then 2 and 3, then 4 and 0, and the next starts at 1. The remainder is taken from today's n
  // because cannons may have fallen since the last turn; n of 0 is kept away from the division.
  const int first = n > 0 ? turn_rotation_ % n : 0;
  if (n > 0) turn_rotation_ = (first + told) % n;
  // Set before any order goes out, so that an answer is taken off this turn's count however soon
  // it comes.
  contadorcanonenemigo = told;
  show(canvasbotonturnos, false);
  if (told == 0) {
    invoke<&manejarCanvasprincipalprimero::hacermiturno>(1.5);  // nobody to wait for
  } else {
    for (int i = 0; i < told; ++i)
      if (auto* d = enemy_slot(there[(first + i) % n])) d->mandardisparo23();
  }
  show_of(temiturno, false);
  show_of(eneturno, true);
  invoke<&manejarCanvasprincipalprimero::Quitatextturnene>(2.7);
  show(canvasbotonturnos, false);
}

void manejarCanvasprincipalprimero::restardisparosenemigos() {
  const std::int32_t before = contadorcanonenemigo;
  contadorcanonenemigo = sat_sub(before, 1);
  // Only the step from 1 to 0 returns the turn. With two cannons told, the first answer takes 2 to
  // 1 and does nothing, the second schedules the player's turn; an extra answer at 0 or below
  // cannot schedule another.
  if (before == 1) invoke<&manejarCanvasprincipalprimero::hacermiturno>(1.5);
}

void manejarCanvasprincipalprimero::parardieneturnos() {
  for (int k = 0; k < kEnemySlots; ++k)
    if (auto* d = enemy_slot(k)) d->paradedispapordesgast();
}

void manejarCanvasprincipalprimero::parardispamioturnos() {
  show(canvasbotonturnos, false);
  // The reverse of what hacermiturno does to the same slots.
  for (int k = 0; k < kPlayerSlots; ++k)
    if (auto* p = player_slot(k)) p->disparoturnomio = false;
}

// --- every frame: the end's steps, then the camera's travel

void manejarCanvasprincipalprimero::on_frame() {
  // Comes before the touch test, so a finger on the screen does not hold up the slow-down or the
  // closing of panels.
  if (!primeroenganarlapartida) end_of_battle_frame();
  if (world().system<InputSystem>().touch_count() > 0) return;  // the travel waits
  auto* pink = mipink.get();
  // actualizarbatallaturno binds this in a turn battle; without it there is no travel to make.
  if (!pink) return;
  if (moveramia && timeturno > 0.0f) pink->travel_step(kPlayerSide, kTravelSize, true, timeturno);
  if (moverene && timeturno > 0.0f) pink->travel_step(kEnemySide, kTravelSize, false, timeturno);
}

// --- pause and leaving

void manejarCanvasprincipalprimero::pausa() {
  // Both ends lower this flag, so the pause menu cannot open over the end panel.
  if (!segurocanvasdelmenu) return;
  click();
  GameObject* menu = (segurrpausamisil ? pausamisil : menupausa).get();
  if (!menu) return;
  // The same button opens and closes: the menu's present state is read and reversed. Closing goes
  // through restart, which also sets time and sound running again.
  const bool shown = !menu->active_self();
  menu->set_active(shown);
  if (shown) {
    hide_weapon_panels();
    world().time().set_scale(0.0);
    world().system<AudioSystem>().pause_all();
  } else {
    restart();
  }
}

// Resumes a paused battle; it does not begin it anew.
void manejarCanvasprincipalprimero::restart() {
  click();
  hide_pause_menus();
  world().time().set_scale(1.0);
  world().system<AudioSystem>().resume_all();
}

// The pause is undone first, then the loading canvas has half a second on screen before acab
// changes the scene.
void manejarCanvasprincipalprimero::salir() {
  show(canloading, true);
  restart();
  invoke<&manejarCanvasprincipalprimero::acab>(0.5);
}

void manejarCanvasprincipalprimero::acab() {
  show(canloading, true);
  leave_slow_down();
  world().load_scene(segupartidaligas ? escenas::kSeleccionLigas : escenas::kMenuPrincipal);
}

// Lowering the flag and resetting the scale belong together: with the flag still raised,
// end_of_battle_frame would slow time again on the next frame.
void manejarCanvasprincipalprimero::leave_slow_down() {
  // The slow-down behind the end panel stays with the battle: the time scale outlives scenes, and
  // menus have no builder to set it back.
  segurotiempoganarperder = false;
  world().time().set_scale(1.0);
}

void manejarCanvasprincipalprimero::irniveles() {
  click();
  restart();
  if (auto* m = scriptmenuuu.get()) m->BotonMIDIO();
}

// --- the end

void manejarCanvasprincipalprimero::end_of_battle_frame() {
  if (segurotiempoganarperder) {
    Time& t = world().time();
    t.set_scale(0.8);
    tiempo -= t.delta_time();
    // The scale is put to 0.8 on each frame and then overridden, so the battle behind the panel
    // runs at 0.8 while tiempo lasts and at 0.1 afterwards.
    if (tiempo <= 0.0f) t.set_scale(0.1);
  }
  // Repeated on each frame, so a panel opened after the end is shut again.
  if (seguroquitartodoscanvas) hide_weapon_panels();
}

void manejarCanvasprincipalprimero::take_cannons_out_of_action() {
  // actualizarbatallaturno binds cannons only in turn battles, so the slots are filled here before
  // the loop relies on them, whatever the kind of battle.
  bind_player_cannons();
  for (int k = 0; k < kPlayerSlots - 1; ++k)
    if (auto* p = player_slot(k)) p->arre1 = false;
}

void manejarCanvasprincipalprimero::play_jingle(const std::string& clip) {
  // A battle may end while paused (a castle counts its soldiers every frame): the jingle, and
  // the battle behind the panel, must be heard.
  world().system<AudioSystem>().resume_all();
  if (auto* a = audiomio.get()) a->play_one_shot(clip, 1.0f);
}

void manejarCanvasprincipalprimero::video_offer(bool won) {
  // The draw is made before the video is looked at, so one random number is used even when no
  // video is loaded.
  if (!battle_rules::video_offer_drawn(world().random())) return;
  auto* video = controlrewar.get();
  if (!video || !video->seguseacargado) return;
  // The caller must have set oroakibatallapremio already: the same sum goes to the video component
  // and onto the panel.
  video->orodoblar = oroakibatallapremio;
  const std::string amount = "+" + texto_oro(world(), oroakibatallapremio);
  if (won) {
    show(botonniveles, true);
    show(botonsinniveles, true);
    show_of(imagenororea, true);
    show_of(texororewar, true);
    write(texororewar, amount);
  } else {
    show(botonnivelesperder, true);
    show_of(imagenororeaperder, true);
    show_of(texororewarperder, true);
    write(texororewarperder, amount);
  }
}

void manejarCanvasprincipalprimero::hemosganado() {
  DatosSobreJuego* d = datossobrejuego.get();
  // A call after the battle is decided saves the store and changes no record or gold.
  if (!primeroenganarlapartida) {
    save();
    return;
  }
  hemosganadogt = true;
  // Counted at once, while ponerpublicidadya reads the count 1.8 seconds later: the third battle
  // to end is therefore judged as number 3.
  if (d) sat_increment(d->batallashechas);
  invoke<&manejarCanvasprincipalprimero::ponerpublicidadya>(1.8);

  // A timed battle pays a fixed 2000 on top of the battle gold added below: with 1500 earned, the
  // store gains 3500.
  if (segurobatallatiempo) {
    show(recompensatimecombat, true);
    write(recompensatime, "2000");
    if (d) {
      sat_increment(d->niveltiempoparganas);
      write(ganarganar, d->niveltiempoparganas);
      write(ganarperder, d->niveltiempoparperdidas);
      sat_add_to(d->oro, 2000);
    }
    save();
    segurobatallatiempo = false;
  }

  if (d) sat_add_to(d->oro, oroakibatalla);
  write(recompensagane, oroakibatalla);
  // Has to come before primeroenganarlapartida is lowered, since it does nothing after that.
  actualizarorobatalla();
  actualizaroro();

  hide_pause_menus();
  segurocanvasdelmenu = false;
  show(perdinivel, false);
  show(perdi, false);
  show(ganamos, true);
  save();

  // Worked out from the battle gold alone, without the fixed 2000 of a timed battle.
  oroakibatallapremio = battle_rules::video_bonus(oroakibatalla);
  video_offer(true);

  // From here on the battle is decided: a further win or loss only saves, and on_frame starts the
  // end's steps.
  primeroenganarlapartida = false;
  segurotiempoganarperder = true;
  hide_pause_menus();
  hide_weapon_panels();
  seguroquitartodoscanvas = true;
  show(canvasturnos, false);
  show(canvasbotonturnos, false);

  if (segubataindividual && d) {
    sat_increment(d->partidasganadas);
    write(ganarganar, d->partidasganadas);
    write(ganarperder, d->partidaperdida);
    save();
  }
  if (const int l = league(); l && d) {
    // league() has already limited l to 1..5, so the pointers in fields are set and may be
    // followed.
    auto fields = battle_rules::league(*d, l);
    sat_increment(*fields.wins);
    write(ganarganar, *fields.wins);
    write(ganarperder, *fields.losses);
    // Only a level picked on this league's map is opened and rated (a direct league button
    // leaves an earlier pick of another league in the store).
    if (d->level_pick_is_for(l)) (d->*fields.open_next)();
    saberporcentajedestruc();
    // Saved after the rating, so that the win, the opened level and its stars go into the store's
    // save together.
    save();
  }

  take_cannons_out_of_action();
  play_jingle(victoriaa);
  save();
}

void manejarCanvasprincipalprimero::saberporcentajedestruc() {
  // Both counts are copied first because the next line replaces the total with what is left. With
  // 40 counted and 30 destroyed, porcentajetotal becomes 10 while the stars are still judged on 40
  // and 30; a second call would start from 10.
  const std::int32_t t = porcentajetotal, destroyed = porcentajedestruidos;
  porcentajetotal = sat_sub(t, destroyed);
  estees = battle_rules::stars(t, destroyed);
  DatosSobreJuego* d = datossobrejuego.get();
  if (const int l = league(); l && d && d->level_pick_is_for(l)) {
    LevelStars& stars = *battle_rules::league(*d, l).stars;
    const std::int32_t level = d->numernivelyw;
    // The picked level comes from the store, so it is checked against the array before writing. A
    // level outside it is not recorded, though its stars are still shown.
    if (level >= 0 && static_cast<std::size_t>(level) < stars.size()) stars.set(level, estees);
  }
  show_stars();
}

void manejarCanvasprincipalprimero::show_stars() {
  show(stars_row, true);
  // With estees at 2, the first two images get the full star and the third the empty one.
  for (int i = 0; i < 3; ++i)
    if (auto* img = star_images[static_cast<std::size_t>(i)].get())
      img->sprite = i < estees ? star_sprite : star_empty_sprite;
  if (auto* t = stars_text.get())
    t->text = tr(world(), "map.stars_total", {std::to_string(std::clamp(estees, 0, 3)), "3"});
}

// The counterpart of hemosganado: it guards, counts and closes the battle in the same way, but
// pays only a share of the gold and neither opens nor rates a level.
void manejarCanvasprincipalprimero::hemosperdido() {
  DatosSobreJuego* d = datossobrejuego.get();
  if (!primeroenganarlapartida) {
    save();
    return;
  }
  hemosperdidoogt = true;
  if (d) sat_increment(d->batallashechas);
  invoke<&manejarCanvasprincipalprimero::ponerpublicidadya>(1.8);

  if (segurobatallatiempo && d) {
    sat_increment(d->niveltiempoparperdidas);
    write(perderganar, d->niveltiempoparganas);
    write(perderperder, d->niveltiempoparperdidas);
    save();
  }
  // Two sums come from the same battle gold: premioperder is paid below in any case,
  // oroakibatallapremio is only what the video offers. Both are set before video_offer, which
  // reads the second.
  premioperder = battle_rules::consolation_gold(oroakibatalla);
  oroakibatallapremio = battle_rules::video_bonus(oroakibatalla);
  video_offer(false);
  if (segubataindividual && d) {
    sat_increment(d->partidaperdida);
    write(perderganar, d->partidasganadas);
    write(perderperder, d->partidaperdida);
    save();
  }

  hide_pause_menus();
  show(ganamos, false);
  show(perdinivel, false);
  show(perdi, true);

  primeroenganarlapartida = false;
  segurotiempoganarperder = true;
  segurocanvasdelmenu = false;
  hide_weapon_panels();
  seguroquitartodoscanvas = true;
  show(canvasturnos, false);
  show(canvasbotonturnos, false);

  // Only the consolation reaches the store after a defeat; the battle gold itself is not added.
  if (d) sat_add_to(d->oro, premioperder);
  write(recompensaperdi, premioperder);
  actualizaroro();
  save();

  if (const int l = league(); l && d) {
    auto fields = battle_rules::league(*d, l);
    sat_increment(*fields.losses);
    write(perderganar, *fields.wins);
    write(perderperder, *fields.losses);
    save();
  }

  take_cannons_out_of_action();
  play_jingle(derrota);
  save();
}

void manejarCanvasprincipalprimero::ponerpublicidadya() {
  auto* d = datossobrejuego.get();
  if (!d) return;
  // Wins and losses share this count, so the interstitial follows the number of battles ended and
  // not their result.
  if (!battle_rules::interstitial_due(d->batallashechas, world().random())) return;
  if (auto* i = scripintert.get()) i->GameOver();
}

void manejarCanvasprincipalprimero::volverajugar() {
  click();
  auto again = [this](const char* scene) {
    if (auto* o = objetocontrolreward.get()) world().destroy(*o);
    if (segurotiempoganarperder) leave_slow_down();  // a league map is no battle to reset it
    world().system<AudioSystem>().resume_all();
    world().load_scene(scene);
  };
  // An individual battle goes back to the same scene whether it was won, lost or still running.
  if (segubataindividual) again(escenas::kIndividual);
  if (const int l = league()) {
    // A league battle that is undecided or lost is loaded again; after a win the league's map
    // opens instead, where the next level is picked.
    if (primeroenganarlapartida || hemosperdidoogt)
      again(battle_rules::league_battle_scene(l));
    else if (hemosganadogt)
      again(battle_rules::league_map_scene(l));
  }
  // Also reached when no scene was loaded, as in a battle that is neither individual nor of a
  // league, so the sound returns there too.
  world().system<AudioSystem>().resume_all();
}

void manejarCanvasprincipalprimero::ponervideoreward() {
  if (auto* v = controlrewar.get()) v->activarvideoenbatalla();
}

// Takes back the four things video_offer shows after a win. The gold already paid stays as it is.
void manejarCanvasprincipalprimero::rechazarvideoreward() {
  click();
  show(botonniveles, false);
  show(botonsinniveles, false);
  show_of(imagenororea, false);
  show_of(texororewar, false);
}

}  // namespace kb
