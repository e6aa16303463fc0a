// The game's house adverts: built from the content's template with the game's texts, taking turns,
// and closed by their own close button.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/register.h"
#include "platform/ui/string_table.h"
#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/services/settings.h"
#include "platform/ui/adverts.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace kb {
namespace {

// Runs three adverts one after another in a single headless world, each created, loaded, shown and
// closed before the next. Their titles gather in a set, so the size of three at the end proves
// that no title came twice.
TEST(HouseAdverts, TakeTurnsInTheGamesWordsAndCloseWithTheirButton) {
  register_all_content();
  Services s;
  s.advertising = std::make_shared<OfflineAdvertising>(AdMode::House);
  s.strings = std::make_shared<StringTable>();
  ASSERT_TRUE(s.strings->load_file(KB_SOURCE_DIR "/assets/strings/strings.json", nullptr));
  World world(WorldOptions(1, s));
  DisplayOptions opt;
  opt.headless = true;
  std::string error;
  ASSERT_TRUE(install_headless_media(world, opt, &error)) << error;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
  };
  std::set<std::string> titles;
  for (int round = 0; round < 3; ++round) {
    // Rounds 0 and 2 ask for an interstitial and round 1 for a rewarded advert, so the titles must
    // differ across both kinds.
    auto ad = world.system<AdvertSystem>().create(
        round % 2 ? AdKind::Rewarded : AdKind::Interstitial, "house");
    ad->load();
    // Loading gets 100 frames, about 1.7 s, before the advert must be ready to show.
    frames(100);
    ASSERT_TRUE(ad->is_loaded());
    ad->show();
    frames(1);
    GameObject* overlay = world.find("HouseAdvert");
    ASSERT_NE(overlay, nullptr);
    GameObject* card = overlay->find_child("Tarjeta");
    ASSERT_NE(card, nullptr);  // the game's own look, not the engine's plain one
    const std::string title = card->find_child("Titulo")->get<Text>()->text;
    // A title still holding "advert." would be a string table key shown in place of its words.
    EXPECT_EQ(title.find("advert."), std::string::npos) << title;
    titles.insert(title);
    const std::string countdown = card->find_child("Cuenta")->get<Text>()->text;
    // A digit must be present and "{0}" gone, which shows the number was put into the countdown
    // text.
    EXPECT_NE(countdown.find_first_of("0123456789"), std::string::npos) << countdown;
    EXPECT_EQ(countdown.find("{0}"), std::string::npos);
    // The cast drops any fraction of a frame, so one more frame carries the clock past the closing
    // delay.
    frames(static_cast<int>(AdvertSystem::kCloseAfter * 60) + 1);
    ASSERT_TRUE(world.system<UiSystem>().press_button("BotonCerrarAnuncio"));
    frames(1);
    EXPECT_EQ(world.find("HouseAdvert"), nullptr);
  }
  EXPECT_EQ(titles.size(), 3u);
}

}  // namespace
}  // namespace kb
