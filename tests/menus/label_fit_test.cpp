// Every text of the string table, in English and in Spanish, measured on the menu pages at the
// reference layout against the box it is drawn in: it fits, lines break between words only,
// and where a text must shrink it keeps most of its size. Shown and hidden parts of each page
// are measured alike (locks, notices, dialogs), and the texts filled in while the game runs
// (castle names, notices with a path, the purchase question) are measured at their longest.
#include <gtest/gtest.h>

#include <regex>

#include "content/catalogue.h"
#include "content/menus/menu_kit.h"
#include "data/player_settings.h"
#include "menu_fixture.h"
#include "menus/paginas_menu.h"
#include "platform/render/render_target.h"
#include "platform/ui/adverts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/date_words.h"
#include "platform/ui/text_fit.h"

namespace kb::test {
namespace {

// A text kept at less than this share of its size reads as a different style, not as the same
// label: the layout has to give it room instead.
constexpr float kSmallestShare = 0.8f;

struct Label {
  std::string where;  // scene / object path
  Text* text;
  UiBox box;  // reference pixels (the screen's pixels at 1920x1080)
};

class LabelFit : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    std::string error;
    measurer_ = RenderTarget::offscreen(64, 64, &error);
    ASSERT_TRUE(measurer_) << error;
  }

  void set_language(const std::string& language) {
    SettingsStore(settings_file(DataFolder(dir_))).set_string("language", language);
  }
  void set_text_size(int size) {
    SettingsStore(settings_file(DataFolder(dir_))).set_int(PlayerSettings::kTextSizeKey, size);
  }

  // Every text of the scene, shown or hidden, with the box the layout gives it.
  std::vector<Label> labels(const std::string& scene) {
    std::vector<Label> out;
    std::vector<GameObject*> roots;
    world_->for_each_object([&](const GameObject& o) {
      if (o.get<Canvas>() && !o.transform().parent()) roots.push_back(const_cast<GameObject*>(&o));
    });
    for (GameObject* root : roots) walk(scene, *root, root->get<Canvas>()->box(), out);
    return out;
  }
  void walk(const std::string& where, GameObject& o, UiBox parent, std::vector<Label>& out) {
    UiBox box = parent;
    if (auto* r = o.get<UiRect>()) box = r->layout(parent);
    const std::string here = where + "/" + o.name();
    if (auto* t = o.get<Text>()) out.push_back({here, t, box});
    for (GameObject* c : o.transform().children()) walk(here, *c, box, out);
  }

  // The text as the interface fits it in its box; an empty message when that is fine.
  std::string check(const Label& l, const std::string& text) {
    if (!l.text) return "no box for \"" + text + "\"";
    const Text& t = *l.text;
    // At the player's text size, as the interface draws it: larger where there is room, and
    // never below the share of the size the page was laid out with.
    const int px = static_cast<int>(std::lround(t.font_size));
    const int large =
        static_cast<int>(std::lround(t.font_size * world_->system<UiSystem>().text_scale()));
    TextFit f = fit_text(*measurer_, text, large, t.bold, l.box.w, l.box.h, t.wrap, t.best_fit);
    if (!f.fits && px < large)
      f = fit_text(*measurer_, text, px, t.bold, l.box.w, l.box.h, t.wrap, t.best_fit);
    std::string why;
    if (!f.fits)
      why = "does not fit";
    else if (f.px < px * kSmallestShare)
      why = "shrinks to " + std::to_string(f.px) + " of " + std::to_string(px) + " px";
    if (why.empty()) return {};
    return l.where + ": \"" + text + "\" " + why + " in " + std::to_string(int(l.box.w)) + "x" +
           std::to_string(int(l.box.h));
  }

  // Runs `check` on every label of every page; returns the texts seen.
  std::vector<std::string> measure_all_pages(std::vector<std::string>& failures) {
    std::vector<std::string> seen;
    for (const char* scene : kSceneNames) {
      start(scene);
      // The loading overlay, spawned by the buttons that open slow pages.
      world_->spawn(menu_kit::kLoadingOverlay, {0, 0}, 0);
      frames(1);
      for (const Label& l : labels(scene)) {
        if (l.text->text.empty()) continue;  // filled in while the game runs: measured below
        if (std::string e = check(l, l.text->text); !e.empty()) failures.push_back(e);
        seen.push_back(l.text->text);
      }
    }
    return seen;
  }

