/*
 * Appends records to one growing byte vector. Each record method writes a tag byte, then its
 * fields through u8, i32 and lps, and returns the stream so calls chain in the order the bytes
 * lie. Nothing is checked: ids, references, the member values after a class record and the closing
 * end() are the caller's to get right.
 */
#pragma once
// Builds serialisation streams byte by byte, the way another writer of the format could lay them
// out, so tests can feed the reader what our own writer never produces.
#include <cstdint>
#include <string_view>
#include <vector>

namespace kb::test {

struct FileMemberType {
  std::string_view name;
  std::uint8_t binary_type;  // 0 primitive, 1 string, 2 object, 7 primitive array
  std::uint8_t primitive = 0;
};

struct Stream {
  std::vector<std::uint8_t> bytes;

  Stream& u8(int v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  // Low byte first; shifting the unsigned form makes -1 come out as four 0xFF bytes.
  Stream& i32(std::int32_t v) {
    for (int i = 0; i < 4; ++i)
      u8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // The byte length goes first in groups of seven bits, low group first, with the high bit set on
  // all but the last: 300 becomes 0xAC 0x02.
  Stream& lps(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
      u8(static_cast<int>((n & 0x7F) | 0x80));
      n >>= 7;
    }
    u8(static_cast<int>(n));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  Stream& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  Stream& library(std::int32_t id, std::string_view name) { return u8(12).i32(id).lps(name); }
  Stream& class_record(std::int32_t id, std::string_view name,
                       const std::vector<FileMemberType>& members, std::int32_t library) {
    u8(5).i32(id).lps(name).i32(static_cast<std::int32_t>(members.size()));
    for (auto& m : members) lps(m.name);
    for (auto& m : members) u8(m.binary_type);
    // Only types 0 and 7 carry this extra byte.
    for (auto& m : members)
      if (m.binary_type == 0 || m.binary_type == 7) u8(m.primitive);
    return i32(library);
  }
  Stream& string_record(std::int32_t id, std::string_view s) { return u8(6).i32(id).lps(s); }
  Stream& reference(std::int32_t id) { return u8(9).i32(id); }
  Stream& null() { return u8(10); }
  Stream& int_array(std::int32_t id, const std::vector<std::int32_t>& v) {
    u8(15).i32(id).i32(static_cast<std::int32_t>(v.size())).u8(8);
    for (auto x : v) i32(x);
    return *this;
  }
  Stream& bool_array(std::int32_t id, const std::vector<int>& v) {
    u8(15).i32(id).i32(static_cast<std::int32_t>(v.size())).u8(1);
    for (auto x : v) u8(x);
    return *this;
  }
  Stream& end() { return u8(11); }
};

}  // namespace kb::test
