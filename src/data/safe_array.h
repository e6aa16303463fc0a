#pragma once
// The store's level arrays. A save file may hold them at any length (they are written back as
// read), so an index is never trusted: reading past the end gives false or 0, and writing past the
// end first grows the array to its standard length; an index beyond that is ignored.
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace kb {

template <class T, std::size_t StandardLength>
class SafeArray {
 public:
  // Bools are kept as one byte each so the array can be written out as it is.
  using Stored = std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, T>;
  static constexpr std::size_t kStandardLength = StandardLength;

  SafeArray() : items_(StandardLength) {}
  explicit SafeArray(std::vector<Stored> items) : items_(std::move(items)) {}

  std::size_t size() const { return items_.size(); }

  T get(long long index) const {
    if (index < 0 || static_cast<unsigned long long>(index) >= items_.size()) return T{};
    if constexpr (std::is_same_v<T, bool>) {
      return items_[static_cast<std::size_t>(index)] != 0;
    } else {
      return items_[static_cast<std::size_t>(index)];
    }
  }
  T operator[](long long index) const { return get(index); }

  // Returns false when the index lies outside both the array and its standard length.
  bool set(long long index, T value) {
    if (index < 0) return false;
    auto i = static_cast<unsigned long long>(index);
    if (i >= items_.size()) {
      if (i >= StandardLength) return false;
      items_.resize(StandardLength);
    }
    items_[static_cast<std::size_t>(i)] = static_cast<Stored>(value);
    return true;
  }

  // Every entry to one value, at the current length.
  void fill(T value) {
    for (auto& v : items_) v = static_cast<Stored>(value);
  }

  const std::vector<Stored>& items() const { return items_; }
  std::span<const Stored> span() const { return items_; }
  // Takes over an array read from a save file, whatever its length.
  void replace(std::vector<Stored> items) { items_ = std::move(items); }

  bool operator==(const SafeArray&) const = default;

 private:
  std::vector<Stored> items_;
};

using LevelFlags = SafeArray<bool, 84>;
using LevelStars = SafeArray<std::int32_t, 84>;

}  // namespace kb
