// The castle shops and the ammunition shop, driven by taps on their real buttons over saves
// written with the game's tool.
#include <gtest/gtest.h>

#include "../menus/menu_fixture.h"
#include "economy/comprarlosmuniciones.h"
#include "economy/desbloquearcastilloscompra.h"
#include "economy/mover_cosascomprarlaser.h"
#include "economy/movercosas_paracomprar.h"
#include "menus/refused_buttons.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace kb::test {
namespace {

using Shops = MenuTest;

TEST_F(Shops, AmmunitionAtExactlyThePrice) {
  write_player_save({{"oro", 250}});
  start("Scene1");
  auto& shop = component<comprarlosmuniciones>();
  const int bombs = store().bombagranded;
  // Besides the red price, the offers the gold cannot pay say so in words.
  auto short_of_gold = [&](const std::string& offer) {
    return world_->find("Oferta_" + offer)->find_child("FaltaOro")->active();
  };
  EXPECT_FALSE(short_of_gold("comprarbombagrande"));
  EXPECT_TRUE(short_of_gold("comprarbombanuclear"));
  ASSERT_TRUE(tap("comprarbombagrande"));
  EXPECT_EQ(store().oro, 0);
  EXPECT_EQ(store().bombagranded, bombs + 1);
  EXPECT_EQ(shop.textooro126->text, "0");
  EXPECT_EQ(shop.bomgran->text, std::to_string(bombs + 1));
  EXPECT_EQ(clicks(), 1);
  // Now it looks refused, its price red; a second tap only plays the sound.
  Button& big = *world_->find("comprarbombagrande")->get<Button>();
  EXPECT_TRUE(big.refused);
  EXPECT_EQ(big.game_object().find_child("Label")->get<Text>()->color.g,
            RefusedButtons::kPriceRed.g);
  EXPECT_TRUE(world_->find("comprarbombanuclear")->get<Button>()->refused);
  EXPECT_TRUE(short_of_gold("comprarbombagrande"));
  tap("comprarbombagrande");
  EXPECT_EQ(store().bombagranded, bombs + 1);
  EXPECT_EQ(clicks(), 2);
  // The purchase was saved at once.
  start("Scene1");
  EXPECT_EQ(store().oro, 0);
  EXPECT_EQ(store().bombagranded, bombs + 1);
}

TEST_F(Shops, EveryOfferItsPriceAndCount) {
  write_player_save({{"oro", 1999}, {"recorrerni4", open({0, 78})}});
  start("Scene1");
  struct Offer {
    const char* button;
    std::int32_t DatosSobreJuego::*count;
    int price;
  };
  const Offer offers[] = {
      {"comprarbombatiempo", &DatosSobreJuego::bombatiempod, 250},
      {"comprarbombatriple", &DatosSobreJuego::bombatripled, 250},
      {"comprarbombaquintuple", &DatosSobreJuego::bombaquintuple, 300},
      {"comprarbombacombo", &DatosSobreJuego::bombacombo, 350},
      {"comprarbombademolition", &DatosSobreJuego::bombademolition, 350},
      {"comprarbombapenetrante", &DatosSobreJuego::bombapenetrante, 350},
      {"comprarmisilautomatic", &DatosSobreJuego::misilautomatic, 300},
  };
  // 1999 gold is one short of a nuclear bomb.
  const int nuclear = store().bombanuclear;
  tap("comprarbombanuclear");
  EXPECT_EQ(store().bombanuclear, nuclear);
  EXPECT_EQ(store().oro, 1999);
  store().oro = 10000;
  for (const Offer& o : offers) {
    const int gold = store().oro, n = store().*o.count;
    ASSERT_TRUE(tap(o.button)) << o.button;
    EXPECT_EQ(store().*o.count, n + 1) << o.button;
    EXPECT_EQ(store().oro, gold - o.price) << o.button;
  }
  EXPECT_FALSE(shown("Oferta_comprarmisilautomatic") &&
               world_->find("Oferta_comprarmisilautomatic")->find_child("Candado")->active());
}

TEST_F(Shops, TheTimeBombOfferIsNeverLocked) {
  for (const nlohmann::json& save :
       {nlohmann::json::object(), nlohmann::json{{"oro", 0}, {"recorrerni4", open({0, 78})}}}) {
    write_player_save(save);
    start("Scene1");
    auto& shop = component<comprarlosmuniciones>();
    ASSERT_TRUE(shop.paneltiempo.get()) << save.dump();
    EXPECT_FALSE(shop.paneltiempo->active_self()) << save.dump();
  }
}

TEST_F(Shops, LockedMissileOfferIsSilentAndShowsItsLock) {
  write_player_save({{"oro", 5000}});
  start("Scene1");
  GameObject* card = world_->find("Oferta_comprarmisilautomatic");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->find_child("Candado")->active());
  // The other offers' locks are gone from the first run on.
  EXPECT_FALSE(world_->find("Oferta_comprarbombanuclear")->find_child("Candado")->active());
  tap("comprarmisilautomatic");
  EXPECT_EQ(store().misilautomatic, 0);
  EXPECT_EQ(store().oro, 5000);
  EXPECT_EQ(clicks(), 0);
  // Counts at the top of the range stay there.
  store().bombagranded = 2147483647;
  tap("comprarbombagrande");
  EXPECT_EQ(store().bombagranded, 2147483647);
}