  Label find_label(const std::string& path_end) {
    for (const Label& l : labels(scene()))
      if (l.where.size() >= path_end.size() &&
          l.where.compare(l.where.size() - path_end.size(), path_end.size(), path_end) == 0)
        return l;
    ADD_FAILURE() << "no text at " << path_end;
    return {path_end, nullptr, {}};
  }

  std::unique_ptr<RenderTarget> measurer_;
};

// The text of a key as a pattern: its arguments ("{0}") stand for anything.
std::regex pattern_of(const std::string& text) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  std::string p = std::regex_replace(text, special, R"(\$&)");
  p = std::regex_replace(p, std::regex(R"(\\\{\d\\\})"), ".+");
  return std::regex(p);
}

TEST_F(LabelFit, EveryLabelFitsItsBoxInBothLanguages) {
  // A save that opens everything there is to open and has nothing left to wait for: the
  // record, lock and waiting texts are then all on the pages (hidden or shown).
  write_player_save({{"ganar", 1},
                     {"oro", 100000},
                     {"numesuminis", 0},
                     {"numerbatatiempo", 0},
                     {"gcomprado2", true},
                     {"recorrerni4", open({0, 1})}});
  const std::string long_path = dir_ + "/keepbreaker/datossfhy.dagoficialalfa.unreadable-20261223";
  // Both languages, at the normal and at the large text size.
  for (int run = 0; run < 2 * PlayerSettings::kTextSizes; ++run) {
    const char* language = run % 2 ? "es" : "en";
    const int text_size = run / 2;
    SCOPED_TRACE(std::string(language) + " text size " + std::to_string(text_size));
    set_language(language);
    set_text_size(text_size);
    std::vector<std::string> failures;
    std::vector<std::string> seen = measure_all_pages(failures);

    // Texts the game fills in while it runs, at their longest, in the boxes that show them.
    start();
    const std::vector<std::string> keys = strings(*world_).keys();
    const Label notice = find_label("AvisoPartida/Panel/Texto");
    for (const std::string& key : keys) {
      if (key.rfind("notice.", 0) != 0) continue;
      const std::string text = tr(*world_, key, {long_path, "Permission denied"});
      if (std::string e = check(notice, text); !e.empty()) failures.push_back(e);
      seen.push_back(text);
    }
    // The lucky video's line says so when no video came.
    const Label video_line = find_label("EstadoVideo/Cargando");
    for (const char* key : {"video.loading", "video.none"}) {
      const std::string text = tr(*world_, key);
      if (std::string e = check(video_line, text); !e.empty()) failures.push_back(e);
      seen.push_back(text);
    }
    // The prizes' names under their pictures: the reward box's, the lucky video's cards and the
    // prize notice.
    for (const char* box : {"CajaRecompensa/Panel/NombreDerecha", "CartaDerecha/Nombre",
                            "PremioVideo/Panel/NombreDerecha"}) {
      const Label where = find_label(box);
      for (const char* key :
           {"ammo.big", "ammo.time", "ammo.triple", "ammo.quintuple", "ammo.combo",
            "ammo.demolition", "ammo.penetrating", "ammo.nuclear", "prize.gold"}) {
        const std::string text = tr(*world_, key);
        if (std::string e = check(where, text); !e.empty()) failures.push_back(e);
        seen.push_back(text);
      }
    }
    {
      // The ticket clock's start, at its widest date.
      DateTime wide;
      ASSERT_TRUE(DateTime::from_civil(2026, 12, 28, 20, 0, 0, 0, &wide));
      const std::string text = tr(*world_, "clock.since", {local_date_words(*world_, wide)});
      if (std::string e = check(find_label("RelojEntradas/Panel/Fecha"), text); !e.empty())
        failures.push_back(e);
      seen.push_back(text);
    }
    {
      const std::string text = tr(*world_, "video.closed");
      if (std::string e = check(find_label("EstadoVideo/CerradoAntes"), text); !e.empty())
        failures.push_back(e);
      seen.push_back(text);
    }
    // The house adverts, over whatever page: each advert's title and text in the boxes of the
    // title and the text, the countdowns in theirs.
    world_->spawn(AdvertSystem::kHouseTemplate, {0, 0}, 0);
    frames(1);
    const Label ad_title = find_label("HouseAdvert/Tarjeta/Titulo");
    const Label ad_text = find_label("HouseAdvert/Tarjeta/Texto");
    const Label ad_count = find_label("HouseAdvert/Tarjeta/Cuenta");
    const Label ad_badge = find_label("HouseAdvert/Insignia/Texto");
    for (const std::string& key : keys) {
      if (key.rfind("advert.", 0) != 0) continue;
      const bool title = key.ends_with(".title"), body = key.ends_with(".text");
      const Label& box = title                   ? ad_title
                         : body                  ? ad_text
                         : key == "advert.badge" ? ad_badge
                                                 : ad_count;
      const std::string text = tr(*world_, key, {"10"});
      if (std::string e = check(box, text); !e.empty()) failures.push_back(e);
      seen.push_back(text);
    }
    start("construir");  // (the notice's page is gone now)
    const Label question = find_label("DialogoCompra/Panel/Pregunta");
    for (const char* family : {"castle.cannon", "castle.laser", "castle.missile"}) {
      const std::string text =
          tr(*world_, "shop.confirm_question", {tr(*world_, family, {"8"}), texto_oro(100000)});
      if (std::string e = check(question, text); !e.empty()) failures.push_back(e);
      seen.push_back(text);
    }
    // The individual battle's chooser names the player's own castle, or says there is none.
    start("SceneFACIL");
    const Label own = find_label("ElegirDificultad/Panel/BotonMiCastillo/Nombre");
    for (const std::string& text :
         {tr(*world_, "castle.cannon", {"8"}), tr(*world_, "chooser.no_own_castle")}) {
      if (std::string e = check(own, text); !e.empty()) failures.push_back(e);
      seen.push_back(text);
    }
    // A league map's star total, with every star of the league earned.
    start("menuliga1");
    {
      const std::string text = tr(*world_, "map.stars_total", {"252", "252"});
      if (std::string e = check(find_label("Estrellas/Texto"), text); !e.empty())
        failures.push_back(e);
      seen.push_back(text);
    }
    // A hand-laid level of rounds names them on its round panels.
    load_content(KB_SOURCE_DIR "/assets");  // the level's castles and mountains
    start("handlaid_levels_menu");
    tap("Nivel13");
    frames(60);
    for (const char* box : {"PanelRondas/Rondas/Palabra", "BannerRonda/Banner/Titulo"}) {
      const Label l = find_label(box);
      if (!l.text) continue;
      if (std::string e = check(l, l.text->text); !e.empty()) failures.push_back(e);
      seen.push_back(l.text->text);
    }
    for (const std::string& f : failures) ADD_FAILURE() << f;

    // Every entry of the table is on some page. The battle interface's and the cannon panel's
    // texts and the laser's, launcher's, slingshot's, shield's, the guided battle's and one-button
    // aiming's are measured by their own layout tests, against their own boxes.
    const StringTable& table = strings(*world_);
    for (const std::string& key : keys) {
      if (key.rfind("battle.", 0) == 0 || key.rfind("cannon.", 0) == 0 ||
          key.rfind("laser.", 0) == 0 || key.rfind("missile.", 0) == 0 ||
          key.rfind("sling.", 0) == 0 || key.rfind("shield.", 0) == 0 ||
          key.rfind("guide.", 0) == 0 || key.rfind("aim.", 0) == 0)
        continue;
      // The forms of numbers and dates, not texts.
      if (key.rfind("number.", 0) == 0 || key.rfind("date.", 0) == 0) continue;
      const std::regex p = pattern_of(table.get(key));
      bool found = false;
      for (const std::string& s : seen) found = found || std::regex_match(s, p);
      EXPECT_TRUE(found) << "\"" << key << "\" (" << table.get(key) << ") is on no page";
    }
  }
}

}  // namespace
}  // namespace kb::test
