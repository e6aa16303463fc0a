#include "platform/services/advertising.h"

#include "platform/core/world.h"

namespace kb {

std::optional<AdMode> parse_ad_mode(std::string_view text) {
  if (text == "none") return AdMode::None;
  if (text == "instant") return AdMode::Instant;
  if (text == "house") return AdMode::House;
  return std::nullopt;
}

AdvertisingService::LoadAnswer AdvertisingService::answer_load(AdKind, std::string_view) {
  return {};
}

void OfflineAdvertising::initialize(std::function<void()> on_complete) {
  ++initialize_calls_;
  initialized_ = true;
  if (on_complete) on_complete();
}

AdvertisingService::LoadAnswer OfflineAdvertising::answer_load(AdKind, std::string_view) {
  switch (mode_) {
    case AdMode::Instant:
      return {true, 0.0};
    case AdMode::House:
      return {true, kHouseLoadSeconds};
    case AdMode::None:
      break;
  }
  return {false, kNoFillSeconds};
}

AdvertisingService& advertising(World& world) {
  auto& a = world.services().advertising;
  if (!a) a = std::make_shared<OfflineAdvertising>();
  return *a;
}

}  // namespace kb
