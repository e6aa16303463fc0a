/*
 * Turns the JSON text of a landscape or mountain into a Landscape, checking names and geometry on
 * the way. The sections are read into a local object, which replaces the caller's only when the
 * reader holds no error, so a failed read leaves the old value alone. Polygon outlines are split
 * into convex pieces, while chains stay as lines. Layer names are gathered before the controllers
 * are read, because a controller's behaviour may refer to them.
 */
#include "content/data/landscape.h"

#include <set>

#include "content/data/json_reader.h"
#include "data/vocabulary.h"
#include "platform/physics/geometry.h"

namespace kb {

namespace {
constexpr float kLimit = 1000.0f;
}

bool read_landscape(DataReader& reader, std::string_view text, const LandscapeNames& names,
                    Landscape& out) {
  nlohmann::json doc;
  if (!reader.parse(text, doc)) return false;
  ObjectReader r(reader, doc, "");
  Landscape l;
  l.kind = r.required_text("kind");
  if (r.ok() && l.kind != "landscape" && l.kind != "mountain")
    r.fail("kind", "must be \"landscape\" or \"mountain\"");
  // The fallback 0 lies outside 1 to 3, so it can only mean absent; a mountain may leave the
  // family out.
  l.family = r.integer("family", 0, 1, 3);
  if (r.ok() && l.kind == "landscape" && l.family == 0) r.fail("family", "is missing");
  r.each_object("terrain", l.kind == "mountain", 64, [&](ObjectReader& t) {
    TerrainBody b;
    b.name = t.required_text("name");
    b.tag = t.required_text("tag");
    if (t.ok() && b.tag != tags::kSuelo && b.tag != tags::kMontanaobstaculo)
      return t.fail("tag", "must be \"suelo\" or \"montanaobstaculo\"");
    b.friction = t.number("friction", 0.8f, 0, 10);
    const bool polygon = t.has("polygon"), chain = t.has("chain");
    // Equal flags mean that both shapes were given or neither was.
    if (polygon == chain) return t.fail("", "needs either a \"polygon\" or a \"chain\"");
    if (polygon) {
      std::vector<Vec2> outline = t.points("polygon", kLimit, 3, 400);
      if (!t.ok()) return;
      bool simple = true;
      b.pieces = geometry::convex_pieces(outline, &simple);
      if (!simple || b.pieces.empty())
        return t.fail("polygon", "crosses itself or encloses no area");
      // Each piece must fit the physics limit on vertices and pass its validity test, even when
      // the outline as a whole was accepted.
      for (const auto& piece : b.pieces)
        if (piece.size() > static_cast<std::size_t>(geometry::kMaxPolygonVertices) ||
            !geometry::valid_piece(piece))
          return t.fail("polygon", "has parts too thin for the physics");
    } else {
      b.chain = t.points("chain", kLimit, 2, 400);
      // The order is strict, so a vertical step fails too: x values 0, 5, 5 are refused at the
      // third point.
      for (std::size_t i = 1; i < b.chain.size() && t.ok(); ++i)
        if (!(b.chain[i].x > b.chain[i - 1].x))
          return t.fail("chain", "must run from left to right (it is solid from above)");
      b.chain = geometry::clean_chain(b.chain, false);
      // points() already asked for two points; this counts what is left after clean_chain.
      if (t.ok() && b.chain.size() < 2) return t.fail("chain", "is too short");
    }
    l.terrain.push_back(std::move(b));
  });
  // Gathered straight from doc without reporting anything: a layer with a bad name is passed over
  // here and refused by the full read below.
  std::set<std::string> layer_names;
  // Layer names first, so that controllers may refer to any layer.
  if (const nlohmann::json* layers =
          doc.is_object() && doc.contains("layers") ? &doc["layers"] : nullptr)
    if (layers->is_array())
      for (const auto& j : *layers)
        if (j.is_object() && j.contains("name") && j["name"].is_string())
          layer_names.insert(j["name"].get<std::string>());
  std::set<std::string> seen;
  r.each_object("layers", false, 500, [&](ObjectReader& y) {
    LandscapeLayer layer;
    layer.name = y.required_text("name");
    if (y.ok() && !seen.insert(layer.name).second) return y.fail("name", "is used twice");
    layer.sprite = y.required_text("sprite");
    // An empty sprite_exists function turns this check off.
    if (y.ok() && names.sprite_exists && !names.sprite_exists(layer.sprite))
      return y.fail("sprite", "names no sprite (\"" + layer.sprite + "\")");
    layer.position = y.vec2("pos", {}, kLimit);
    // An absent size stays zero, and negative sizes are refused.
    layer.size = y.vec2("size", {}, kLimit, 0);
    layer.rotation = y.number("rot", 0, -360, 360);
    layer.order = y.integer("order", 0, -1000, 1000);
    layer.tiled = y.boolean("tiled", false);
    layer.flip = y.boolean("flip", false);
    layer.active = y.boolean("active", true);
    if (y.has("behaviour"))
      read_behaviour_slot(y, "behaviour", SlotPlace::LandscapeLayer, layer.behaviour,
                          names.template_exists);
    l.layers.push_back(std::move(layer));
  });
  r.each_object("controllers", false, 16, [&](ObjectReader& c) {
    LandscapeController ctl;
    // The last argument lets the slot reader ask whether a layer of that name exists.
    read_behaviour_slot(c, "behaviour", SlotPlace::LandscapeController, ctl.behaviour,
                        names.template_exists,
                        [&](std::string_view n) { return layer_names.count(std::string(n)) > 0; });
    ctl.position = c.vec2("pos", {}, kLimit);
    l.controllers.push_back(std::move(ctl));
  });
  r.each_object("boundaries", false, 16, [&](ObjectReader& b) {
    WorldBoundary w;
    w.position = b.vec2("pos", {}, kLimit);
    w.size = b.vec2("size", {}, kLimit, 0.1f);
    // vec2 accepts an absent field and returns zero, so both are required by hand here.
    if (!b.has("pos") || !b.has("size")) b.fail("", "needs \"pos\" and \"size\"");
    l.boundaries.push_back(w);
  });
  r.finish();
  if (!reader.ok()) return false;
  out = std::move(l);
  return true;
}

}  // namespace kb
