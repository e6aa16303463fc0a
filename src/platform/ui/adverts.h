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
// Events are queued and delivered in the frame loop (first thing in a frame, on the main thread),
// and only while their receiver lives. Timing runs on real time, so a paused or slowed game still
// sees its advert through. With the offline provider in house mode, a shown advert is one of the
// game's own, full screen above everything (the template "house_advert" when the content has one,
// a plain one otherwise); its close button appears after kCloseAfter seconds, and a rewarded one
// earns its reward only when watched to the end (kRewardedLength seconds). Game sounds pause
// while it is up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/services/advertising.h"

namespace kb {

enum class AdEvent { Loaded, FailedToLoad, Shown, Closed, RewardEarned };

class AdvertSystem;

class Advert {
 public:
  AdKind kind() const { return kind_; }
  const std::string& unit() const { return unit_; }
  // Asks the provider for the advert, once (later calls are ignored, as a used SDK object would).
  void load();
  // Loaded and not shown yet.
  bool is_loaded() const { return state_ == State::Loaded; }
  bool showing() const { return state_ == State::Showing; }
  // Shows a loaded advert; does nothing otherwise.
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
      : system_(&system), kind_(kind), unit_(std::move(unit)) {}

  AdvertSystem* system_;
  AdKind kind_;
  std::string unit_;
  State state_ = State::Fresh;
  bool fills_ = false;
  double answer_in_ = 0.0;  // seconds left until the load answer
  std::vector<Handler> handlers_;
};

class AdvertSystem : public WorldSystem {
 public:
  static constexpr double kCloseAfter = 3.0;
  static constexpr double kRewardedLength = 10.0;
  static constexpr int kOverlayOrder = 1000;  // above every canvas of the game
  static constexpr const char* kHouseTemplate = "house_advert";

  explicit AdvertSystem(World& world);
  ~AdvertSystem() override;

  std::shared_ptr<Advert> create(AdKind kind, std::string unit);

  // The advert on screen, for the house advert's view and template.
  const Advert* showing() const { return showing_.get(); }
  double seconds_shown() const { return shown_for_; }
  bool can_close() const { return showing_ && shown_for_ >= kCloseAfter; }
  bool reward_earned() const { return rewarded_; }
  // Adverts shown in this world so far (a house advert picks what it shows from it).
  int shown_count() const { return shown_count_; }
  // The close button: takes the advert away once it may be closed.
  void close_showing();

  void before_frame() override;

 private:
  friend class Advert;
  struct Pending {
    std::shared_ptr<Advert> advert;
    AdEvent event;
  };
  void queue(const std::shared_ptr<Advert>& advert, AdEvent event);
  std::shared_ptr<Advert> shared(Advert& advert);
  void start_showing(Advert& advert);
  void finish_showing();
  void build_plain_overlay();
  void deliver();

  World& world_;
  std::vector<std::shared_ptr<Advert>> adverts_;
  std::vector<Pending> pending_;
  std::shared_ptr<Advert> showing_;
  Ref<GameObject> overlay_;
  double shown_for_ = 0.0;
  bool rewarded_ = false;
  bool paused_audio_ = false;
  int shown_count_ = 0;
};

}  // namespace kb
