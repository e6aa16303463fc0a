/*
 * Refreshes a cannon panel's widgets each frame from the panel, its launcher, its damage component
 * and the game data store. State is read anew each time and nothing is cached here, so a change
 * shows on the next frame without any notification. The aim marker is handled before the
 * open-panel test and so keeps following the force while the panel is closed. Widgets that do not
 * resolve are skipped one by one.
 */
#include "weapons/cannon_panel_view.h"

#include <algorithm>
#include <cmath>

#include "battle/manejar_canvasprincipalprimero.h"
#include "damage/destrccioncanon.h"
#include "data/datos_sobre_juego.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "weapons/instanciador_de_disparos_canon1.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb {

namespace {

constexpr Color kFireIdle = Color::hex(0xD83A34);
constexpr Color kFireOn = Color::hex(0xF2B705);
constexpr Color kHoldIdle = Color::hex(0x3A4654);
constexpr Color kHoldOn = Color::hex(0x2F6FDB);

void show(const Ref<GameObject>& o, bool shown) {
  // Compares with the object's own flag first, so set_active runs on a real change and not on each
  // frame.
  if (auto* g = o.get(); g && g->active_self() != shown) g->set_active(shown);
}

void set_text(const Ref<Text>& t, const std::string& s) {
  if (auto* x = t.get()) x->text = s;
}

}  // namespace

void CannonPanelView::on_frame() {
  auto* p = panel.get();
  if (!p) return;
  show_marker(*p);
  if (!p->panel_open()) return;  // nothing else to see
  show_ammunition(*p);
  show_fire(*p);
}

void CannonPanelView::show_ammunition(manejarcanomesconcanvaspropio& p) {
  const auto* launcher = p.launcher();
  // selected_kind() gives -1 when no flag is set; raising it to 0 shows the ordinary bomb and
  // keeps the array indexes below valid.
  const int selected = launcher ? std::max(0, launcher->selected_kind()) : 0;
  const DatosSobreJuego* store = p.datossobrejuego.get();
  const auto& kinds = InstanciadorDeDisparosCanon1::kinds();
  auto units = [&](int k) -> int {
    if (!kinds[static_cast<std::size_t>(k)].count) return -1;  // unlimited
    return store ? store->*kinds[static_cast<std::size_t>(k)].count : 0;
  };
  if (auto* icon = ammo_icon.get()) icon->sprite = icons[static_cast<std::size_t>(selected)];
  const int n = units(selected);
  set_text(ammo_count, n < 0 ? "\u221E" : std::to_string(n));
  set_text(grid_title, names[static_cast<std::size_t>(selected)]);
  for (int k = 0; k < kKinds; ++k) {
    const auto i = static_cast<std::size_t>(k);
    show(choice_rings[i], k == selected);
    // Exactly 0 dims: the unlimited bomb's -1 stays bright, while without a store the counted
    // kinds read 0 and dim.
    if (auto* img = choice_images[i].get()) img->color.a = units(k) == 0 ? 0.35f : 1.0f;
  }
}

void CannonPanelView::show_fire(manejarcanomesconcanvaspropio& p) {
  const auto* damage = p.arreglador1.get();
  const bool destroyed = damage && damage->estadestruido;
  show(repair_row, destroyed);
  if (destroyed) {
    const auto* c = p.manejarcanvas.get();
    const bool affordable = c && c->oroakibatalla >= manejarcanomesconcanvaspropio::kRepairPrice;
    // damage cannot be null here, since destroyed already required it.
    if (auto* b = repair_button.get()) b->interactable = affordable && !damage->repair_refused();
    // Beyond repair is tested ahead of the price, so a fallen cannon does not ask for gold.
    set_text(repair_status, damage->beyond_repair() ? fallen_text
                            : affordable            ? destroyed_text
                                                    : needs_gold_text);
  }
  show(realtime_row, !destroyed && !p.seguroesbatallaturno);
  show(turn_row, !destroyed && p.seguroesbatallaturno);
  show(reload_row, !destroyed && !p.seguroesbatallaturno);
  if (p.seguroesbatallaturno) {
    if (auto* b = turn_button.get()) b->interactable = p.disparoturnomio;
    set_text(turn_label, p.disparoturnomio ? ready_text : spent_text);
    return;
  }
  const bool on = p.disparocanon1;
  if (auto* img = fire_image.get()) img->color = on ? kFireOn : kFireIdle;
  if (auto* img = hold_image.get()) img->color = on ? kHoldOn : kHoldIdle;
  set_text(fire_label, on ? firing_text : fire_text);
}

void CannonPanelView::show_marker(manejarcanomesconcanvaspropio& p) {
  auto* m = marker.get();
  if (!m || !m->active() || marker_length <= 0) return;
  const auto* force = p.sliderfuerzadisparocanon1.get();
  float t = 1.0f;
  // An absent slider or an empty range leaves t at 1, which gives the marker its full length.
  if (force && force->max_value > force->min_value) t = force->normalized_value();
  // With marker_length 100, marker_min 0.35 and t 0.5 the length is 100 * (0.35 + 0.65 * 0.5) =
  // 67.5.
  const float length = marker_length * (marker_min + (1.0f - marker_min) * t);
  if (auto* s = m->get<SpriteRenderer>()) s->size.x = length;
  // The centre moves out by half the length, 33.75 in that case, so the near end stays at
  // marker_base and the far end alone moves.
  m->transform().set_local_position({marker_base + length * 0.5f, 0.0f});
}

}  // namespace kb
