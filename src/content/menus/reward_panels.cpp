// The main menu's rewards: the reward box, the lucky video and the ticket clock. Every panel is a
// dialog over the menu (a veil keeps taps off the page below) laid out on the 1920x1080
// reference; back (Escape) closes what may be closed.
#include "content/menus/reward_panels.h"

#include <string>

#include "content/menus/menu_kit.h"
#include "data/vocabulary.h"
#include "economy/controlrewardedvideoponjerlo.h"
#include "economy/controlvideorewarded.h"
#include "economy/recompensaaleatoia.h"
#include "economy/recompensadetiempo.h"
#include "economy/suerteeward.h"
#include "economy/video_offer.h"
#include "menus/dialog_panel.h"
#include "menus/pop_in.h"
#include "menus/sparkle_burst.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/ui_rect.h"

namespace kb::reward_panels {
namespace {

using namespace menu_kit;

constexpr Color kCard = Color::hex(0x2A3440);
constexpr Color kBadgeRed = Color::hex(0xD83A34);
constexpr const char* kTimes = "\xC3\x97";  // the multiplication sign
constexpr const char* kCross = "\xE2\x9C\x95";

// Puts a click sound on the object at interface priority. The video offer and the ticket clock
// keep the returned reference to play it; the reward box only needs the source to sit on its
// dialog.
AudioSource& click_source(GameObject& o) {
  auto& a = o.add<AudioSource>();
  a.clip = "click";
  a.priority = AudioSystem::kInterfacePriority;
  return a;
}

// An image for show only: it keeps the sprite's proportions inside the given size and lets taps
// through, so it may lie over a button.
Image& picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos,
               Vec2 size) {
  GameObject& o = make_image(parent, name, sprite, pos, size);
  auto* i = o.get<Image>();
  i->preserve_aspect = true;
  i->raycast_target = false;
  return *i;
}

// Returns the component so that a caller can add what the parameters leave out, such as pulse or
// shake.
PopIn& pop(GameObject& o, float from, float overshoot, float seconds, float delay = 0.0f) {
  auto& p = o.add<PopIn>();
  p.from = from;
  p.overshoot = overshoot;
  p.seconds = seconds;
  p.delay = delay;
  return p;
}

// A ring of sparkles that bursts out of the middle of `parent` each time it is shown.
void sparkles(GameObject& parent, int count, float radius, float size, float delay) {
  // The burst object has no size and sits at the parent's centre, so every sparkle starts there
  // and SparkleBurst works from the radius alone.
  GameObject& burst = make_ui_object(parent, "Destellos", {0, 0}, {0, 0});
  auto& b = burst.add<SparkleBurst>();
  b.radius = radius;
  b.delay = delay;
  // Sizes alternate between full and 0.7: with a size of 54 they go 54, 37.8, 54 and so on.
  for (int i = 0; i < count; ++i)
    picture(burst, "Destello" + std::to_string(i + 1), "reward_sparkle", {0, 0},
            {size * (i % 2 ? 0.7f : 1.0f), size * (i % 2 ? 0.7f : 1.0f)});
}

// Translates the prize names into an array indexed by prize kind, so the keys must stand in the
// order of the kinds. If kPrizeKinds shrinks, the surplus keys stop the build; if it grows, the
// added entries are null until keys are written for them.
prizes::PrizeNames prize_names(World& world) {
  prizes::PrizeNames n;
  const char* keys[prizes::kPrizeKinds] = {"ammo.big",         "ammo.time",    "ammo.triple",
                                           "ammo.quintuple",   "ammo.combo",   "ammo.demolition",
                                           "ammo.penetrating", "ammo.nuclear", "prize.gold"};
  for (std::size_t i = 0; i < n.size(); ++i) n[i] = tr(world, keys[i]);
  return n;
}

// The name under a prize.
Text& prize_name(GameObject& parent, const std::string& name, Vec2 pos, float width) {
  // Starts empty and hidden, because the prize is not known yet. A caller that wants it visible
  // from the start must switch it on, as the paid notice does.
  Text& t = label(parent, name, "", pos, {width, 50}, 34, {0.5f, 0.5f}, ui_style::kText, true);
  t.game_object().set_active(false);
  return t;
}

// A corner close button ("✕").
GameObject& close_button(GameObject& panel, const std::string& name, Component& target,
                         std::string_view method) {
  GameObject& b = button(panel, name, kCross, {-20, -20}, {110, 110}, target, method, {},
                         ui_style::kButtonNeutral, {1.0f, 1.0f});
  // With the pivot on the same corner as the anchor, the offset of -20 is the margin to the
  // panel's edge. With a pivot in the middle, a button 110 wide would stick out by 35.
  b.get<UiRect>()->pivot = {1.0f, 1.0f};
  return b;
}

// One prize of the reward box: the picture, the multiplication sign and the amount.
void box_prize(GameObject& panel, const char* side, float x, Ref<Image>& pic, Ref<Text>& times,
               Ref<Text>& amount, Ref<Text>& what) {
  // Picture, sign and amount stand edge to edge around x: from x - 215 to x + 15, on to x + 75,
  // and on to x + 205. At x = -450 that is -665 to -245, inside a panel that reaches -700.
  // Changing one width means moving the others.
  Image& p =
      picture(panel, std::string("Premio") + side, "menu_ammo_big", {x - 100, -30}, {230, 230});
  pop(p.game_object(), 0.2f, 1.2f, 0.45f);
  sparkles(p.game_object(), 6, 190, 54, 0.1f);
  pic = &p;
  Text& t = label(panel, std::string("Por") + side, kTimes, {x + 45, -30}, {60, 90}, 64,
                  {0.5f, 0.5f}, ui_style::kText, true);
  times = &t;
  Text& n = label(panel, std::string("Cantidad") + side, "0", {x + 140, -30}, {130, 120}, 96,
                  {0.5f, 0.5f}, ui_style::kGold, true);
  // Aligned left, so a longer amount grows away from the sign.
  n.align_x = 0.0f;
  // The delay lets the picture land first and the number follow it.
  pop(n.game_object(), 0.3f, 1.25f, 0.4f, 0.12f);
  amount = &n;
  what = &prize_name(panel, std::string("Nombre") + side, {x, -190}, 420);
}

}  // namespace

