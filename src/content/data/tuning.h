#pragma once
// The tuning tables in assets/tuning/: castle materials (materials.json), ammunition kinds
// (ammunition.json) and blast values (blasts.json). Content builders read them and set the
// components' public fields from them, as a scene editor would.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/enemy_cannon_tuning.h"
#include "content/data/individual_battle_tuning.h"
#include "damage/castle_block.h"
#include "platform/core/math.h"
#include "projectiles/blast_rules.h"

namespace kb {

class DataReader;

// One look of a material for pieces of one shape, drawn stretched to the piece's size.
struct SpriteVariant {
  std::string shape;   // "box" or "roof"
  std::string sprite;  // intact look
  Vec2 size{};         // the sprite's own size in world units (for choosing by proportions)
  std::vector<std::string> damage;  // damage overlays, lightest first
};

struct DamageOperation {
  std::string name;    // resta, restamucho, ...
  float amount = 0;    // hit points taken
  bool frees = false;  // also releases the piece to physics
};

struct MaterialTuning {
  std::string name;           // "wood", "stone", "iron"
  std::string tag;            // "tablacorte", "columnas", "columnasmetal"
  std::string component;      // the hit-point component of the material
  std::string template_name;  // the object template a piece of this material is built from
  float hit_points = 0;
  float gy = 0;               // impact speed scale
  float release_at = 0;       // released to physics at or below these hit points
  std::string release_sound;  // clip field played the first time it is released so
  // What the block shows and plays as its hit points fall, what knocks cost, how it breaks. Picks
  // name the block's clip fields (the keys of `sounds`) and damage looks ("damagedSprite",
  // "damagedSprite2", "damagedSprite3": the overlays of each look, lightest first).
  std::vector<BlockStage> stages;
  std::vector<BlockKnock> knocks;
  BlockChoice break_sound;
  std::vector<DamageOperation> operations;
  int reward_gold = 0;
  bool reward_message = false;
  std::string reward_call;  // the timed call that checks the reward
  std::string break_operation;
  float density = 1;  // mass per square unit
  float friction = 0.5f;
  std::map<std::string, std::string> sounds;  // clip field (crujirr, romper1, ...) -> clip
  std::vector<SpriteVariant> sprites;

  const DamageOperation* operation(std::string_view name) const;
};

struct AmmunitionKind {
  std::string kind;  // "ordinary", "big", ...
  std::string selection_flag, select_operation, panel_button;
  std::string count_field, cached_count, ready_flag;  // empty for the ordinary bomb
  std::string template_field;                         // the launcher's field (projectile1, ...)
  std::string template_name;                          // the object template fired
  std::string bomb;                                   // the bomb component of that template
  float mass = 1;     // of the projectile: the launch speed is force x 7 x 0.02 / mass
  std::string icon;   // the sprite of its button in the cannon's ammunition panel
  std::string label;  // the string-table key of its name
};

struct BlastWave {
  float radius = 0;
  float arm_at = 0;                              // seconds after the bomb goes off
  std::map<std::string, BlastPieceRule> pieces;  // by tag
  float soldier_push = 0, soldier_damage = 0;
  bool soldier_frees = true;
};

struct BlastTuning {
  std::string name;                            // the blast component
  std::vector<BlastWave> waves;                // one for most blasts, three for the nuclear one
  std::map<std::string, std::string> weapons;  // weapon component -> effect
  int tnt_threshold = 0;                       // sets off TNT when a draw 0..99 is at most this
  float life = -1;  // acts only this long after arming; < 0: for its whole life
};

struct BombTuning {
  std::string name;   // the bomb body component
  std::string blast;  // the blast component it arms (empty for effector bombs)
  float radius = 0;
  float remove_after = 0;
  float grow = 0, grow_after = 0;  // force-effector bombs: radius growth and its delay
  float gy = 0;                    // TNT: knock speed scale
};

struct EffectorRule {
  float force = 0, variation = 0, damage = 0;
};

struct Tuning {
  std::map<std::string, MaterialTuning> materials;  // by material name
  std::vector<AmmunitionKind> ammunition;           // in the launcher's firing order
  std::map<std::string, BlastTuning> blasts;
  std::map<std::string, BombTuning> bombs;
  std::map<std::string, EffectorRule> effector;  // ExplosionBombaEfecto, by tag
  EnemyShotBallistics enemy_shots;
  IndividualBattleTuning individual;

  const MaterialTuning* material(std::string_view name) const;
  const MaterialTuning* material_with_tag(std::string_view tag) const;
};

// Each reads one file's text into `out`; false with the reader's error (file and entry) when the
// file is invalid. Blasts refer to materials, so materials are read first.
bool read_materials(DataReader& reader, std::string_view text, Tuning& out);
bool read_ammunition(DataReader& reader, std::string_view text, Tuning& out);
bool read_blasts(DataReader& reader, std::string_view text, Tuning& out);

}  // namespace kb
