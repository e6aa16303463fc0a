// Walks the menus through their real buttons: every button reaches its scene, locked buttons do
// what the game says (a click or nothing at all), the shop exit returns to the league map it came
// from, and the pages still to come always offer a way back.
#include <gtest/gtest.h>

#include "data/activarpanelloading.h"
#include "menu_fixture.h"
#include "menus/controlador_menu.h"
#include "menus/paginas_menu.h"
#include "platform/ui/slider.h"

namespace kb::test {
namespace {

using Walk = MenuTest;

TEST_F(Walk, EverySceneNameIsRegistered) {
  for (const char* name : kSceneNames)
    EXPECT_NE(SceneRegistry::instance().find(name), nullptr) << name;
}

TEST_F(Walk, EveryMenuButtonReachesItsScene) {
  // Every lock open, so each button can show where it leads.
  write_player_save({{"ganar", 1},
                     {"recorrerni", open({0, 9, 19})},
                     {"recorrerni2", open({0, 19})},
                     {"recorrerni4", open({0, 1})}});
  struct Step {
    const char* from;
    const char* button;
    const char* to;
  };
  const Step steps[] = {
      {"Scenemenudespuesdecarga", "BotonFACIL", "SceneFACIL"},
      {"SceneFACIL", "BotonVolver", "Scenemenudespuesdecarga"},
      {"Scenemenudespuesdecarga", "BotonMENUligas", "Scenemision5"},
      {"Scenemision5", "Botonmenuliga1", "menuliga1"},
      {"menuliga1", "BotonVolver", "Scenemision5"},
      {"Scenemision5", "Botonmenuliga22", "menuliga22"},
      {"menuliga22", "BotonVolver", "Scenemision5"},
      {"Scenemision5", "Botonmenuliga333", "menuligades33"},
      {"menuligades33", "BotonVolver", "Scenemision5"},
      {"Scenemision5", "Botonmenuliga444", "menuligalaser"},
      {"menuligalaser", "BotonVolver", "Scenemision5"},
      {"Scenemision5", "BotonMIDIO", "Scene1campanna"},
      {"Scene1campanna", "BotonMENUligas", "Scenemision5"},
      {"Scenemision5", "BotonVolver", "Scenemenudespuesdecarga"},
      {"Scenemenudespuesdecarga", "BotonMIDIO", "Scene1campanna"},
      {"Scene1campanna", "BotonVolver", "Scenemenudespuesdecarga"},
      {"Scenemenudespuesdecarga", "BotonEscena2", "Scene2"},
      {"Scene2", "Botonconstru", "construir"},
      {"construir", "BotonVolver", "Scenemenudespuesdecarga"},
      {"Scenemenudespuesdecarga", "BotonEscena2", "Scene2"},
      {"Scene2", "BotonCOMPRALASER", "COMPRACASTILASER"},
      {"COMPRACASTILASER", "BotonVolver", "Scenemenudespuesdecarga"},
      {"Scenemenudespuesdecarga", "BotonEscena2", "Scene2"},
      {"Scene2", "BotonCOMPRAMISIL", "COMPRACASTIEPISODEMISIL"},
      {"COMPRACASTIEPISODEMISIL", "BotonVolver", "Scenemenudespuesdecarga"},
      {"Scenemenudespuesdecarga", "BotonEscena2", "Scene2"},
      {"Scene2", "BotonMENURESOURCES", "Scene1"},
      {"Scene1", "BotonVolver", "Scenemenudespuesdecarga"},
      {"Scenemenudespuesdecarga", "BotonEscena2", "Scene2"},
      {"Scene2", "BotonVolver", "Scenemenudespuesdecarga"},
      {"Scenemenudespuesdecarga", "BotonMENURESOURCES", "Scene1"},
      {"Scene1", "BotonVolver", "Scenemenudespuesdecarga"},
      {"Scenemenudespuesdecarga", "Botonconstru", "construir"},
      {"construir", "BotonVolver", "Scenemenudespuesdecarga"},
      {"Scenemenudespuesdecarga", "BotonEscena0", "Scene0"},
      {"Scene0", "BotonVolver", "Scenemenudespuesdecarga"},
      {"Scenemenudespuesdecarga", "BotonEscena3", "Scene3"},
      {"Scene3", "BotonVolver", "Scenemenudespuesdecarga"},
      {"Scenemenudespuesdecarga", "BotonEscena4", "Scene4"},
      {"Scene4", "BotonVolver", "Scenemenudespuesdecarga"},
  };
  start();
  int expected_clicks = 0;
  for (const Step& s : steps) {
    ASSERT_EQ(scene(), s.from) << "before " << s.button;
    ASSERT_TRUE(tap(s.button)) << s.button << " on " << s.from;
    EXPECT_EQ(scene(), s.to) << s.button << " on " << s.from;
    EXPECT_EQ(clicks(), ++expected_clicks) << s.button << " clicks once";
    // Nothing the walk does spends anything.
    EXPECT_EQ(store().oro, 5000);
    EXPECT_EQ(store().numerobatallatiempo, 2);
  }
  // The campaign's quick league battles open each league's battle.
  for (const Step& s : {Step{"Scene1campanna", "BotonDESGASTE", "Scenemision1"},
                        Step{"Scene1campanna", "Botonbatallaligas2", "Scenemision6"},
                        Step{"Scene1campanna", "Botonbatallasligas3", "Scenemision7"},
                        Step{"Scene1campanna", "Botonbatallasligas4", "batallalaser"},
                        Step{"Scene1campanna", "BotonSINOBSTACULOS", "Scenemision2"}}) {
    start(s.from);
    ASSERT_TRUE(tap(s.button)) << s.button;
    EXPECT_EQ(scene(), s.to) << s.button;
  }
  start();
  // The time battle takes its ticket as it opens; its pause menu leads back.
  ASSERT_EQ(scene(), "Scenemenudespuesdecarga");
  ASSERT_TRUE(tap("BotonDIFICIL"));
  EXPECT_EQ(scene(), "SceneDIFICIL");
  EXPECT_EQ(store().numerobatallatiempo, 1);
  frames(130);  // the battle interface
  ASSERT_TRUE(tap("BotonPausa"));
  ASSERT_TRUE(tap("BotonSalir"));
  frames(60);
  EXPECT_EQ(scene(), "Scenemenudespuesdecarga");
  EXPECT_EQ(store().oro, 5000);
  // The league 5 map button is kept as it is: it does nothing.
  tap("BotonMENUligas");
  ASSERT_EQ(scene(), "Scenemision5");
  const int before = clicks();
  ASSERT_TRUE(tap("Botonmenuliga555"));
  EXPECT_EQ(scene(), "Scenemision5");
  EXPECT_EQ(clicks(), before);
}

TEST_F(Walk, FingerTouchesReachTheButtonsToo) {
  write_player_save({{"ganar", 1}});
  start();
  touch("BotonMENUligas");
  EXPECT_EQ(scene(), "Scenemision5");
  touch("Botonmenuliga1");
  EXPECT_EQ(scene(), "menuliga1");
  touch("BotonTiendas");
  EXPECT_EQ(scene(), "Scene2");
  touch("BotonVolver");
  EXPECT_EQ(scene(), "menuliga1");
  EXPECT_EQ(clicks(), 4);
}

TEST_F(Walk, LockedButtonsClickOrStaySilentAsTheGameSays) {
  struct Case {
    const char* what;
    nlohmann::json save;
    const char* button;
    int clicks;  // heard on the locked tap
  };
  const Case cases[] = {
      {"time battle, no win yet", {{"ganar", 0}}, "BotonDIFICIL", 1},
      {"time battle, a win but no ticket",
       {{"ganar", 1}, {"numerbatatiempo", 0}},
       "BotonDIFICIL",
       1},
      {"leagues, no win yet", {{"ganar", 0}}, "BotonMENUligas", 1},
  };
  for (const Case& c : cases) {
    write_player_save(c.save);
    start();
    EXPECT_TRUE(refused(c.button)) << c.what;  // it looks so before the tap
    ASSERT_TRUE(tap(c.button)) << c.what;
    EXPECT_EQ(scene(), "Scenemenudespuesdecarga") << c.what;
    EXPECT_EQ(clicks(), c.clicks) << c.what;
  }
  // With the time battle's locks open it loads, and the battle takes the ticket.
  write_player_save({{"ganar", 1}, {"numerbatatiempo", 1}});
  start();
  EXPECT_FALSE(refused("BotonDIFICIL"));
  EXPECT_FALSE(refused("BotonMENUligas"));
  tap("BotonDIFICIL");
  EXPECT_EQ(scene(), "SceneDIFICIL");
  frames(30);
  EXPECT_EQ(store().numerobatallatiempo, 0);

  // Map and missile-shop buttons behind a level make no sound at all; a save whose level lists
  // are short reads the missing entries as closed.
  write_player_save({{"ganar", 1},
                     {"recorrerni", open({0}, 5)},
                     {"recorrerni2", open({0}, 5)},
                     {"recorrerni4", open({0}, 1)}});
  start("Scenemision5");
  EXPECT_FALSE(refused("Botonmenuliga1"));
  EXPECT_TRUE(refused("Botonmenuliga555"));
  for (const char* b : {"Botonmenuliga22", "Botonmenuliga333"}) {
    EXPECT_TRUE(refused(b));
    const int before = clicks();
    ASSERT_TRUE(tap(b));
    EXPECT_EQ(scene(), "Scenemision5") << b;
    EXPECT_EQ(clicks(), before) << b << " makes no sound while locked";
  }
  start("Scene2");
  EXPECT_TRUE(refused("BotonCOMPRAMISIL"));
  EXPECT_TRUE(shown("Requisito"));  // the card says what opens it
  ASSERT_TRUE(tap("BotonCOMPRAMISIL"));
  EXPECT_EQ(scene(), "Scene2");
  EXPECT_EQ(clicks(), 0);
  // Before the first win the campaign page's league button looks refused and says why.
  write_player_save({{"ganar", 0}});
  start("Scene1campanna");
  EXPECT_TRUE(refused("BotonMENUligas"));
  EXPECT_TRUE(shown("Requisito"));
  write_player_save({{"ganar", 1}, {"recorrerni4", open({0, 1})}});
  start("Scene1campanna");
  EXPECT_FALSE(refused("BotonMENUligas"));
  EXPECT_FALSE(shown("Requisito"));
  start("Scene2");
  EXPECT_FALSE(refused("BotonCOMPRAMISIL"));
}

TEST_F(Walk, BattleButtonsDropThePendingAdvertAndShowTheLoadingPanelAsTheGameSays) {
  write_player_save({{"ganar", 1}});
  struct Case {
    const char* from;
    const char* button;
    const char* to;
    bool drops_adverts, shows_loading;
  };
  const Case cases[] = {
      {"Scenemenudespuesdecarga", "BotonFACIL", "SceneFACIL", true, true},
      {"Scenemenudespuesdecarga", "BotonDIFICIL", "SceneDIFICIL", true, true},
      {"Scenemenudespuesdecarga", "BotonMENUligas", "Scenemision5", true, false},
      {"Scenemenudespuesdecarga", "BotonEscena3", "Scene3", true, false},
      {"Scenemenudespuesdecarga", "BotonMIDIO", "Scene1campanna", false, false},
      {"Scene1campanna", "BotonDESGASTE", "Scenemision1", false, true},
      {"Scene1campanna", "Botonbatallaligas2", "Scenemision6", false, true},
      {"Scene1campanna", "Botonbatallasligas3", "Scenemision7", false, true},
      {"Scene1campanna", "Botonbatallasligas4", "batallalaser", false, true},
      {"Scene1campanna", "BotonSINOBSTACULOS", "Scenemision2", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    start(c.from);
    // The main menu's own video object, or one standing in for it.
    GameObject* own = world_->find_with_tag("controlpublicid");
    GameObject& advert = own ? *own : world_->create_object("VideoPendiente");
    advert.set_tag("controlpublicid");
    Ref<GameObject> pending = &advert;
    ASSERT_EQ(world_->find("CargandoMenu"), nullptr);
    ASSERT_TRUE(world_->system<UiSystem>().press_button(c.button));
    // Seen before the frame ends and the scene changes.
    EXPECT_EQ(pending.get() == nullptr, c.drops_adverts);
    EXPECT_EQ(world_->find("CargandoMenu") != nullptr, c.shows_loading);
    frames(2);
    EXPECT_EQ(scene(), c.to);
  }
}

TEST_F(Walk, ShopExitReturnsToTheLeagueMapItCameFrom) {
  write_player_save({{"ganar", 1}, {"recorrerni4", open({0, 1})}});
  struct Case {
    const char* map;
    const char* shop_button;  // on the shops page
    const char* shop;
  };
  const Case cases[] = {
      {"menuligades33", "Botonconstru", "construir"},
      {"menuliga1", "BotonMENURESOURCES", "Scene1"},
      {"menuligalaser", "BotonCOMPRALASER", "COMPRACASTILASER"},
      // The league 5 map is reached only by the shop exit (and by playing again).
      {"menuligamisil", "BotonCOMPRAMISIL", "COMPRACASTIEPISODEMISIL"},
  };
  for (const Case& c : cases) {
    start(c.map);
    ASSERT_TRUE(tap("BotonTiendas")) << c.map;
    ASSERT_EQ(scene(), "Scene2");
    ASSERT_TRUE(tap(c.shop_button));
    ASSERT_EQ(scene(), c.shop);
    ASSERT_TRUE(tap("BotonVolver"));
    EXPECT_EQ(scene(), c.map);
  }
  // Back on the main menu the record is cleared: the same shop now returns there.
  ASSERT_TRUE(tap("BotonVolver"));  // the league selection
  ASSERT_TRUE(tap("BotonVolver"));
  ASSERT_EQ(scene(), "Scenemenudespuesdecarga");
  EXPECT_EQ(store().numeroligaestoy, 0);
  tap("Botonconstru");
  tap("BotonVolver");
  EXPECT_EQ(scene(), "Scenemenudespuesdecarga");
  // Out of range, the exit does nothing.
  tap("Botonconstru");
  store().numeroligaestoy = 9;
  const int before = clicks();
  tap("BotonVolver");
  EXPECT_EQ(scene(), "construir");
  EXPECT_EQ(clicks(), before);
}

TEST_F(Walk, QuitPanelAndFreeGold) {
  write_player_save();
  start();
  EXPECT_FALSE(shown("PanelSalida"));
  tap("BotonSalida");
  EXPECT_TRUE(shown("PanelSalida"));
  tap("BotonQuedarse");
  EXPECT_FALSE(shown("PanelSalida"));
  tap("BotonSalida");
  EXPECT_FALSE(world_->quit_requested());
  tap("BotonSalir");
  EXPECT_TRUE(world_->quit_requested());  // the window loop closes after this frame

  // The gold gift saves nothing: after a restart the gold is that of the last save.
  auto& menu = component<ControladorMenu>();
  menu.ponerorograt();
  menu.ponerorograt();
  EXPECT_EQ(store().oro, 9000);
  EXPECT_EQ(store().misilautomatic, 10);
  EXPECT_EQ(store().misilmanual, 10);
  start();
  EXPECT_EQ(store().oro, 5000);
  // And it stops at the top of the range instead of wrapping.
  store().oro = 2147483000;
  component<ControladorMenu>().ponerorograt();
  EXPECT_EQ(store().oro, 2147483647);
}

TEST_F(Walk, SettingsKeepVolumeAndLanguage) {
  write_player_save();
  start("Scene3");
  auto& page = component<PaginaAjustes>();
  page.volumen->set_value(35);
  frames(1);
  EXPECT_FLOAT_EQ(world_->system<AudioSystem>().master_volume(), 0.35f);
  ASSERT_TRUE(tap("BotonEspanol"));
  frames(2);
  EXPECT_EQ(scene(), "Scene3");
  EXPECT_EQ(world_->find("Titulo")->get<Text>()->text, "Ajustes");
  // A new run reads both back from the settings file.
  start();
  EXPECT_EQ(strings(*world_).language(), "es");
  EXPECT_FLOAT_EQ(world_->system<AudioSystem>().master_volume(), 0.35f);
  EXPECT_EQ(world_->find("BotonFACIL")->find_child("Label")->get<Text>()->text,
            "Batalla individual");
}

// Escape (the phone's back key) on every kind of page: a page goes back one step, the main menu
// asks whether to leave, a dialog closes, and a loading veil holds it.
TEST_F(Walk, BackGoesBackOnePageAndClosesDialogs) {
  write_player_save({{"ganar", 1}, {"recorrerni4", open({0, 1})}});
  struct Step {
    const char* from;
    const char* to;
  };
  const Step steps[] = {
      {"Scene0", "Scenemenudespuesdecarga"},
      {"Scene1", "Scenemenudespuesdecarga"},
      {"Scene2", "Scenemenudespuesdecarga"},
      {"Scene3", "Scenemenudespuesdecarga"},
      {"Scene4", "Scenemenudespuesdecarga"},
      {"construir", "Scenemenudespuesdecarga"},
      {"COMPRACASTILASER", "Scenemenudespuesdecarga"},
      {"COMPRACASTIEPISODEMISIL", "Scenemenudespuesdecarga"},
      {"Scene1campanna", "Scenemenudespuesdecarga"},
      {"Scenemision5", "Scenemenudespuesdecarga"},
      {"menuliga1", "Scenemision5"},
      {"menuligamisil", "Scenemision5"},
      {"SceneFACIL", "Scenemenudespuesdecarga"},
      {"handlaid_levels_menu", "Scene1campanna"},
  };
  for (const Step& st : steps) {
    start(st.from);
    back();
    EXPECT_EQ(scene(), st.to) << "back on " << st.from;
    EXPECT_EQ(clicks(), 1) << st.from;
  }
  // The shops return to the league map they were opened from, as their back button does.
  start("menuliga22");
  tap("BotonTiendas");
  back();
  EXPECT_EQ(scene(), "menuliga22");

  start();
  back();
  EXPECT_EQ(scene(), "Scenemenudespuesdecarga");
  EXPECT_TRUE(shown("PanelSalida"));
  EXPECT_FALSE(world_->quit_requested());
  back();
  EXPECT_FALSE(shown("PanelSalida"));
  EXPECT_FALSE(world_->quit_requested());

  // While a league map's loading veil shows, back does nothing.
  start("menuliga1");
  component<Activarpanelloading>().ponerloading();
  back();
  EXPECT_EQ(scene(), "menuliga1");

  // The damaged-save notice closes first, then back reaches the menu below it.
  { std::ofstream(save_path(), std::ios::binary) << "not a save file at all"; }
  start();
  ASSERT_TRUE(shown("AvisoPartida"));
  back();
  EXPECT_FALSE(shown("AvisoPartida"));
  EXPECT_FALSE(shown("PanelSalida"));
  back();
  EXPECT_TRUE(shown("PanelSalida"));
}

TEST_F(Walk, DamagedSaveIsToldOnce) {
  { std::ofstream(save_path(), std::ios::binary) << "not a save file at all"; }
  start();
  ASSERT_TRUE(shown("AvisoPartida"));
  const std::string text =
      world_->find("AvisoPartida")->find_child("Panel")->find_child("Texto")->get<Text>()->text;
  EXPECT_NE(text.find(dir_), std::string::npos) << text;
  tap("BotonEntendido");
  EXPECT_FALSE(shown("AvisoPartida"));
  tap("BotonEscena4");
  tap("BotonVolver");
  EXPECT_FALSE(shown("AvisoPartida"));
}

}  // namespace
}  // namespace kb::test