TEST_F(Shops, ALockedOfferCoversItsShortOfGoldNoteWhole) {
  write_player_save({{"oro", 0}});
  start("Scene1");
  GameObject* card = world_->find("Oferta_comprarmisilautomatic");
  ASSERT_NE(card, nullptr);
  GameObject* note = card->find_child("FaltaOro");
  ASSERT_TRUE(note && card->find_child("Candado")->active());
  if (!note->active()) return;  // hidden is fine too
  const UiBox n = note->get<UiRect>()->screen_box;
  const UiBox lock = card->find_child("Candado")->get<UiRect>()->screen_box;
  EXPECT_GE(n.y, lock.y) << "no red line peeks out under the lock";
  EXPECT_LE(n.y + n.h, lock.y + lock.h);
}

TEST_F(Shops, CannonShopOpensOnTheSelectedCastle) {
  write_player_save({{"numerocastillo", 5},
                     {"gcomprado2", true},
                     {"gcomprado3", true},
                     {"gcomprado4", true},
                     {"gcomprado5", true}});
  start("construir");
  auto& shop = component<MovercosasParacomprar>();
  EXPECT_FLOAT_EQ(shop.transform().local_position().x, 225.0f);
  EXPECT_TRUE(shown("menucastillo5"));
  EXPECT_FALSE(shown("menucastillo1"));
  // Owned castles show no price tag, and the castle after each owned one has no lock.
  for (int k = 2; k <= 5; ++k)
    EXPECT_FALSE(shop.game_object().world().find("paga" + std::to_string(k)));
  EXPECT_FALSE(shop.panelcvasti6->active_self());
  EXPECT_TRUE(shop.panelcvasti7->active_self());
  EXPECT_TRUE(shop.paga6->active_self());
}

TEST_F(Shops, CannonShopSteppingStopsAtTheEnds) {
  write_player_save({{"numerocastillo", 8}, {"gcomprado8", true}});
  start("construir");
  auto& shop = component<MovercosasParacomprar>();
  ASSERT_FLOAT_EQ(shop.transform().local_position().x, 450.0f);
  tap("BotonSumar");
  EXPECT_FLOAT_EQ(shop.transform().local_position().x, 450.0f);
  EXPECT_EQ(clicks(), 0);
  EXPECT_TRUE(shown("menucastillo8"));
  for (int k = 7; k >= 1; --k) {
    tap("BotonRestar");
    EXPECT_TRUE(shown("menucastillo" + std::to_string(k)));
    EXPECT_FALSE(shown("menucastillo" + std::to_string(k + 1)));
  }
  EXPECT_EQ(clicks(), 7);
  tap("BotonRestar");
  EXPECT_FLOAT_EQ(shop.transform().local_position().x, -75.0f);
  EXPECT_EQ(clicks(), 7);
  EXPECT_TRUE(shown("menucastillo1"));
}

