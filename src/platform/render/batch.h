#pragma once
// Turns a sorted DrawList into vertex batches, one per run of quads that share a texture: what
// the accelerated renderer receives (one geometry call per batch).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/draw_list.h"

namespace kb {

// Laid out like SDL_Vertex, so batches go to the renderer without copying.
struct BatchVertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};

struct Batch {
  int texture;
  int first_index;
  int index_count;
};

struct Batches {
  std::vector<BatchVertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  void clear() { vertices.clear(), indices.clear(), batches.clear(); }
};

// `texture_size` gives a texture's size in pixels, false for a texture that is gone.
void build_batches(const DrawList& list, const std::function<bool(int, int*, int*)>& texture_size,
                   Batches& out);

}  // namespace kb
