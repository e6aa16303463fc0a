#pragma once
// What the player's and the enemy's lasers share: a beam cast every frame from an origin fixed
// when the laser wakes up, along the muzzle's direction, 200 units long, drawn as a line to the
// first thing it meets (or to the far-end marker when it meets nothing), with the sparks where it
// ends; the bulbs that show whether it fires; and its sound, a seamless hum with a crackle that
// starts again every frame of the beam and fades out over a few seconds when the beam stops.
#include <optional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/physics_world.h"

namespace kb {

class AudioSource;
class LineRenderer;
class SpriteRenderer;
class World;

namespace laser_beam {

inline constexpr float kLength = 200.0f;
inline constexpr float kCrackleVolume = 0.6f;
inline constexpr float kFadeSeconds = 5.0f;  // the hum's volume falls by frame time / 5

struct Ray {
  Vec2 origin{};
  Vec2 direction{1, 0};
};

struct Parts {
  LineRenderer* line = nullptr;
  GameObject* sparks = nullptr;
  GameObject* far_end = nullptr;
};

struct Cast {
  bool hit = false;
  float distance = 0;
  Vec2 point{};
  Ref<GameObject> object;  // what the beam burns: a soldier's limb stands for the soldier
};

// The first solid collider on the ray: a beam passes through trigger areas (blast, detection and
// struck-look areas are not things) and what rays ignore.
std::optional<RaycastHit> first_solid(World& world, const Ray& ray);
// Casts the ray, puts the line's far
// end and the sparks where it stops; with nothing met, the line ends at the far-end marker and
// the sparks go back to `muzzle`, switched off.
Cast cast(World& world, const Ray& ray, Vec2 muzzle, const Parts& parts);

// The bulbs: lit while the beam fires.
void bulbs(SpriteRenderer* lit, SpriteRenderer* unlit, bool firing);
// The line shown from the muzzle (vertex 0) while firing, hidden otherwise.
void show_line(LineRenderer* line, Vec2 muzzle, bool shown);
void sparks_on(GameObject* sparks);
void sparks_off(GameObject* sparks);

// One frame of the beam's sound while firing, and while not.
void sound_firing(AudioSource* source, const std::string& crackle, float volume);
void sound_off(AudioSource* source, float dt);

// Burns a castle piece by its tag at the given rates per second; false for other tags or when the
// piece has no hit points of its kind.
bool burn_piece(GameObject& o, float plank, float column, float metal, float dt);
// A soldier under the beam: freed from its stand (made kinematic and at once movable again).
void free_soldier(GameObject& o);

}  // namespace laser_beam
}  // namespace kb
