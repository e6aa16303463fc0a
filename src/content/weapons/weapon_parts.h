#pragma once
// Parts both sides' weapons share: the carriage's look, which takes a struck look the first time
// something hits it, and the sign that hovers over a broken weapon with its clank and ratchet.
namespace kb {

class GameObject;

namespace weapon_parts {

// Under `body`: the carriage drawn facing the player (right) or the enemy's way (left), with the
// area in which a shot or a loose piece gives it a struck look. The damage component swaps its
// sprite for the broken and intact looks.
GameObject& carriage(GameObject& body, bool enemy);
// Under `body`, `height` above it: the sign shown while the weapon is broken, and what shows it.
GameObject& broken_sign(GameObject& body, const char* sprite, float height);
// The puff of smoke out of a cannon's muzzle: along the barrel (+x) for the player's cannons,
// along -x (the enemy's barrels point the player's way) and a warmer grey for the enemy's.
void muzzle_smoke(GameObject& o, const char* name, bool enemy);

}  // namespace weapon_parts
}  // namespace kb