// Builds the whole dialog hidden and returns it, leaving the moment of showing to the caller.
// recompensaaleatoia on the dialog runs it: a tap on any of the three closed boxes calls
// segundaacaja, and collect ends it. The component reaches the opened box, both prizes and the
// button through the fields filled here, so each must be set before the dialog is shown.
GameObject& build_reward_box(World& world) {
  GameObject& dialog = dialog_canvas(world, "CajaRecompensa", 40);
  GameObject& panel = dialog_panel(dialog, {1400, 820});
  click_source(dialog);
  auto& box = dialog.add<recompensaaleatoia>();
  box.objetoocanvas = &dialog;
  // These are sprite names and not pictures: the component holds one for each kind of ammunition,
  // to be put into the two prize images once a prize is known.
  box.bombagrande = "menu_ammo_big";
  box.bombatiempo = "menu_ammo_time";
  box.bombatriple = "menu_ammo_triple";
  box.bombaquintuple = "menu_ammo_quintuple";
  box.bombacombo = "menu_ammo_combo";
  box.bombademolition = "menu_ammo_demolition";
  box.bombaperforante = "menu_ammo_penetrating";
  box.bombasuper = "menu_ammo_nuclear";
  box.prize_names = prize_names(world);
  label(panel, "Titulo", tr(world, "box.title"), {0, 330}, {1200, 100}, 64, {0.5f, 0.5f},
        ui_style::kGold, true);

  // The opened box, in a glow, with sparkles flying out of it.
  Image& glow = picture(panel, "Abierta", "reward_rays", {0, 10}, {660, 660});
  pop(glow.game_object(), 0.3f, 1.1f, 0.5f).pulse = 0.05f;
  PopIn& lid =
      pop(picture(glow.game_object(), "Caja", "reward_box_open", {0, 0}, {340, 340}).game_object(),
          0.7f, 1.2f, 0.45f);
  lid.shake = 16;
  sparkles(glow.game_object(), 10, 300, 64, 0.15f);
  // The lid and the sparkles are children of the glow, so this one switch hides all three, and
  // showing the glow starts them together.
  glow.game_object().set_active(false);
  box.imageca2 = &glow;

  // The three closed boxes, breathing to be tapped.
  Ref<GameObject>* slots[3] = {&box.boto1, &box.boto2, &box.boto3};
  for (int i = 0; i < 3; ++i) {
    // The boxes stand at -420, 0 and 420, with 100 between them at a width of 320.
    GameObject& b =
        make_ui_object(panel, "Caja" + std::to_string(i + 1), {(i - 1) * 420.0f, 10}, {320, 320});
    auto& img = b.add<Image>();
    img.sprite = "reward_box_closed";
    img.preserve_aspect = true;
    auto& btn = b.add<Button>();
    btn.click_sound.clear();  // the box makes its own sound
    btn.bind<&recompensaaleatoia::segundaacaja>(box);
    // Delays of 0, 0.08 and 0.16 seconds make the boxes appear one after another.
    PopIn& breathe = pop(b, 0.4f, 1.08f, 0.4f, 0.08f * static_cast<float>(i));
    breathe.pulse = 0.025f;
    // Periods of 1.6, 1.8 and 2 seconds keep the three from breathing in step.
    breathe.pulse_seconds = 1.6f + 0.2f * static_cast<float>(i);
    *slots[i] = &b;
  }
  // The hint goes with the boxes.
  Text& hint = label(*box.boto2.get(), "Pista", tr(world, "box.pick"), {0, -215}, {1100, 60}, 38,
                     {0.5f, 0.5f}, kMuted);
  // The hint is a child of the middle box, which centres it under the row and makes it disappear
  // with that box. Its 1100 units reach far beyond its parent's 320, so it also spans the side
  // boxes.
  hint.wrap = true;

  // The Ref fields are passed by reference, so box_prize fills the component itself: this call the
  // left prize, the next one the right.
  box_prize(panel, "Izquierda", -450, box.dosizpremiiitoi, box.dosiztextx, box.dosiztext,
            box.left_name);
  box_prize(panel, "Derecha", 450, box.dosderepremiiitoi, box.dosderetextx, box.dosderetext,
            box.right_name);

  // Back, or the button, takes the prizes away at once; before they are drawn the panel stays.
  GameObject& collect =
      button(panel, "BotonRecoger", tr(world, "box.collect"), {0, -320}, {440, 116}, box,
             method_name<&recompensaaleatoia::collect>(), "icon_coin", kGreen);
  // Relies on button() naming its text object Label; the result is used unchecked, here and at the
  // other buttons with larger text.
  collect.find_child("Label")->get<Text>()->font_size = 44;
  box.collect_button = &collect;
  set_back_button(dialog, collect);
  dialog.set_active(false);
  return dialog;
}

