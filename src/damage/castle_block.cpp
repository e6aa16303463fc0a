/*
 * Runs one piece of a castle from its fixed state through damage, release, rest and breaking, with
 * the numbers and sounds taken from its rules. Contacts and named operations lower the hit points,
 * and on_frame turns the new value into a break, a release or a damage stage. A released piece
 * that lies still long enough is frozen again, until a blow, a hard knock or a lost support wakes
 * it. When nothing is left to watch, the frame loop switches itself off, so whatever changes the
 * block's state must go through notice.
 */
#include "damage/castle_block.h"

#include <cmath>

#include "battle/manejar_canvasprincipalprimero.h"
#include "damage/cabar.h"
#include "damage/descolgarrajola.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

namespace {

bool is_shot(const GameObject* o) {
  return o && (o->compare_tag(tags::kProjectil) || o->compare_tag(tags::kProyectilenemigo));
}

}  // namespace

// The rules have to be filled in before this runs: the hit points, the number of stages and the
// reward call are read from them here.
void CastleBlock::on_start() {
  invoke<&CastleBlock::llevarparentesis>(2.0);
  esteaudio = game_object().get<AudioSource>();
  spriteRenderer = game_object().get<SpriteRenderer>();
  rbo = game_object().get<Rigidbody>();
  segurokill = segurocrujir = segurorecop = segurorecopdeposicion = false;
  stages_reached.assign(rules.stages.size(), false);
  target = 0;
  hit_points = rules.hit_points;
  // Thresholds are kept squared so that contacts can be compared without a square root. With gy =
  // 6 they are 36, 18 and 12, which means speeds of 6, about 4.2 and about 3.5.
  ju = gy * gy;
  jux2 = ju / 2.0f;
  jux3 = ju / 3.0f;
  if (!rules.reward_call.empty()) invoke(rules.reward_call, kRewardCheckDelay);
}

void CastleBlock::llevarparentesis() {
  if (transform().parent()) transform().set_parent(nullptr);
}

void CastleBlock::reward_check() {
  if (GameObject* o = world().find_with_tag(tags::kCanvasbueno))
    manejarcanvasD = o->get<manejarCanvasprincipalprimero>();
  // The side is judged by where the piece is at this moment and is not revised if it later falls
  // across the line.
  if (transform().position().x > kEnemySideX) {
    segurorecopdeposicion = true;
    if (rules.reward_message) {
      castillomio = world().find_with_tag(tags::kCastilloenemigo);
      if (auto* c = castillomio.get()) rot = c->get<cabar>();
    }
  }
}

void CastleBlock::on_frame() {
  // A blow (a blast, a beam, a stone) or a release by something else ends a rest.
  if (resting_) {
    const Rigidbody* rb = rbo.get();
    if (hit_points < rest_hit_points_ || !rb || !rb->is_kinematic()) wake_from_rest();
  }
  if (hit_points <= 0 && !segurokill) {
    break_block();
    segurokill = true;
  }
  // Freed every frame at these hit points, unless it has come to rest since.
  if (hit_points <= rules.release_at && !resting_) {
    free_block();
    if (!segurocrujir) {
      segurocrujir = true;
      if (!rules.release_sound.empty())
        if (const std::string* clip = field(rules.release_sound)) play(*clip);
    }
  }
  // Each stage fires once, but one blow can reach several: with stages at 60 and 30, a drop from
  // 80 to 20 fires both in the same frame, and the later look in the list stays.
  for (std::size_t i = 0; i < rules.stages.size(); ++i) {
    const BlockStage& s = rules.stages[i];
    if (stages_reached[i] || hit_points > s.at) continue;
    stages_reached[i] = true;
    if (!s.sound.empty()) play(pick(s.sound));
    if (!s.look.empty()) show_look(pick(s.look));
  }
  watch_rest();
  // Frozen, and every check above settled for these hit points: nothing changes until they do,
  // or it is let go or knocked (see notice), so the frame loop can skip it until then.
  if (const Rigidbody* rb = rbo.get(); !rb || rb->is_kinematic()) enabled = false;
}

