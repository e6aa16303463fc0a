// Fuzz target for the save file reader: whatever the bytes, reading never misbehaves, and what it
// accepts survives a write and a second read unchanged.
//
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DKB_BUILD_FUZZ=ON
//   cmake --build build-fuzz --target nrbf_reader_fuzz test_fuzz
//   KB_FUZZ_SEED_DIR=seeds build-fuzz/test_fuzz     # writes the seed corpus
//   build-fuzz/nrbf_reader_fuzz corpus seeds tests/fuzz/corpus -max_len=1048576
//       -max_total_time=1200 -jobs=12 -workers=12       (all on one line)
// (inputs up to 1 MiB, the largest save the reader takes: only large inputs reach the bound on
// what a file may hold once written back.)
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/datosaguardar.h"
#include "platform/nrbf/nrbf.h"

namespace {

using kb::nrbf::MemberShape;
using kb::nrbf::MemberSpec;
using kb::nrbf::PrimitiveType;

// A small record too, so the fuzzer reaches the deep paths without naming 118 members.
constexpr MemberSpec kSmallMembers[] = {
    {"s", MemberShape::String, PrimitiveType::String},
    {"b", MemberShape::Primitive, PrimitiveType::Boolean},
    {"i", MemberShape::Primitive, PrimitiveType::Int32},
    {"ba", MemberShape::PrimitiveArray, PrimitiveType::Boolean},
    {"ia", MemberShape::PrimitiveArray, PrimitiveType::Int32},
};
const kb::nrbf::ClassSchema kSmall{"Rec", "Fuzz", kSmallMembers};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> in(data, size);
  kb::nrbf::ReadResult small = kb::nrbf::read_record(kSmall, in);
  if (small.ok && small.members.size() != std::size(kSmallMembers)) __builtin_trap();

  // Whatever the reader accepts, the writer writes back within the bound, and reads again the
  // same.
  kb::Datosaguardar record;
  std::string error;
  if (!kb::Datosaguardar::parse(in, record, error)) return 0;
  std::vector<std::uint8_t> again = record.serialize();
  if (again.size() > kb::nrbf::kMaxInputBytes) __builtin_trap();
  kb::Datosaguardar back;
  if (!kb::Datosaguardar::parse(again, back, error)) __builtin_trap();
  if (!(back == record)) __builtin_trap();
  if (back.serialize() != again) __builtin_trap();

  // The game's own load: what it takes in, it can save, and a load of that save gives the same.
  std::optional<kb::Datosaguardar> loaded = kb::Datosaguardar::load_from_bytes(in, error);
  if (!loaded) return 0;
  std::vector<std::uint8_t> saved = loaded->serialize();
  if (saved.size() > kb::nrbf::kMaxInputBytes) __builtin_trap();
  std::optional<kb::Datosaguardar> reloaded = kb::Datosaguardar::load_from_bytes(saved, error);
  if (!reloaded || !(*reloaded == *loaded)) __builtin_trap();
  return 0;
}
