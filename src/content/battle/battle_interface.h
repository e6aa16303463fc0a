#pragma once
// The battle interface, one template a battle builder spawns once the castles stand: the battle
// controller with its head-up display (battle gold, gold, pause), the turn banners and the
// end-of-turn button, both pause menus, the victory and defeat panels and the loading panel, and
// the battle's menu controller. The top centre is left to the wind indicator and the bottom edge
// to the weapon panels.
namespace kb::battle_interface {

inline constexpr const char* kTemplate = "canvasprinci";
// The advert controllers the battle controller spawns when it is created.
inline constexpr const char* kInterstitials = "battle_interstitials";
inline constexpr const char* kBattleVideo = "battle_video";

// Canvas orders: the display under the wind indicator (20), menus and panels over it.
inline constexpr int kHudOrder = 10;
inline constexpr int kTurnOrder = 15;
inline constexpr int kEndOrder = 90;
inline constexpr int kPauseOrder = 100;
inline constexpr int kLoadingOrder = 300;

void register_templates();

}  // namespace kb::battle_interface