void CastleBlock::on_field_written() {
  if (hit_points == seen_hit_points_) return;  // another field (enabled)
  // Stored before notice runs, so a nested call with the same hit points returns at once.
  seen_hit_points_ = hit_points;
  notice();
}

void CastleBlock::watch_rest() {
  Rigidbody* rb = rbo.get();
  if (!rb || rb->is_kinematic() || !rb->simulated() || breaks_ > 0) {
    // Any interruption restarts the clock, so only an unbroken stretch of stillness counts. A
    // broken block is kinematic or on its way out and must not settle.
    rest_clock_.reset();
    return;
  }
  // Loose: its sensor has nothing to hold.
  if (auto* s = soporte.get()) s->disarm();
  if (rest_clock_.rested(*rb, world().time().game_time)) come_to_rest();
}

void CastleBlock::come_to_rest() {
  Rigidbody* rb = rbo.get();
  if (!rb) return;
  RestClock::freeze(*rb);
  resting_ = true;
  // The baseline for on_frame: hit points below this value mean that something struck the resting
  // block.
  rest_hit_points_ = hit_points;
  rest_clock_.reset();
  frozen_at_ = world().time().fixed_time;
  if (auto* s = soporte.get()) s->arm_around(piece_size);
}

void CastleBlock::wake_from_rest() {
  notice();
  if (!resting_) return;
  resting_ = false;
  rest_clock_.reset();
  if (auto* s = soporte.get()) s->disarm();
  // A broken block stays frozen; freeing it would let its hidden body fall until it is removed.
  if (breaks_ == 0) free_block();
}

void CastleBlock::on_collision_begin(const Collision& c) {
  notice();
  // Remembers which ragdoll colliders touch the block, by id, so that on_collision_end can tell
  // when one of them goes.
  if (const GameObject* o = c.game_object.get(); o && o->layer == layers::kRagdoll)
    dolls_.push_back(c.collider.id());
  if (hit_points <= 0) break_block();
  const float rel2 = c.relative_velocity.length_squared();
  // The other side may have been removed earlier in this batch: then it is no shot.
  const bool shot = is_shot(c.game_object.get());
  // Entries are tested independently, so one contact can apply several, and a later entry sees the
  // damage and sound of the earlier ones. Both limits are strict: with gy = 6, a band above Jux3
  // and below Ju takes a speed of 4 (16) but not 6 (36).
  for (const BlockKnock& k : rules.knocks) {
    if (k.other == BlockKnock::Other::Shot && !shot) continue;
    if (k.other == BlockKnock::Other::NotShot && shot) continue;
    if (!(rel2 > threshold(k.above))) continue;
    if (k.below != BlockThreshold::None && !(rel2 < threshold(k.below))) continue;
    if (k.only_quiet && !quiet()) continue;
    if (k.only_whole && !(hit_points > 0)) continue;
    hit_points -= k.damage;
    if (!k.sound.empty()) play(pick(k.sound));
  }
  // A shot, or a knock hard enough to count, ends a rest.
  if (resting_ && (shot || rel2 > jux3)) wake_from_rest();
}

void CastleBlock::on_collision_end(const Collision& c) {
  // The erase comes first so that the list stays right while the block is loose as well. Contacts
  // with anything but a ragdoll stop here.
  if (std::erase(dolls_, c.collider.id()) == 0 || !resting_) return;
  // Ends reported up to the physics step of the freeze do not count as a doll leaving; the small
  // margin absorbs rounding in the times.
  if (world().time().fixed_time <= frozen_at_ + 1e-9) return;
  const Rigidbody* other = c.rigidbody.get();
  // A doll that was itself frozen has not moved away, so the block rests on. One that is gone or
  // still moving wakes it.
  if (!other || !other->is_kinematic()) wake_from_rest();
}

// The first operation of that name wins, and false tells the caller that the rules have none. Only
// the hit points change here; breaking is left to on_frame or the next contact.
bool CastleBlock::apply_operation(std::string_view name) {
  for (const BlockOperation& op : rules.operations)
    if (op.name == name) {
      hit_points -= op.amount;
      if (op.frees) free_block();
      return true;
    }
  return false;
}

void CastleBlock::free_block() {
  if (auto* rb = rbo.get()) rb->set_kinematic(false);
}

