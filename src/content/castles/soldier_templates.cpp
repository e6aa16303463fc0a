// Soldiers: "soldier_player" (blue) and "soldier_enemy" (red), each a rag doll of a torso and ten
// limbs joined by limited hinges, standing frozen inside the 0.36 x 0.76 box castle layouts make
// room for, with a release sensor under its feet.
#include <array>

#include "content/castles/castle_templates.h"
#include "damage/descolgarsoldado.h"
#include "damage/destruirnuestrosodado.h"
#include "damage/destruirsoldado.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

namespace {

constexpr float kTorsoMass = 4.0f;
constexpr Vec2 kTorsoSize{0.22f, 0.28f};

// One limb: where it stands on the torso, its look, its collider, what it hangs from and how far
// its hinge turns.
struct Limb {
  const char* name;
  const char* sprite;  // "%s" is the side's colour
  Vec2 position;       // centre, relative to the torso
  float rotation;
  Vec2 size;     // look and box collider
  float radius;  // a circle collider instead, when above 0
  float mass;
  int parent;   // index of the limb it hangs from, -1 for the torso
  Vec2 anchor;  // the hinge, in the limb's own frame
  float lower, upper;
  int order;  // drawing order relative to the torso
};

// In the order of the soldier's limb fields: rifle, head, left and right arm, left and right
// foot, right and left wrist, right and left leg.
constexpr std::array<Limb, Soldier::kParts> kLimbs = {{
    {"Fusil",
     "soldier_rifle",
     {-0.02f, 0.02f},
     -25.0f,
     {0.045f, 0.3f},
     0,
     0.2f,
     -1,
     {0, 0},
     -40,
     40,
     -1},
    {"Cabeza",
     "soldier_head_%s",
     {0, 0.25f},
     0,
     {0.26f, 0.26f},
     0.11f,
     0.5f,
     -1,
     {0, -0.11f},
     -35,
     35,
     1},
    {"BrazoIzquierdo",
     "soldier_arm_%s",
     {-0.145f, 0.05f},
     0,
     {0.06f, 0.12f},
     0,
     0.25f,
     -1,
     {0, 0.05f},
     -120,
     120,
     1},
    {"BrazoDerecho",
     "soldier_arm_%s",
     {0.145f, 0.05f},
     0,
     {0.06f, 0.12f},
     0,
     0.25f,
     -1,
     {0, 0.05f},
     -120,
     120,
     1},
    {"PieIzquierdo",
     "soldier_foot",
     {-0.065f, -0.35f},
     0,
     {0.1f, 0.06f},
     0,
     0.15f,
     9,
     {0.005f, 0.02f},
     -30,
     30,
     0},
    {"PieDerecho",
     "soldier_foot",
     {0.065f, -0.35f},
     0,
     {0.1f, 0.06f},
     0,
     0.15f,
     8,
     {-0.005f, 0.02f},
     -30,
     30,
     0},
    {"MunecaDerecha",
     "soldier_forearm_%s",
     {0.145f, -0.065f},
     0,
     {0.06f, 0.1f},
     0,
     0.15f,
     3,
     {0, 0.045f},
     -110,
     110,
     1},
    {"MunecaIzquierda",
     "soldier_forearm_%s",
     {-0.145f, -0.065f},
     0,
     {0.06f, 0.1f},
     0,
     0.15f,
     2,
     {0, 0.045f},
     -110,
     110,
     1},
    {"PiernaDerecha",
     "soldier_leg",
     {0.055f, -0.23f},
     0,
     {0.075f, 0.16f},
     0,
     0.3f,
     -1,
     {0, 0.07f},
     -70,
     70,
     -1},
    {"PiernaIzquierda",
     "soldier_leg",
     {-0.055f, -0.23f},
     0,
     {0.075f, 0.16f},
     0,
     0.3f,
     -1,
     {0, 0.07f},
     -70,
     70,
     -1},
}};

std::string side_sprite(const char* pattern, bool enemy) {
  std::string s = pattern;
  const auto at = s.find("%s");
  if (at != std::string::npos) s.replace(at, 2, enemy ? "red" : "blue");
  return s;
}

template <class Side>
void soldier(GameObject& o, const char* tag, bool enemy) {
  World& w = o.world();
  o.set_tag(tag);
  o.layer = layers::kRagdoll;
  auto& torso = o.add<Rigidbody>();
  torso.body_type = BodyType::Kinematic;
  torso.mass = kTorsoMass;
  auto& look = o.add<SpriteRenderer>();
  look.sprite = side_sprite("soldier_torso_%s", enemy);
  look.size = kTorsoSize;
  look.sorting_order = kSoldierOrder;
  o.add<BoxCollider>().size = kTorsoSize;
  o.add<AudioSource>().priority = 100;
  auto& s = o.add<Side>();
  s.grito = "soldier_cry";
  s.grito1 = "soldier_death";
  s.blood = "fx_blood";

  std::array<Rigidbody*, Soldier::kParts> bodies{};
  for (std::size_t i = 0; i < kLimbs.size(); ++i) {
    const Limb& l = kLimbs[i];
    GameObject& part = w.create_object(l.name, &o);
    part.layer = layers::kRagdoll;
    part.transform().set_local_position(l.position);
    part.transform().set_local_rotation(l.rotation);
    auto& rb = part.add<Rigidbody>();
    rb.body_type = BodyType::Kinematic;
    rb.mass = l.mass;
    rb.angular_damping = 0.6f;
    auto& sprite = part.add<SpriteRenderer>();
    sprite.sprite = side_sprite(l.sprite, enemy);
    sprite.size = l.size;
    sprite.sorting_order = kSoldierOrder + l.order;
    if (l.radius > 0) {
      auto& c = part.add<CircleCollider>();
      c.radius = l.radius;
      c.offset = {0, -0.015f};
    } else {
      part.add<BoxCollider>().size = l.size;
    }
    part.add<SoldierPart>().soldier = s;
    bodies[i] = &rb;
    s.partes[i] = rb;
  }
  // The hinges, once every limb exists (a wrist hangs from its arm, a foot from its leg).
  for (std::size_t i = 0; i < kLimbs.size(); ++i) {
    const Limb& l = kLimbs[i];
    auto& hinge = bodies[i]->game_object().add<HingeJoint>();
    hinge.connected_body = l.parent < 0 ? &torso : bodies[static_cast<std::size_t>(l.parent)];
    hinge.anchor = l.anchor;
    hinge.use_limits = true;
    hinge.lower_angle = l.lower;
    hinge.upper_angle = l.upper;
  }

  GameObject& sensor = w.create_object("Pies", &o);
  sensor.layer = layers::kIgnoreRays;
  auto& area = sensor.add<BoxCollider>();
  area.is_trigger = true;
  area.size = {0.3f, 0.14f};
  area.offset = {0, -0.38f};
  sensor.add<descolgarsoldado>().exterior2 = o;
}

}  // namespace

void register_soldier_templates() {
  add_castle_template("soldier_player", [](GameObject& o) {
    soldier<destruirnuestrosodado>(o, tags::kSoldadonuestro, false);
  });
  add_castle_template("soldier_enemy", [](GameObject& o) {
    soldier<destruirsoldado>(o, tags::kSoldadoenemigo, true);
  });
}

}  // namespace kb
