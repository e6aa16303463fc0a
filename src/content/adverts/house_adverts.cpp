// The game's own adverts, shown by the offline advertising provider: full screen, in the menus'
// style, each about a league, a castle or a bomb of the game. They take turns.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/ui/adverts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/house_advert_view.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb {
namespace {

// The builder joins the key to a prefix and a suffix for each lookup, so a new entry needs both
// texts in the string table as well as its row here.
struct HouseAdvert {
  const char* key;  // "advert.<key>.title" and ".text"
  const char* picture;
  Color band;  // the card's accent, after what it shows
};

// The order here is the order of showing, and the rotation takes its length from the array, so
// rows can be added or removed without touching the builder.
constexpr HouseAdvert kAdverts[] = {
    {"league2", "menu_castle_cannon_4", Color::hex(0x2F6FDB)},
    {"iron", "menu_castle_cannon_8", Color::hex(0x5B6770)},
    {"laser", "menu_castle_laser_3", Color::hex(0xD83A34)},
    {"missile", "menu_castle_missile_3", Color::hex(0x4C9A3A)},
    {"nuclear", "menu_ammo_nuclear", Color::hex(0xF2B705)},
};

// Anchors on opposite corners with zero size and offset make the rect follow its parent's full
// area. The object must already have a UiRect, since the result is used unchecked.
void stretch(GameObject& o) {
  auto* r = o.get<UiRect>();
  r->anchor_min = {0, 0};
  r->anchor_max = {1, 1};
  r->size = {0, 0};
  r->position = {0, 0};
}

void build_house_advert(GameObject& root) {
  World& world = root.world();
  const int n = static_cast<int>(std::size(kAdverts));
  // The count is raised to at least 1 so that the index below cannot go negative. With five
  // entries, counts 0 and 1 both pick "league2", 5 picks "nuclear" and 6 wraps round to "league2".
  const int shown = std::max(1, world.system<AdvertSystem>().shown_count());
  const HouseAdvert& ad = kAdverts[(shown - 1) % n];
  const Advert* showing = world.system<AdvertSystem>().showing();
  // With no advert showing, the pointer is null and the card is built as an ordinary, unrewarded
  // one.
  const bool rewarded = showing && showing->kind() == AdKind::Rewarded;
  const std::string key = std::string("advert.") + ad.key;

  root.set_name("HouseAdvert");
  root.add<Canvas>().sort_order = AdvertSystem::kOverlayOrder;
  // The menus' sky and landscape, dimmed: the advert takes every touch.
  GameObject& sky = make_ui_object(root, "Cielo", {0, 0}, {0, 0});
  stretch(sky);
  sky.add<Image>().color = Color::hex(0x8FD0F5);
  GameObject& land =
      make_image(root, "Paisaje", "menu_background", {0, 540}, {2560, 1080}, {0.5f, 0.0f});
  land.get<Image>()->raycast_target = false;
  GameObject& veil = make_ui_object(root, "Velo", {0, 0}, {0, 0});
  stretch(veil);
  // Created after the sky and the landscape but before the card, so it dims those two and leaves
  // the card bright.
  veil.add<Image>().color = Color::hex(0x0E141B, 0.45f);

  GameObject& card = make_panel(root, "Tarjeta", {0, -30}, {1500, 740});
  // Hung from the card's top edge: an offset of -14 is half the height of 28, which puts the strip
  // flush with that edge.
  GameObject& band = make_ui_object(card, "Franja", {0, -14}, {1500, 28}, {0.5f, 1.0f});
  auto& band_img = band.add<Image>();
  band_img.color = ad.band;
  band_img.corner_radius = 14;
  band_img.raycast_target = false;
  // The frame spans 60 to 740 of the card's 1500 width; the texts, anchored to the right edge,
  // span 810 to 1430, so the columns stay apart.
  GameObject& frame = make_ui_object(card, "Marco", {400, 10}, {680, 560}, {0.0f, 0.5f});
  auto& frame_img = frame.add<Image>();
  frame_img.color = Color::hex(0xDDF2FC, 0.9f);
  frame_img.corner_radius = 16;
  frame_img.raycast_target = false;
  GameObject& pic = make_image(frame, "Imagen", ad.picture, {0, 0}, {620, 500});
  pic.get<Image>()->preserve_aspect = true;
  pic.get<Image>()->raycast_target = false;

  Text& title = *make_text(card, "Titulo", tr(world, key + ".title"), {-380, 170}, {620, 150}, 64,
                           {1.0f, 0.5f})
                     .get<Text>();
  title.color = Color::hex(0xF2B705);
  title.bold = true;
  title.wrap = true;
  Text& body =
      *make_text(card, "Texto", tr(world, key + ".text"), {-380, -40}, {620, 220}, 38, {1.0f, 0.5f})
           .get<Text>();
  body.wrap = true;
  // Starts empty because its wording changes with time; the view added at the end receives it as
  // its countdown.
  Text& count =
      *make_text(card, "Cuenta", "", {-380, -270}, {620, 70}, 36, {1.0f, 0.5f}).get<Text>();
  count.color = Color::hex(0xC9CDD0);

  GameObject& badge =
      make_ui_object(root, "Insignia", {0.04f * 1920, -0.04f * 1080}, {220, 70}, {0.0f, 1.0f});
  // The pivot matches the anchor corner, so the 4% inset is measured to the badge's own corner and
  // not to its centre. The close button mirrors this on the right.
  badge.get<UiRect>()->pivot = {0.0f, 1.0f};
  auto& badge_img = badge.add<Image>();
  badge_img.color = Color::hex(0x1E2630, 0.85f);
  badge_img.corner_radius = 35;
  badge_img.raycast_target = false;
  make_text(badge, "Texto", tr(world, "advert.badge"), {0, 0}, {200, 56}, 32).get<Text>()->bold =
      true;

  GameObject& close =
      make_button(root, "BotonCerrarAnuncio", "\xE2\x9C\x95", {-0.04f * 1920, -0.04f * 1080},
                  {130, 130}, {}, ui_style::kButtonNeutral, {1.0f, 1.0f});
  close.get<UiRect>()->pivot = {1.0f, 1.0f};

  // No click handler is bound to the close button here; the view gets the button, the countdown
  // text and the translated phrases.
  auto& view = root.add<HouseAdvertView>();
  view.close_button = &close;
  view.countdown = &count;
  view.close_in = tr(world, "advert.close_in");
  view.reward_in = tr(world, "advert.reward_in");
  view.reward_ready = tr(world, "advert.reward_ready");
  if (rewarded) count.color = Color::hex(0xF2B705);
}

// "adverts": a development scene that shows house adverts one after the other (interstitial,
// rewarded, ...) as soon as each has loaded, for reviewing them.
class AdvertReel : public Component {
 public:
  // Holds the current advert between its request and its closing; the next request replaces it.
  std::shared_ptr<Advert> ad;
  int next = 0;
  void on_start() override { request(); }
  void request() {
    // Even numbers ask for an interstitial and odd ones for a rewarded advert, so the first
    // request, number 0, is an interstitial.
    ad = world().system<AdvertSystem>().create(next++ % 2 ? AdKind::Rewarded : AdKind::Interstitial,
                                               "house");
    // Both handlers are attached before load(), so a load that finishes at once is still noticed.
    // Closing starts the next request, which keeps the reel going.
    ad->on(AdEvent::Loaded, *this, [this] { ad->show(); });
    ad->on(AdEvent::Closed, *this, [this] { request(); });
    ad->load();
  }
};

}  // namespace

void register_house_adverts() {
  // Registers only the builder function; the card itself is built when the template is spawned,
  // which is why it can read the current count and advert kind.
  TemplateRegistry::instance().add(AdvertSystem::kHouseTemplate, build_house_advert);
  SceneRegistry::instance().add("adverts",
                                [](World& w) { w.create_object("Reel").add<AdvertReel>(); });
}

}  // namespace kb
