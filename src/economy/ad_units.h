#pragma once
// The advert unit identifiers: settings, each with the game's own unit as its default.
#include <string>

namespace kb {

class World;

namespace ad_units {
inline constexpr const char* kInterstitialKey = "ads.interstitial_unit";
inline constexpr const char* kBattleRewardedKey = "ads.battle_rewarded_unit";
inline constexpr const char* kMenuRewardedKey = "ads.menu_rewarded_unit";
inline constexpr const char* kInterstitialDefault = "keepbreaker-battle-end";
inline constexpr const char* kBattleRewardedDefault = "keepbreaker-battle-bonus";
inline constexpr const char* kMenuRewardedDefault = "keepbreaker-menu-prize";

// The unit named by the setting `key`, or `fallback` when the setting is absent or empty.
std::string unit(World& world, const char* key, const char* fallback);
}  // namespace ad_units

}  // namespace kb
