#pragma once
// Landscapes and mountains (assets/landscapes/NAME.json): solid terrain, the pictures behind and
// in front of it, the scenery controllers and the world boundaries.
//
//   { "kind": "landscape",              // or "mountain" (a terrain piece placed on its own)
//     "family": 2,                      // landscapes: 1, 2 or 3 (the mountains that suit them)
//     "terrain": [ { "name": "ground", "tag": "suelo", "polygon": [[-200, 0], ..., [-200, -20]] },
//                  { "name": "surface", "tag": "suelo", "chain": [[-200, 0], [200, 0]] } ],
//     "layers": [ { "name": "far hills", "sprite": "hills_far", "pos": [0, 8], "size": [240, 30],
//                   "order": -90, "tiled": false,
//                   "behaviour": "scrollparallaxmio", "fields": { "velocidaddemoverse": 40 } } ],
//     "controllers": [ { "behaviour": "elegirfondooo", "pos": [0, 0], "fields": { ... } } ],
//     "boundaries": [ { "pos": [-260, 0], "size": [20, 400] } ] }
//
// A polygon is any simple outline; it is split into convex pieces of at most eight vertices as it
// is read, and a crossing outline is refused. A chain is a surface listed from left to right: it
// is solid from above. Terrain is tagged "suelo" (ground) or "montanaobstaculo" (a mountain
// between the castles). Boundaries remove whatever enters them (destruirporfronter).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/behaviours.h"
#include "platform/core/math.h"

namespace kb {

class DataReader;

struct TerrainBody {
  std::string name;
  std::string tag;
  std::vector<std::vector<Vec2>> pieces;  // convex, counter-clockwise, at most eight vertices
  std::vector<Vec2> chain;                // or a surface line, left to right
  float friction = 0.8f;
};

struct LandscapeLayer {
  std::string name;
  std::string sprite;
  Vec2 position{};
  Vec2 size{};  // zero: the sprite's own size
  float rotation = 0;
  int order = 0;
  bool tiled = false;
  bool flip = false;
  bool active = true;
  BehaviourSlot behaviour;
};

struct LandscapeController {
  BehaviourSlot behaviour;
  Vec2 position{};
};

struct WorldBoundary {
  Vec2 position{};
  Vec2 size{};
};

struct Landscape {
  std::string name;
  std::string kind;  // "landscape" or "mountain"
  int family = 0;
  std::vector<TerrainBody> terrain;
  std::vector<LandscapeLayer> layers;
  std::vector<LandscapeController> controllers;
  std::vector<WorldBoundary> boundaries;
};

struct LandscapeNames {
  std::function<bool(std::string_view)> template_exists;
  std::function<bool(std::string_view)> sprite_exists;
};

bool read_landscape(DataReader& reader, std::string_view text, const LandscapeNames& names,
                    Landscape& out);

}  // namespace kb
