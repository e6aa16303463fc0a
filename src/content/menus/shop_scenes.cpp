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
#include "menus/controlador_menu.h"
#include "menus/paginas_menu.h"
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
  const char* key;  // "cannon", "laser", "missile"
  int count;
  const int* prices;  // per castle, 0: no price tag (owned from the start)
};

// The buy method of each castle of a shop, in castle order.
template <class Shop>
std::vector<std::string_view> buy_methods() {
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

template <class Shop>
void build_castle_shop(World& world, const std::string& title, const CastleFamily& fam,
                       EtiquetasTiendaCastillos::Familia etiquetas_familia) {
  Page p = begin_page(world, title, method_name<&ControladorMenu::botonsalidadecompra>());
  Text& gold = gold_chip(*p.bar, {-200, 0}, {1.0f, 0.5f});

  GameObject& view = world.create_object("VistaTienda");
  auto& click = view.add<AudioSource>();
  click.clip = "click";
  click.priority = AudioSystem::kInterfacePriority;
  view.transform().set_local_position({TiendaCastillos::posicion(1), 0});
  // Fields first, the component last: its creation runs when the scene is complete.
  std::array<Ref<GameObject>, 8> pages{}, tags{}, locks{};
  auto& labels = view.add<EtiquetasTiendaCastillos>();
  labels.familia = etiquetas_familia;
  std::array<GameObject*, 8> buy_buttons{};
  const std::vector<std::string_view> buy = buy_methods<Shop>();
  for (int k = 1; k <= fam.count; ++k) {
    GameObject& page =
        make_panel(*p.canvas, "menucastillo" + std::to_string(k), {0, -60}, {1240, 760});
    page.set_active(k == 1);
    pages[k - 1] = &page;
    const std::string name = tr(world, std::string("castle.") + fam.key, {std::to_string(k)});
    label(page, "Nombre", name, {0, 320}, {1000, 80}, 54, {0.5f, 0.5f}, ui_style::kGold, true);
    label(page, "Pagina", std::to_string(k) + " / " + std::to_string(fam.count), {0, 268},
          {300, 40}, 30, {0.5f, 0.5f}, Color::hex(0x9AA0A6));
    GameObject& pic_bg = make_ui_object(page, "Marco", {0, 30}, {720, 430});
    auto& pbg = pic_bg.add<Image>();
    pbg.color = Color::hex(0xDDF2FC, 0.9f);
    pbg.corner_radius = 16;
    pbg.raycast_target = false;
    // The castle as its layout builds it; a family without layouts yet keeps its drawing.
    const std::string layout = std::string(fam.key) + "_" + std::to_string(k);
    std::string picture =
        castle_picture_sprite(world, layout, kShopPictureSize.x, kShopPictureSize.y);
    if (picture.empty()) picture = "menu_castle_" + layout;
    make_image(pic_bg, "Castillo", picture, {0, 0}, kShopPictureSize);
    GameObject& badge = make_ui_object(pic_bg, "Seleccionado", {-20, -20}, {260, 64}, {1.0f, 1.0f});
    auto& bimg = badge.add<Image>();
    bimg.color = Color::hex(0x4C9A3A);
    bimg.corner_radius = 32;
    bimg.raycast_target = false;
    badge.get<UiRect>()->pivot = {1.0f, 1.0f};
    label(badge, "Texto", tr(world, "shop.selected"), {0, 0}, {240, 56}, 32, {0.5f, 0.5f},
          ui_style::kText, true);
    labels.seleccionado[k - 1] = &badge;
    if (fam.prices[k - 1] > 0) {
      GameObject& tag = make_ui_object(page, "paga" + std::to_string(k), {-300, -270}, {420, 100});
      auto& timg = tag.add<Image>();
      timg.color = Color::hex(0x0E141B, 0.6f);
      timg.corner_radius = 50;
      timg.raycast_target = false;
      make_image(tag, "Moneda", "icon_coin", {50, 0}, {70, 70}, {0.0f, 0.5f});
      label(tag, "Precio", texto_oro(fam.prices[k - 1]), {36, 0}, {300, 80}, 50, {0.5f, 0.5f},
            ui_style::kGold, true);
      tags[k - 1] = &tag;
    }
    GameObject& buy_button =
        make_button(page, std::string(buy[static_cast<std::size_t>(k - 1)]), tr(world, "shop.buy"),
                    {250, -270}, {460, 130}, "", kGreen);
    buy_button.get<Button>()->click_sound.clear();
    buy_buttons[k - 1] = &buy_button;
    labels.etiquetas[k - 1] = buy_button.find_child("Label")->get<Text>();
    if (std::string(fam.key) == "cannon" && k >= 3) {
      GameObject& lock = lock_badge(page, "panelcvasti" + std::to_string(k), {0, 0}, {1240, 760},
                                    tr(world, "lock.previous_castle", {std::to_string(k - 1)}));
      locks[k - 1] = &lock;
    }
  }
  auto& shop = view.add<Shop>();
  shop.textooro126 = &gold;
  for (int k = 1; k <= fam.count; ++k)
    buy_buttons[k - 1]->get<Button>()->bind(shop, buy[static_cast<std::size_t>(k - 1)]);
  if constexpr (std::is_same_v<Shop, MovercosasParacomprar>) {
    Ref<GameObject>* pg[] = {&shop.menucastillo1, &shop.menucastillo2, &shop.menucastillo3,
                             &shop.menucastillo4, &shop.menucastillo5, &shop.menucastillo6,
                             &shop.menucastillo7, &shop.menucastillo8};
    Ref<GameObject>* tg[] = {nullptr,     &shop.paga2, &shop.paga3, &shop.paga4,
                             &shop.paga5, &shop.paga6, &shop.paga7, &shop.paga8};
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
    Ref<GameObject>* pg[] = {&shop.menucastillo1, &shop.menucastillo2, &shop.menucastillo3,
                             &shop.menucastillo4};
    Ref<GameObject>* tg[] = {nullptr, &shop.paga2, &shop.paga3, &shop.paga4};
    for (int k = 0; k < 4; ++k) {
      *pg[k] = pages[k];
      if (tg[k]) *tg[k] = tags[k];
    }
  }
  button(*p.canvas, "BotonRestar", "\xE2\x97\x80", {150, -60}, {150, 220}, shop,
         method_name<&Shop::restar, Shop>(), {}, ui_style::kButtonNeutral, {0.0f, 0.5f});
  button(*p.canvas, "BotonSumar", "\xE2\x96\xB6", {-150, -60}, {150, 220}, shop,
         method_name<&Shop::sumar, Shop>(), {}, ui_style::kButtonNeutral, {1.0f, 0.5f});
}

const int kCannonPrices[8] = {0, 10000, 20000, 30000, 40000, 50000, 80000, 100000};
const int kLaserPrices[4] = {0, 50000, 70000, 80000};
const int kMissilePrices[4] = {0, 50000, 70000, 80000};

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
    Ref<Text> comprarlosmuniciones::*count;
    Ref<GameObject> comprarlosmuniciones::*lock;
  };
  using C = comprarlosmuniciones;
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
  const Vec2 card{560, 230};
  for (int i = 0; i < 9; ++i) {
    const float x = static_cast<float>(i % 3 - 1) * 600.0f;
    const float y = 150.0f - static_cast<float>(i / 3) * 250.0f;
    GameObject& c = make_panel(*p.canvas, "Oferta_" + std::string(offers[i].method), {x, y}, card);
    make_image(c, "Icono", offers[i].icon, {90, 20}, {140, 140}, {0.0f, 0.5f});
    label(c, "Nombre", tr(world, offers[i].key), {70, 80}, {360, 56}, 36, {0.5f, 0.5f},
          ui_style::kText, true);
    label(c, "Por", "\xC3\x97", {60, -72}, {40, 50}, 34, {0.0f, 0.5f}, Color::hex(0x9AA0A6));
    counts[i] =
        &label(c, "Cuenta", "0", {120, -72}, {90, 50}, 38, {0.0f, 0.5f}, ui_style::kText, true);
    counts[i]->align_x = 0.0f;
    GameObject& b = make_button(c, std::string(offers[i].method), texto_oro(offers[i].price),
                                {80, -10}, {300, 100}, "icon_coin", kGreen);
    b.get<Button>()->click_sound.clear();
    buttons[i] = &b;
    if (offers[i].lock) {
      const std::string why =
          i == 8 ? tr(world, "lock.missile_offer") : tr(world, "lock.first_level");
      locks[i] = &lock_badge(c, "Candado", {0, 0}, card, why);
    }
  }
  auto& shop = shop_obj.add<comprarlosmuniciones>();
  shop.romper1 = "click";
  shop.textooro126 = &gold;
  for (int i = 0; i < 9; ++i) {
    shop.*offers[i].count = counts[i];
    if (offers[i].lock) shop.*offers[i].lock = locks[i];
    buttons[i]->get<Button>()->bind(shop, offers[i].method);
  }
  label(*p.canvas, "Nota", tr(world, "ammo.note"), {0, -222}, {1600, 50}, 30, {0.5f, 1.0f},
        Color::hex(0x1E2630), true)
      .shadow = false;
}

