#pragma once
// The advertising provider the game talks to, like a real SDK's: initialisation, and the answer
// to each advert's load request. The world's advert system (platform/ui/adverts.h) turns those
// answers into the events the game hears and shows the adverts.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace kb {

enum class AdKind { Interstitial, Rewarded };

// How the built-in offline provider behaves (--ads): nothing ever loads; adverts load and
// complete at once, reward included (tests); or house adverts on screen (the real experience).
enum class AdMode { None, Instant, House };
std::optional<AdMode> parse_ad_mode(std::string_view text);

class AdvertisingService {
 public:
  virtual ~AdvertisingService() = default;
  // Starts the service; `on_complete` runs when it is ready (possibly inside this call).
  virtual void initialize(std::function<void()> on_complete) = 0;
  virtual bool initialized() const = 0;

  // How a load request for an advert of that kind and unit turns out, and after how many
  // seconds (of real time) the answer comes. By default nothing fills.
  struct LoadAnswer {
    bool fills = false;
    double after_seconds = 1.0;
  };
  virtual LoadAnswer answer_load(AdKind kind, std::string_view unit);
  // How a shown advert plays: completed at once, or as a house advert on screen.
  virtual AdMode mode() const { return AdMode::None; }
};

// The built-in offline provider: initialisation completes at once; house adverts take a moment
// to "load", as a real network would.
class OfflineAdvertising final : public AdvertisingService {
 public:
  static constexpr double kHouseLoadSeconds = 1.5;
  static constexpr double kNoFillSeconds = 1.0;

  explicit OfflineAdvertising(AdMode mode = AdMode::House) : mode_(mode) {}
  void initialize(std::function<void()> on_complete) override;
  bool initialized() const override { return initialized_; }
  int initialize_calls() const { return initialize_calls_; }
  LoadAnswer answer_load(AdKind kind, std::string_view unit) override;
  AdMode mode() const override { return mode_; }

 private:
  AdMode mode_;
  bool initialized_ = false;
  int initialize_calls_ = 0;
};

class World;

// The provider of the world's services (the offline one, with house adverts, when none was
// given).
AdvertisingService& advertising(World& world);

}  // namespace kb
