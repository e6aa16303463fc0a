/*
 * Walks the sorted quads once, writing four vertices and six indices for each drawable quad and
 * opening a new batch whenever the texture id changes.
 */
#include "platform/render/batch.h"

#include <cmath>

namespace kb {

void build_batches(const DrawList& list, const std::function<bool(int, int*, int*)>& texture_size,
                   Batches& out) {
  out.clear();
  // Must differ from the first quad's texture, or no batch is opened for it; 0 would not do, being
  // an atlas page.
  int current = 0x7fffffff, tw = 1, th = 1;
  bool usable = false;
  for (const DrawQuad& q : list.quads()) {
    if (q.texture != current) {
      current = q.texture;
      // Asked once per run, so a texture that is gone or has no area drops its whole run.
      usable = texture_size(q.texture, &tw, &th) && tw > 0 && th > 0;
      if (usable) out.batches.push_back({q.texture, static_cast<int>(out.indices.size()), 0});
    }
    if (!usable) continue;
    float c = 1, s = 0;
    if (q.angle != 0) c = std::cos(q.angle * kDegToRad), s = std::sin(q.angle * kDegToRad);
    const float hw = q.w * 0.5f, hh = q.h * 0.5f;
    float u0 = q.sx / tw, v0 = q.sy / th, u1 = (q.sx + q.sw) / tw, v1 = (q.sy + q.sh) / th;
    if (q.flip & 1) std::swap(u0, u1);
    if (q.flip & 2) std::swap(v0, v1);
    const float cx[4] = {-hw, hw, hw, -hw}, cy[4] = {-hh, -hh, hh, hh};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    const int base = static_cast<int>(out.vertices.size());
    for (int k = 0; k < 4; ++k)
      out.vertices.push_back({q.cx + cx[k] * c - cy[k] * s, q.cy + cx[k] * s + cy[k] * c, q.r, q.g,
                              q.b, q.a, us[k], vs[k]});
    // Two triangles share the diagonal 0-2: base 8 gives 8, 9, 10 and 8, 10, 11.
    for (int k : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + k);
    out.batches.back().index_count += 6;
  }
}

}  // namespace kb