TEST_F(Shops, CannonCastlesAreBoughtInOrder) {
  write_player_save({{"oro", 10000}});
  start("construir");
  auto& shop = component<MovercosasParacomprar>();
  // Castle 4 before castle 3: nothing at all, not even a click.
  shop.comprarparacastillo4();
  EXPECT_FALSE(store().gcomprado4);
  EXPECT_EQ(store().oro, 10000);
  frames(1);
  EXPECT_EQ(clicks(), 0);
  // Castle 2 at exactly its price: a purchase of thousands of gold asks first, and cancelling
  // (the button or back) changes nothing.
  tap("BotonSumar");
  EXPECT_FALSE(world_->find("comprarparacastillo2")->get<Button>()->refused);
  for (const char* cancel : {"back", "BotonCancelarCompra"}) {
    ASSERT_TRUE(tap("comprarparacastillo2"));
    ASSERT_TRUE(shown("DialogoCompra")) << cancel;
    EXPECT_NE(world_->find("DialogoCompra")
                  ->find_child("Panel")
                  ->find_child("Pregunta")
                  ->get<Text>()
                  ->text.find("10,000"),
              std::string::npos);
    if (std::string(cancel) == "back")
      back();
    else
      tap(cancel);
    EXPECT_FALSE(shown("DialogoCompra")) << cancel;
    EXPECT_FALSE(store().gcomprado2) << cancel;
    EXPECT_EQ(store().oro, 10000) << cancel;
  }
  tap("comprarparacastillo2");
  const int asked = clicks();
  ASSERT_TRUE(tap("BotonConfirmarCompra"));
  EXPECT_EQ(clicks(), asked + 1);  // the shop's own click
  // Price tag and the lock over castle 3 go at once.
  EXPECT_TRUE(store().gcomprado2);
  EXPECT_EQ(store().oro, 0);
  EXPECT_EQ(store().numerocastillo, 2);
  EXPECT_FALSE(shop.paga2->active_self());
  EXPECT_FALSE(shop.panelcvasti3->active_self());
  EXPECT_EQ(shop.textooro126->text, "0");
  EXPECT_TRUE(shown("menucastillo2"));  // the view stays on the castle bought
  // An owned castle is never short of gold, whatever is left.
  EXPECT_FALSE(world_->find("menucastillo2")->find_child("FaltaOro2")->active_self());
  // Castle 3 without the gold looks refused, its price red; a tap asks nothing, the click still
  // sounds and nothing changes.
  tap("BotonSumar");
  EXPECT_TRUE(world_->find("comprarparacastillo3")->get<Button>()->refused);
  EXPECT_EQ(world_->find("paga3")->find_child("Precio")->get<Text>()->color.r,
            RefusedButtons::kPriceRed.r);
  // and says so in words.
  EXPECT_TRUE(world_->find("menucastillo3")->find_child("FaltaOro3")->active());
  const int before = clicks();
  tap("comprarparacastillo3");
  EXPECT_FALSE(shown("DialogoCompra"));
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_FALSE(store().gcomprado3);
  EXPECT_TRUE(shop.paga3->active_self());
  EXPECT_EQ(store().numerocastillo, 2);
  // Castle 1 is always owned: selecting it costs nothing, and the next visit opens on it.
  tap("BotonRestar");
  tap("BotonRestar");
  tap("comprarparacastillo1");
  EXPECT_EQ(store().numerocastillo, 1);
  start("construir");
  EXPECT_FLOAT_EQ(component<MovercosasParacomprar>().transform().local_position().x, -75.0f);
  EXPECT_EQ(store().numerocastillo, 1);
}

TEST_F(Shops, OwnedLaserCastleIsSelectedWithNoGold) {
  write_player_save({{"oro", 0}, {"numerocastillolaser", 1}, {"gcomprado11", true}});
  start("COMPRACASTILASER");
  auto& shop = component<MoverCosascomprarlaser>();
  EXPECT_FALSE(shop.paga3->active_self());
  tap("BotonSumar");
  tap("BotonSumar");
  ASSERT_TRUE(tap("comprarparacastillo11"));
  EXPECT_EQ(store().numerocastillolaser, 3);
  EXPECT_EQ(store().oro, 0);
  start("COMPRACASTILASER");
  EXPECT_FLOAT_EQ(component<MoverCosascomprarlaser>().transform().local_position().x, 75.0f);
  EXPECT_TRUE(shown("menucastillo3"));
  // The labels say what a tap does.
  EXPECT_EQ(world_->find("comprarparacastillo11")->find_child("Label")->get<Text>()->text,
            "Selected");
}

TEST_F(Shops, OutOfRangeSelectionLoadsAsTheFirstCastle) {
  write_player_save({{"numerocastillo", 42}});
  start("construir");
  EXPECT_EQ(store().numerocastillo, 1) << "shops and battle builders see the same castle";
  EXPECT_FLOAT_EQ(component<MovercosasParacomprar>().transform().local_position().x, -75.0f);
  EXPECT_TRUE(shown("menucastillo1"));
}

TEST_F(Shops, ShopsPageLockBadgesFollowLeaguesThreeAndFour) {
  struct Case {
    nlohmann::json save;
    bool laser_badge, missile_badge;
  };
  const Case cases[] = {
      {nlohmann::json::object(), true, true},
      {{{"recorrerni3", open({0, 9})}}, false, true},
      {{{"recorrerni4", open({0, 9})}}, true, false},
      // Short lists from an old file: the missing entries read as closed.
      {{{"recorrerni3", open({0}, 3)}, {"recorrerni4", nlohmann::json::array()}}, true, true},
  };
  for (const Case& c : cases) {
    write_player_save(c.save);
    start("Scene2");
    auto& d = component<Desbloquearcastilloscompra>();
    EXPECT_EQ(d.panel1->active_self(), c.laser_badge) << c.save.dump();
    EXPECT_EQ(d.panel2->active_self(), c.missile_badge) << c.save.dump();
  }
}

}  // namespace
}  // namespace kb::test