void build_shops_hub(World& world) {
  Page p = begin_page(world, "shops.title", method_name<&ControladorMenu::botonsalidadecompra>());
  p.menu_object->add<IndicadorOro>().texto = &gold_chip(*p.bar, {-200, 0}, {1.0f, 0.5f});
  ControladorMenu& m = *p.menu;
  struct Card {
    const char* name;
    const char* key;
    const char* icon;
    std::string_view method;
    const char* layout;  // drawn from this castle layout when there is one
  };
  using CM = ControladorMenu;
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
  for (int i = 0; i < 4; ++i) {
    const float x = (static_cast<float>(i) - 1.5f) * 430.0f;
    GameObject& c =
        make_panel(*p.canvas, std::string("Tarjeta") + cards[i].name, {x, -40}, {400, 600});
    std::string picture =
        castle_picture_sprite(world, cards[i].layout, kHubPictureSize.x, kHubPictureSize.y);
    make_image(c, "Imagen", picture.empty() ? cards[i].icon : picture, {0, 90}, kHubPictureSize);
    label(c, "Nombre", tr(world, cards[i].key), {0, -90}, {370, 70}, 40, {0.5f, 0.5f},
          ui_style::kGold, true);
    button(c, cards[i].name, tr(world, "shops.open"), {0, -210}, {320, 116}, m, cards[i].method, {},
           kGreen);
  }
  // The laser and missile cards carry a badge until leagues 3 and 4 are well under way; the
  // badges only advise, the buttons make their own tests.
  GameObject& laser_card = *p.canvas->find_child("TarjetaBotonCOMPRALASER");
  GameObject& missile_card = *p.canvas->find_child("TarjetaBotonCOMPRAMISIL");
  locks.panel1 =
      &lock_badge(laser_card, "Consejo", {0, 210}, {380, 140}, tr(world, "lock.laser_advice"));
  locks.panel2 =
      &lock_badge(missile_card, "Consejo", {0, 210}, {380, 140}, tr(world, "lock.missile_advice"));
  label(missile_card, "Requisito", tr(world, "lock.missile_shop"), {0, -140}, {380, 50}, 26,
        {0.5f, 0.5f}, Color::hex(0xC9CDD0));
}

}  // namespace

void menu_kit::register_shop_scenes() {
  auto& reg = SceneRegistry::instance();
  reg.add(e::kEscena1, build_ammo_shop);
  reg.add(e::kEscena2, build_shops_hub);
  reg.add(e::kConstruir, [](World& w) {
    build_castle_shop<MovercosasParacomprar>(w, "shop.cannon_title", {"cannon", 8, kCannonPrices},
                                             EtiquetasTiendaCastillos::Familia::Canon);
  });
  reg.add(e::kTiendaLaser, [](World& w) {
    build_castle_shop<MoverCosascomprarlaser>(w, "shop.laser_title", {"laser", 4, kLaserPrices},
                                              EtiquetasTiendaCastillos::Familia::Laser);
  });
  reg.add(e::kTiendaMisil, [](World& w) {
    build_castle_shop<Movercomprarmisiles>(w, "shop.missile_title", {"missile", 4, kMissilePrices},
                                           EtiquetasTiendaCastillos::Familia::Misil);
  });
}

}  // namespace kb
