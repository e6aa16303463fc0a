// A check for tests: the tracked trigger pairs against every trigger tested against every
// collider, the slow way.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/physics_internal.h"

namespace kb::detail {

namespace {

// Recomputes by brute force which triggers overlap which colliders and compares the result with
// the tracked pairs and partners. check_pairs() leaves the tracked data as it is; on a mismatch it
// raises tracking_faults and logs the counts.
bool any_shapes_overlap(const ColliderRec& a, const ColliderRec& b) {
  for (b2Fixture* fa : a.fixtures)
    for (int ca = 0; ca < fa->GetShape()->GetChildCount(); ++ca)
      for (b2Fixture* fb : b.fixtures)
        for (int cb = 0; cb < fb->GetShape()->GetChildCount(); ++cb)
          if (shapes_overlap(fa->GetShape(), ca, fa->GetBody()->GetTransform(), fb->GetShape(), cb,
                             fb->GetBody()->GetTransform()))
            return true;
  return false;
}

}  // namespace

void PhysicsImpl::check_pairs() {
  std::vector<std::uint64_t> sure, either;  // either: the two orders of the test disagree
  for (std::size_t t = 0; t < colliders.size(); ++t) {
    const ColliderRec& tr = colliders[t];
    if (!tr.alive || !tr.in_world || !tr.trigger) continue;
    for (std::size_t o = 0; o < colliders.size(); ++o) {
      const ColliderRec& other = colliders[o];
      // Two triggers are tested once, from the lower index: with triggers 2 and 5, the turn t = 5,
      // o = 2 is skipped.
      if (o == t || !other.alive || !other.in_world || (other.trigger && o < t)) continue;
      // front() needs an in-world collider to have at least one fixture.
      if (tr.fixtures.front()->GetBody() == other.fixtures.front()->GetBody()) continue;
      if (!matrix.collide(tr.layer, other.layer)) continue;
      const bool one = any_shapes_overlap(tr, other), two = any_shapes_overlap(other, tr);
      const std::uint64_t key = pair_key(static_cast<int>(t), static_cast<int>(o));
      if (one && two)
        sure.push_back(key);
      else if (one || two)
        either.push_back(key);
    }
  }
  // set_difference and the comparison with sure need keys in ascending order, which the loops do
  // not guarantee.
  std::sort(sure.begin(), sure.end());
  std::sort(either.begin(), either.end());
  std::vector<std::uint64_t> tracked;
  // Pairs on which the two test orders disagree are taken out of the tracked set, so they count as
  // right whether tracked or not.
  std::set_difference(pairs.begin(), pairs.end(), either.begin(), either.end(),
                      std::back_inserter(tracked));
  std::size_t partners = 0;
  bool linked = std::adjacent_find(pairs.begin(), pairs.end(), std::greater_equal<>()) ==
                pairs.end();  // sorted, each pair once
  for (std::size_t c = 0; c < colliders.size(); ++c)
    for (int other : colliders[c].partners) {
      ++partners;
      linked = linked &&
               std::binary_search(pairs.begin(), pairs.end(), pair_key(static_cast<int>(c), other));
    }
  // A pair puts one entry in the partners of each side, so 3 pairs need 6 entries; the count
  // catches a link missing on one side.
  if (tracked == sure && linked && partners == 2 * pairs.size()) return;
  ++tracking_faults;
  log_error("physics: step ", steps, ": ", pairs.size(), " trigger pairs tracked, ", sure.size(),
            " overlapping; partners ", partners, linked ? "" : ", not matching the pairs");
}

}  // namespace kb::detail
