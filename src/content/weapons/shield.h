#pragma once
// The player's shield generator, "shield_generator": a small tower with a glowing orb that the
// player taps to open its panel (the charge bar and the buy button), and the force field it
// raises over the whole castle it stands in. Castle layouts place it in weapon slots.
namespace kb::shield {

inline constexpr const char* kTemplate = "shield_generator";
inline constexpr const char* kBurst = "fx_shield_burst";

void register_templates();

}  // namespace kb::shield
