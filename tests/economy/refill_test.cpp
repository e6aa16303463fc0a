// Time-battle tickets and supplies on the main menu, refilled on the device clock; the dates in
// the save; the menu's and the league page's lock pictures.
#include <gtest/gtest.h>

#include "../menus/menu_fixture.h"
#include "economy/desbloqueadorligas.h"
#include "economy/desbloqueadormenuprincipl.h"
#include "platform/services/date_text.h"

namespace kb::test {
namespace {

using Refill = MenuTest;

TEST_F(Refill, TicketsComeBackADayAndASecondAfterTheWaitBegan) {
  write_player_save({{"numerbatatiempo", 1}});
  start();
  // The wait starts at once and its start is saved in the fixed form.
  ASSERT_TRUE(store().empiezaretoss);
  EXPECT_EQ(store().fecharecompen, "2026-12-23T10:00:00Z");
  start();  // a restart keeps waiting from the saved start
  EXPECT_TRUE(store().empiezaretoss);
  EXPECT_EQ(store().fecharecompen, "2026-12-23T10:00:00Z");
  clock_->advance(TimeSpan::from_days(1));
  frames(2);
  EXPECT_EQ(store().numerobatallatiempo, 1);  // seconds part 0: one second more
  clock_->advance(TimeSpan::from_seconds(1));
  frames(2);
  EXPECT_EQ(store().numerobatallatiempo, 2);
  EXPECT_FALSE(store().empiezaretoss);
  start();  // and that was saved
  EXPECT_EQ(store().numerobatallatiempo, 2);
}

TEST_F(Refill, WithNoTicketTheTimeWaitedIsShown) {
  write_player_save(
      {{"numerbatatiempo", 0}, {"fecharecomp", "2026-12-22T09:59:55Z"}, {"empiezalosretos", true}});
  clock_->set(utc(2026, 12, 22, 10, 0, 0));
  start();
  auto& m = component<desbloqueadormenuprincipl>();
  EXPECT_FALSE(m.partidaspode->game_object().active());
  EXPECT_FALSE(m.rojotirmpo->active());
  EXPECT_TRUE(m.tiemporestareto->game_object().active());
  EXPECT_TRUE(m.tiemporestaretotext->game_object().active());
  EXPECT_EQ(m.tiemporestareto->text, "00:00:05");
  clock_->advance(TimeSpan::from_seconds(60.5));
  frames(1);
  EXPECT_EQ(m.tiemporestareto->text, "00:01:05.5000000");
  // Supplies are there: their count shows, their time does not.
  EXPECT_TRUE(m.suministrospode->game_object().active());
  EXPECT_FALSE(m.tiemporestasumi->game_object().active());
}

TEST_F(Refill, SuppliesRefillToTwoAfterEightHours) {
  write_player_save({{"numesuminis", 1}});
  start();
  ASSERT_TRUE(store().empiezasuminstros);
  clock_->advance({8 * kTicksPerHour});
  frames(2);
  EXPECT_EQ(store().numerosumistrs, 1);
  clock_->advance(TimeSpan::from_seconds(1));
  frames(2);
  EXPECT_EQ(store().numerosumistrs, 2);
  EXPECT_FALSE(store().empiezasuminstros);
}

TEST_F(Refill, SuppliesRefillAfterEightHoursOrADayWithASecondPast) {
  // The hours part counts 0..23: a day and two hours is refilled by the "one day or more" test.
  struct Case {
    std::int64_t days, hours, minutes, seconds;
    bool refilled;
  } cases[] = {
      {0, 8, 0, 0, false},
      {0, 8, 0, 1, true},
      {1, 2, 0, 0, false},
      {1, 2, 0, 1, true},
  };
  for (const Case& c : cases) {
    const std::int64_t ticks = c.days * kTicksPerDay + c.hours * kTicksPerHour +
                               c.minutes * kTicksPerMinute + c.seconds * kTicksPerSecond;
    write_player_save(
        {{"fechadesumi", "2026-12-20T10:00:00Z"}, {"empielossuministr", true}, {"numesuminis", 1}});
    clock_->set(add_span(utc(2026, 12, 20, 10), TimeSpan{ticks}));
    start();
    EXPECT_EQ(store().numerosumistrs, c.refilled ? 2 : 1)
        << c.days << "." << c.hours << ":" << c.minutes << ":" << c.seconds;
  }
}

TEST_F(Refill, WithNoSupplyTheCountAndBadgeHideAndTheTimeWaitedShows) {
  write_player_save(
      {{"numesuminis", 0}, {"fechadesumi", "2026-12-23T09:59:50Z"}, {"empielossuministr", true}});
  start();
  auto& m = component<desbloqueadormenuprincipl>();
  EXPECT_FALSE(m.suministrospode->game_object().active());
  EXPECT_FALSE(m.rojosumi->active());
  EXPECT_TRUE(m.tiemporestasumi->game_object().active());
  EXPECT_TRUE(m.tiemporestasumitext->game_object().active());
  EXPECT_EQ(m.tiemporestasumi->text.substr(0, 7), "00:00:1");
  // The tickets are there: their count shows, their time does not.
  EXPECT_TRUE(m.partidaspode->game_object().active());
  EXPECT_FALSE(m.tiemporestareto->game_object().active());
}

TEST_F(Refill, OpeningSuppliesStartsTheWaitAtOne) {
  write_player_save();
  start();
  // A tap on the button spends a supply and brings up the reward box: 3 -> 2 starts no wait.
  ASSERT_FALSE(shown("CajaRecompensa"));
  touch("BotonAbrirSuministro");
  EXPECT_EQ(store().numerosumistrs, 2);
  EXPECT_TRUE(shown("CajaRecompensa"));
  EXPECT_FALSE(store().empiezasuminstros);
  // 2 -> 1 does.
  auto& m = component<desbloqueadormenuprincipl>();
  m.aparecerecompensa();
  EXPECT_EQ(store().numerosumistrs, 1);
  EXPECT_TRUE(store().empiezasuminstros);
  m.aparecerecompensa();
  EXPECT_EQ(store().numerosumistrs, 0);
  const int before = clicks();
  m.aparecerecompensa();  // none left: nothing, not even the click
  frames(1);
  EXPECT_EQ(store().numerosumistrs, 0);
  EXPECT_EQ(clicks(), before);
}

TEST_F(Refill, StoredDatesInEveryFormAndDamagedOnes) {
  // The device zone is UTC+1. Each stored start, read back, is 2026-12-22 09:00:00 UTC or the
  // wait restarts from now (10:00 on the 23rd).
  struct Case {
    const char* stored;
    bool refilled;  // at 2026-12-23 09:00:01 UTC
    bool restarted;
  };
  const Case cases[] = {
      {"2026-12-22T09:00:00Z", true, false},
      {"22/12/2026 10:00:00", true, false},
      {"12/22/2026 10:00:00 AM", true, false},
      {"22.12.2026 10:00:00", true, false},
      {"2026/12/22 10:00:00", true, false},
      {"not a date", false, true},
      {"", false, true},
  };
  for (const Case& c : cases) {
    write_player_save(
        {{"fecharecomp", c.stored}, {"empiezalosretos", true}, {"numerbatatiempo", 0}});
    clock_->set(utc(2026, 12, 23, 9, 0, 1));
    logs_.clear();
    start();
    EXPECT_EQ(store().numerobatallatiempo, c.refilled ? 2 : 0) << c.stored;
    if (c.restarted) {
      EXPECT_EQ(store().fecharecompen, "2026-12-23T09:00:01Z") << c.stored;
      EXPECT_TRUE(logged("cannot be read")) << c.stored;
    }
  }
  // A day and month that could be swapped: the reading not in the future wins (12 Jan, not
  // 1 Dec... here 01/12 read day first is 1 Dec, month first 12 Jan 2027, which is ahead).
  write_player_save(
      {{"fecharecomp", "01/12/2026 10:00:00"}, {"empiezalosretos", true}, {"numerbatatiempo", 0}});
  start();
  EXPECT_EQ(store().numerobatallatiempo, 2);
  // A null date (never written) with the wait running restarts the wait.
  write_player_save({{"empiezalosretos", true}, {"numerbatatiempo", 0}});
  start();
  EXPECT_EQ(store().numerobatallatiempo, 0);
  EXPECT_EQ(store().fecharecompen, format_date_text(clock_->now()));
}

TEST_F(Refill, AStartLaterThanNowRestartsTheWaitFromNow) {
  // No stored date can hold the refill back for longer than the wait itself: a clock set back,
  // or a date of year 9999, starts the wait again from now.
  for (const char* stored : {"2026-12-24T10:00:00Z", "9999-12-31T23:59:59Z", "01/01/99 10:00:00",
                             "31/12/2099 23:00:00"}) {
    SCOPED_TRACE(stored);
    write_player_save({{"fecharecomp", stored},
                       {"empiezalosretos", true},
                       {"numerbatatiempo", 1},
                       {"fechadesumi", stored},
                       {"empielossuministr", true},
                       {"numesuminis", 0}});
    clock_->set(utc(2026, 12, 23, 10));
    logs_.clear();
    start();
    auto& m = component<desbloqueadormenuprincipl>();
    EXPECT_EQ(store().fecharecompen, "2026-12-23T10:00:00Z");
    EXPECT_EQ(store().fechasuministros, "2026-12-23T10:00:00Z");
    EXPECT_TRUE(logged("lies in the future"));
    EXPECT_EQ(m.tiemporestasumi->text, "00:00:00") << "the time waited starts at 0";
    clock_->advance(TimeSpan::from_days(1));
    clock_->advance(TimeSpan::from_seconds(1));
    frames(2);
    EXPECT_EQ(store().numerobatallatiempo, 2);
    EXPECT_EQ(store().numerosumistrs, 2);
  }
}

TEST_F(Refill, MainMenuLocksGoWithTheFirstIndividualWin) {
  write_player_save({{"ganar", 0}, {"perdidas", 3}});
  start();
  auto& m = component<desbloqueadormenuprincipl>();
  EXPECT_TRUE(m.panel1->active());
  EXPECT_TRUE(m.panel2->active());
  EXPECT_EQ(m.pierde2->text, "3");
  write_player_save({{"ganar", 1}, {"niveltiempoparganasg", 4}});
  start();
  auto& m2 = component<desbloqueadormenuprincipl>();
  EXPECT_FALSE(m2.panel1->active_self());
  EXPECT_FALSE(m2.textienpo->game_object().active());
  EXPECT_FALSE(m2.panel2->active_self());
  EXPECT_EQ(m2.gana2->text, "1");
  EXPECT_EQ(m2.gana1->text, "4");
}

TEST_F(Refill, LeagueLocksFollowTheirOwnLevels) {
  // League 3's picture follows league 1 level 19, even with league 2 unplayed; its map button
  // still tests league 2 level 19 and stays silent.
  write_player_save(
      {{"ganar", 1}, {"medioniganar", 2}, {"misilnivperder", 5}, {"recorrerni", open({0, 19})}});
  start("Scenemision5");
  auto& d = component<Desbloqueadorligas>();
  EXPECT_TRUE(d.panel1->active_self());   // league 2: level 9 of league 1 not open
  EXPECT_FALSE(d.panel2->active_self());  // league 3
  EXPECT_FALSE(d.panel3->active_self());  // league 4: always
  EXPECT_TRUE(d.panel4->active_self());   // league 5: never
  EXPECT_EQ(d.gana2->text, "2");
  EXPECT_EQ(d.pierde5->text, "5");
  tap("Botonmenuliga333");
  EXPECT_EQ(scene(), "Scenemision5");
  EXPECT_EQ(clicks(), 0);
}

}  // namespace
}  // namespace kb::test
