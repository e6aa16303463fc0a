/*
 * Holds the table of components that content files may place, and turns a slot read from such a
 * file into something on an object. read_behaviour_slot checks the name, the place and each field
 * against the table and fills a BehaviourSlot; attach_behaviour later hands that slot to the
 * function registered under its name, or stores it in a record. The table is fixed once built,
 * while the attach functions live in a separate map filled through set_behaviour_attach, so
 * registration has to come before attaching to have an effect.
 */
#include "content/behaviours.h"

#include <cmath>

#include "content/data/json_reader.h"
#include "platform/core/game_object.h"

namespace kb {

namespace {

using F = SlotField;
using P = SlotPlace;

std::vector<BehaviourKind> make_kinds() {
  // Names are kept as string_view, so they must point at text that lives as long as the table, as
  // these literals do. A name built at run time would dangle.
  std::vector<BehaviourKind> k = {
      // Castle controllers (the soldier count comes from the layout).
      {"cabar", P::CastleRoot, {}},
      {"cabarnuetro", P::CastleRoot, {{"oronuestrobatallahora", F::Integer}}},
      // Spawners on castles.
      {"estacreadordecanonesebcastillos",
       P::CastleSpawner,
       {{"canonencastillo", F::Template},
        {"crearuntnth", F::Template},
        {"posicioncanon", F::Place},
        {"posiciontnt", F::Place}}},
      {"estacreadortntysoldados",
       P::CastleSpawner,
       {{"crearsoldado", F::Template},
        {"crearuntnt", F::Template},
        {"dosbarrilesvertical", F::Template},
        {"posicionsoldado", F::Place},
        {"posiciontnt", F::Place}}},
      // Scenery.
      {"scrollparallaxmio",
       P::LandscapeLayer,
       {{"velocidaddemoverse", F::Number},
        {"velocidaddemoverse2", F::Number},
        {"divisordevelociscroll", F::Number},
        {"orthoZoomSpeed", F::Number}}},
      {"Movernubesmenu", P::LandscapeLayer, {{"speed", F::Integer}}},
      {"WaveDrift",
       P::LandscapeLayer,
       {{"reach", F::Number}, {"bob", F::Number}, {"period", F::Number}}},
      {"elegirfondooo",
       P::LandscapeController,
       {{"segurito", F::Integer},
        {"objetoocanvas1", F::Layer},
        {"objetoocanvas2", F::Layer},
        {"objetoocanvas3", F::Layer},
        {"nube1", F::Template},
        {"nube2", F::Template},
        {"nube3", F::Template},
        {"nube4", F::Template},
        {"nube5", F::Template}}},
      {"controldeescenario",
       P::LandscapeController,
       {{"decidirrr", F::Integer}, {"trozo1", F::Layer}, {"trozo2", F::Layer}}},
      {"destruirporfronter", P::Boundary, {}},
  };
  BehaviourKind on_mountain{"Creadordecastillosenmontanasaleatorio",
                            P::LandscapeController,
                            {{"numerinstanciador1a3", F::Integer}}};
  static const char* const kMountainCastles[12] = {
      "castilloenemigosinenmontana1",  "castilloenemigosinenmontana2",
      "castilloenemigosinenmontana3",  "castilloenemigosinenmontana4",
      "castilloenemigosinenmontana5",  "castilloenemigosinenmontana6",
      "castilloenemigosinenmontana7",  "castilloenemigosinenmontana8",
      "castilloenemigosinenmontana9",  "castilloenemigosinenmontana10",
      "castilloenemigosinenmontana11", "castilloenemigosinenmontana12"};
  // Adds the twelve castle fields to numerinstanciador1a3, which makes thirteen fields for this
  // kind.
  for (const char* f : kMountainCastles) on_mountain.fields.push_back({f, F::Template});
  k.push_back(std::move(on_mountain));
  return k;
}

std::map<std::string, BehaviourAttach, std::less<>>& attachers() {
  // Created on first use, so owners may register from static initialisers in whatever order their
  // files are initialised.
  static std::map<std::string, BehaviourAttach, std::less<>> a;
  return a;
}

const char* place_name(SlotPlace p) {
  switch (p) {
    case P::CastleRoot:
      return "a castle's root";
    case P::CastleSpawner:
      return "a castle's spawner";
    case P::LandscapeLayer:
      return "a landscape layer";
    case P::LandscapeController:
      return "a landscape's controller";
    case P::Boundary:
      return "a world boundary";
  }
  // Reached only by a value outside the enum, since each place returns above.
  return "?";
}

}  // namespace

const std::vector<BehaviourKind>& behaviour_kinds() {
  // Built once and never changed, so the pointers find_behaviour_kind returns stay valid until the
  // program ends.
  static const std::vector<BehaviourKind> kinds = make_kinds();
  return kinds;
}

const BehaviourKind* find_behaviour_kind(std::string_view name) {
  for (const auto& k : behaviour_kinds())
    if (k.name == name) return &k;
  return nullptr;
}

const SlotValue* BehaviourSlot::field(std::string_view key) const {
  auto it = fields.find(std::string(key));
  // Null means the content file did not give the field, so the caller has to supply its own
  // default. The pointer is into this slot's map and lasts no longer than that entry.
  return it == fields.end() ? nullptr : &it->second;
}

void read_behaviour_slot(ObjectReader& r, std::string_view name_key, SlotPlace place,
                         BehaviourSlot& out,
                         const std::function<bool(std::string_view)>& template_exists,
                         const std::function<bool(std::string_view)>& layer_exists) {
  // Clears what an earlier read left. On a failure further down, the name and the fields read so
  // far remain in `out`, so callers must look at the reader's state and not at out.empty().
  out = {};
  out.name = r.required_text(name_key);
  if (!r.ok()) return;
  const BehaviourKind* kind = find_behaviour_kind(out.name);
  if (!kind) return r.fail(name_key, "is not a component content can place");
  if (kind->place != place)
    return r.fail(name_key, std::string("does not belong on ") + place_name(place));
  const nlohmann::json* fields = r.object("fields");
  // Without a "fields" object the slot keeps its name and has no values.
  if (!fields) return;
  const std::string entry = r.entry_of("fields");
  for (auto it = fields->begin(); it != fields->end(); ++it) {
    const std::string at = entry + "." + it.key();
    const SlotField* type = nullptr;
    for (const auto& [n, t] : kind->fields)
      if (n == it.key()) type = &t;
    // A misspelt field is an error here, not ignored. A known field that is absent is not reported
    // and simply gets no entry.
    if (!type) return r.reader().fail(entry, "unknown field \"" + it.key() + "\" of " + out.name);
    SlotValue v;
    v.kind = *type;
    const auto& j = it.value();
    switch (*type) {
      case F::Number:
        // The type test comes first because get<double> throws on a value that is not a number.
        // The limit is inclusive: 1000000 passes and 1000001 is refused.
        if (!j.is_number() || !std::isfinite(j.get<double>()) || std::fabs(j.get<double>()) > 1e6)
          return r.reader().fail(at, "must be a number");
        v.number = j.get<float>();
        break;
      case F::Integer:
        // A value with a decimal point, such as 3.0, is refused even though it is whole. The
        // bounds keep the cast to int in range: 3000000000 is turned down instead of being cut
        // short.
        if (!j.is_number_integer() || j.get<long long>() < -1000000000 ||
            j.get<long long>() > 1000000000)
          return r.reader().fail(at, "must be a whole number");
        v.integer = static_cast<int>(j.get<long long>());
        break;
      case F::Boolean:
        if (!j.is_boolean()) return r.reader().fail(at, "must be true or false");
        v.boolean = j.get<bool>();
        break;
      case F::Template:
      case F::Layer:
        // Both kinds must be well-formed names. Whether the name exists is checked only when the
        // caller passed the matching function, so without one an unknown name is accepted.
        if (!j.is_string() || !is_content_name(j.get<std::string>()))
          return r.reader().fail(at, "must be a name");
        v.text = j.get<std::string>();
        if (*type == F::Template && template_exists && !template_exists(v.text))
          return r.reader().fail(at, "names no object template (\"" + v.text + "\")");
        if (*type == F::Layer && layer_exists && !layer_exists(v.text))
          return r.reader().fail(at, "names no layer of this landscape (\"" + v.text + "\")");
        break;
      case F::Place:
        // The array and size tests must precede j[0] and j[1]. The limit applies to each axis and
        // is inclusive: [100, -100] passes, [100.5, 0] does not.
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number() ||
            !std::isfinite(j[0].get<double>()) || !std::isfinite(j[1].get<double>()) ||
            std::fabs(j[0].get<double>()) > 100 || std::fabs(j[1].get<double>()) > 100)
          return r.reader().fail(at, "must be a point [x, y] within 100 units of its object");
        v.place = {j[0].get<float>(), j[1].get<float>()};
        break;
    }
    out.fields.emplace(it.key(), std::move(v));
  }
}

void set_behaviour_attach(std::string_view name, BehaviourAttach attach) {
  // Registering a name again replaces the earlier function. The name is not compared with the
  // table of kinds.
  attachers()[std::string(name)] = std::move(attach);
}

void attach_behaviour(GameObject& object, const BehaviourSlot& slot) {
  if (slot.empty()) return;
  auto it = attachers().find(slot.name);
  // An empty function counts as none registered, since calling it would throw.
  if (it != attachers().end() && it->second) {
    it->second(object, slot);
    return;
  }
  object.add<BehaviourSlotRecord>().slot = slot;
}

}  // namespace kb