// Can run more than once, from a contact at zero hit points and from on_frame. The reward and the
// removal have their own guards, while each run raises breaks_ and asks for the sound and
// particles again.
void CastleBlock::break_block() {
  ++breaks_;
  GameObject& o = game_object();
  for (Collider* c : o.get_all<Collider>()) c->enabled = false;
  if (auto* rb = rbo.get()) rb->set_kinematic(true);
  if (auto* s = spriteRenderer.get()) s->enabled = false;
  if (auto* s = overlay.get()) s->enabled = false;
  // Hidden and out of reach: what it held up no longer rests on it, and it never pays twice.
  // Deciding at the first break also keeps a block broken before it knew its side (its first
  // two seconds) from paying when it learns it later.
  if (!segurorecop) {
    segurorecop = true;
    if (segurorecopdeposicion)
      if (auto* m = manejarcanvasD.get()) {
        m->oroakibatalla += rules.reward_gold;
        m->actualizarorobatalla();
        m->porcentajedestruidos += 1;
        if (rules.reward_message)
          if (auto* castle = rot.get()) {
            const Vec2 at = transform().position();
            if (o.compare_tag(tags::kTablacorte))
              castle->crearmensajepremio(at);
            else if (o.compare_tag(tags::kColumnas))
              castle->crearmensajepremiocolumna(at);
            else
              castle->crearmensajepremiometal(at);
          }
      }
  }
  if (!rules.break_sound.empty()) play(pick(rules.break_sound));
  if (!sittemaparticulas.empty()) world().spawn(sittemaparticulas, transform().position(), target);
  if (!removal_scheduled_) {
    removal_scheduled_ = true;
    // The delay keeps the hidden object, and with it the audio source playing the break sound, for
    // a while.
    world().destroy(o, kRemoveAfterBreak);
  }
}

float CastleBlock::threshold(BlockThreshold t) const {
  switch (t) {
    case BlockThreshold::Ju:
      return ju;
    case BlockThreshold::Jux2:
      return jux2;
    case BlockThreshold::Jux3:
      return jux3;
    case BlockThreshold::None:
      break;
  }
  // None as a lower limit is zero, so any contact with some relative speed passes it.
  return 0.0f;
}

// Translates a name used in the rules into this block's own clip or sprite; an unknown name gives
// null, which callers treat as nothing to play or show.
const std::string* CastleBlock::field(std::string_view name) const {
  const std::pair<std::string_view, const std::string*> fields[] = {
      {"crujirr", &crujirr},
      {"crujirr2", &crujirr2},
      {"crujirr3", &crujirr3},
      {"romper1", &romper1},
      {"romper2", &romper2},
      {"romper3", &romper3},
      {"impacto", &impacto},
      {"damagedSprite", &damagedSprite},
      {"damagedSprite2", &damagedSprite2},
      {"damagedSprite3", &damagedSprite3}};
  for (const auto& [n, f] : fields)
    if (n == name) return f;
  return nullptr;
}

// Every option before the last gets a fresh roll from 0 to 49, and the last one takes what remains
// whatever its own limit. Limits of 25 and 25 before a third option give 50 %, 25 % and 25 %.
std::string CastleBlock::pick(const BlockChoice& choice) {
  for (std::size_t i = 0; i < choice.size(); ++i) {
    const bool last = i + 1 == choice.size();
    if (last || world().random().range_int(0, 49) < choice[i].below) {
      const std::string* f = field(choice[i].what);
      return f ? *f : std::string();
    }
  }
  return {};
}

// A block without an audio source counts as quiet, so knocks marked only_quiet still do their
// damage.
bool CastleBlock::quiet() const {
  const AudioSource* a = esteaudio.get();
  return !a || !a->is_playing();
}

void CastleBlock::play(const std::string& clip) {
  if (clip.empty()) return;
  if (auto* a = esteaudio.get()) a->play_one_shot(clip, kVolume);
}

// Damage is drawn on the overlay, leaving the block's own sprite as it was; without an overlay
// nothing changes.
void CastleBlock::show_look(const std::string& sprite) {
  if (sprite.empty()) return;
  if (auto* s = overlay.get()) {
    s->sprite = sprite;
    s->enabled = true;
  }
}

}  // namespace kb
