#include "platform/services/advertising.h"

#include "platform/core/world.h"

namespace kb {

void OfflineAdvertising::initialize(std::function<void()> on_complete) {
  ++initialize_calls_;
  initialized_ = true;
  if (on_complete) on_complete();
}

AdvertisingService& advertising(World& world) {
  auto& a = world.services().advertising;
  if (!a) a = std::make_shared<OfflineAdvertising>();
  return *a;
}

}  // namespace kb
