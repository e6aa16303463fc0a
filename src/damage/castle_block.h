#pragma once
// What the three kinds of castle block share: hit points lowered by knocks, blasts and the named
// damage operations; damage looks and creaks as they fall; the release to physics; the break into
// debris; and the reward an enemy block pays. What differs between wood, stone and iron (which
// knock costs what, which sound and look comes when, the amounts of the operations, the reward)
// is data: the materials table, set on each block by the castle templates as a scene editor
// would. The planks', columns' and beams' components are thin named faces of this one class.
#include <string>
#include <string_view>
#include <vector>

#include "damage/rest_clock.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class Rigidbody;
class SpriteRenderer;
class cabar;
class descolgarrajola;
class manejarCanvasprincipalprimero;

// A chain of draws: each entry draws a whole number from 0 to 49 and is taken when the number is
// below `below`; the last entry is taken when none was. `what` names a field of the block: a clip
// field ("crujirr", "romper2", ...) or a damage look ("damagedSprite", "damagedSprite2", ...).
struct BlockPick {
  std::string what;
  int below = 50;
};
using BlockChoice = std::vector<BlockPick>;

// The squared-speed thresholds of a material: ju = gy², jux2 = gy² / 2, jux3 = gy² / 3.
enum class BlockThreshold { None, Ju, Jux2, Jux3 };

// One rule of what a knock does, checked in order when a collision begins. Every comparison is
// strict: a knock exactly at a threshold is neither above nor below it.
struct BlockKnock {
  enum class Other { Any, Shot, NotShot };
  Other other = Other::Any;  // a shot is an object tagged "projectil" or "proyectilenemigo"
  BlockThreshold above = BlockThreshold::Jux3;
  BlockThreshold below = BlockThreshold::None;  // None: no upper bound
  bool only_quiet = false;                      // only while the block's audio is silent
  bool only_whole = false;                      // only while the hit points are above 0
  float damage = 0;
  BlockChoice sound;
};

// A damage stage, reached the first time the hit points are at or below `at`.
struct BlockStage {
  float at = 0;
  BlockChoice sound;
  BlockChoice look;
};

struct BlockOperation {
  std::string name;
  float amount = 0;
  bool frees = false;  // also releases the block to physics
};

struct BlockRules {
  float hit_points = 0;            // at start
  float release_at = 0;            // freed every frame at or below these hit points
  std::string release_sound;       // clip field played the first time it is freed so (or none)
  std::vector<BlockStage> stages;  // checked in this order every frame
  std::vector<BlockKnock> knocks;
  std::vector<BlockOperation> operations;
  BlockChoice break_sound;
  int reward_gold = 0;
  bool reward_message = false;  // the enemy castle shows the reward where the block broke
  std::string reward_call;      // the timed call that finds out whether the block pays
};

class CastleBlock : public Component {
 public:
  static constexpr float kVolume = 0.6f;
  static constexpr double kRewardCheckDelay = 2.0;
  static constexpr double kRemoveAfterBreak = 1.4;
  static constexpr float kEnemySideX = -20.0f;  // blocks beyond it belong to the enemy castle

  BlockRules rules;
  // The material's hit-point field (each face names it). Other parts lower it directly; the
  // block hears of every change and looks at itself in its next frame.
  Watched<float, Component> hit_points{this, 0.0f};
  float gy = 0;  // impact speed scale; the thresholds below are computed from it
  float ju = 0, jux2 = 0, jux3 = 0;

  Ref<AudioSource> esteaudio;
  std::string crujirr, crujirr2, crujirr3, romper1, romper2, romper3, impacto;  // clips
  std::string damagedSprite, damagedSprite2, damagedSprite3;                    // damage overlays
  std::string sittemaparticulas;                                                // the break effect
  Ref<Rigidbody> rbo;
  Ref<SpriteRenderer> spriteRenderer;  // the intact look
  Ref<SpriteRenderer> overlay;         // where the damage looks show, on top of it
  bool segurokill = false;             // broken by the frame check
  bool segurocrujir = false;           // the release creak has sounded
  std::vector<bool> stages_reached;
  bool segurorecop = false;            // the reward question is settled (paid, or never will be)
  bool segurorecopdeposicion = false;  // an enemy block: pays when it breaks
  Ref<manejarCanvasprincipalprimero> manejarcanvasD;
  Ref<GameObject> castillomio;  // the enemy castle, whose controller shows the reward
  Ref<cabar> rot;
  float target = 0;              // rotation of the break effect
  Vec2 piece_size{};             // the block's own size (before its rotation)
  Ref<descolgarrajola> soporte;  // its release sensor

  // The damage operation of that name in the rules (resta, restamucho, restar, ...): false when
  // the material has none.
  bool apply_operation(std::string_view name);
  void free_block();
  // Breaks now: no collider, hidden, paid once if it is an enemy block, sound, effect, removal.
  void break_block();
  int breaks() const { return breaks_; }
  // Frozen where it came to rest after it was let go.
  bool at_rest() const { return resting_; }
  // Something moved near a block frozen at rest, or struck it: it is let go to physics again
  // (nothing happens to a block that is not at rest).
  void wake_from_rest();
  // Something happened to it (a blow, a knock, a release): it looks at itself in its next frame.
  // A frozen block that has nothing left to do stops looking until then.
  void notice() { enabled = true; }

  // --- timed calls
  void llevarparentesis();
  void reward_check();

  void on_start() override;
  void on_frame() override;
  void on_collision_begin(const Collision& c) override;
  void on_collision_end(const Collision& c) override;
  void on_field_written() override;

  KB_METHODS(CastleBlock, {"llevarparentesis", &CastleBlock::llevarparentesis})

 private:
  float threshold(BlockThreshold t) const;
  // The clip or look a choice lands on, as the field's value ("" when the field is empty).
  std::string pick(const BlockChoice& choice);
  const std::string* field(std::string_view name) const;
  void play(const std::string& clip);
  void show_look(const std::string& sprite);
  bool quiet() const;
  // Watches a loose block for lying still (see RestClock), and freezes it where it lies, as a
  // castle stands before it is hit, until something near it moves or it is struck.
  void watch_rest();
  void come_to_rest();
  int breaks_ = 0;
  bool resting_ = false;
  float rest_hit_points_ = 0;  // a blow that lowers them wakes a block at rest
  float seen_hit_points_ = 0;  // what they were when it last heard of them
  RestClock rest_clock_;
  // The rag-doll limbs touching it. Its release sensor does not watch soldiers: a block at rest
  // on one is let go when the limb moves off or goes (but not for the contacts its own freezing
  // remade, in the step after it froze).
  std::vector<HandleId> dolls_;
  double frozen_at_ = -1;  // physics time when it froze
  bool removal_scheduled_ = false;
};

}  // namespace kb
