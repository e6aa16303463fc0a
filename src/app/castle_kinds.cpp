#include "app/castle_kinds.h"

namespace kb {

namespace {

constexpr CastleKind kKinds[] = {
    {"cannon", 8},
    {"slingshot", 16},  // the slingshot variants of the sixteen castles the player can own
};

}  // namespace

const CastleKind* find_castle_kind(std::string_view kind) {
  for (const CastleKind& k : kKinds)
    if (kind == k.kind) return &k;
  return nullptr;
}

std::string castle_kind_names() {
  std::string s;
  for (const CastleKind& k : kKinds) s += (s.empty() ? "" : ", ") + std::string(k.kind);
  return s;
}

std::string castle_kind_layout(const CastleKind& kind, int number) {
  return std::string(kind.kind) + "_" + std::to_string(number);
}

}  // namespace kb