// Builds the lucky video in three places: a button with status lines on the menu, the offer dialog
// and the prize notice. The button calls controlvideorewarded, VideoOffer draws the prizes,
// controlvideorewarded plays the video, and VideoOffer closes the notice. The three components
// hold references to one another and share several of the objects made here, so changing an
// object's place or starting state can affect more than one of them.
void build_lucky_video(World& world, GameObject& canvas) {
  // The controller, its luck draw and the offer's steps share one object.
  GameObject& ctl = world.create_object("ControlVideoMenu");
  ctl.set_tag(tags::kControlpublireward);
  auto& click = click_source(ctl);
  auto& videos = ctl.add<controlvideorewarded>();
  auto& luck = ctl.add<suerteeward>();
  // The references to the earlier components stay in use after this add, so adding a component
  // must not move those already on the object.
  auto& offer = ctl.add<VideoOffer>();
  // The key under which register_templates stores the video object; the two must stay the same.
  videos.esteobjetoesvideosss = kVideoObject;
  videos.suerteeste = &luck;
  luck.scriprewarunizio = &videos;
  // The draw is given sprites for five prizes only, while its names below cover every kind, so
  // that they can still be looked up by kind.
  luck.oro = "prize_gold";
  luck.bombacombo = "menu_ammo_combo";
  luck.bombademolition = "menu_ammo_demolition";
  luck.bombaperforante = "menu_ammo_penetrating";
  luck.bombasuper = "menu_ammo_nuclear";
  luck.prize_names = prize_names(world);
  offer.videos = &videos;
  offer.luck = &luck;
  offer.audio = &click;
  offer.loading_text = tr(world, "video.loading");
  offer.none_text = tr(world, "video.none");

  // On the menu, in the sky above the castle: the button with its badge, and one line under it
  // (loading, the wait, or why there is no video), each on a dark pill so it reads on the sky.
  GameObject& open = button(
      canvas, "BotonVideoPremio", tr(world, "video.button"), {0, 0}, {420, 110}, videos,
      method_name<&controlvideorewarded::ponercanvassumireward>(), "menu_video", ui_style::kButton);
  // The status lines are pinned to this same point further down; moving the button means moving
  // both.
  pin(open, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 130});
  Text& name = *open.find_child("Label")->get<Text>();
  name.font_size = 38;
  name.wrap = true;
  offer.menu_button = open.get<Button>();
  GameObject& badge = make_ui_object(open, "Insignia", {-8, -8}, {68, 68}, {1.0f, 1.0f});
  auto& bimg = badge.add<Image>();
  bimg.color = kBadgeRed;
  bimg.corner_radius = 36;
  // The badge overlaps the button's corner and must not swallow its taps.
  bimg.raycast_target = false;
  videos.rojosumis = &bimg;
  Text& one =
      label(badge, "Cuenta", "1", {0, 0}, {60, 60}, 44, {0.5f, 0.5f}, ui_style::kText, true);
  videos.suministrospoderojo = &one;
  badge.set_active(false);  // until a video is ready
  // Hidden on its own as well as through the badge, so both must be switched on before the number
  // shows.
  one.game_object().set_active(false);
  // (Beside the button, not in it, so the button's refused look leaves them readable.)
  GameObject& lines = make_ui_object(canvas, "EstadoVideo", {0, 0}, {420, 0});
  pin(lines, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 130});
  // Makes one status line. The pill is an image on the text's own object, so hiding the line hides
  // its background with it. The offsets count from the button's centre: the button ends at -55,
  // and a line at -84 that is 48 high starts at -60.
  auto line = [&](const char* object, const std::string& text, float y, float h, float font,
                  Color color, bool bold) -> Text& {
    Text& t = label(lines, object, text, {0, y}, {420, h}, font, {0.5f, 0.5f}, color, bold);
    auto& pill = t.game_object().add<Image>();
    pill.color = Color::hex(0x0E141B, 0.6f);
    pill.corner_radius = 12;
    pill.raycast_target = false;
    return t;
  };
  Text& loading = line("Cargando", offer.loading_text, -84, 48, 28, ui_style::kText, false);
  videos.cargar = &loading;
  // Both components hold this one line, so whatever either writes or hides there affects the
  // other. It is the only status line visible at the start.
  offer.status = &loading;
  Text& closed =
      line("CerradoAntes", tr(world, "video.closed"), -100, 80, 24, ui_style::kText, false);
  closed.wrap = true;
  closed.game_object().set_active(false);
  offer.closed_note = &closed.game_object();
  // The wait takes two lines that belong together: the caption covers -60 to -96 and the time goes
  // on from -96 to -140. They use the same space as the loading and closed lines, so the two
  // groups should not show at once.
  Text& caption = line("Leyenda", tr(world, "video.wait"), -78, 36, 24, kMuted, false);
  Text& waited = line("Tiempo", "00:00:00", -118, 44, 32, ui_style::kGold, true);
  caption.game_object().set_active(false);
  waited.game_object().set_active(false);
  videos.tiemporestasumitext = &caption;
  videos.tiemporestasumi = &waited;

  // The offer: two cards face down, the draw, then the video.
  GameObject& dialog = dialog_canvas(world, "OfertaVideo", 45);
  GameObject& panel = dialog_panel(dialog, {1240, 800});
  videos.activarcancas = &dialog;
  // The same dialog is already in videos.activarcancas, so either component can show or hide it.
  offer.offer = &dialog;
  label(panel, "Titulo", tr(world, "video.title"), {0, 320}, {1000, 100}, 64, {0.5f, 0.5f},
        ui_style::kGold, true);
  label(panel, "Texto", tr(world, "video.offer_text"), {0, 225}, {1100, 90}, 36).wrap = true;
  GameObject& draw_area = make_ui_object(panel, "Sorteo", {0, 10}, {1000, 330});
  luck.objcanvasss = &draw_area;
  // Index 0 is the left card and 1 the right, in these arrays as well as in the offer's.
  Ref<Image>* pics[2] = {&luck.dosizpremiiitoi, &luck.dosderepremiiitoi};
  Ref<Text>* amounts[2] = {&luck.dosiztext, &luck.dosderetext};
  Ref<Text>* names[2] = {&luck.left_name, &luck.right_name};
  for (int i = 0; i < 2; ++i) {
    const char* side = i == 0 ? "Izquierda" : "Derecha";
    GameObject& c = make_panel(draw_area, std::string("Carta") + side,
                               {i == 0 ? -250.0f : 250.0f, 0}, {400, 330});
    c.get<Image>()->color = kCard;
    Image& back = picture(c, "Dorso", "menu_gift", {0, 0}, {190, 190});
    // Turning a card over involves two components: the offer holds the back, while luck holds the
    // picture, amount and name that take its place. The back starts visible and the other three
    // hidden.
    offer.card_backs[i] = &back.game_object();
    Image& p = picture(c, "Premio", "prize_gold", {0, 45}, {190, 190});
    pop(p.game_object(), 0.2f, 1.2f, 0.45f, 0.05f * static_cast<float>(i));
    sparkles(p.game_object(), 6, 170, 48, 0.1f);
    p.game_object().set_active(false);
    *pics[i] = &p;
    Text& n =
        label(c, "Cantidad", "0", {50, -105}, {220, 90}, 72, {0.5f, 0.5f}, ui_style::kGold, true);
    n.align_x = 0.0f;
    // The sign is a child of the amount, so it comes and goes with it and needs no field, unlike
    // in the reward box.
    label(n.game_object(), "Por", kTimes, {-145, 0}, {60, 80}, 56, {0.5f, 0.5f}, ui_style::kText,
          true);
    pop(n.game_object(), 0.3f, 1.2f, 0.4f, 0.15f);
    n.game_object().set_active(false);
    *amounts[i] = &n;
    *names[i] = &prize_name(c, "Nombre", {0, -195}, 400);
  }
  GameObject& draw =
      button(panel, "BotonSortear", tr(world, "video.draw"), {0, -295}, {520, 124}, offer,
             method_name<&VideoOffer::draw_prizes>(), "icon_dice", kGoldButton);
  draw.find_child("Label")->get<Text>()->font_size = 44;
  offer.draw_button = &draw;
  // This row has the same place and size as the draw button, so only one of the two may be
  // visible; the row starts hidden.
  GameObject& row = make_ui_object(panel, "FilaVer", {0, -295}, {520, 124});
  GameObject& watch =
      button(row, "BotonVerVideo", tr(world, "video.watch"), {0, 0}, {520, 124}, videos,
             method_name<&controlvideorewarded::activarvideo>(), "icon_play", kGreen);
  watch.find_child("Label")->get<Text>()->font_size = 44;
  pop(watch, 0.5f, 1.1f, 0.35f);
  // videos holds the button and the offer holds the row around it, so the button shows only while
  // both are active.
  videos.botonvideo = &watch;
  offer.watch_row = &row;
  row.set_active(false);
  set_back_button(
      dialog, close_button(panel, "BotonCerrarOferta", offer, method_name<&VideoOffer::close>()));
  dialog.set_active(false);

  // The prize notice, once a video has paid.
  GameObject& note = dialog_canvas(world, "PremioVideo", 46);
  GameObject& np = dialog_panel(note, {1000, 780});
  // An empty object that serves as a signal between the components: videos knows it as its
  // paid_notice, while the dialog the player sees is offer.paid_notice. It must start inactive, or
  // the prize would look paid from the beginning.
  GameObject& paid = world.create_object("PremioPagado");
  paid.set_active(false);
  videos.paid_notice = &paid;
  offer.paid = &paid;
  offer.paid_notice = &note;
  GameObject& title = label(np, "Titulo", tr(world, "video.paid_title"), {0, 295}, {900, 100}, 64,
                            {0.5f, 0.5f}, ui_style::kGold, true)
                          .game_object();
  pop(title, 0.5f, 1.15f, 0.4f);
  label(np, "Texto", tr(world, "video.paid_text"), {0, 205}, {900, 60}, 32, {0.5f, 0.5f}, kMuted)
      .wrap = true;
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -220.0f : 220.0f;
    Image& p = picture(np, i == 0 ? "PremioIzquierda" : "PremioDerecha", "prize_gold", {x, 30},
                       {200, 200});
    pop(p.game_object(), 0.2f, 1.2f, 0.45f, 0.1f * static_cast<float>(i));
    sparkles(p.game_object(), 8, 200, 54, 0.15f);
    // The notice has pictures and texts of its own, apart from the cards, so the offer must fill
    // them with the drawn prizes.
    offer.paid_pictures[i] = &p;
    Text& n = label(np, i == 0 ? "CantidadIzquierda" : "CantidadDerecha", "0", {x + 30, -120},
                    {220, 90}, 72, {0.5f, 0.5f}, ui_style::kGold, true);
    n.align_x = 0.0f;
    label(n.game_object(), "Por", kTimes, {-145, 0}, {60, 80}, 56, {0.5f, 0.5f}, ui_style::kText,
          true);
    offer.paid_amounts[i] = &n;
    Text& what = prize_name(np, i == 0 ? "NombreIzquierda" : "NombreDerecha", {x, -195}, 420);
    // prize_name hides its text; here the whole notice is hidden instead, so the name can stay on.
    what.game_object().set_active(true);
    offer.paid_names[i] = &what;
  }
  GameObject& ok = button(np, "BotonPremioOk", tr(world, "common.ok"), {0, -300}, {400, 116}, offer,
                          method_name<&VideoOffer::close_notice>(), {}, kGreen);
  ok.find_child("Label")->get<Text>()->font_size = 44;
  set_back_button(note, ok);
  note.set_active(false);
}

