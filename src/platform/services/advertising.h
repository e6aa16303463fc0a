#pragma once
// The advertising service the game talks to. The game only initialises it at start-up for now;
// interstitial and rewarded adverts join this interface with the advert controllers.
#include <functional>
#include <memory>

namespace kb {

class AdvertisingService {
 public:
  virtual ~AdvertisingService() = default;
  // Starts the service; `on_complete` runs when it is ready (possibly inside this call).
  virtual void initialize(std::function<void()> on_complete) = 0;
  virtual bool initialized() const = 0;
};

// The built-in offline provider: initialisation completes at once.
class OfflineAdvertising final : public AdvertisingService {
 public:
  void initialize(std::function<void()> on_complete) override;
  bool initialized() const override { return initialized_; }
  int initialize_calls() const { return initialize_calls_; }

 private:
  bool initialized_ = false;
  int initialize_calls_ = 0;
};

class World;

// The provider of the world's services (the offline one when none was given).
AdvertisingService& advertising(World& world);

}  // namespace kb
