#include "content/layer_matrix.h"

#include "data/vocabulary.h"

namespace kb {

LayerMatrix game_layer_matrix() {
  LayerMatrix m;
  m.set(layers::kProjectiles, layers::kProjectiles, false);
  m.set(layers::kRagdoll, layers::kRagdoll, false);
  // The release sensors of pieces and soldiers live on the ignore-rays layer and only watch the
  // pieces and the ground they stand on: never each other, shots or limbs.
  m.set(layers::kIgnoreRays, layers::kIgnoreRays, false);
  m.set(layers::kIgnoreRays, layers::kProjectiles, false);
  m.set(layers::kIgnoreRays, layers::kRagdoll, false);
  // Detection areas watch what flies and stands, never each other or the release sensors.
  m.set(layers::kDetectors, layers::kDetectors, false);
  m.set(layers::kDetectors, layers::kIgnoreRays, false);
  return m;
}

WorldOptions game_world_options(std::uint64_t seed, Services services) {
  WorldOptions o(seed, std::move(services));
  o.layer_matrix = game_layer_matrix();
  return o;
}

}  // namespace kb
