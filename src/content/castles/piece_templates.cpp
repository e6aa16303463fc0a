/*
 * Builds castle pieces in two passes. The registered templates run piece, which gives an object
 * its kinematic body, renderer, hit-point block and two children, the damage overlay and the
 * release sensor. finish_piece then fits all that to one material, look and size, so it has to run
 * on an object a template has already built. The block ties the parts together: it refers to the
 * overlay and, once finished, to the sensor's component, while the sensor refers back to the
 * piece.
 */
#include "content/castles/piece_templates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/castles/castle_templates.h"
#include "content/data/tuning.h"
#include "damage/descolgarrajola.h"
#include "damage/quitarvida_objetos.h"
#include "damage/quitarvidabigahierro.h"
#include "damage/quitarvidacolumnas.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

namespace {

constexpr const char* kOverlay = "Danos";
// finish_piece finds the sensor child again by this name.
constexpr const char* kSensor = "Soporte";

template <class Block>
void piece(GameObject& o, const char* tag) {
  World& w = o.world();
  o.set_tag(tag);
  auto& rb = o.add<Rigidbody>();
  rb.body_type = BodyType::Kinematic;
  rb.mass = 1.0f;
  o.add<SpriteRenderer>().sorting_order = kPieceOrder;
  o.add<AudioSource>().priority = 160;  // creaks yield to blasts and the interface
  auto& block = o.add<Block>();
  GameObject& overlay = w.create_object(kOverlay, &o);
  auto& damage = overlay.add<SpriteRenderer>();
  damage.sorting_order = kPieceOrder + 1;
  damage.enabled = false;
  block.overlay = damage;
  GameObject& sensor = w.create_object(kSensor, &o);
  sensor.layer = layers::kIgnoreRays;
  auto& area = sensor.add<BoxCollider>();
  area.is_trigger = true;
  area.size = {1.0f, 2 * kSensorReach};
  // This offset suits an unturned piece one unit high, whose underside lies 0.5 below its centre;
  // finish_piece refits it.
  sensor.transform().set_local_position({0, -0.5f});
  sensor.add<descolgarrajola>().exterior = o;
}

BlockRules rules_of(const MaterialTuning& m) {
  BlockRules r;
  r.hit_points = m.hit_points;
  r.release_at = m.release_at;
  r.release_sound = m.release_sound;
  r.stages = m.stages;
  r.knocks = m.knocks;
  for (const DamageOperation& op : m.operations)
    r.operations.push_back({op.name, op.amount, op.frees});
  r.break_sound = m.break_sound;
  r.reward_gold = m.reward_gold;
  r.reward_message = m.reward_message;
  r.reward_call = m.reward_call;
  return r;
}

}  // namespace

// The piece must already be turned as it will stand, since its rotation is read once here to fit
// the sensor. An object without a CastleBlock is left untouched.
void finish_piece(GameObject& o, const MaterialTuning& m, const SpriteVariant& look, Vec2 size) {
  auto* block = o.get<CastleBlock>();
  if (!block) return;
  block->rules = rules_of(m);
  block->hit_points = m.hit_points;
  block->gy = m.gy;
  // Clips and field names pair up by index, so both arrays and the loop's 7 have to change
  // together.
  std::string* clips[] = {&block->crujirr, &block->crujirr2, &block->crujirr3, &block->romper1,
                          &block->romper2, &block->romper3,  &block->impacto};
  const char* fields[] = {"crujirr", "crujirr2", "crujirr3", "romper1",
                          "romper2", "romper3",  "impacto"};
  for (int i = 0; i < 7; ++i) {
    auto it = m.sounds.find(fields[i]);
    *clips[i] = it == m.sounds.end() ? std::string() : it->second;
  }
  std::string* looks[] = {&block->damagedSprite, &block->damagedSprite2, &block->damagedSprite3};
  // Looks the variant lacks are cleared: with two damage sprites, the third name becomes empty.
  for (std::size_t i = 0; i < 3; ++i) *looks[i] = i < look.damage.size() ? look.damage[i] : "";
  block->sittemaparticulas = "fx_break_" + m.name;
  if (auto* overlay = block->overlay.get()) overlay->size = size;
  block->piece_size = size;
  // The release sensor is a band along the piece's underside, level in the world whichever way
  // the piece is turned: it holds the piece until what it stands on goes.
  if (GameObject* sensor = o.find_child(kSensor)) {
    block->soporte = sensor->get<descolgarrajola>();
    if (auto* area = sensor->get<BoxCollider>()) {
      const float turn = o.transform().rotation();
      const float c = std::fabs(std::cos(turn * kDegToRad)),
                  s = std::fabs(std::sin(turn * kDegToRad));
      // Half the box around the turned piece. For a 2 x 0.4 piece turned 90 degrees, c is 0 and s
      // is 1, so half is {0.2, 1}: the band is 0.3 wide, 0.05 short on each side, and sits 1 below
      // the centre.
      const Vec2 half{0.5f * (size.x * c + size.y * s), 0.5f * (size.x * s + size.y * c)};
      area->size = {std::max(0.05f, 2 * half.x - 2 * kSensorInset), 2 * kSensorReach};
      // The sensor turns with its parent, so turning it and its offset back by the same angle
      // leaves the band level and straight below the piece.
      sensor->transform().set_local_rotation(-turn);
      sensor->transform().set_local_position(rotate_deg({0, -half.y}, -turn));
    }
  }
}

void register_piece_templates() {
  add_castle_template("piece_wood",
                      [](GameObject& o) { piece<QuitarvidaObjetos>(o, tags::kTablacorte); });
  add_castle_template("piece_stone",
                      [](GameObject& o) { piece<Quitarvidacolumnas>(o, tags::kColumnas); });
  add_castle_template("piece_iron",
                      [](GameObject& o) { piece<quitarvidabigahierro>(o, tags::kColumnasmetal); });
}

}  // namespace kb
