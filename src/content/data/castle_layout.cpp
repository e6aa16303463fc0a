/*
 * Turns castle layout JSON into a CastleLayout and back. Reading fills a local layout through
 * nested ObjectReaders that share one DataReader, checks names against the tuning, the tag
 * vocabulary and the given callbacks, and hands the result over only if nothing failed. Writing
 * builds the text by hand and leaves out optional values that equal the reader's defaults. The two
 * halves must therefore agree: a default changed in the reader alone would alter the meaning of
 * files already written.
 */
#include "content/data/castle_layout.h"

#include <cmath>
#include <cstdio>

#include "content/data/json_reader.h"
#include "content/data/tuning.h"
#include "data/vocabulary.h"

namespace kb {

namespace {

// Limit handed to vec2() for the origin and every position; sizes get limits of their own.
constexpr float kFieldLimit = 500.0f;

// Shared by soldiers, tnt and weapons, which differ only in their key and in the number of entries
// allowed.
void read_slots(ObjectReader& root, std::string_view key, std::size_t max, const LayoutNames& names,
                std::vector<LayoutSlot>& out) {
  root.each_object(key, false, max, [&](ObjectReader& r) {
    LayoutSlot s;
    s.template_name = r.required_text("template");
    if (r.ok() && names.template_exists && !names.template_exists(s.template_name))
      return r.fail("template", "names no object template (\"" + s.template_name + "\")");
    s.position = r.vec2("pos", {}, kFieldLimit);
    // The fallback {} looks the same as a real [0, 0], so an absent position has to be asked for
    // separately.
    if (!r.has("pos")) r.fail("pos", "is missing");
    s.rotation = r.number("rot", 0, -360, 360);
    out.push_back(std::move(s));
  });
}

}  // namespace

// On failure `out` keeps its old value. On success it is replaced whole, and since nothing here
// sets the layout's name, a name put into `out` before the call is lost; set it afterwards.
bool read_castle_layout(DataReader& reader, std::string_view text, const Tuning& tuning,
                        const LayoutNames& names, CastleLayout& out) {
  nlohmann::json doc;
  if (!reader.parse(text, doc)) return false;
  ObjectReader r(reader, doc, "");
  CastleLayout c;
  c.side = r.required_text("side");
  // Tested only while the reading is still good, so a missing side is not also reported as a wrong
  // one.
  if (r.ok() && c.side != "player" && c.side != "enemy")
    r.fail("side", "must be \"player\" or \"enemy\"");
  if (const nlohmann::json* root = r.object("root", true)) {
    ObjectReader rr(reader, *root, "root");
    c.tag = rr.required_text("tag");
    if (rr.ok() && !tags::is_known(c.tag)) rr.fail("tag", "is not a tag of the game");
    if (rr.has("controller"))
      read_behaviour_slot(rr, "controller", SlotPlace::CastleRoot, c.controller, {});
    if (rr.ok()) {
      // The side's castle carries the side's controller; a secondary enemy castle none.
      const bool player = c.side == "player";
      // Side, tag and controller must fit together. A "castillomio" root with side "enemy" stops
      // at this first branch whatever its controller, and a "canonenemigoinsta" root passes only
      // on the enemy side with an empty controller. The last branch catches tags the game knows
      // but no castle root may carry.
      if (c.tag == tags::kCastillomio && (!player || c.controller.name != "cabarnuetro"))
        rr.fail("",
                "a \"castillomio\" root belongs to a player castle with controller cabarnuetro");
      else if (c.tag == tags::kCastilloenemigo && (player || c.controller.name != "cabar"))
        rr.fail("", "a \"castilloenemigo\" root belongs to an enemy castle with controller cabar");
      else if (c.tag == tags::kCanonenemigoinsta && (player || !c.controller.empty()))
        rr.fail("", "a secondary enemy castle (\"canonenemigoinsta\") has no controller");
      else if (c.tag != tags::kCastillomio && c.tag != tags::kCastilloenemigo &&
               c.tag != tags::kCanonenemigoinsta)
        rr.fail("tag", "must be castillomio, castilloenemigo or canonenemigoinsta");
    }
    rr.finish();
  }
  c.landscape = r.text("landscape");
  if (r.ok() && !c.landscape.empty() && names.landscape_exists &&
      !names.landscape_exists(c.landscape))
    r.fail("landscape", "names no landscape (\"" + c.landscape + "\")");
  c.origin = r.vec2("origin", {}, kFieldLimit);
  r.each_object("pieces", true, kMaxLayoutPieces, [&](ObjectReader& p) {
    LayoutPiece piece;
    piece.material = p.required_text("material");
    // Stays null when an earlier check has failed, which is why the sprite loop below tests it
    // again.
    const MaterialTuning* m = p.ok() ? tuning.material(piece.material) : nullptr;
    if (p.ok() && !m) return p.fail("material", "is not a material (\"" + piece.material + "\")");
    piece.shape = p.text("shape", "box");
    if (p.ok() && piece.shape != "box" && piece.shape != "roof")
      return p.fail("shape", "must be \"box\" or \"roof\"");
    // A material need not come in both shapes: a roof is refused when the material's sprites list
    // only "box". The shape has to be settled before this search.
    bool has_look = false;
    if (m)
      for (const auto& v : m->sprites) has_look |= v.shape == piece.shape;
    if (p.ok() && !has_look) return p.fail("shape", "has no look in material " + piece.material);
    piece.size = p.vec2("size", {}, 20, 0.1f);
    if (!p.has("size")) p.fail("size", "is missing");
    piece.position = p.vec2("pos", {}, kFieldLimit);
    if (!p.has("pos")) p.fail("pos", "is missing");
    piece.rotation = p.number("rot", 0, -360, 360);
    piece.kinematic = p.boolean("kinematic", true);
    c.pieces.push_back(std::move(piece));
  });
  read_slots(r, "soldiers", 200, names, c.soldiers);
  read_slots(r, "tnt", 200, names, c.tnt);
  read_slots(r, "weapons", 16, names, c.weapons);
  r.each_object("spawners", false, 100, [&](ObjectReader& s) {
    LayoutSpawner sp;
    read_behaviour_slot(s, "behaviour", SlotPlace::CastleSpawner, sp.behaviour,
                        names.template_exists);
    sp.position = s.vec2("pos", {}, kFieldLimit);
    if (!s.has("pos")) s.fail("pos", "is missing");
    c.spawners.push_back(std::move(sp));
  });
  r.each_object("decor", false, 500, [&](ObjectReader& d) {
    LayoutDecor dec;
    dec.sprite = d.required_text("sprite");
    if (d.ok() && names.sprite_exists && !names.sprite_exists(dec.sprite))
      return d.fail("sprite", "names no sprite (\"" + dec.sprite + "\")");
    dec.position = d.vec2("pos", {}, kFieldLimit);
    if (!d.has("pos")) d.fail("pos", "is missing");
    dec.rotation = d.number("rot", 0, -360, 360);
    dec.size = d.vec2("size", {}, 50, 0.05f);
    dec.flip = d.boolean("flip", false);
    // The upper bound is the last piece's index, so pieces must be read before decor. With 12
    // pieces the range is -1 to 11.
    dec.on = d.integer("on", -1, -1, static_cast<int>(c.pieces.size()) - 1);
    c.decor.push_back(std::move(dec));
  });
  r.finish();
  // Asks the shared reader, not just the root object, so that a failure inside any piece, slot or
  // decoration refuses the whole layout.
  if (!reader.ok()) return false;
  out = std::move(c);
  return true;
}

namespace {

// Shortest form with at most three decimals: 2.5 prints as "2.500" and is cut to "2.5", 10 goes
// from "10.000" to "10." to "10". The point stops the zero trimming, so the zeros of whole numbers
// survive. JSON has no infinity or NaN, so those become 0.
std::string num(float v) {
  if (!std::isfinite(v)) v = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.0004 prints as "-0.000" and trims to "-0"; without this step the
  // files would hold a signed zero.
  if (s == "-0") s = "0";
  return s;
}

std::string vec(Vec2 v) {
  return "[" + num(v.x) + ", " + num(v.y) + "]";
}

// Lets the JSON library add the quotes and escapes; dump() throws if the text is not valid UTF-8.
std::string str(const std::string& s) {
  return nlohmann::json(s).dump();
}

// Writes the fields in the order the slot holds them, each by its kind: template and layer names
// are quoted, a place becomes a pair. A new kind needs a case here, or its key would be written
// with no value.
std::string slot_fields(const BehaviourSlot& slot) {
  std::string out;
  for (const auto& [key, v] : slot.fields) {
    out += out.empty() ? "" : ", ";
    out += str(key) + ": ";
    switch (v.kind) {
      case SlotField::Number:
        out += num(v.number);
        break;
      case SlotField::Integer:
        out += std::to_string(v.integer);
        break;
      case SlotField::Boolean:
        out += v.boolean ? "true" : "false";
        break;
      case SlotField::Template:
      case SlotField::Layer:
        out += str(v.text);
        break;
      case SlotField::Place:
        out += vec(v.place);
        break;
    }
  }
  return "{" + out + "}";
}

// Starts with a comma and ends without one, so it can only follow an earlier member of the object,
// and calls can be chained in any number. An empty list writes nothing, which the reader accepts
// because these keys are optional.
template <class T, class F>
void list(std::string& out, const char* key, const std::vector<T>& items, F line) {
  if (items.empty()) return;
  out += ",\n  \"" + std::string(key) + "\": [\n";
  for (std::size_t i = 0; i < items.size(); ++i)
    out += "    " + line(items[i]) + (i + 1 < items.size() ? ",\n" : "\n");
  out += "  ]";
}

}  // namespace

// The layout's name is not written, as it comes from the file name. Numbers are rounded to three
// decimals, so reading the text back may give slightly different values.
std::string write_castle_layout(const CastleLayout& c) {
  std::string out = "{\n  \"side\": " + str(c.side) + ",\n  \"root\": {\"tag\": " + str(c.tag);
  if (!c.controller.empty()) {
    out += ", \"controller\": " + str(c.controller.name);
    if (!c.controller.fields.empty()) out += ", \"fields\": " + slot_fields(c.controller);
  }
  out += "}";
  if (!c.landscape.empty()) out += ",\n  \"landscape\": " + str(c.landscape);
  if (c.origin != Vec2{}) out += ",\n  \"origin\": " + vec(c.origin);
  // Written even when there are no pieces, because the reader requires this key. The order must be
  // kept: decorations refer to pieces by index.
  out += ",\n  \"pieces\": [\n";
  for (std::size_t i = 0; i < c.pieces.size(); ++i) {
    const LayoutPiece& p = c.pieces[i];
    out += "    {\"material\": " + str(p.material);
    if (p.shape != "box") out += ", \"shape\": " + str(p.shape);
    out += ", \"size\": " + vec(p.size) + ", \"pos\": " + vec(p.position);
    // Compares the unrounded value, so a rotation of 0.0004 still gets an entry, written as 0.
    if (p.rotation != 0) out += ", \"rot\": " + num(p.rotation);
    if (!p.kinematic) out += ", \"kinematic\": false";
    out += i + 1 < c.pieces.size() ? "},\n" : "}\n";
  }
  out += "  ]";
  auto slot = [](const LayoutSlot& s) {
    std::string l = "{\"template\": " + str(s.template_name) + ", \"pos\": " + vec(s.position);
    if (s.rotation != 0) l += ", \"rot\": " + num(s.rotation);
    return l + "}";
  };
  list(out, "soldiers", c.soldiers, slot);
  list(out, "tnt", c.tnt, slot);
  list(out, "weapons", c.weapons, slot);
  list(out, "spawners", c.spawners, [](const LayoutSpawner& s) {
    std::string l = "{\"behaviour\": " + str(s.behaviour.name) + ", \"pos\": " + vec(s.position);
    if (!s.behaviour.fields.empty()) l += ", \"fields\": " + slot_fields(s.behaviour);
    return l + "}";
  });
  list(out, "decor", c.decor, [](const LayoutDecor& d) {
    std::string l = "{\"sprite\": " + str(d.sprite) + ", \"pos\": " + vec(d.position);
    if (d.rotation != 0) l += ", \"rot\": " + num(d.rotation);
    // A zero size stands for the sprite's own, so it is expressed by leaving the key out.
    if (d.size != Vec2{}) l += ", \"size\": " + vec(d.size);
    if (d.flip) l += ", \"flip\": true";
    if (d.on >= 0) l += ", \"on\": " + std::to_string(d.on);
    return l + "}";
  });
  out += "\n}\n";
  return out;
}

}  // namespace kb
