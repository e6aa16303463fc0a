/*
 * Reads three tuning files, for materials, ammunition and blasts, into one Tuning object. Each
 * reader checks its names against fixed lists, the method table or the launcher's own kinds, so
 * that a name in the data matches something in the code. Materials have to be read before blasts,
 * because blast rules are checked against the material tags and damage operations already stored
 * in the Tuning. Each reader builds local tables and moves them in only on success, so a failed
 * file leaves the earlier values in place.
 */
#include "content/data/tuning.h"

#include <algorithm>
#include <array>
#include <set>

#include "content/data/json_reader.h"
#include "damage/quitarvida_objetos.h"
#include "damage/quitarvidabigahierro.h"
#include "damage/quitarvidacolumnas.h"
#include "data/vocabulary.h"
#include "platform/core/method_table.h"
#include "weapons/instanciador_de_disparos_canon1.h"

namespace kb {

namespace {

// A linear, case-sensitive search; the template lets it take lists of different lengths.
template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Each tag may be used by one material only, so this list also limits the file to three materials.
constexpr std::array<std::string_view, 3> kPieceTags = {tags::kTablacorte, tags::kColumnas,
                                                        tags::kColumnasmetal};
// The chosen name is also the component whose methods the operation names are checked against.
constexpr std::array<std::string_view, 3> kHitPointComponents = {
    "QuitarvidaObjetos", "Quitarvidacolumnas", "quitarvidabigahierro"};
constexpr std::array<std::string_view, 7> kSoundFields = {
    "crujirr", "crujirr2", "crujirr3", "romper1", "romper2", "romper3", "impacto"};
constexpr std::array<std::string_view, 2> kShapes = {"box", "roof"};
// The components an ammunition kind may name as its bomb.
constexpr std::array<std::string_view, 9> kBombBodies = {
    "bombaimpacto",      "Superbombexterior",    "superbombcadena",
    "SegundoPowerrange", "PowerRange",           "creardivisiondemuniciontres",
    "creardivisiocinco", "segunbombapenetrante", "bombanuvclearexterior"};
constexpr std::array<std::string_view, 6> kBlasts = {"Explosion",
                                                     "Sperbombinterior",
                                                     "bombaimpactointerior",
                                                     "superbombinteriocadena",
                                                     "impactointeriorpiedra",
                                                     "bombanucleinterior"};
// The keys allowed under "bombs" in the blast file. This set differs from kBombBodies: "explota"
// appears only here and "superbombcadena" only there.
constexpr std::array<std::string_view, 5> kBombsWithValues = {
    "bombaimpacto", "Superbombexterior", "explota", "PowerRange", "bombanuvclearexterior"};
constexpr std::array<std::string_view, 5> kWeaponComponents = {
    "DestrccionCanon", "recibirdanosyreparar", "Destrccioncanon2", "Destruirelcanonenemigo",
    "destruirellaserenemigo"};
constexpr std::array<std::string_view, 5> kWeaponEffects = {"destroy", "set_zero", "minus_20",
                                                            "minus_20_while_positive", "untouched"};

bool parse(DataReader& reader, std::string_view text, nlohmann::json& doc) {
  return reader.parse(text, doc);
}

// Reads {"key": {...}, ...} calling visit(name, reader) for each member.
void each_member(ObjectReader& parent, std::string_view key, bool required,
                 const std::function<void(const std::string&, ObjectReader&)>& visit) {
  // Works like each_object, but for an object whose keys are names. Members come in sorted key
  // order, not in file order, because nlohmann::json keeps its objects sorted.
  const nlohmann::json* obj = parent.object(key, required);
  if (!obj) return;
  for (auto it = obj->begin(); it != obj->end() && parent.ok(); ++it) {
    // The entry joins parent, key and member name, so an error under "materials" reads
    // "materials.NAME.field".
    ObjectReader item(parent.reader(), it.value(), parent.entry_of(key) + "." + it.key());
    if (!parent.ok()) return;
    visit(it.key(), item);
    item.finish();
  }
}

// The order matters: looks_needed turns a position in this list into a number of overlays.
constexpr std::array<std::string_view, 3> kLooks = {"damagedSprite", "damagedSprite2",
                                                    "damagedSprite3"};

// [["crujirr", 30], ["crujirr2"]]: each pick names a field and the bound its draw 0..49 must fall
// below (the last pick needs none: it is taken when no other was).
BlockChoice read_choice(ObjectReader& r, std::string_view key, const MaterialTuning& m,
                        bool looks) {
  BlockChoice out;
  const nlohmann::json* list = r.array(key, false, 4);
  if (!list) return out;
  for (std::size_t i = 0; i < list->size() && r.ok(); ++i) {
    const auto& e = (*list)[i];
    const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
    // A pick is an array of one or two elements, and the tests run from its shape to its types to
    // its values, so nothing is read as the wrong type.
    if (!e.is_array() || e.empty() || e.size() > 2 || !e[0].is_string() ||
        (e.size() == 2 &&
         (!e[1].is_number_integer() || e[1].get<int>() < 0 || e[1].get<int>() > 50))) {
      r.fail(at, "must be [field] or [field, a bound from 0 to 50]");
      break;
    }
    BlockPick p;
    p.what = e[0].get<std::string>();
    // A missing bound becomes 50, which every draw is below. With bounds 30 and none, draws 0 to
    // 29 take the first pick and 30 to 49 the second.
    p.below = e.size() == 2 ? e[1].get<int>() : 50;
    // Looks are checked against the fixed list, but sounds against the clips this material has, so
    // m.sounds must be filled before any choice is read.
    if (looks ? !one_of(kLooks, p.what) : !m.sounds.count(p.what)) {
      r.fail(at, looks ? "names no damage look (damagedSprite, damagedSprite2, damagedSprite3)"
                       : "names a clip field the material has no sound for");
      break;
    }
    out.push_back(std::move(p));
  }
  return out;
}

// An absent or empty text gives the fallback, so a caller that passes None can tell that no
// threshold was given.
BlockThreshold read_threshold(ObjectReader& r, std::string_view key, BlockThreshold fallback) {
  const std::string t = r.text(key);
  if (t.empty()) return fallback;
  if (t == "ju") return BlockThreshold::Ju;
  if (t == "jux2") return BlockThreshold::Jux2;
  if (t == "jux3") return BlockThreshold::Jux3;
  r.fail(key, "must be ju, jux2 or jux3");
  return fallback;
}

// Needs m.sounds and m.hit_points already read: the first checks every clip name here and the
// second bounds the stages.
void read_block_rules(ObjectReader& r, MaterialTuning& m) {
  m.release_sound = r.text("release_sound");
  if (r.ok() && !m.release_sound.empty() && !m.sounds.count(m.release_sound))
    return r.fail("release_sound", "names a clip field the material has no sound for");
  r.each_object("stages", false, 4, [&](ObjectReader& s) {
    BlockStage stage;
    // With 100 hit points, a stage at 120 is refused.
    stage.at = s.required_number("at", 0, m.hit_points);
    stage.sound = read_choice(s, "sound", m, false);
    stage.look = read_choice(s, "look", m, true);
    m.stages.push_back(std::move(stage));
  });
  // The list must be present, though an empty one passes.
  r.each_object("knocks", true, 8, [&](ObjectReader& k) {
    BlockKnock knock;
    // "any" is also the default and leaves knock.other at its initial value.
    const std::string other = k.text("other", "any");
    if (other == "shot")
      knock.other = BlockKnock::Other::Shot;
    else if (other == "not_shot")
      knock.other = BlockKnock::Other::NotShot;
    else if (other != "any")
      return k.fail("other", "must be any, shot or not_shot");
    knock.above = read_threshold(k, "above", BlockThreshold::None);
    // None cannot be written in the file, so here it means the field was left out. The upper
    // threshold below is optional and may stay None.
    if (k.ok() && knock.above == BlockThreshold::None) return k.fail("above", "is missing");
    knock.below = read_threshold(k, "below", BlockThreshold::None);
    knock.only_quiet = k.boolean("quiet", false);
    knock.only_whole = k.boolean("whole", false);
    knock.damage = k.number("damage", 0, 0, 10000);
    knock.sound = read_choice(k, "sound", m, false);
    m.knocks.push_back(std::move(knock));
  });
  m.break_sound = read_choice(r, "break_sound", m, false);
}

// How many overlays each look of the material needs: up to the deepest look a stage shows.
int looks_needed(const MaterialTuning& m) {
  // The count follows the deepest look, not the number of different looks: a stage that shows only
  // damagedSprite3 needs three overlays.
  int n = 0;
  for (const BlockStage& s : m.stages)
    for (const BlockPick& p : s.look)
      for (std::size_t i = 0; i < kLooks.size(); ++i)
        if (p.what == kLooks[i]) n = std::max(n, static_cast<int>(i) + 1);
  return n;
}

}  // namespace

// Returns nullptr when there is no such operation. The pointer goes into the vector, so adding an
// operation can make it invalid.
const DamageOperation* MaterialTuning::operation(std::string_view op) const {
  for (const auto& o : operations)
    if (o.name == op) return &o;
  return nullptr;
}

// The pointer stays good until the materials are replaced, which a successful read_materials does.
const MaterialTuning* Tuning::material(std::string_view name) const {
  auto it = materials.find(std::string(name));
  return it == materials.end() ? nullptr : &it->second;
}

const MaterialTuning* Tuning::material_with_tag(std::string_view tag) const {
  // read_materials refuses a repeated tag, so at most one material can match.
  for (const auto& [name, m] : materials)
    if (m.tag == tag) return &m;
  return nullptr;
}

bool read_materials(DataReader& reader, std::string_view text, Tuning& out) {
  nlohmann::json doc;
  if (!parse(reader, text, doc)) return false;
  ObjectReader root(reader, doc, "");
  std::map<std::string, MaterialTuning> materials;
  std::set<std::string> tags_seen;
  // The order of reading inside a material matters: the component before its operations, the hit
  // points before release_at and the stages, the sounds before the block rules, and the stages
  // before the sprites.
  each_member(root, "materials", true, [&](const std::string& name, ObjectReader& r) {
    MaterialTuning m;
    m.name = name;
    if (!is_content_name(name)) return r.fail("", "is not a material name");
    m.tag = r.required_text("tag");
    if (r.ok() && !one_of(kPieceTags, m.tag))
      return r.fail("tag", "must be the tag of planks, columns or iron beams");
    // insert() reports false for a tag already seen, which keeps material_with_tag unambiguous.
    if (r.ok() && !tags_seen.insert(m.tag).second)
      return r.fail("tag", "is already the tag of another material");
    m.component = r.required_text("component");
    if (r.ok() && !one_of(kHitPointComponents, m.component))
      return r.fail("component", "is not a hit-point component of castle pieces");
    m.template_name = r.required_text("template");
    m.hit_points = r.required_number("hit_points", 1, 10000);
    m.gy = r.required_number("gy", 0.1f, 100);
    // The upper bound is the value just read, so a piece cannot be set to release above its full
    // hit points.
    m.release_at = r.required_number("release_at", 0, m.hit_points);
    r.each_object("operations", true, 8, [&](ObjectReader& o) {
      DamageOperation op;
      op.name = o.required_text("name");
      op.amount = o.required_number("amount", 0, 10000);
      op.frees = o.boolean("frees", false);
      // The operation is added only after this test, so the lookup sees just the earlier ones.
      if (o.ok() && m.operation(op.name)) return o.fail("name", "is listed twice");
      // The method table must know the name for this component; a name belonging to another
      // component is refused.
      if (o.ok() && !method_exists(m.component, op.name))
        return o.fail("name", "is no damage operation of " + m.component);
      m.operations.push_back(op);
    });
    m.reward_gold = r.required_integer("reward_gold", 0, 100000);
    m.reward_message = r.boolean("reward_message", false);
    m.reward_call = r.required_text("reward_call");
    m.break_operation = r.required_text("break_operation");
    if (r.ok() && !method_exists(m.component, m.reward_call))
      return r.fail("reward_call", "is no timed call of " + m.component);
    if (r.ok() && !method_exists(m.component, m.break_operation))
      return r.fail("break_operation", "is no operation of " + m.component);
    m.density = r.required_number("density", 0.01f, 1000);
    m.friction = r.number("friction", 0.5f, 0, 10);
    // The outer finish() knows only the key "sounds", so the clip fields inside are checked by
    // hand.
    if (const nlohmann::json* sounds = r.object("sounds"))
      for (auto it = sounds->begin(); it != sounds->end(); ++it) {
        if (!one_of(kSoundFields, it.key()))
          return r.fail("sounds", "has unknown clip field \"" + it.key() + "\"");
        if (!it->is_string() || !is_content_name(it->get<std::string>()))
          return r.fail("sounds." + it.key(), "must name a sound clip");
        m.sounds[it.key()] = it->get<std::string>();
      }
    read_block_rules(r, m);
    r.each_object("sprites", true, 8, [&](ObjectReader& s) {
      SpriteVariant v;
      v.shape = s.required_text("shape");
      if (s.ok() && !one_of(kShapes, v.shape))
        return s.fail("shape", "must be \"box\" or \"roof\"");
      v.sprite = s.required_text("sprite");
      v.size = s.vec2("size", {}, 20, 0.05f);
      // vec2 returns its fallback for an absent field without failing, so the size is made
      // required here.
      if (!s.has("size")) s.fail("size", "is missing");
      v.damage = s.texts("damage", 4);
      // Relies on the stages read by read_block_rules above. Overlays beyond the number needed are
      // allowed, up to four.
      if (s.ok() && static_cast<int>(v.damage.size()) < looks_needed(m))
        s.fail("damage", "has fewer overlays than the stages show");
      m.sprites.push_back(std::move(v));
    });
    // Roof looks are optional, but a material with none for boxes fails.
    if (r.ok() && std::none_of(m.sprites.begin(), m.sprites.end(),
                               [](const SpriteVariant& v) { return v.shape == "box"; }))
      r.fail("sprites", "needs at least one look for box pieces");
    materials.emplace(name, std::move(m));
  });
  root.finish();
  if (!reader.ok()) return false;
  // An empty "materials" object passes each_member without a single visit, so it is caught here.
  if (materials.empty()) {
    reader.fail("materials", "lists no material");
    return false;
  }
  // Only the materials change; ammunition and blasts already in out stay, even though the blasts
  // were checked against the old materials.
  out.materials = std::move(materials);
  return true;
}

bool read_ammunition(DataReader& reader, std::string_view text, Tuning& out) {
  nlohmann::json doc;
  if (!parse(reader, text, doc)) return false;
  ObjectReader root(reader, doc, "");
  std::vector<AmmunitionKind> kinds;
  // The list has to follow the launcher's own order: each entry is compared with the launcher's
  // kind at the same position.
  root.each_object("kinds", true, 16, [&](ObjectReader& r) {
    AmmunitionKind k;
    k.kind = r.required_text("kind");
    k.selection_flag = r.required_text("selection_flag");
    k.select_operation = r.required_text("select_operation");
    k.panel_button = r.required_text("panel_button");
    k.count_field = r.text("count_field");
    k.cached_count = r.text("cached_count");
    k.ready_flag = r.text("ready_flag");
    k.template_field = r.required_text("template_field");
    k.template_name = r.required_text("template");
    k.bomb = r.required_text("bomb");
    k.mass = r.required_number("mass", 0.05f, 1000.0f);
    k.icon = r.required_text("icon");
    k.label = r.required_text("label");
    // After a failure some of these texts may be empty, so the comparisons below would mean
    // nothing.
    if (!r.ok()) return;
    if (!one_of(kBombBodies, k.bomb)) return r.fail("bomb", "is not a bomb component");
    // The three names are all given or all empty: a count field without a ready flag fails, and so
    // does a ready flag alone.
    const bool counted = !k.count_field.empty();
    if (counted != !k.cached_count.empty() || counted != !k.ready_flag.empty())
      return r.fail("", "a counted kind needs its count, cache and ready flag; the ordinary none");
    for (const auto& other : kinds)
      if (other.kind == k.kind || other.selection_flag == k.selection_flag)
        return r.fail("kind", "is listed twice");
    if (kinds.empty() && counted)
      return r.fail("", "the table must start with the unlimited ordinary bomb");
    // The names must be the launcher's own, in its firing order.
    using Launcher = InstanciadorDeDisparosCanon1;
    // Tested before the launcher's list is indexed just below, so one entry too many cannot read
    // past its end.
    if (kinds.size() >= Launcher::kinds().size())
      return r.fail("", "is one kind more than the launcher has");
    // The number of kinds accepted so far is the position of this one: after two, the third is
    // compared with element 2.
    const Launcher::Kind& own = Launcher::kinds()[kinds.size()];
    if (k.selection_flag != own.selection_flag)
      return r.fail("selection_flag",
                    "is not the launcher's next kind (" + std::string(own.selection_flag) + ")");
    // Every one of these names must equal the launcher's, so an optional one left empty here must
    // be empty there too.
    if (k.select_operation != own.select_operation || k.count_field != own.count_field ||
        k.cached_count != own.cached_count || k.ready_flag != own.ready_flag ||
        k.template_field != own.template_field)
      return r.fail("", "does not name the launcher's fields of " + k.selection_flag);
    if (!method_exists("manejarcanomesconcanvaspropio", k.panel_button))
      return r.fail("panel_button", "is not a button of the cannon panel");
    kinds.push_back(std::move(k));
  });
  root.finish();
  if (!reader.ok()) return false;
  // Covers the empty list, which the checks on each entry never see.
  if (kinds.empty() || !kinds.front().count_field.empty()) {
    reader.fail("kinds", "must start with the unlimited ordinary bomb");
    return false;
  }
  // Too many kinds were refused during the visit, so a difference here means that some are
  // missing.
  if (kinds.size() != InstanciadorDeDisparosCanon1::kinds().size()) {
    reader.fail("kinds", "must list every kind the launcher has");
    return false;
  }
  out.ammunition = std::move(kinds);
  return true;
}

bool read_blasts(DataReader& reader, std::string_view text, Tuning& out) {
  nlohmann::json doc;
  if (!parse(reader, text, doc)) return false;
  // Without materials no piece tag could be matched, so the caller has to run read_materials on
  // the same Tuning first.
  if (out.materials.empty()) {
    reader.fail("", "the materials are needed first");
    return false;
  }
  ObjectReader root(reader, doc, "");
  std::map<std::string, BlastTuning> blasts;
  std::map<std::string, BombTuning> bombs;
  std::map<std::string, EffectorRule> effector;
  // Reads one wave from either place it can stand, an element of "waves" or the blast itself. The
  // window argument is the blast's push_window, used by pieces that give none of their own.
  auto read_wave = [&](ObjectReader& w, float window, BlastWave& wave) {
    wave.radius = w.number("radius", 0, 0, 100);
    wave.arm_at = w.number("arm_at", 0, 0, 60);
    each_member(w, "pieces", false, [&](const std::string& tag, ObjectReader& p) {
      // Pieces are keyed by the material's tag, not by its name.
      const MaterialTuning* m = out.material_with_tag(tag);
      if (!m) return p.fail("", "is not the tag of a material");
      BlastPieceRule rule;
      rule.operation = p.text("operation");
      if (!rule.operation.empty() && !m->operation(rule.operation))
        return p.fail("operation", "is not a damage operation of " + m->name);
      // A plain 20 gives minimum and maximum 20, [10, 30] gives 10 and 30, and an absent field
      // gives 0 for both.
      const Vec2 d = p.range("damage", {}, 0, 10000);
      rule.damage_min = d.x;
      rule.damage_max = d.y;
      rule.push = p.number("push", 0, 0, 100000);
      // The fallback is returned without a range check, so the -1 of a blast without a window
      // passes through.
      rule.push_window = p.number("push_window", window, 0, 60);
      rule.frees = p.boolean("frees", false);
      wave.pieces[tag] = rule;
    });
    if (const nlohmann::json* s = w.object("soldiers")) {
      ObjectReader sr(reader, *s, w.entry_of("soldiers"));
      wave.soldier_push = sr.number("push", 0, 0, 100000);
      // "soldiers" may be left out, but once present it must give a damage; they are freed unless
      // the file says otherwise.
      wave.soldier_damage = sr.required_number("damage", 0, 10000);
      wave.soldier_frees = sr.boolean("frees", true);
      sr.finish();
    }
  };
  each_member(root, "blasts", true, [&](const std::string& name, ObjectReader& r) {
    if (!one_of(kBlasts, name)) return r.fail("", "is not a blast component");
    BlastTuning b;
    b.name = name;
    // The fallback -1 lies outside the accepted 0 to 60, so it marks a window that was not given.
    const float window = r.number("push_window", -1, 0, 60);
    // With "waves" present, wave fields on the blast itself are never asked for, so a "radius"
    // beside the list is refused by finish() as unknown.
    if (r.has("waves")) {
      r.each_object("waves", true, 4, [&](ObjectReader& w) {
        // The wave is added first and filled in place; read_wave does not add waves, so the
        // reference stays valid.
        b.waves.emplace_back();
        read_wave(w, window, b.waves.back());
      });
    } else {
      // A single wave: its rules stand on the blast itself.
      b.waves.emplace_back();
      read_wave(r, window, b.waves.back());
    }
    if (const nlohmann::json* weapons = r.object("weapons"))
      for (auto it = weapons->begin(); it != weapons->end() && r.ok(); ++it) {
        if (!one_of(kWeaponComponents, it.key()))
          return r.fail("weapons." + it.key(), "is not a weapon component");
        if (!it->is_string() || !one_of(kWeaponEffects, it->get<std::string>()))
          return r.fail("weapons." + it.key(),
                        "must be one of destroy, set_zero, minus_20, "
                        "minus_20_while_positive, untouched");
        b.weapons[it.key()] = it->get<std::string>();
      }
    // Required, so even -1 must be written out.
    b.tnt_threshold = r.required_integer("tnt_threshold", -1, 99);
    // As with the window, -1 can only come from an absent field.
    b.life = r.number("life", -1, 0, 60);
    blasts.emplace(name, std::move(b));
  });
  // Read after the blasts, because a bomb's "blast" is looked up among those of this same text,
  // not among the ones already stored in out.
  each_member(root, "bombs", true, [&](const std::string& name, ObjectReader& r) {
    if (!one_of(kBombsWithValues, name)) return r.fail("", "is not a bomb component with values");
    BombTuning b;
    b.name = name;
    b.blast = r.text("blast");
    if (!b.blast.empty() && !blasts.count(b.blast))
      return r.fail("blast", "is not a blast of this file");
    b.radius = r.number("radius", 0, 0, 100);
    b.remove_after = r.required_number("remove_after", 0, 60);
    b.grow = r.number("grow", 0, 0, 100);
    b.grow_after = r.number("grow_after", 0, 0, 60);
    b.gy = r.number("gy", 0, 0, 100);
    bombs.emplace(name, std::move(b));
  });
  each_member(root, "effector", false, [&](const std::string& tag, ObjectReader& r) {
    if (!tags::is_known(tag) || tag.empty()) return r.fail("", "is not a tag of the game");
    EffectorRule e;
    // The force may be negative, unlike the variation and the damage.
    e.force = r.required_number("force", -100000, 100000);
    e.variation = r.number("variation", 0, 0, 100000);
    e.damage = r.number("damage", 0, 0, 10000);
    effector.emplace(tag, e);
  });
  root.finish();
  if (!reader.ok()) return false;
  // The three tables are replaced together, so bombs keep matching the blasts they were checked
  // against. When "effector" is absent, the earlier rules are cleared.
  out.blasts = std::move(blasts);
  out.bombs = std::move(bombs);
  out.effector = std::move(effector);
  return true;
}

}  // namespace kb
