#pragma once
// The advertising service the game talks to, as to a real advertising SDK: initialisation, a load
// request per advert, showing a loaded advert, and the events that follow. The world's advert
// system (platform/ui/adverts.h) gives each advert an id, hands the service its requests and
// turns what the service reports into the events the game hears, in the frame loop.
//
// Plugging in a real SDK: derive from AdvertisingService and
//   - initialize(): start the SDK; call on_complete when it is ready (on any thread is fine);
//   - load(id, kind, unit, events): create the SDK's interstitial or rewarded advert for `unit`,
//     keep it under `id` with `events`, and load it; from the SDK's callbacks, on whatever thread
//     they come, call events->report(id, AdEvent::Loaded) or (id, AdEvent::FailedToLoad);
//   - show(id, screen): show the SDK's advert (it draws itself: ignore `screen`); report Shown
//     when it is up, RewardEarned when a rewarded one has been watched to the end, Closed when it
//     has gone;
//   - release(id): drop the SDK's advert object;
//   - update(): nothing (the SDK keeps its own time).
// Then hand an instance to the world in src/app/start_services.cpp instead of the offline one.
// report() may be called from any thread, at any time, also after the world is gone (it is then
// ignored): the game only ever hears the events on its main thread, in its frame loop, and only
// while the component that registered for them lives.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace kb {

enum class AdKind { Interstitial, Rewarded };
enum class AdEvent { Loaded, FailedToLoad, Shown, Closed, RewardEarned };

// Names one advert in one process; never reused.
using AdId = std::uint64_t;
AdId next_ad_id();

// What a service reports about one world's adverts, collected from any thread until the world
// takes it on its main thread.
class AdEventQueue {
 public:
  struct Report {
    AdId id;
    AdEvent event;
  };
  // Any thread. Ignored once the queue is closed.
  void report(AdId id, AdEvent event);
  // The reports so far, in the order they came; the queue is empty afterwards.
  std::vector<Report> take();
  // The world is gone: later reports are dropped.
  void close();
  bool closed() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Report> reports_;
  bool closed_ = false;
};

// What a service without a screen of its own may borrow from the game: the offline provider puts
// its house adverts up here. Main thread only. A real SDK draws its own adverts and never calls it.
class AdScreen {
 public:
  virtual ~AdScreen() = default;
  // Puts the advert up as one of the game's own full-screen house adverts. The screen then plays
  // it and reports, through the world's queue, Shown, RewardEarned (a rewarded advert watched to
  // the end) and Closed (when the player closes it).
  virtual void put_up_house_advert(AdId id, AdKind kind) = 0;
};

class AdvertisingService {
 public:
  virtual ~AdvertisingService() = default;
  // Starts the service; `on_complete` runs when it is ready (possibly inside this call).
  virtual void initialize(std::function<void()> on_complete) = 0;
  virtual bool initialized() const = 0;

  // A new advert of that kind for that unit asks to load. The answer, Loaded or FailedToLoad,
  // goes to `events` later (or at once).
  virtual void load(AdId id, AdKind kind, std::string_view unit,
                    std::shared_ptr<AdEventQueue> events) = 0;
  // The game shows a loaded advert: put it on screen (the service's own, or `screen`), then
  // report Shown, RewardEarned (rewarded adverts watched to the end) and Closed.
  virtual void show(AdId id, AdScreen& screen) = 0;
  // The game has let go of the advert; nothing more is expected about it.
  virtual void release(AdId /*id*/) {}
  // Every frame, on the main thread, for the adverts that report to `events`, with the real
  // seconds that passed: for a service that keeps its own time, like the offline provider.
  virtual void update(double /*real_seconds*/, const AdEventQueue& /*events*/) {}
};

// How the built-in offline provider behaves (--ads): nothing ever loads; adverts load and
// complete at once, reward included (tests); or house adverts on screen (the real experience).
enum class AdMode { None, Instant, House };
std::optional<AdMode> parse_ad_mode(std::string_view text);

// The built-in offline provider: initialisation completes at once; adverts take a moment (of real
// time) to "load", as over a real network, or fail to after a moment in None mode.
class OfflineAdvertising : public AdvertisingService {
 public:
  static constexpr double kHouseLoadSeconds = 1.5;
  static constexpr double kNoFillSeconds = 1.0;

  explicit OfflineAdvertising(AdMode mode = AdMode::House) : mode_(mode) {}

  void initialize(std::function<void()> on_complete) override;
  bool initialized() const override { return initialized_; }
  void load(AdId id, AdKind kind, std::string_view unit,
            std::shared_ptr<AdEventQueue> events) override;
  void show(AdId id, AdScreen& screen) override;
  void release(AdId id) override { adverts_.erase(id); }
  void update(double real_seconds, const AdEventQueue& events) override;

  AdMode mode() const { return mode_; }
  // Later load requests answer as this mode does (earlier ones keep their answer).
  void set_mode(AdMode mode) { mode_ = mode; }
  // Every later load answer comes after this many seconds, whatever the mode (tests).
  void set_load_seconds(double seconds) { load_seconds_ = seconds; }
  int initialize_calls() const { return initialize_calls_; }

 private:
  struct Pending {
    AdKind kind;
    std::shared_ptr<AdEventQueue> events;
    bool fills = false;
    bool answered = false;
    double answer_in = 0.0;
  };
  AdMode mode_;
  std::optional<double> load_seconds_;
  bool initialized_ = false;
  int initialize_calls_ = 0;
  std::map<AdId, Pending> adverts_;
};

class World;

// The provider of the world's services (the offline one, with house adverts, when none was
// given).
AdvertisingService& advertising(World& world);

}  // namespace kb