// Builds the clock dialog and turns the ticket chip into the button that opens it. DialogPanel
// sits on an object outside the dialog, because the dialog starts inactive, while
// recompensadetiempo sits on the dialog and is active only with it. Call it once per menu, since
// each call makes another dialog and another Button on the chip.
void build_ticket_clock(World& world, GameObject& tickets_chip) {
  GameObject& dialog = dialog_canvas(world, "RelojEntradas", 47);
  GameObject& panel = dialog_panel(dialog, {1060, 640});
  GameObject& ctl = world.create_object("ControlReloj");
  auto& toggle = ctl.add<DialogPanel>();
  toggle.click = &click_source(ctl);
  toggle.panel = &dialog;
  auto& clock = dialog.add<recompensadetiempo>();
  label(panel, "Titulo", tr(world, "clock.title"), {0, 240}, {900, 100}, 64, {0.5f, 0.5f},
        ui_style::kGold, true);
  picture(panel, "Icono", "menu_hourglass", {0, 130}, {110, 110});
  Text& time = label(panel, "Tiempo", "00:00:00", {0, 20}, {900, 110}, 92, {0.5f, 0.5f},
                     ui_style::kText, true);
  clock.tiemporesta = &time;
  label(panel, "Leyenda", tr(world, "clock.caption"), {0, -70}, {940, 60}, 32, {0.5f, 0.5f}, kMuted)
      .wrap = true;
  clock.fecha = &label(panel, "Fecha", "", {0, -122}, {940, 44}, 30, {0.5f, 0.5f}, ui_style::kText);
  Text& hint = label(panel, "Pista", tr(world, "clock.hint"), {0, -200}, {940, 100}, 32,
                     {0.5f, 0.5f}, ui_style::kGold);
  hint.wrap = true;
  pop(hint.game_object(), 0.6f, 1.08f, 0.35f);
  // Hidden until the clock component shows it through esteee; being shown is also what sets off
  // its pop.
  hint.game_object().set_active(false);
  clock.esteee = &hint.game_object();
  set_back_button(
      dialog, close_button(panel, "BotonCerrarReloj", toggle, method_name<&DialogPanel::close>()));
  dialog.set_active(false);

  // The tickets on the bar open it.
  if (auto* img = tickets_chip.get<Image>()) img->raycast_target = true;
  auto& b = tickets_chip.add<Button>();
  // Silent, because the DialogPanel it opens has a click source of its own and the tap would
  // otherwise sound twice.
  b.click_sound.clear();
  b.bind<&DialogPanel::open>(toggle);
}

// Registers how the video object is made: the function receives a bare root and gives it its name,
// tag and component. It must run before kVideoObject is first spawned, and register_menu_scenes
// calls it ahead of adding the scenes.
void register_templates() {
  TemplateRegistry::instance().add(kVideoObject, [](GameObject& root) {
    root.set_name("VideoMenu");
    root.set_tag(tags::kControlpublicid);
    root.add<controlrewardedvideoponjerlo>();
  });
}

}  // namespace kb::reward_panels
