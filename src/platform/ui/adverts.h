#pragma once
// Interstitial and rewarded adverts, as the game uses an advertising SDK: create an advert for a
// unit, register handlers, load it, ask whether it is loaded, show it.
//
//   video = world().system<AdvertSystem>().create(AdKind::Rewarded, unit);
//   video->on(AdEvent::Loaded, *this, [this] { seguseacargado = true; });
//   video->on(AdEvent::RewardEarned, *this, [this] { seguropremio = false; });
//   video->load();
//   ...
//   if (video->is_loaded()) video->show();
//
// The advertising service (platform/services/advertising.h) may report from any thread; its
// reports are collected and turned into events first thing in a frame, on the main thread, and
// each handler runs only while its receiver lives. With the offline provider in house mode, a
// shown advert is one of the game's own, full screen above everything (the template
// "house_advert" when the content has one, a plain one otherwise); its close button appears after
// kCloseAfter seconds of real time, and a rewarded one earns its reward only when watched to the
// end (kRewardedLength seconds). Game sounds pause while an advert is up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/services/advertising.h"

namespace kb {

class AdvertSystem;

class Advert {
 public:
  AdKind kind() const { return kind_; }
  const std::string& unit() const { return unit_; }
  AdId id() const { return id_; }
  // Asks the service for the advert, once (later calls are ignored, as a used SDK object would).
  void load();
  // Loaded and not shown yet.
  bool is_loaded() const { return state_ == State::Loaded; }
  bool loading() const { return state_ == State::Loading; }
  bool failed() const { return state_ == State::Failed; }
  bool showing() const { return state_ == State::Showing; }
  // Shown and closed again.
  bool finished() const { return state_ == State::Done; }
  bool reward_earned() const { return rewarded_; }
  // Shows a loaded advert when no other is on screen; does nothing otherwise.
  void show();
  // Runs `handler` for every event of that kind while `receiver` lives.
  void on(AdEvent event, Component& receiver, std::function<void()> handler);

 private:
  friend class AdvertSystem;
  enum class State { Fresh, Loading, Loaded, Failed, Showing, Done };
  struct Handler {
    AdEvent event;
    Ref<Component> receiver;
    std::function<void()> run;
  };
  Advert(AdvertSystem& system, AdKind kind, std::string unit)
      : system_(&system), kind_(kind), unit_(std::move(unit)), id_(next_ad_id()) {}

  AdvertSystem* system_;
  AdKind kind_;
  std::string unit_;
  AdId id_;
  State state_ = State::Fresh;
  bool rewarded_ = false;
  std::vector<Handler> handlers_;
};

class AdvertSystem : public WorldSystem, private AdScreen {
 public:
  static constexpr double kCloseAfter = 3.0;
  static constexpr double kRewardedLength = 10.0;
  static constexpr int kOverlayOrder = 1000;  // above every canvas of the game
  static constexpr const char* kHouseTemplate = "house_advert";

  explicit AdvertSystem(World& world);
  ~AdvertSystem() override;

  std::shared_ptr<Advert> create(AdKind kind, std::string unit);

  // The advert on screen (for the house advert's view and template).
  const Advert* showing() const { return showing_.get(); }
  // The house advert on screen: seconds shown, whether it may be closed, whether it has paid.
  double seconds_shown() const { return shown_for_; }
  bool can_close() const { return house_ && shown_for_ >= kCloseAfter; }
  bool reward_earned() const { return showing_ && showing_->rewarded_; }
  // Adverts shown in this world so far (a house advert picks what it shows from it).
  int shown_count() const { return shown_count_; }
  // The house advert's close button: takes it away once it may be closed.
  void close_showing();

  void before_frame() override;

 private:
  friend class Advert;
  struct Pending {
    std::shared_ptr<Advert> advert;
    AdEvent event;
  };
  std::shared_ptr<Advert> find(AdId id) const;
  void start_showing(Advert& advert);
  void put_up_house_advert(AdId id, AdKind kind) override;
  void take_down_house_advert();
  void build_plain_overlay();
  void pause_audio();
  // Applies a report to its advert's state; false when the report is to be dropped.
  bool apply(Advert& advert, AdEvent event);
  void deliver(const std::vector<Pending>& batch);

  World& world_;
  std::shared_ptr<AdEventQueue> queue_ = std::make_shared<AdEventQueue>();
  std::vector<std::shared_ptr<Advert>> adverts_;
  std::shared_ptr<Advert> showing_;
  bool house_ = false;  // the advert on screen is a house advert that this system plays
  bool house_rewarded_ = false;
  Ref<GameObject> overlay_;
  double shown_for_ = 0.0;
  bool paused_audio_ = false;
  int shown_count_ = 0;
};

}  // namespace kb
