#pragma once
// The player castles the battle command can put in the field (--castle KIND N), one table for
// every kind: the layouts KIND_1 .. KIND_count.
#include <string>
#include <string_view>

namespace kb {

struct CastleKind {
  const char* kind;
  int count;
};

// The kind of that name, or nullptr.
const CastleKind* find_castle_kind(std::string_view kind);
// "cannon, slingshot": the kinds for a usage line.
std::string castle_kind_names();
// The layout's name: "slingshot_3".
std::string castle_kind_layout(const CastleKind& kind, int number);

}  // namespace kb
