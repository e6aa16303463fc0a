// Adverts as the game meets them: events in the frame loop and only to living receivers, the
// three offline modes, and the house advert on screen with its close button and reward.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/ui/adverts.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/house_advert_view.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"

namespace kb {
namespace {

constexpr double kFrame = 1.0 / 60;

// Notes every event of its advert, by name, with the frame it came in.
class Listener : public Component {
 public:
  std::vector<std::string> heard;
  std::shared_ptr<Advert> ad;
  int clicks = 0;
  void listen(std::shared_ptr<Advert> a) {
    ad = std::move(a);
    const std::pair<AdEvent, const char*> names[] = {{AdEvent::Loaded, "loaded"},
                                                     {AdEvent::FailedToLoad, "failed"},
                                                     {AdEvent::Shown, "shown"},
                                                     {AdEvent::Closed, "closed"},
                                                     {AdEvent::RewardEarned, "reward"}};
    for (auto [e, n] : names)
      ad->on(e, *this, [this, n = std::string(n)] {
        heard.push_back(n + "@" + std::to_string(world().time().frame));
      });
  }
  void click() { ++clicks; }
  KB_METHODS(Listener, {"click", &Listener::click})
};

struct AdScene {
  World world;
  Listener* listener;
  explicit AdScene(AdMode mode, AdKind kind = AdKind::Rewarded)
      : world(WorldOptions(1, with_ads(mode))) {
    DisplayOptions opt;
    opt.width = 1920, opt.height = 1080, opt.headless = true;
    std::string error;
    EXPECT_TRUE(install_headless_media(world, opt, &error)) << error;
    listener = &world.create_object("Menu").add<Listener>();
    listener->listen(world.system<AdvertSystem>().create(kind, "unit-1"));
  }
  static Services with_ads(AdMode mode) {
    Services s;
    s.advertising = std::make_shared<OfflineAdvertising>(mode);
    return s;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

TEST(Adverts, InstantModeLoadsAndCompletesAtOnceInTheFrameLoop) {
  AdScene s(AdMode::Instant);
  s.listener->ad->load();
  EXPECT_FALSE(s.listener->ad->is_loaded());  // the answer comes in the frame loop
  s.frames(1);
  EXPECT_TRUE(s.listener->ad->is_loaded());
  s.listener->ad->show();
  EXPECT_EQ(s.listener->heard.size(), 1u);  // nothing is delivered inside show()
  s.frames(1);
  EXPECT_EQ(s.listener->heard,
            (std::vector<std::string>{"loaded@1", "shown@2", "reward@2", "closed@2"}));
  EXPECT_FALSE(s.listener->ad->is_loaded());
  s.listener->ad->load();  // one load per advert object
  s.listener->ad->show();
  s.frames(5);
  EXPECT_EQ(s.listener->heard.size(), 4u);
  EXPECT_EQ(s.world.find("HouseAdvert"), nullptr);  // nothing was drawn
}

TEST(Adverts, NoneModeNeverLoadsAndShowDoesNothing) {
  AdScene s(AdMode::None);
  s.listener->ad->load();
  s.seconds(0.5);
  EXPECT_TRUE(s.listener->heard.empty());
  s.seconds(1.0);
  EXPECT_EQ(s.listener->heard.size(), 1u);
  EXPECT_EQ(s.listener->heard[0].substr(0, 7), "failed@");
  EXPECT_FALSE(s.listener->ad->is_loaded());
  s.listener->ad->show();
  s.frames(2);
  EXPECT_EQ(s.listener->heard.size(), 1u);
}

TEST(Adverts, EventsNeverReachADestroyedReceiver) {
  AdScene s(AdMode::Instant);
  auto ad = s.listener->ad;
  s.listener->ad->load();
  s.world.destroy(s.listener->game_object());
  s.frames(2);  // loaded, with nobody left to tell
  EXPECT_TRUE(ad->is_loaded());
  auto& late = s.world.create_object("Late").add<Listener>();
  late.listen(ad);
  ad->show();
  s.frames(1);
  EXPECT_EQ(late.heard, (std::vector<std::string>{"shown@3", "reward@3", "closed@3"}));
}

// A rewarded house advert: it loads after a moment of real time (also with the game paused),
// covers the screen, pauses the sounds, offers its close button after a few seconds, and pays
// only when watched to the end.
TEST(Adverts, HouseAdvertOnScreenWithCloseButtonAndReward) {
  AdScene s(AdMode::House);
  s.world.time().set_scale(0.0);
  auto& ad = *s.listener->ad;
  ad.load();
  s.seconds(OfflineAdvertising::kHouseLoadSeconds - 0.1);
  EXPECT_FALSE(ad.is_loaded());
  s.seconds(0.2);
  ASSERT_TRUE(ad.is_loaded());
  ad.show();
  s.frames(1);
  GameObject* overlay = s.world.find("HouseAdvert");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->get<Canvas>()->sort_order, AdvertSystem::kOverlayOrder);
  EXPECT_TRUE(s.world.system<AudioSystem>().paused());
  EXPECT_EQ(s.world.find("BotonCerrarAnuncio"), nullptr);  // not yet
  s.seconds(AdvertSystem::kCloseAfter);
  ASSERT_NE(s.world.find("BotonCerrarAnuncio"), nullptr);
  ASSERT_TRUE(s.world.system<UiSystem>().press_button("BotonCerrarAnuncio"));
  s.frames(1);
  EXPECT_EQ(s.world.find("HouseAdvert"), nullptr);
  EXPECT_FALSE(s.world.system<AudioSystem>().paused());
  ASSERT_EQ(s.listener->heard.size(), 3u);  // closed early: no reward
  EXPECT_EQ(s.listener->heard[2].substr(0, 7), "closed@");

  // Watched to the end, across a scene change, it pays, then closes when the player says so.
  AdScene w(AdMode::House);
  SceneRegistry::instance().add("advert_test_empty", [](World&) {});
  auto& ad2 = *w.listener->ad;
  ad2.load();
  w.seconds(2);
  ad2.show();
  w.seconds(1);
  ASSERT_TRUE(w.world.load_scene("advert_test_empty"));
  w.seconds(AdvertSystem::kRewardedLength);
  ASSERT_NE(w.world.find("HouseAdvert"), nullptr);  // an advert outlives scene changes
  EXPECT_TRUE(w.world.system<AdvertSystem>().reward_earned());
  ASSERT_TRUE(w.world.system<UiSystem>().press_button("BotonCerrarAnuncio"));
  w.frames(1);
  EXPECT_EQ(w.world.find("HouseAdvert"), nullptr);
  EXPECT_EQ(w.world.system<AdvertSystem>().showing(), nullptr);
}

TEST(Adverts, RewardIsEarnedOnlyAtTheEndAndTheAdvertCoversTheGame) {
  AdScene s(AdMode::House);
  GameObject& canvas = make_canvas(s.world, "Game");
  make_button(canvas, "Debajo", "Under", {960, 540}, {400, 200}, {}, ui_style::kButton, {0, 0})
      .get<Button>()
      ->bind<&Listener::click>(*s.listener);
  auto& ad = *s.listener->ad;
  ad.load();
  s.seconds(2);
  ad.show();
  s.seconds(AdvertSystem::kRewardedLength - 0.5);
  EXPECT_EQ(s.listener->heard.size(), 2u);  // loaded, shown
  std::string error;
  const long long f = static_cast<long long>(s.world.time().frame) + 1;
  auto script = InputScript::parse(
      "{\"events\": [{\"frame\": " + std::to_string(f) + ", \"tap\": [960, 540]}]}", &error);
  ASSERT_TRUE(script) << error;
  s.world.system<InputSystem>().set_script(std::move(script));
  s.seconds(1);
  EXPECT_EQ(s.listener->clicks, 0);  // the game under the advert took no touch
  ASSERT_EQ(s.listener->heard.size(), 3u);
  EXPECT_EQ(s.listener->heard[2].substr(0, 7), "reward@");
  auto* view = s.world.find("HouseAdvert")->get<HouseAdvertView>();
  ASSERT_NE(view, nullptr);
  s.world.system<AdvertSystem>().close_showing();
  s.frames(1);
  EXPECT_EQ(s.listener->heard.back().substr(0, 7), "closed@");
}

// A service whose answers come from a thread of its own, as a real SDK's callbacks do.
class ThreadedService : public AdvertisingService {
 public:
  std::vector<std::thread> threads;
  ~ThreadedService() override { join(); }
  void join() {
    for (auto& t : threads) t.join();
    threads.clear();
  }
  void initialize(std::function<void()> done) override { done(); }
  bool initialized() const override { return true; }
  void load(AdId id, AdKind, std::string_view, std::shared_ptr<AdEventQueue> events) override {
    threads.emplace_back([id, events] {
      events->report(id, AdEvent::Loaded);
      events->report(id, AdEvent::RewardEarned);  // a stray one, before any show
    });
  }
  void show(AdId, AdScreen&) override {}
};

TEST(Adverts, AnswersFromAnotherThreadAreHeardOnTheMainThreadInTheFrameLoop) {
  auto service = std::make_shared<ThreadedService>();
  Services services;
  services.advertising = service;
  World world(WorldOptions(1, services));
  auto& listener = world.create_object("Menu").add<Listener>();
  std::vector<std::thread::id> heard_on;
  auto ad = world.system<AdvertSystem>().create(AdKind::Rewarded, "unit-1");
  ad->on(AdEvent::Loaded, listener, [&] { heard_on.push_back(std::this_thread::get_id()); });
  ad->load();
  service->join();  // both answers are in the queue now, and nobody has heard them
  EXPECT_TRUE(heard_on.empty());
  EXPECT_FALSE(ad->is_loaded());
  world.frame(kFrame);
  EXPECT_EQ(heard_on, std::vector<std::thread::id>{std::this_thread::get_id()});
  EXPECT_TRUE(ad->is_loaded());
  EXPECT_FALSE(ad->reward_earned());  // a reward for an advert never shown is no reward
  // A second advert whose receiver goes before the answer is taken: nobody hears it.
  auto& gone = world.create_object("Gone").add<Listener>();
  auto late = world.system<AdvertSystem>().create(AdKind::Rewarded, "unit-1");
  gone.listen(late);
  late->load();
  service->join();
  world.destroy(gone.game_object());
  world.frame(kFrame);
  world.frame(kFrame);
  EXPECT_TRUE(late->is_loaded());
}

}  // namespace
}  // namespace kb
