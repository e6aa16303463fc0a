// The shop pages: the cannon, laser and missile castle shops, the ammunition shop and the hub
// that leads to them.
#include <string>

#include "content/castles/castle_picture.h"
#include "content/menus/menu_kit.h"
#include "data/activarpanelloading.h"
#include "data/datos_sobre_juego.h"
#include "economy/comprarlosmuniciones.h"
#include "economy/desbloqueadorligas.h"
#include "economy/desbloqueadormenuprincipl.h"
#include "economy/desbloquearcastilloscompra.h"
#include "economy/etiquetas_tienda_castillos.h"
#include "economy/mover_cosascomprarlaser.h"
#include "economy/movercomprarmisiles.h"
#include "economy/movercosas_paracomprar.h"
#include "economy/purchase_confirmation.h"
#include "menus/controlador_menu.h"
#include "menus/paginas_menu.h"
#include "menus/refused_buttons.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/string_table.h"
#include "platform/ui/ui_rect.h"

namespace kb {
namespace {

using namespace menu_kit;
namespace e = escenas;

// --- shops

struct CastleFamily {
  // The key builds three names: the translation key "castle.laser", the layout "laser_3" and the
  // fallback drawing "menu_castle_laser_3". All of them must exist under the same word.
  const char* key;  // "cannon", "laser", "missile"
  // At most 8, because the arrays that the shop builder fills have 8 slots. The price table and
  // the list of buy methods must hold at least this many entries.
  int count;
  // A bare pointer without a length, indexed by castle number minus one.
  const int* prices;  // per castle, 0: no price tag (owned from the start)
  // A family with fewer than 8 castles leaves its last slots nullptr, and the count keeps the
  // builder from reading them.
  std::array<bool DatosSobreJuego::*, 8> owned;  // nullptr: owned from the start
  // Decides two things together: the lock drawn over the picture, and the flag the buy button is
  // given to test.
  bool needs_previous;                           // castles 3.. need the one before them
};

// The buy method of each castle of a shop, in castle order.
template <class Shop>
std::vector<std::string_view> buy_methods() {
  // Only the branch for the given shop is compiled, so each branch may name methods the other
  // shops lack. The method numbers run on across the shops: the first laser castle is 9 and the
  // first missile castle is 13, though each shop counts its own pages from 1.
  if constexpr (std::is_same_v<Shop, MovercosasParacomprar>) {
    return {method_name<&Shop::comprarparacastillo1>(), method_name<&Shop::comprarparacastillo2>(),
            method_name<&Shop::comprarparacastillo3>(), method_name<&Shop::comprarparacastillo4>(),
            method_name<&Shop::comprarparacastillo5>(), method_name<&Shop::comprarparacastillo6>(),
            method_name<&Shop::comprarparacastillo7>(), method_name<&Shop::comprarparacastillo8>()};
  } else if constexpr (std::is_same_v<Shop, MoverCosascomprarlaser>) {
    return {method_name<&Shop::comprarparacastillo9>(), method_name<&Shop::comprarparacastillo10>(),
            method_name<&Shop::comprarparacastillo11>(),
            method_name<&Shop::comprarparacastillo12>()};
  } else {
    return {
        method_name<&Shop::comprarparacastillo13>(), method_name<&Shop::comprarparacastillo14>(),
        method_name<&Shop::comprarparacastillo15>(), method_name<&Shop::comprarparacastillo16>()};
  }
}

// The dialog that asks before a castle purchase of thousands of gold.
PurchaseConfirmation& purchase_dialog(World& world, GameObject& menu_object) {
  // Builds the dialog once per shop and returns its component, so that all the buy buttons can
  // share it. The question stays empty here; the component gets the label and the canvas.
  GameObject& dialog = dialog_canvas(world, "DialogoCompra", 60);
  GameObject& panel = dialog_panel(dialog, {1000, 440});
  make_image(panel, "Moneda", "icon_coin", {0, 130}, {90, 90});
  Text& q =
      label(panel, "Pregunta", "", {0, 20}, {900, 110}, 44, {0.5f, 0.5f}, ui_style::kText, true);
  q.wrap = true;
  // The component sits on the menu object and not on the dialog, so switching the dialog off does
  // not switch off the object that carries it.
  auto& confirm = menu_object.add<PurchaseConfirmation>();
  confirm.panel = &dialog;
  confirm.question = &q;
  GameObject& yes =
      button(panel, "BotonConfirmarCompra", tr(world, "shop.confirm_yes"), {-230, -130}, {400, 130},
             confirm, method_name<&PurchaseConfirmation::confirm>(), "icon_coin", kGreen);
  GameObject& no = make_button(panel, "BotonCancelarCompra", tr(world, "common.cancel"),
                               {230, -130}, {400, 130}, {}, ui_style::kButtonNeutral);
  no.get<Button>()->bind<&PurchaseConfirmation::cancel>(
      confirm);  // the shop is not asked: its click stays silent
  set_fit_group(yes, "confirm");
  set_fit_group(no, "confirm");
  // Going back is tied to the cancel button, so leaving the dialog that way can't count as a yes.
  set_back_button(dialog, no);
  // Hidden only after everything in it is built. The component keeps the canvas in its panel
  // field.
  dialog.set_active(false);
  return confirm;
}

// Builds a whole castle shop in two passes. The first makes one page per castle with its picture,
// tag, button and lock; then the shop component is added, and the second pass points the buttons
// at it. Shop, fam and etiquetas_familia must describe the same family, since pages, prices, flags
// and buy methods are matched only by position.
template <class Shop>
void build_castle_shop(World& world, const std::string& title, const CastleFamily& fam,
                       EtiquetasTiendaCastillos::Familia etiquetas_familia) {
  Page p = begin_page(world, title, method_name<&ControladorMenu::botonsalidadecompra>());
  Text& gold = gold_chip(*p.bar, {-200, 0}, {1.0f, 0.5f});

  GameObject& view = world.create_object("VistaTienda");
  // This source is on the same object as the shop component added further down. The buy buttons
  // have their own click sound cleared.
  auto& click = view.add<AudioSource>();
  click.clip = "click";
  click.priority = AudioSystem::kInterfacePriority;
  // Starts at the position of castle 1, which matches the one page left active in the loop below.
  view.transform().set_local_position({TiendaCastillos::posicion(1), 0});
  PurchaseConfirmation& dialog = purchase_dialog(world, *p.menu_object);
  // Fields first, the component last: its creation runs when the scene is complete.
  std::array<Ref<GameObject>, 8> pages{}, tags{}, locks{};
  // Filled page by page in the loop with the selected badges and the buy labels. Slots past the
  // family's count stay empty.
  auto& labels = view.add<EtiquetasTiendaCastillos>();
  labels.familia = etiquetas_familia;
  // Kept because the buttons are made before the shop exists and are bound to it in the second
  // pass.
  std::array<GameObject*, 8> buy_buttons{};
  const std::vector<std::string_view> buy = buy_methods<Shop>();
  // k is the castle's number within its shop, and arrays use k - 1. For the second laser castle, k
  // = 2 gives page "menucastillo2", layout "laser_2", the flag gcomprado10 and the method
  // comprarparacastillo10.
  for (int k = 1; k <= fam.count; ++k) {
    GameObject& page =
        make_panel(*p.canvas, "menucastillo" + std::to_string(k), {0, -60}, {1240, 760});
    // The pages all lie at the same place, so just one may be active at a time; the shop opens on
    // the first.
    page.set_active(k == 1);
    pages[k - 1] = &page;
    const std::string name = tr(world, std::string("castle.") + fam.key, {std::to_string(k)});
    label(page, "Nombre", name, {0, 322}, {1000, 76}, 54, {0.5f, 0.5f}, ui_style::kGold, true);
    label(page, "Pagina", std::to_string(k) + " / " + std::to_string(fam.count), {0, 270},
          {300, 36}, 28, {0.5f, 0.5f}, kMuted);
    // The picture keeps a margin inside its frame on every side.
    GameObject& frame = make_ui_object(page, "Marco", {0, 30}, {760, 440});
    auto& pbg = frame.add<Image>();
    pbg.color = Color::hex(0xDDF2FC, 0.9f);
    pbg.corner_radius = 16;
    pbg.raycast_target = false;
    // The castle as its layout builds it (a family without layouts yet keeps its drawing), with
    // a margin inside the frame on every side.
    const std::string layout = std::string(fam.key) + "_" + std::to_string(k);
    // (the picture keeps a margin of its own around the castle).
    std::string picture =
        castle_picture_sprite(world, layout, kShopPictureSize.x, kShopPictureSize.y);
    // An empty name means that no picture could be made from the layout, so the ready drawing is
    // used instead, for example "menu_castle_missile_3".
    if (picture.empty()) picture = "menu_castle_" + layout;
    make_image(frame, "Castillo", picture, {0, 0}, kShopPictureSize);
    GameObject& badge = make_ui_object(frame, "Seleccionado", {-16, -16}, {240, 60}, {1.0f, 1.0f});
    auto& bimg = badge.add<Image>();
    bimg.color = Color::hex(0x4C9A3A);
    bimg.corner_radius = 30;
    bimg.raycast_target = false;
    // With anchor and pivot both at the top right, the badge ends 16 units inside the frame's
    // corner. With a centred pivot, its right edge would stand 104 units outside: -16 plus half of
    // 240.
    badge.get<UiRect>()->pivot = {1.0f, 1.0f};
    label(badge, "Texto", tr(world, "shop.selected"), {0, 0}, {220, 50}, 30, {0.5f, 0.5f},
          ui_style::kText, true);
    // Nothing here hides the badge. It is handed to the labels component along with the buy label.
    labels.seleccionado[k - 1] = &badge;
    Text* price_text = nullptr;
    // A price of 0 leaves the tag, the price text and the short-of-gold note out, so their
    // pointers stay null. The first castle of each family is such a case.
    if (fam.prices[k - 1] > 0) {
      GameObject& tag = make_ui_object(page, "paga" + std::to_string(k), {-300, -272}, {420, 100});
      auto& timg = tag.add<Image>();
      timg.color = Color::hex(0x0E141B, 0.6f);
      timg.corner_radius = 50;
      timg.raycast_target = false;
      make_image(tag, "Moneda", "icon_coin", {50, 0}, {70, 70}, {0.0f, 0.5f});
      price_text = &label(tag, "Precio", texto_oro(world, fam.prices[k - 1]), {36, 0}, {300, 80},
                          50, {0.5f, 0.5f}, ui_style::kGold, true);
      tags[k - 1] = &tag;
    }
    // The list of methods must be at least as long as the family, as this index is not checked.
    const std::string_view method = buy[static_cast<std::size_t>(k - 1)];
    GameObject& buy_button = make_button(page, std::string(method), tr(world, "shop.buy"),
                                         {250, -272}, {460, 130}, "", kGreen);
    buy_button.get<Button>()->click_sound.clear();
    buy_buttons[k - 1] = &buy_button;
    // Relies on the button helper making a child named "Label" that holds a Text; the result is
    // used without a null test.
    labels.etiquetas[k - 1] = buy_button.find_child("Label")->get<Text>();
    // The button carries all it needs to decide on a purchase: method, price, flags, dialog and
    // note. Only its shop is missing, and that is set in the second pass.
    auto& asks = buy_button.add<CastleBuyButton>();
    asks.method = std::string(method);
    asks.castle_name = name;
    asks.price = fam.prices[k - 1];
    asks.owned = fam.owned[k - 1];
    // For cannon castle 3 this is owned[1], the flag gcomprado2. Castle 2 gets nullptr, because
    // the castle before it is owned from the start and has no flag to test.
    asks.previous = fam.needs_previous && k >= 3 ? fam.owned[k - 2] : nullptr;
    asks.price_text = price_text;
    // The note sits just under the price tag: the tag ends at -272 - 50 = -322 and the note begins
    // at -348 + 22 = -326. It starts hidden, and the buy button holds it to show it when needed.
    if (price_text) {
      Text& short_note =
          label(page, "FaltaOro" + std::to_string(k), tr(world, "shop.short_of_gold"), {-300, -348},
                {420, 44}, 32, {0.5f, 0.5f}, RefusedButtons::kPriceRed);
      short_note.game_object().set_active(false);
      asks.short_note = &short_note.game_object();
    }
    asks.dialog = &dialog;
    // The same test as for the previous flag above. Change both together, or a castle could look
    // locked without being refused, or the reverse.
    if (fam.needs_previous && k >= 3) {
      // The lock lies over the picture only: the name above stays readable, and the castle
      // shows dimmed around a solid note that says what opens it.
      GameObject& lock = make_ui_object(frame, "panelcvasti" + std::to_string(k), {0, 0}, {0, 0});
      auto* lr = lock.get<UiRect>();
      // Anchors from corner to corner with a size of zero stretch the veil over the whole frame,
      // and its corner radius of 16 follows the frame's.
      lr->anchor_min = {0, 0};
      lr->anchor_max = {1, 1};
      auto& veil = lock.add<Image>();
      veil.color = Color::hex(0x0E141B, 0.55f);
      veil.corner_radius = 16;
      veil.raycast_target = false;
      // The note names the castle that has to be bought first, so the lock on castle 5 speaks of
      // castle 4. At 680 by 130 it leaves part of the dimmed picture visible around it.
      lock_badge(lock, "Nota", {0, 0}, {680, 130},
                 tr(world, "lock.previous_castle", {std::to_string(k - 1)}))
          .get<Image>()
          ->color = kDialog;
      locks[k - 1] = &lock;
    }
  }
  auto& shop = view.add<Shop>();
  shop.textooro126 = &gold;
  // The click goes to the button's own component and not straight to the shop, so the price, the
  // previous castle and the dialog come into play before the buy method is reached.
  for (int k = 1; k <= fam.count; ++k) {
    buy_buttons[k - 1]->get<CastleBuyButton>()->shop = Ref<Component>(&shop);
    buy_buttons[k - 1]->get<Button>()->bind<&CastleBuyButton::pedir>(
        *buy_buttons[k - 1]->get<CastleBuyButton>());
  }
  // The cannon shop has fields for eight pages and for locks; the other shops use four pages. The
  // tables turn the numbered fields into something a loop can fill.
  if constexpr (std::is_same_v<Shop, MovercosasParacomprar>) {
    Ref<GameObject>* pg[] = {&shop.menucastillo1, &shop.menucastillo2, &shop.menucastillo3,
                             &shop.menucastillo4, &shop.menucastillo5, &shop.menucastillo6,
                             &shop.menucastillo7, &shop.menucastillo8};
    // The first entry is null because castle 1 costs nothing and has no tag.
    Ref<GameObject>* tg[] = {nullptr,     &shop.paga2, &shop.paga3, &shop.paga4,
                             &shop.paga5, &shop.paga6, &shop.paga7, &shop.paga8};
    // Castles 1 and 2 never get a lock, so their entries are null and are skipped below.
    Ref<GameObject>* lk[] = {nullptr,
                             nullptr,
                             &shop.panelcvasti3,
                             &shop.panelcvasti4,
                             &shop.panelcvasti5,
                             &shop.panelcvasti6,
                             &shop.panelcvasti7,
                             &shop.panelcvasti8};
    for (int k = 0; k < 8; ++k) {
      *pg[k] = pages[k];
      if (tg[k]) *tg[k] = tags[k];
      if (lk[k]) *lk[k] = locks[k];
    }
  } else {
    // Both families that come here have needs_previous false, so no locks are built and no table
    // for them is needed.
    Ref<GameObject>* pg[] = {&shop.menucastillo1, &shop.menucastillo2, &shop.menucastillo3,
                             &shop.menucastillo4};
    Ref<GameObject>* tg[] = {nullptr, &shop.paga2, &shop.paga3, &shop.paga4};
    for (int k = 0; k < 4; ++k) {
      *pg[k] = pages[k];
      if (tg[k]) *tg[k] = tags[k];
    }
  }
  GameObject& prev = button(*p.canvas, "BotonRestar", "\xE2\x97\x80", {0, 0}, {150, 220}, shop,
                            method_name<&Shop::restar, Shop>(), {}, ui_style::kButtonNeutral);
  // Anchored at 4 percent of the canvas width by its left edge, so it stays near the side in a
  // window of any width. The -60 puts it level with the middle of the castle pages.
  pin(prev, {0.04f, 0.5f}, {0.0f, 0.5f}, {0, -60});
  GameObject& next = button(*p.canvas, "BotonSumar", "\xE2\x96\xB6", {0, 0}, {150, 220}, shop,
                            method_name<&Shop::sumar, Shop>(), {}, ui_style::kButtonNeutral);
  pin(next, {0.96f, 0.5f}, {1.0f, 0.5f}, {0, -60});
}

// Entry 0 belongs to castle 1. The order must match the owned flags of the same family and the
// order of the buy methods.
const int kCannonPrices[8] = {0, 10000, 20000, 30000, 40000, 50000, 80000, 100000};
const int kLaserPrices[4] = {0, 50000, 70000, 80000};
const int kMissilePrices[4] = {0, 50000, 70000, 80000};
using D = DatosSobreJuego;
const CastleFamily kCannon{"cannon",
                           8,
                           kCannonPrices,
                           {nullptr, &D::gcomprado2, &D::gcomprado3, &D::gcomprado4, &D::gcomprado5,
                            &D::gcomprado6, &D::gcomprado7, &D::gcomprado8},
                           true};
// The first laser castle has a price of 0 but does have an owned flag, unlike the first cannon
// castle. The last four flag slots are nullptr.
const CastleFamily kLaser{"laser",
                          4,
                          kLaserPrices,
                          {&D::gcomprado9, &D::gcomprado10, &D::gcomprado11, &D::gcomprado12},
                          false};
const CastleFamily kMissile{"missile",
                            4,
                            kMissilePrices,
                            {&D::gcomprado13, &D::gcomprado14, &D::gcomprado15, &D::gcomprado16},
                            false};

// One table of offers drives both passes: the first draws the cards, the second fills the shop's
// fields and binds the buttons once the shop component exists.
void build_ammo_shop(World& world) {
  Page p = begin_page(world, "ammo.title", method_name<&ControladorMenu::botonsalidadecompra>());
  Text& gold = gold_chip(*p.bar, {-200, 0}, {1.0f, 0.5f});
  GameObject& shop_obj = world.create_object("TiendaMuniciones");
  auto& sound = shop_obj.add<AudioSource>();
  sound.priority = AudioSystem::kInterfacePriority;
  struct Offer {
    const char* key;
    const char* icon;
    std::string_view method;  // also the button's name
    int price;
    // A pointer to the member that shows the stock, so that the table can say which field of the
    // shop belongs to which card.
    Ref<Text> comprarlosmuniciones::*count;
    Ref<GameObject> comprarlosmuniciones::*lock;
  };
  using C = comprarlosmuniciones;
  // The order sets the place in the grid, and the missile must stay at index 8, because its lock
  // text is chosen by that number.
  const Offer offers[9] = {
      {"ammo.big", "menu_ammo_big", method_name<&C::comprarbombagrande>(), C::kPrecioGrande,
       &C::bomgran, nullptr},
      {"ammo.time", "menu_ammo_time", method_name<&C::comprarbombatiempo>(), C::kPrecioTiempo,
       &C::bomtie, &C::paneltiempo},
      {"ammo.triple", "menu_ammo_triple", method_name<&C::comprarbombatriple>(), C::kPrecioTriple,
       &C::bomtri, nullptr},
      {"ammo.quintuple", "menu_ammo_quintuple", method_name<&C::comprarbombaquintuple>(),
       C::kPrecioQuintuple, &C::bomquintuple, &C::panelQUINTUPLE},
      {"ammo.combo", "menu_ammo_combo", method_name<&C::comprarbombacombo>(), C::kPrecioCombo,
       &C::bomcombo, &C::panelcombo},
      {"ammo.demolition", "menu_ammo_demolition", method_name<&C::comprarbombademolition>(),
       C::kPrecioDemolition, &C::bomdemolition, &C::paneldemolition},
      {"ammo.penetrating", "menu_ammo_penetrating", method_name<&C::comprarbombapenetrante>(),
       C::kPrecioPenetrante, &C::bompenetrante, &C::panelpenetrante},
      {"ammo.nuclear", "menu_ammo_nuclear", method_name<&C::comprarbombanuclear>(),
       C::kPrecioNuclear, &C::bomnuclear, &C::panelnuclear},
      {"ammo.missile", "menu_ammo_missile", method_name<&C::comprarmisilautomatic>(),
       C::kPrecioMisil, &C::misilauto, &C::panelMISIL},
  };
  std::array<Text*, 9> counts{};
  std::array<GameObject*, 9> locks{};
  std::array<GameObject*, 9> buttons{};
  auto& refused = shop_obj.add<RefusedButtons>();
  const Vec2 card{560, 230};
  for (int i = 0; i < 9; ++i) {
    // Three columns and three rows, counted from the top left. Offer 5 falls in column 2 and row
    // 1, at x = 600 and y = -100. Cards of 560 by 230 leave gaps of 40 and 20 units.
    const float x = static_cast<float>(i % 3 - 1) * 600.0f;
    const float y = 150.0f - static_cast<float>(i / 3) * 250.0f;
    GameObject& c = make_panel(*p.canvas, "Oferta_" + std::string(offers[i].method), {x, y}, card);
    // The picture on the left with its count under it; the name and the price button right.
    make_image(c, "Icono", offers[i].icon, {-190, 14}, {136, 136});
    label(c, "Por", "\xC3\x97", {-214, -84}, {30, 40}, 30, {0.5f, 0.5f}, kMuted);
    counts[i] =
        &label(c, "Cuenta", "0", {-160, -84}, {80, 40}, 32, {0.5f, 0.5f}, ui_style::kText, true);
    counts[i]->align_x = 0.0f;
    Text& name = label(c, "Nombre", tr(world, offers[i].key), {70, 72}, {390, 52}, 34, {0.5f, 0.5f},
                       ui_style::kText, true);
    name.fit_group = "ammo_names";
    GameObject& b = make_button(c, std::string(offers[i].method), texto_oro(world, offers[i].price),
                                {70, -20}, {300, 86}, "icon_coin", kGreen);
    b.get<Button>()->click_sound.clear();
    buttons[i] = &b;
    // Copied out so that the test below can hold the number itself. The table is local and is gone
    // by the time the test is run.
    const std::int32_t price = offers[i].price;
    // Under the price, in words, while the gold is short (the red price alone is a colour).
    Text& short_note = label(c, "FaltaOro", tr(world, "shop.short_of_gold"), {70, -88}, {380, 40},
                             32, {0.5f, 0.5f}, RefusedButtons::kPriceRed);
    short_note.game_object().set_active(false);
    // Gold equal to the price is enough. The test takes the game data as its argument, so it
    // judges the amount at the time it is asked.
    refused.add(
        b, [price](const DatosSobreJuego& d) { return d.oro >= price; },
        b.find_child("Label")->get<Text>(), &short_note.game_object(), true);
    if (offers[i].lock) {
      // Over the price only, and solid: the name and the picture stay readable beside it.
      const std::string why =
          i == 8 ? tr(world, "lock.missile_offer") : tr(world, "lock.first_level");
      // Covers y from 27 down to -115, which takes in both the price button (23 to -63) and the
      // note under it (-68 to -108), while the name above begins at 46.
      locks[i] = &lock_badge(c, "Candado", {70, -44}, {400, 142}, why);
      locks[i]->get<Image>()->color = kDialog;
    }
  }
  // Added after the cards are complete; the fields and the button bindings follow at once.
  auto& shop = shop_obj.add<comprarlosmuniciones>();
  shop.romper1 = "click";
  shop.textooro126 = &gold;
  for (int i = 0; i < 9; ++i) {
    shop.*offers[i].count = counts[i];
    // Offers without a lock hold a null member pointer, and using one would be undefined, so it is
    // tested first.
    if (offers[i].lock) shop.*offers[i].lock = locks[i];
    buttons[i]->get<Button>()->bind(shop, offers[i].method);
  }
  // Just above the offers, wherever the window puts them.
  label(*p.canvas, "Nota", tr(world, "ammo.note"), {0, 302}, {1600, 50}, 30, {0.5f, 0.5f},
        Color::hex(0x1E2630), true)
      .shadow = false;
}

// Four cards lead to the shops. Their buttons call the menu controller, while two more components
// on the menu object handle the advice notes and the refused missile button.
void build_shops_hub(World& world) {
  Page p = begin_page(world, "shops.title", method_name<&ControladorMenu::botonsalidadecompra>());
  p.menu_object->add<IndicadorOro>().texto = &gold_chip(*p.bar, {-200, 0}, {1.0f, 0.5f});
  ControladorMenu& m = *p.menu;
  struct Card {
    // Names the button and, after "Tarjeta", the card itself, which is looked up by that name
    // further down.
    const char* name;
    const char* key;
    const char* icon;
    std::string_view method;
    const char* layout;  // drawn from this castle layout when there is one
  };
  using CM = ControladorMenu;
  // The missile card must stay third, since its button is taken as open[2] when the refusal is set
  // up.
  const Card cards[4] = {
      {"Botonconstru", "shops.cannon", "menu_castle_cannon_2", method_name<&CM::Botonconstru>(),
       "cannon_2"},
      {"BotonCOMPRALASER", "shops.laser", "menu_castle_laser_2",
       method_name<&CM::BotonCOMPRALASER>(), "laser_2"},
      {"BotonCOMPRAMISIL", "shops.missile", "menu_castle_missile_2",
       method_name<&CM::BotonCOMPRAMISIL>(), "missile_2"},
      {"BotonMENURESOURCES", "shops.ammo", "menu_ammo_nuclear",
       method_name<&CM::BotonMENURESOURCES>(), ""},
  };
  auto& locks = p.menu_object->add<Desbloquearcastilloscompra>();
  auto& refused = p.menu_object->add<RefusedButtons>();
  GameObject* open[4] = {};
  for (int i = 0; i < 4; ++i) {
    // Spreads four cards evenly around the middle: -645, -215, 215 and 645. At 400 units wide they
    // stand 30 apart.
    const float x = (static_cast<float>(i) - 1.5f) * 430.0f;
    GameObject& c =
        make_panel(*p.canvas, std::string("Tarjeta") + cards[i].name, {x, -50}, {400, 640});
    // The picture has its own frame with room on every side; the notes sit between the name
    // and the button, never over the picture.
    GameObject& frame = make_ui_object(c, "Marco", {0, 180}, {360, 240});
    auto& fimg = frame.add<Image>();
    fimg.color = Color::hex(0xDDF2FC, 0.9f);
    fimg.corner_radius = 16;
    fimg.raycast_target = false;
    // Made at the hub's size with the shop's art, shown a little smaller to keep its margin.
    const std::string picture =
        castle_picture_sprite(world, cards[i].layout, kHubPictureSize.x, kHubPictureSize.y);
    make_image(frame, "Imagen", picture.empty() ? cards[i].icon : picture, {0, 0}, {320, 220});
    label(c, "Nombre", tr(world, cards[i].key), {0, 26}, {370, 56}, 40, {0.5f, 0.5f},
          ui_style::kGold, true)
        .fit_group = "shop_names";
    open[i] = &button(c, cards[i].name, tr(world, "shops.open"), {0, -226}, {320, 110}, m,
                      cards[i].method, {}, kGreen);
    set_fit_group(*open[i], "open");
  }
  // The names must match those made in the loop, "Tarjeta" plus the card's name. The result is
  // used unchecked, so renaming a card means changing it here too.
  GameObject& laser_card = *p.canvas->find_child("TarjetaBotonCOMPRALASER");
  GameObject& missile_card = *p.canvas->find_child("TarjetaBotonCOMPRAMISIL");
  // The missile shop opens with laser league level 2: until then its button looks refused
  // and the card says what opens it.
  Text& need = label(missile_card, "Requisito", tr(world, "lock.missile_shop"), {0, -44}, {370, 64},
                     24, {0.5f, 0.5f}, ui_style::kGold);
  need.wrap = true;
  // There is no price on this button, so the place for a price label is null; the requirement text
  // serves as the note.
  refused.add(*open[2], ControladorMenu::missile_shop_open, nullptr, &need.game_object(), true);
  // Advice for the laser and missile castles until leagues 3 and 4 are well under way; it only
  // advises, the buttons make their own tests.
  auto advice = [&](GameObject& card, const char* key, float y) {
    // The text sits inside a holder object and the holder is returned, so switching that one
    // object shows or hides the whole note.
    GameObject& note = make_ui_object(card, "Consejo", {0, y}, {370, 64});
    Text& t = label(note, "Texto", tr(world, key), {0, 0}, {370, 64}, 24, {0.5f, 0.5f}, kMuted);
    t.wrap = true;
    return &note;
  };
  locks.panel1 = advice(laser_card, "lock.laser_advice", -44);
  // Placed lower than on the laser card, as the requirement already fills -12 to -76 here. This
  // note runs from -78 to -142 and ends above the button, whose top is at -171.
  locks.panel2 = advice(missile_card, "lock.missile_advice", -110);
}

}  // namespace

// Ties each scene to its builder. The ammunition shop and the hub need nothing but the world, so
// they are passed directly; the castle shops need a title and a family too, which the small
// lambdas supply.
void menu_kit::register_shop_scenes() {
  auto& reg = SceneRegistry::instance();
  reg.add(e::kEscena1, build_ammo_shop);
  reg.add(e::kEscena2, build_shops_hub);
  // The shop type, the family table and the label family must be changed together, because the
  // builder can't tell if they disagree.
  reg.add(e::kConstruir, [](World& w) {
    build_castle_shop<MovercosasParacomprar>(w, "shop.cannon_title", kCannon,
                                             EtiquetasTiendaCastillos::Familia::Canon);
  });
  reg.add(e::kTiendaLaser, [](World& w) {
    build_castle_shop<MoverCosascomprarlaser>(w, "shop.laser_title", kLaser,
                                              EtiquetasTiendaCastillos::Familia::Laser);
  });
  reg.add(e::kTiendaMisil, [](World& w) {
    build_castle_shop<Movercomprarmisiles>(w, "shop.missile_title", kMissile,
                                           EtiquetasTiendaCastillos::Familia::Misil);
  });
}

}  // namespace kb
