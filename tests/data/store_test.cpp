/*
 * Exercises the game's data store from start-up to restart, with real save files in a folder of
 * the test's own. Most tests boot a world, change the store's fields or call its methods, then
 * look at the file on disk or at the store that restart() loads back from it. Others write a
 * crafted record first, to see how loading repairs odd values, or limit the file size to make
 * saving fail. The rest cover what surrounds the store: the boot scene's wait, the start of
 * advertising, a duplicate store and the loading panel.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/activarpanelloading.h"
#include "data/datosaguardar.h"
#include "data/esperacargardatos.h"
#include "data_fixture.h"
#include "platform/services/advertising.h"
#include "platform/services/settings.h"
#include "platform/ui/slider.h"

namespace kb {
namespace {

using test::kFrame;

class Store : public test::SaveFolderTest {};

TEST_F(Store, FreshStartGivesTheStartingGoldAmmunitionAndCastlesAndWritesNothing) {
  DatosSobreJuego& d = boot();
  EXPECT_EQ(d.oro, 5000);
  for (int n : {d.bombagranded, d.bombatiempod, d.bombatripled, d.bombaquintuple, d.bombacombo,
                d.bombademolition, d.bombapenetrante})
    EXPECT_EQ(n, 15);
  EXPECT_EQ(d.bombanuclear, 7);
  EXPECT_EQ(d.misilautomatic, 0);
  EXPECT_EQ(d.misilmanual, 0);
  EXPECT_EQ(d.numerobatallatiempo, 2);
  EXPECT_EQ(d.numerosumistrs, 3);
  EXPECT_EQ(d.numerovideosr, 2);
  EXPECT_EQ(d.numerocastillo, 1);
  EXPECT_EQ(d.numerocastillolaser, 1);
  EXPECT_EQ(d.numerocastillomisil, 1);
  EXPECT_TRUE(d.gcomprado9);
  EXPECT_TRUE(d.gcomprado13);
  EXPECT_FALSE(d.gcomprado2);
  EXPECT_EQ(d.nivelnum12, 12);
  for (const LevelFlags* league :
       {&d.recorrer, &d.recorrer2, &d.recorrer3, &d.recorrer4, &d.recorrer5}) {
    // The first level of each league is open from the start, and the other levels up to index 83
    // have to be earned through play.
    EXPECT_TRUE(league->get(0));
    EXPECT_FALSE(league->get(1));
    EXPECT_EQ(league->size(), 84u);
  }
  EXPECT_EQ(d.recorrerpremio.size(), 80u);
  EXPECT_EQ(d.recorrerpremionuevo.size(), 100u);
  EXPECT_FALSE(d.fecharecompen.has_value());
  EXPECT_TRUE(d.save_notices().empty());
  EXPECT_TRUE(files().empty()) << "the first run writes nothing before the first save";
  EXPECT_EQ(d.ruta_de_archivo(), save_path());
  EXPECT_TRUE(logged(dir_)) << "the data folder goes to the log at start-up";
}

// One purchase method and what it must touch. The pointers to members let a single loop check
// every castle: `owned` is the flag it sets, `selection` the field that takes `value`.
struct Castle {
  const char* method;
  bool DatosSobreJuego::*owned;
  int price;
  std::int32_t DatosSobreJuego::*selection;
  int value;
};

// Three separate selections share this table, and `value` counts from 1 again within the laser and
// missile groups: castle 12 is laser 4, castle 16 is missile 4. Castle 1 has no row because it is
// not bought; its method is checked after the loop.
const Castle kCastles[] = {
    {"comprarcastillo2", &DatosSobreJuego::gcomprado2, 10000, &DatosSobreJuego::numerocastillo, 2},
    {"comprarcastillo3", &DatosSobreJuego::gcomprado3, 20000, &DatosSobreJuego::numerocastillo, 3},
    {"comprarcastillo4", &DatosSobreJuego::gcomprado4, 30000, &DatosSobreJuego::numerocastillo, 4},
    {"comprarcastillo5", &DatosSobreJuego::gcomprado5, 40000, &DatosSobreJuego::numerocastillo, 5},
    {"comprarcastillo6", &DatosSobreJuego::gcomprado6, 50000, &DatosSobreJuego::numerocastillo, 6},
    {"comprarcastillo7", &DatosSobreJuego::gcomprado7, 80000, &DatosSobreJuego::numerocastillo, 7},
    {"comprarcastillo8", &DatosSobreJuego::gcomprado8, 100000, &DatosSobreJuego::numerocastillo, 8},
    {"comprarcastillo9", &DatosSobreJuego::gcomprado9, 40000, &DatosSobreJuego::numerocastillolaser,
     1},
    {"comprarcastillo10", &DatosSobreJuego::gcomprado10, 50000,
     &DatosSobreJuego::numerocastillolaser, 2},
    {"comprarcastillo11", &DatosSobreJuego::gcomprado11, 70000,
     &DatosSobreJuego::numerocastillolaser, 3},
    {"comprarcastillo12", &DatosSobreJuego::gcomprado12, 80000,
     &DatosSobreJuego::numerocastillolaser, 4},
    {"comprarcastillo13", &DatosSobreJuego::gcomprado13, 7000,
     &DatosSobreJuego::numerocastillomisil, 1},
    {"comprarcastillo14", &DatosSobreJuego::gcomprado14, 50000,
     &DatosSobreJuego::numerocastillomisil, 2},
    {"comprarcastillo15", &DatosSobreJuego::gcomprado15, 70000,
     &DatosSobreJuego::numerocastillomisil, 3},
    {"comprarcastillo16", &DatosSobreJuego::gcomprado16, 80000,
     &DatosSobreJuego::numerocastillomisil, 4},
};

TEST_F(Store, PurchaseNeedsAtLeastThePriceAndSavesOnlyWhenSomethingChanged) {
  DatosSobreJuego& d = boot();
  for (const Castle& c : kCastles) {
    SCOPED_TRACE(c.method);
    // With the file gone before each call, its presence afterwards tells whether that very call
    // saved.
    std::filesystem::remove(save_path());
    // Castles 9 and 13 are owned on a fresh start, so ownership must be cleared for their price to
    // be asked at all.
    d.*c.owned = false;
    // No row selects 9, so a selection that was wrongly changed, or not changed, shows up.
    d.*c.selection = 9;

    d.oro = c.price - 1;  // one gold short: nothing changes, nothing is saved
    d.call_method(c.method);
    EXPECT_EQ(d.oro, c.price - 1);
    EXPECT_FALSE(d.*c.owned);
    EXPECT_EQ(d.*c.selection, 9);
    EXPECT_FALSE(std::filesystem::exists(save_path()));

    d.oro = c.price;  // exactly the price: bought, selected, saved, no gold left
    d.call_method(c.method);
    EXPECT_EQ(d.oro, 0);
    EXPECT_TRUE(d.*c.owned);
    EXPECT_EQ(d.*c.selection, c.value);
    ASSERT_TRUE(std::filesystem::exists(save_path()));

    std::filesystem::remove(save_path());
    d.*c.selection = 9;  // owned with no gold: selected, nothing charged, saved
    d.call_method(c.method);
    EXPECT_EQ(d.oro, 0);
    EXPECT_EQ(d.*c.selection, c.value);
    EXPECT_TRUE(std::filesystem::exists(save_path()));
  }
  d.numerocastillo = 5;
  d.ponercomprarcastillo1();
  EXPECT_EQ(d.numerocastillo, 1);
  // No Guardar() is called here, so the 1 can come back after a restart only if
  // ponercomprarcastillo1 saved by itself. It was set to 5 first to make the change visible.
  EXPECT_EQ(restart().numerocastillo, 1);
}

TEST_F(Store, SubirnivelOpensOnlyLevelsThatExist) {
  DatosSobreJuego& d = boot();
  // Each method is paired with the one array it may change. The loop passes league 1 for every
  // pair, so the array is chosen by the method called and not by the league argument.
  const std::pair<void (DatosSobreJuego::*)(), LevelFlags DatosSobreJuego::*> leagues[] = {
      {&DatosSobreJuego::subirnivel, &DatosSobreJuego::recorrer},
      {&DatosSobreJuego::subirnivel2, &DatosSobreJuego::recorrer2},
      {&DatosSobreJuego::subirnivel3, &DatosSobreJuego::recorrer3},
      {&DatosSobreJuego::subirnivel4, &DatosSobreJuego::recorrer4},
      {&DatosSobreJuego::subirnivel5, &DatosSobreJuego::recorrer5},
  };
  for (auto [open, flags] : leagues) {
    const LevelFlags before = d.*flags;
    // The second argument is the level that gets opened. Valid indexes run from 0 to 83, so 84 is
    // the first one past the end; it must neither set a flag nor grow the array.
    for (int bad : {84, 85, -1, 1000000}) {
      d.seleccionarnivelahora(bad - 1, bad, 1);
      (d.*open)();
      EXPECT_EQ(d.*flags, before) << bad;
    }
    d.seleccionarnivelahora(82, 83, 1);
    EXPECT_EQ(d.numernivelyw, 82);
    (d.*open)();
    EXPECT_TRUE((d.*flags).get(83));
    // A save from elsewhere may hold a shorter array: opening a level past its end grows it.
    (d.*flags).replace(std::vector<std::uint8_t>(3, 1));
    d.seleccionarnivelahora(49, 50, 1);
    (d.*open)();
    // From 3 entries, opening level 50 grows the array to the full 84 and not just to 51. The
    // entries it had stay set, and the new ones start closed apart from the level opened.
    EXPECT_EQ((d.*flags).size(), 84u);
    EXPECT_TRUE((d.*flags).get(50));
    EXPECT_TRUE((d.*flags).get(2));
    EXPECT_FALSE((d.*flags).get(3));
  }
  // The other leagues were not touched by league 1's method.
  d.recorrer2.fill(false);
  // League 2 was emptied just before, so flag 7 would be set there only if subirnivel wrote to the
  // wrong array.
  d.seleccionarnivelahora(0, 7, 1);
  d.subirnivel();
  EXPECT_FALSE(d.recorrer2.get(7));
  EXPECT_FALSE(std::filesystem::exists(save_path())) << "subirnivel leaves saving to its caller";
}

TEST_F(Store, ALevelPickRecordsItsLeagueForTheBattleEnd) {
  DatosSobreJuego& d = boot();
  // The range goes one past the five leagues on both sides. 0 matters most: picked_level_league
  // holds 0 when nothing is picked, yet asking for league 0 must still answer no.
  for (int liga = 0; liga <= 6; ++liga) EXPECT_FALSE(d.level_pick_is_for(liga)) << "no pick yet";
  d.seleccionarnivelahora(40, 41, 2);
  EXPECT_TRUE(d.level_pick_is_for(2));
  // A league 1 battle opened by its direct button after this pick must not rate level 40.
  EXPECT_FALSE(d.level_pick_is_for(1));
  d.seleccionarnivelahora(3, 4, 9);  // not a league
  // The pick of league 2 made earlier must not linger either: an invalid league matches nothing,
  // not even itself.
  EXPECT_FALSE(d.level_pick_is_for(9));
  d.Guardar();
  EXPECT_EQ(restart().picked_level_league, 0) << "handed to one battle, not saved";
}

TEST_F(Store, RestartKeepsWhatWasSavedAndClearsWhatWasNot) {
  DatosSobreJuego& d = boot();
  d.oro = 123456;
  d.misilmanual = 3;
  d.misilautomatic = 9;
  d.partidasganadas = 4;
  d.misilnperder = 6;
  d.gcomprado25 = true;
  d.bombanucleartriple = -2;  // taken as it is
  d.fecharecompen = "23/12/2026 10:00:00";
  d.numerosumistrsnuevos = 17;
  d.nivelnum7 = 70;
  d.desbloquera12 = true;
  d.puntos3.set(10, 3);
  d.recorrer5.set(4, true);
  d.recorrerpremionuevo.set(99, true);
  // The fields from here to posiciocamaraliga1 belong to the running session. They are set before
  // Guardar() on purpose, so that finding them at zero after the restart proves they are left out
  // of the file.
  d.batallashechas = 5;
  d.numeroligaestoy = 3;
  d.numernivelyw = 7;
  d.numerosiguientenivel = 8;
  d.numerorepetirounds = 2;
  d.esbatallacontiempoes = 1;
  d.posiciocamaraliga1.set(3, 12.5f);
  d.Guardar();
  // After the save, changes are lost with the app unless saved again.
  d.oro = 1;

  DatosSobreJuego& e = restart();
  EXPECT_EQ(e.oro, 123456);
  EXPECT_EQ(e.misilmanual, 3);
  EXPECT_EQ(e.misilautomatic, 9);
  EXPECT_EQ(e.partidasganadas, 4);
  EXPECT_EQ(e.misilnperder, 6);
  EXPECT_TRUE(e.gcomprado25);
  EXPECT_EQ(e.bombanucleartriple, -2);
  EXPECT_EQ(e.fecharecompen, "23/12/2026 10:00:00");
  // This date was never set, and it must come back as absent, not as an empty string.
  EXPECT_FALSE(e.fechasuministros.has_value());
  EXPECT_EQ(e.numerosumistrsnuevos, 17);
  EXPECT_EQ(e.nivelnum7, 70);
  EXPECT_TRUE(e.desbloquera12);
  EXPECT_EQ(e.puntos3.get(10), 3);
  EXPECT_TRUE(e.recorrer5.get(4));
  EXPECT_TRUE(e.recorrer5.get(0));
  EXPECT_TRUE(e.recorrerpremionuevo.get(99));
  EXPECT_EQ(e.batallashechas, 0);
  EXPECT_EQ(e.numeroligaestoy, 0);
  EXPECT_EQ(e.numernivelyw, 0);
  EXPECT_EQ(e.numerosiguientenivel, 0);
  EXPECT_EQ(e.numerorepetirounds, 0);
  EXPECT_EQ(e.esbatallacontiempoes, 0);
  EXPECT_EQ(e.posiciocamaraliga1.get(3), 0.0f);
}

TEST_F(Store, MissileMembersStandInFileOrderAndTheTwoFileOnlyMembersAreDropped) {
  DatosSobreJuego& d = boot();
  d.misilmanual = 3;
  d.misilautomatic = 9;
  Datosaguardar r = d.to_record();
  EXPECT_EQ(r.misilmanuel, 3);
  EXPECT_EQ(r.misilautomatice, 9);
  const auto& members = Datosaguardar::schema().members;
  EXPECT_EQ(members[52].name, "misilmanuel");
  EXPECT_EQ(members[53].name, "misilautomatice");
  // Indexes count from 0, so 27 and 28 here are the members that the comment below calls 28 and
  // 29. The order of the schema is the order in the file, so moving a member would break existing
  // saves.
  EXPECT_EQ(members[27].name, "nivel5parganasg");
  EXPECT_EQ(members[28].name, "nivel5parperdidasg");

  // A file holding other values in members 28 and 29 loads; the values are dropped and the next
  // save writes 0 there.
  r.nivel5parganasg = 77;
  r.nivel5parperdidasg = -88;
  r.oro = 4242;
  test::SaveFolderTest::write_bytes(save_path(), r.serialize());
  DatosSobreJuego& e = restart();
  EXPECT_EQ(e.oro, 4242);
  EXPECT_EQ(e.misilmanual, 3);
  EXPECT_EQ(e.misilautomatic, 9);
  // Loading alone does not rewrite the file; this save is what replaces 77 and -88 with 0.
  e.Guardar();
  Datosaguardar back;
  std::string error;
  ASSERT_TRUE(Datosaguardar::parse(read_bytes(save_path()), back, error)) << error;
  EXPECT_EQ(back.nivel5parganasg, 0);
  EXPECT_EQ(back.nivel5parperdidasg, 0);
  EXPECT_EQ(back.misilmanuel, 3);
  EXPECT_EQ(back.misilautomatice, 9);
}

// Builds one record with arrays that are short, closed, null, empty or too long, and follows it
// through a load and a save. The rule is that an array ends up with at least its standard length,
// is never cut, and has the first level of a league open.
TEST_F(Store, ALoadOpensLevelZeroPadsShortArraysAndKeepsLongOnes) {
  DatosSobreJuego& d = boot();
  Datosaguardar r = d.to_record();
  r.recorrerni = std::vector<std::uint8_t>{0, 1};     // shorter than a league, level 0 closed
  r.recorrerni2 = std::vector<std::uint8_t>(84, 0);   // every level closed
  r.recorrerni3.reset();                              // null in the file
  r.recorrerni4 = std::vector<std::uint8_t>{};        // empty
  r.recorrerni5 = std::vector<std::uint8_t>(120, 1);  // longer
  r.puntitos2 = std::vector<std::int32_t>(120, 2);    // longer
  r.puntitos4 = std::vector<std::int32_t>{3};
  r.recorrerpremioguard = std::vector<std::uint8_t>{1};
  r.recorrerpremionuevo.reset();
  write_bytes(save_path(), r.serialize());

  DatosSobreJuego& e = restart();
  for (const LevelFlags* league :
       {&e.recorrer, &e.recorrer2, &e.recorrer3, &e.recorrer4, &e.recorrer5})
    EXPECT_TRUE(league->get(0)) << "no file can keep the first level of a league locked";
  // The stored pair {0, 1} becomes 84 flags: index 0 is forced open, index 1 keeps its stored
  // value and index 2 onwards is padding, which is closed.
  EXPECT_EQ(e.recorrer.size(), 84u);
  EXPECT_TRUE(e.recorrer.get(1));
  EXPECT_FALSE(e.recorrer.get(2));
  EXPECT_EQ(e.recorrer3.size(), 84u);
  EXPECT_EQ(e.recorrer4.size(), 84u);
  EXPECT_EQ(e.recorrer5.size(), 120u);
  EXPECT_TRUE(e.recorrer5.get(119));
  EXPECT_EQ(e.puntos2.size(), 120u);
  EXPECT_EQ(e.puntos2.get(119), 2);
  EXPECT_EQ(e.puntos4.size(), 84u);
  EXPECT_EQ(e.puntos4.get(0), 3);
  EXPECT_EQ(e.recorrerpremio.size(), 80u);
  EXPECT_TRUE(e.recorrerpremio.get(0));
  EXPECT_EQ(e.recorrerpremionuevo.size(), 100u);

  e.Guardar();  // written back at the standard lengths, the longer arrays as read
  Datosaguardar back;
  std::string error;
  ASSERT_TRUE(Datosaguardar::parse(read_bytes(save_path()), back, error)) << error;
  EXPECT_EQ(back.recorrerni->size(), 84u);
  // The file had every level of league 2 closed, so the 1 shows that the repair made at loading is
  // written back.
  EXPECT_EQ((*back.recorrerni2)[0], 1);
  EXPECT_EQ(back.recorrerni5->size(), 120u);
  EXPECT_EQ(back.puntitos2->size(), 120u);
  EXPECT_EQ(back.puntitos4->size(), 84u);
  EXPECT_EQ(back.recorrerpremionuevo->size(), 100u);
}

TEST_F(Store, CastleSelectionsOutsideTheirRangeLoadAsTheFirstCastle) {
  struct Case {
    std::int32_t Datosaguardar::*member;
    std::int32_t DatosSobreJuego::*field;
    std::int32_t stored, loaded;
  };
  // The ranges differ: 8 is the highest valid numerocastillo but is out of range for
  // numerocastillomisil, and numerocastillolaser ends at 4. Values at and just past an end catch a
  // bound that is off by one.
  const Case cases[] = {
      {&Datosaguardar::numerocastillo, &DatosSobreJuego::numerocastillo, 8, 8},
      {&Datosaguardar::numerocastillo, &DatosSobreJuego::numerocastillo, 9, 1},
      {&Datosaguardar::numerocastillo, &DatosSobreJuego::numerocastillo, 0, 1},
      {&Datosaguardar::numerocastillo, &DatosSobreJuego::numerocastillo, -2147483647 - 1, 1},
      {&Datosaguardar::numerocastillolaser, &DatosSobreJuego::numerocastillolaser, 4, 4},
      {&Datosaguardar::numerocastillolaser, &DatosSobreJuego::numerocastillolaser, 5, 1},
      {&Datosaguardar::numerocastillolaser, &DatosSobreJuego::numerocastillolaser, -1, 1},
      {&Datosaguardar::numerocastillomisil, &DatosSobreJuego::numerocastillomisil, 3, 3},
      {&Datosaguardar::numerocastillomisil, &DatosSobreJuego::numerocastillomisil, 8, 1},
      {&Datosaguardar::numerocastillomisil, &DatosSobreJuego::numerocastillomisil, 0, 1},
  };
  // Each case changes a copy of this record, so one out-of-range value cannot affect the next
  // case.
  Datosaguardar plain = boot().to_record();
  for (const Case& c : cases) {
    Datosaguardar r = plain;
    r.*c.member = c.stored;
    write_bytes(save_path(), r.serialize());
    EXPECT_EQ(restart().*c.field, c.loaded) << c.stored;
  }
}

TEST_F(Store, ASecondStoreRemovesItselfAndTheKeptOneServesEveryScene) {
  // The scene holds a second object with the same name and tag as the kept store, so a lookup by
  // either could find the wrong one if the duplicate stayed.
  SceneRegistry::instance().add("test_second_store", [](World& w) {
    GameObject& o = w.create_object("Gamemanager");
    o.set_tag("GameController");
    o.add<DatosSobreJuego>();
  });
  DatosSobreJuego& d = boot();
  d.oro = 31;
  world_->load_scene("test_second_store");
  world_->frame(kFrame);
  world_->frame(kFrame);
  EXPECT_EQ(world_->find_components<DatosSobreJuego>().size(), 1u);
  EXPECT_EQ(world_->count_with_tag("GameController"), 1u);
  // Comparing addresses proves that the original object lived through the scene change; an equal
  // copy of its data would not be enough, since `d` must stay usable.
  EXPECT_EQ(DatosSobreJuego::find_by_tag(*world_), &d);
  EXPECT_EQ(DatosSobreJuego::find_by_name(*world_)->oro, 31);
  EXPECT_TRUE(logged("second game data store"));
}

TEST_F(Store, BootWaitsTwoSecondsThenOpensTheMainMenuWithTheStore) {
  if (!SceneRegistry::instance().find("Scenemenudespuesdecarga"))
    SceneRegistry::instance().add("Scenemenudespuesdecarga",
                                  [](World& w) { w.create_object("MenuStub"); });
  // A player who has had the first run's guided battle.
  SettingsStore(settings_file(*services_.data_folder)).set_int("guided_battle", 1);
  DatosSobreJuego& d = boot();
  const double started = world_->time().game_time;
  GameObject* bar_object = world_->find("Barradecarga");
  ASSERT_NE(bar_object, nullptr);
  Ref<Slider> bar = bar_object->get<Slider>();
  int frames = 0;
  // The frame limit ends the loop if the menu never opens, so the test fails at the scene check
  // below instead of hanging.
  while (world_->scene_name() == "boot" && frames < 600) {
    world_->frame(kFrame);
    ++frames;
    if (frames == 60) {
      EXPECT_NEAR(bar->value(), 0.5f, 0.02f) << "the bar fills over the wait";
    }
  }
  const double waited = world_->time().game_time - started;
  EXPECT_EQ(world_->scene_name(), "Scenemenudespuesdecarga");
  // The scene can change only on a frame boundary, so the wait may run slightly over; two frames
  // are allowed for that.
  EXPECT_NEAR(waited, Esperacargardatos::kWaitSeconds, 2 * kFrame);
  EXPECT_EQ(DatosSobreJuego::find_by_name(*world_), &d);
  EXPECT_EQ(world_->find("Esperacargardatos"), nullptr);
  // This single frame is longer than the whole wait, so a timer still running would fire in it.
  world_->frame(3.0);  // nothing loads the menu again
  EXPECT_EQ(world_->scene_name(), "Scenemenudespuesdecarga");
}

// Runs a callback at the moment the game initializes advertising, then reports completion at once,
// so a test can look at the world at exactly that point. Loading and showing ads do nothing.
class CountingAdvertising : public AdvertisingService {
 public:
  explicit CountingAdvertising(std::function<void()> on_init) : on_init_(std::move(on_init)) {}
  void initialize(std::function<void()> done) override {
    on_init_();
    done();
  }
  bool initialized() const override { return true; }
  void load(AdId, AdKind, std::string_view, std::shared_ptr<AdEventQueue>) override {}
  void show(AdId, AdScreen&) override {}

 private:
  std::function<void()> on_init_;
};

TEST_F(Store, AdvertisingStartsBeforeTheSaveIsLoaded) {
  std::vector<std::string> order;
  // The service must be in place before boot(), which is what triggers the callback. The callback
  // captures by reference, so it sees world_ as it is at that later time.
  services_.advertising = std::make_shared<CountingAdvertising>([&] {
    order.push_back("init");
    DatosSobreJuego* d = DatosSobreJuego::find_by_name(*world_);
    // A fresh start gives 5000 gold once loading is done, so 0 means the load has not happened
    // yet.
    order.push_back(d && d->oro == 0 ? "before load" : "after load");
  });
  boot();
  EXPECT_EQ(order, (std::vector<std::string>{"init", "before load"}));
}

TEST_F(Store, AFailedSaveKeepsTheOldFileIsToldOnceAndIsTriedAgainAtTheNextFrame) {
  DatosSobreJuego& d = boot();
  d.oro = 10;
  d.Guardar();
  const auto good = read_bytes(save_path());
  // Dropping the start-up log leaves only messages about the failures below to be counted.
  logs_.clear();
  {
    // The limit lasts until the end of this block, which covers two direct saves and one automatic
    // retry. All three fail, yet together they may give one log line and one notice.
    test::FileSizeLimit full_disk(512);  // the record is larger: every write of it fails
    d.oro = 20;
    d.Guardar();
    d.Guardar();
    world_->frame(test::kFrame);  // the retry fails too, and says nothing more
  }
  EXPECT_EQ(read_bytes(save_path()), good);
  int errors = 0;
  for (auto& l : logs_) errors += l.find("could not save") != std::string::npos;
  EXPECT_EQ(errors, 1);
  auto notice = d.take_save_notice();
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(notice->kind, DatosSobreJuego::SaveNotice::Kind::NotSaved);
  EXPECT_FALSE(d.take_save_notice().has_value()) << "told once";
  // The disk has room again: the game saves on its own, without another purchase.
  for (int i = 0; i < 61; ++i) world_->frame(test::kFrame);
  // One retry has already failed under the limit, so the next may come later than the following
  // frame; the loop above leaves it 61 frames. The test after this one holds the first retry to a
  // single frame.
  EXPECT_TRUE(logged("saving works again"));
  // 20 was never saved successfully by a direct call, so it can only have reached the file through
  // the automatic retry.
  EXPECT_EQ(restart().oro, 20);
}

TEST_F(Store, AFailedSaveIsTriedAgainAtTheVeryNextFrame) {
  DatosSobreJuego& d = boot();
  {
    test::FileSizeLimit full_disk(512);
    d.oro = 30;
    d.Guardar();
  }
  // There was no earlier save to keep, and a failed first save must not leave a partial file under
  // the real name.
  EXPECT_FALSE(std::filesystem::exists(save_path()));
  world_->frame(test::kFrame);
  EXPECT_EQ(restart().oro, 30);
}

TEST_F(Store, NeverWritesAFileTooLargeToLoadAgain) {
  DatosSobreJuego& d = boot();
  d.Guardar();
  const auto good = read_bytes(save_path());
  // Twenty members may share one large array in a hostile file; copied apart they would not fit.
  d.recorrer6.replace(std::vector<std::uint8_t>(600000, 1));
  d.recorrer7.replace(std::vector<std::uint8_t>(600000, 1));
  d.Guardar();
  // The refusal has to come before the old file is replaced. Otherwise the player would be left
  // with a save that the next start cannot load.
  EXPECT_EQ(read_bytes(save_path()), good);
  EXPECT_TRUE(logged("more than a save file may hold"));
}

TEST_F(Store, TheLoadingPanelStaysHiddenUntilAskedFor) {
  SceneRegistry::instance().add("test_loading_panel", [](World& w) {
    GameObject& panel = w.create_object("PanelLoading");
    GameObject& o = w.create_object("Loading");
    o.set_tag("objetoloading");
    o.add<Activarpanelloading>().estecanvasloading = &panel;
  });
  World w;
  w.open_scene("test_loading_panel");
  // The panel is created visible, and this first frame is what gives the component the chance to
  // hide it.
  w.frame(kFrame);
  GameObject* o = w.find_with_tag("objetoloading");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(w.find("PanelLoading"), nullptr) << "hidden objects are not found";
  o->get<Activarpanelloading>()->call_method("ponerloading");
  EXPECT_NE(w.find("PanelLoading"), nullptr);
}

// The boot scene has none of the objects these methods hand data to, so each call must return
// quietly. The last check only confirms that the castle selection is untouched; a crash would fail
// the test by itself.
TEST_F(Store, HandOverMethodsDoNothingWithoutTheirBuilders) {
  DatosSobreJuego& d = boot();
  d.actualizar();
  d.actualizar137();
  d.actualizar1378();
  d.actualizarelnivel();
  EXPECT_EQ(d.numerocastillo, 1);
}

}  // namespace
}  // namespace kb
