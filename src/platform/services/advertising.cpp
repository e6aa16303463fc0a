#include "platform/services/advertising.h"

namespace kb {

void OfflineAdvertising::initialize(std::function<void()> on_complete) {
  ++initialize_calls_;
  initialized_ = true;
  if (on_complete) on_complete();
}

namespace {
std::unique_ptr<AdvertisingService>& current() {
  static std::unique_ptr<AdvertisingService> service = std::make_unique<OfflineAdvertising>();
  return service;
}
}  // namespace

AdvertisingService& advertising() {
  return *current();
}

std::unique_ptr<AdvertisingService> set_advertising(std::unique_ptr<AdvertisingService> service) {
  auto previous = std::move(current());
  current() = service ? std::move(service) : std::make_unique<OfflineAdvertising>();
  return previous;
}

}  // namespace kb
