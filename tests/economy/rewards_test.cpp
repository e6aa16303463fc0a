// The main menu's rewards as a player meets them: the prize tables and their shares, the reward
// box opened from a supply, the lucky video with its luck draw, its count and its refill on the
// device clock, a video that never loads, and a video object gone before its advert answers.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "../menus/menu_fixture.h"
#include "economy/controlvideorewarded.h"
#include "economy/prize_draws.h"
#include "economy/recompensaaleatoia.h"
#include "economy/recompensadetiempo.h"
#include "economy/suerteeward.h"
#include "platform/core/random.h"
#include "platform/services/advertising.h"
#include "platform/services/date_text.h"
#include "platform/services/vibration.h"
#include "platform/ui/adverts.h"

namespace kb::test {
namespace {

using prizes::Prize;

// Share of `n` in `total`, for the tables' chances.
double share(int n, int total) {
  return static_cast<double>(n) / total;
}

TEST(Prizes, TablesAndTheirSharesOverManySeeds) {
  constexpr int kDraws = 40000;
  Random random(7);
  // {poor or middle, left or right} -> prize -> the amounts seen.
  std::map<std::pair<bool, bool>, std::map<Prize, std::set<int>>> box;
  int poor = 0, first_left = 0;
  for (int i = 0; i < kDraws; ++i) {
    const prizes::BoxDraw d = prizes::draw_box(random);
    poor += d.poor;
    box[{d.poor, true}][d.left.prize].insert(d.left.amount);
    box[{d.poor, false}][d.right.prize].insert(d.right.amount);
    first_left += d.left.prize == (d.poor ? Prize::BigBomb : Prize::QuintupleBomb);
  }
  EXPECT_NEAR(share(poor, kDraws), 110.0 / 200, 0.01);
  EXPECT_NEAR(share(first_left, kDraws), 99.0 / 199, 0.01);
  using Seen = std::map<Prize, std::set<int>>;
  EXPECT_EQ((box[{true, true}]), (Seen{{Prize::BigBomb, {1, 2, 3}}, {Prize::TimeBomb, {2, 3, 4}}}));
  EXPECT_EQ((box[{true, false}]),
            (Seen{{Prize::BigBomb, {2, 3, 4}}, {Prize::TripleBomb, {2, 3, 4}}}));
  EXPECT_EQ((box[{false, true}]),
            (Seen{{Prize::QuintupleBomb, {2, 3, 4}}, {Prize::TimeBomb, {2, 3, 4}}}));
  EXPECT_EQ((box[{false, false}]),
            (Seen{{Prize::BigBomb, {2, 3, 4}}, {Prize::ComboBomb, {2, 3, 4}}}));

  // The luck draw: the middle draw 49 times in 100; a part's second choice comes 99/199 of the
  // time, and then its third choice 49 times in 100.
  std::map<std::pair<bool, bool>, std::map<Prize, std::set<int>>> luck;
  int middle = 0, third_right = 0;
  for (int i = 0; i < kDraws; ++i) {
    const prizes::LuckDraw d = prizes::draw_luck(random);
    middle += d.middle;
    luck[{d.middle, true}][d.left.prize].insert(d.left.amount);
    luck[{d.middle, false}][d.right.prize].insert(d.right.amount);
    third_right += d.right.prize == Prize::NuclearBomb;
  }
  EXPECT_NEAR(share(middle, kDraws), 49.0 / 100, 0.01);
  EXPECT_NEAR(share(third_right, kDraws), (100.0 / 199) * (49.0 / 100), 0.01);
  EXPECT_EQ((luck[{true, true}]),
            (Seen{{Prize::Gold, {1000, 2000}}, {Prize::ComboBomb, {2, 3, 4, 5}}}));
  EXPECT_EQ((luck[{true, false}]), (Seen{{Prize::ComboBomb, {2, 3, 4, 5}},
                                         {Prize::Gold, {3000}},
                                         {Prize::NuclearBomb, {2, 3}}}));
  for (bool left : {true, false})
    EXPECT_EQ((luck[{false, left}]), (Seen{{Prize::DemolitionBomb, {2, 3, 4, 5}},
                                           {Prize::PenetratingBomb, {2, 3, 4, 5}},
                                           {Prize::NuclearBomb, {2, 3}}}));
  // A range given the wrong way round still draws between its ends.
  for (int i = 0; i < 200; ++i) {
    const int v = prizes::draw_between(random, 5, 2);
    EXPECT_TRUE(v >= 2 && v <= 5) << v;
  }
}

// The main menu with adverts that answer after a fifth of a second (instant ones, or none).
class Rewards : public MenuTest {
 protected:
  Services run_services() override {
    Services s = MenuTest::run_services();
    s.advertising = ads_;
    return s;
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  controlvideorewarded& videos() { return component<controlvideorewarded>(); }
  // Runs the menu until the lucky video is ready to watch, or 10 s have gone.
  bool wait_for_video() {
    for (int i = 0; i < 600 && !videos().seguroapretarboton; ++i) frames(1);
    return videos().seguroapretarboton;
  }
  std::string save_bytes() const {
    std::ifstream f(save_path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  std::shared_ptr<OfflineAdvertising> ads_ = [] {
    auto a = std::make_shared<OfflineAdvertising>(AdMode::Instant);
    a->set_load_seconds(0.2);
    return a;
  }();
};

TEST_F(Rewards, ABoxPaysItsTwoPrizesOnceSavesThemAndIsReadyForTheNextSupply) {
  write_player_save();
  start();
  // Every count a prize can go to, in the order of the prizes, gold last.
  auto counts = [this] {
    std::vector<std::int32_t> c;
    for (std::size_t i = 0; i + 1 < prizes::kPrizeKinds; ++i)
      c.push_back(*prizes::count_of(store(), static_cast<Prize>(i)));
    c.push_back(store().oro);
    return c;
  };
  const auto before = counts();
  touch("BotonAbrirSuministro");
  ASSERT_TRUE(shown("CajaRecompensa"));
  auto& box = component<recompensaaleatoia>();
  touch("Caja1");
  EXPECT_FALSE(shown("Caja1"));
  EXPECT_FALSE(shown("Caja3"));
  EXPECT_TRUE(shown("Abierta"));
  EXPECT_FALSE(shown("CantidadIzquierda"));  // the prizes come a second later
  box.segundaacaja();                        // a second box while the first opens: ignored
  seconds(1.0);
  EXPECT_TRUE(shown("CantidadIzquierda"));
  EXPECT_EQ(played("box_open"), 1);
  EXPECT_EQ(played("prize"), 1);
  EXPECT_EQ(vibration(*world_).requests(), 1);
  // What was shown is what was credited: the two parts, each to its own count.
  const prizes::BoxDraw d = box.last_draw;
  EXPECT_EQ(box.dosiztext->text, std::to_string(d.left.amount));
  EXPECT_EQ(box.dosderetext->text, std::to_string(d.right.amount));
  auto expected = before;
  expected[static_cast<std::size_t>(d.left.prize)] += d.left.amount;
  expected[static_cast<std::size_t>(d.right.prize)] += d.right.amount;
  EXPECT_EQ(counts(), expected);
  // Two seconds later the panel goes and the boxes are back for the next supply.
  seconds(2.1);
  EXPECT_FALSE(shown("CajaRecompensa"));
  EXPECT_TRUE(box.seguro23);
  touch("BotonAbrirSuministro");
  EXPECT_TRUE(shown("Caja1") && shown("Caja2") && shown("Caja3"));
  EXPECT_FALSE(shown("Abierta"));
  // Collect takes the prizes away at once; before the draw it does nothing.
  tap("BotonRecoger");
  EXPECT_TRUE(shown("CajaRecompensa"));
  touch("Caja2");
  seconds(1.0);
  tap("BotonRecoger");
  EXPECT_FALSE(shown("CajaRecompensa"));
  // Every prize was saved with the supplies spent.
  const auto now = counts();
  start();
  EXPECT_EQ(counts(), now);
  EXPECT_EQ(store().numerosumistrs, 1);
}

TEST_F(Rewards, AVideoPaysTheDrawnPrizeAndTheNextVideoComesAndPaysItAgainWithoutADraw) {
  write_player_save({{"numerovidereward", 2}});
  start();
  ASSERT_TRUE(wait_for_video());
  EXPECT_TRUE(videos().rojosumis->game_object().active());
  EXPECT_EQ(videos().suministrospoderojo->text, "1");
  tap("BotonVideoPremio");
  ASSERT_TRUE(shown("OfertaVideo"));
  EXPECT_FALSE(shown("BotonVerVideo"));  // the prizes are drawn first
  auto& luck = component<suerteeward>();
  tap("BotonSortear");
  luck.segundallamada();  // drawn again before the video: only the last draw counts
  auto& v = videos();
  const std::vector<std::int32_t> pending = {v.bombacombo, v.bombademolition, v.bombapwene,
                                             v.bombanucle, v.ororewaer};
  auto sum = [&] {
    const prizes::LuckDraw& d = luck.last_draw;
    std::map<Prize, std::int32_t> s;
    s[d.left.prize] += d.left.amount;
    s[d.right.prize] += d.right.amount;
    return std::vector<std::int32_t>{s[Prize::ComboBomb], s[Prize::DemolitionBomb],
                                     s[Prize::PenetratingBomb], s[Prize::NuclearBomb],
                                     s[Prize::Gold]};
  };
  ASSERT_EQ(pending, sum());
  auto held = [&] {
    const DatosSobreJuego& d = store();
    return std::vector<std::int32_t>{d.bombacombo, d.bombademolition, d.bombapenetrante,
                                     d.bombanuclear, d.oro};
  };
  const auto first = held();
  tap("BotonVerVideo");
  frames(3);
  auto expected = first;
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i] += pending[i];
  EXPECT_EQ(held(), expected);
  EXPECT_EQ(store().numerovideosr, 1);
  EXPECT_TRUE(shown("PremioVideo"));
  EXPECT_FALSE(videos().rojosumis->game_object().active());
  // One video left: its wait starts (and is saved), and a new video object comes 0.5 s later;
  // the badge is back 4 s after it has loaded.
  EXPECT_TRUE(store().empiezasumireward);
  EXPECT_EQ(store().fechasumireward, format_date_text(clock_->now()));
  tap("BotonPremioOk");
  ASSERT_TRUE(wait_for_video());
  EXPECT_TRUE(videos().rojosumis->game_object().active());
  // A second video without a new draw pays the same prize again.
  v.activarvideo();
  frames(3);
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i] += pending[i];
  EXPECT_EQ(held(), expected);
  EXPECT_EQ(store().numerovideosr, 0);
  // None left: the time waited shows and no video is asked for.
  seconds(2.0);
  EXPECT_TRUE(videos().tiemporestasumi->game_object().active());
  EXPECT_EQ(world_->find_with_tag("controlpublicid"), nullptr);
  EXPECT_TRUE(refused("BotonVideoPremio"));
  tap("BotonVideoPremio");
  EXPECT_FALSE(shown("OfertaVideo"));
  // The direct credit (a button the menu does not show) adds the last drawn bomb prize, and the
  // last gold prize of any draw: a draw without gold leaves the earlier one.
  auto has_gold = [&] {
    return luck.last_draw.left.prize == Prize::Gold || luck.last_draw.right.prize == Prize::Gold;
  };
  for (int i = 0; i < 100 && !has_gold(); ++i) luck.segundallamada();
  ASSERT_TRUE(has_gold());
  std::int32_t drawn_gold = luck.numpremioro;
  for (int i = 0; i < 100 && has_gold(); ++i) {
    luck.segundallamada();
    if (has_gold()) drawn_gold = luck.numpremioro;
  }
  ASSERT_FALSE(has_gold());
  const prizes::Part bomb = luck.last_draw.right;  // the right part's bomb is the one recorded
  const std::int32_t gold = store().oro;
  const std::int32_t bombs = *prizes::count_of(store(), bomb.prize);
  luck.guardarpremioreward();
  EXPECT_EQ(store().oro, gold + drawn_gold);
  EXPECT_EQ(*prizes::count_of(store(), bomb.prize), bombs + bomb.amount);
  seconds(2.1);
  EXPECT_FALSE(luck.objcanvasss->active_self());
  start();
  EXPECT_EQ(store().oro, gold + drawn_gold);
}

TEST_F(Rewards, VideosRefillToTwoOnTheDeviceClockFromEveryStoredForm) {
  // The device zone is UTC+1; the clock stands at 2026-12-23 09:00:01 UTC. Six hours refill
  // without a save, a day refills and saves; a date that cannot be read restarts the wait.
  struct Case {
    const char* stored;
    int videos;  // after the menu opens
    bool saved;
  };
  const Case cases[] = {
      {"2026-12-22T09:00:00Z", 2, true},    // a day and a second
      {"22/12/2026 10:00:00", 2, true},     // the same, as a device wrote it
      {"12/22/2026 10:00:00 AM", 2, true},  //
      {"2026-12-23T03:00:00Z", 2, false},   // six hours and a second
      {"23.12.2026 04:00:00", 2, false},    //
      {"2026-12-23T03:00:01Z", 0, false},   // six hours, the seconds part 0: not yet
      {"2026-12-23T05:00:00Z", 0, false},   // four hours
      {"not a date", 0, true},              // the wait restarts from now, and that is saved
      {"", 0, true},
      {"9999-12-31T23:59:59Z", 0, true},  // in the future: restarts too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    write_player_save(
        {{"numerovidereward", 0}, {"fechasuninstrreward", c.stored}, {"empiezasumirewarde", true}});
    const std::string written = save_bytes();
    clock_->set(utc(2026, 12, 23, 9, 0, 1));
    start();
    EXPECT_EQ(store().numerovideosr, c.videos);
    EXPECT_EQ(save_bytes() != written, c.saved);
    if (c.videos == 0) {
      EXPECT_TRUE(store().empiezasumireward);
      EXPECT_TRUE(videos().tiemporestasumi->game_object().active());
    } else {
      // Refilled: a video is asked for at once.
      seconds(1.0);
      EXPECT_NE(world_->find_with_tag("controlpublicid"), nullptr);
    }
    if (std::string(c.stored) == "not a date") {
      EXPECT_EQ(store().fechasumireward, "2026-12-23T09:00:01Z");
    }
  }
  // While the menu is open: the frame that refills asks for a video.
  write_player_save({{"numerovidereward", 0},
                     {"fechasuninstrreward", "2026-12-23T03:00:00Z"},
                     {"empiezasumirewarde", true}});
  clock_->set(utc(2026, 12, 23, 8, 59, 59));
  start();
  EXPECT_FALSE(videos().videopedido);
  clock_->advance(TimeSpan::from_seconds(2));
  frames(1);
  EXPECT_EQ(store().numerovideosr, 2);
  EXPECT_TRUE(videos().videopedido);
  EXPECT_TRUE(videos().cargar->game_object().active());
  EXPECT_FALSE(videos().tiemporestasumi->game_object().active());
  // The default of a store made from nothing is 3; a fresh start has 2.
  EXPECT_EQ(DatosSobreJuego().numerovideosr, 3);
  for (const auto& f : std::filesystem::directory_iterator(dir_))  // the save and its backup
    if (f.path().filename().string().rfind("datossfhy", 0) == 0) std::filesystem::remove(f);
  start();
  EXPECT_EQ(store().numerovideosr, 2);
}

TEST_F(Rewards, AVideoThatNeverLoadsIsNeverOfferedAndTheMenuSaysSo) {
  ads_->set_mode(AdMode::None);
  write_player_save();
  start();
  seconds(6.0);
  EXPECT_FALSE(videos().seacargadovideo);
  EXPECT_FALSE(videos().rojosumis->game_object().active());
  EXPECT_TRUE(refused("BotonVideoPremio"));
  EXPECT_EQ(world_->find("Cargando")->get<Text>()->text, tr(*world_, "video.none"));
  tap("BotonVideoPremio");
  EXPECT_FALSE(shown("OfertaVideo"));
  EXPECT_EQ(store().numerovideosr, 2);
  EXPECT_EQ(world_->system<AdvertSystem>().shown_count(), 0);
}

TEST_F(Rewards, AVideoObjectRemovedBeforeItsAdvertAnswersTellsNobody) {
  ads_->set_load_seconds(1.0);
  write_player_save();
  start();
  seconds(0.5);
  GameObject* video = world_->find_with_tag("controlpublicid");
  ASSERT_NE(video, nullptr);
  world_->destroy(*video);  // as the battle buttons drop it
  seconds(6.0);             // its advert has answered by now, to nobody
  EXPECT_FALSE(videos().seacargadovideo);
  EXPECT_FALSE(videos().rojosumis->game_object().active());
  // A reward that comes for an object already gone pays nothing either.
  write_player_save();
  ads_->set_load_seconds(0.2);
  start();
  ASSERT_TRUE(wait_for_video());
  const std::int32_t gold = store().oro;
  tap("BotonVideoPremio");
  tap("BotonSortear");
  videos().activarvideo();
  world_->destroy(*world_->find_with_tag("controlpublicid"));
  frames(5);
  EXPECT_EQ(store().oro, gold);
  EXPECT_EQ(store().numerovideosr, 2);
}

TEST_F(Rewards, TheTicketClockCountsFromTheTicketWaitAndRevealsItsHint) {
  write_player_save({{"fecharecomp", "2026-12-23T09:58:00Z"}, {"empiezalosretos", true}});
  start();
  ASSERT_FALSE(shown("RelojEntradas"));
  touch("Entradas");
  ASSERT_TRUE(shown("RelojEntradas"));
  auto& clock = component<recompensadetiempo>();
  frames(1);
  EXPECT_EQ(clock.tiemporesta->text.substr(0, 8), "00:02:00");
  // The start as a date in the device's local time (an hour east of UTC here).
  EXPECT_EQ(clock.fecha->text, "Since 23 Dec 2026, 10:58");
  EXPECT_FALSE(clock.esteee->active_self());
  seconds(2.1);
  EXPECT_TRUE(clock.esteee->active_self());
  // Restarting the clock rewrites the ticket wait's date and saves it.
  clock_->advance(TimeSpan::from_seconds(30));
  clock.guardarfecha();
  EXPECT_EQ(store().fecharecompen, "2026-12-23T10:00:30Z");
  frames(1);
  EXPECT_EQ(clock.tiemporesta->text.substr(0, 8), "00:00:00");
  EXPECT_EQ(clock.fecha->text, "Since 23 Dec 2026, 11:00");
  // In Spanish, the date in Spanish.
  SettingsStore(settings_file(DataFolder(dir_))).set_string("language", "es");
  start();
  touch("Entradas");
  frames(1);
  EXPECT_EQ(component<recompensadetiempo>().fecha->text, "Desde el 23 dic 2026, 11:00");
  // A date that cannot be read: the clock counts from when the panel started, and says so once.
  write_player_save({{"fecharecomp", "garbled"}, {"empiezalosretos", false}});
  logs_.clear();
  start();
  touch("Entradas");
  frames(10);
  EXPECT_EQ(component<recompensadetiempo>().tiemporesta->text.substr(0, 5), "00:00");
  EXPECT_TRUE(logged("cannot be read"));
}

}  // namespace
}  // namespace kb::test
