#pragma once
// Object layers and which pairs of them collide (and overlap as triggers). The matrix is content
// data, handed to each world when it is made (WorldOptions); physics starts from it.
#include <array>
#include <cstdint>

namespace kb {

constexpr int kLayerCount = 32;
constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// Symmetric; every pair collides by default.
class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(kAllLayers); }
  bool collide(int a, int b) const {
    return a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount && ((rows_[a] >> b) & 1u);
  }
  void set(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    if (collide) {
      rows_[a] |= 1u << b;
      rows_[b] |= 1u << a;
    } else {
      rows_[a] &= ~(1u << b);
      rows_[b] &= ~(1u << a);
    }
  }
  bool operator==(const LayerMatrix&) const = default;

 private:
  std::array<std::uint32_t, kLayerCount> rows_;
};

}  // namespace kb
