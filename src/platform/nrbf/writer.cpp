/*
 * Turns a schema and a list of values into the byte stream that the reader accepts, appended to
 * the caller's vector. write_record emits the header, one library record and one class record,
 * with strings inline and arrays after it. The member description comes from append_member_block,
 * which also feeds the cached block that the reader compares files with, so the two sides stay in
 * step. All bytes go through Out, which fixes the little-endian layout.
 */
#include <bit>
#include <cstring>

#include "platform/nrbf/nrbf.h"
#include "platform/nrbf/records.h"

namespace kb::nrbf {

// Types of variable size report a size of 0 and drop out through the first test.
bool is_schema_primitive(PrimitiveType type) {
  return primitive_size(type) != 0 && type != PrimitiveType::TimeSpan &&
         type != PrimitiveType::DateTime;
}

namespace {

// Appends to a vector it does not own. It holds a reference to the vector and no pointer into it,
// so other code may append to the same one in between, as write_record does.
class Out {
 public:
  explicit Out(std::vector<std::uint8_t>& buf) : buf_(buf) {}
  void byte(std::uint8_t b) { buf_.push_back(b); }
  void i32(std::int32_t v) { le(static_cast<std::uint32_t>(v), 4); }
  void le(std::uint64_t v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) buf_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  // Length-prefixed string: the byte count as 7-bit groups, low group first, then the bytes.
  void lps(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
      // The cast keeps the low seven bits and the added 0x80 says that more follow: 300 gives
      // 0xAC, then 0x02.
      byte(static_cast<std::uint8_t>(n | 0x80));
      n >>= 7;
    }
    byte(static_cast<std::uint8_t>(n));
    raw(s.data(), s.size());
  }
  void raw(const void* p, std::size_t n) {
    auto* b = static_cast<const std::uint8_t*>(p);
    buf_.insert(buf_.end(), b, b + n);
  }
  // Array elements in the file's little-endian layout.
  void elements(const void* items, std::size_t count, PrimitiveType type) {
    // Returns before items is touched, so an empty array may come with a null pointer.
    if (count == 0) return;
    std::size_t size = primitive_size(type);
    if (type == PrimitiveType::Boolean) {
      // Bools are one byte of 0 or 1 whatever the caller stored.
      auto* b = static_cast<const std::uint8_t*>(items);
      std::size_t at = buf_.size();
      buf_.resize(at + count);
      for (std::size_t i = 0; i < count; ++i) buf_[at + i] = b[i] ? 1 : 0;
      return;
    }
    if constexpr (std::endian::native == std::endian::little) {
      raw(items, count * size);
    } else {
      auto* b = static_cast<const std::uint8_t*>(items);
      // On a big-endian host the lowest byte of an element is its last, so the bytes go out in
      // reverse.
      for (std::size_t i = 0; i < count; ++i)
        for (std::size_t k = size; k-- > 0;) byte(b[i * size + k]);
    }
  }

 private:
  std::vector<std::uint8_t>& buf_;
};

}  // namespace

void append_member_block(const ClassSchema& schema, std::vector<std::uint8_t>& out) {
  Out o(out);
  for (const auto& m : schema.members) o.lps(m.name);
  for (const auto& m : schema.members) {
    switch (m.shape) {
      case MemberShape::Primitive:
        o.byte(kBinaryTypePrimitive);
        break;
      case MemberShape::String:
        o.byte(kBinaryTypeString);
        break;
      case MemberShape::PrimitiveArray:
        o.byte(kBinaryTypePrimitiveArray);
        break;
    }
  }
  // Strings have no type info, so this section can be shorter than the two before it. The reader
  // skips them in the same way.
  for (const auto& m : schema.members)
    if (m.shape != MemberShape::String) o.byte(static_cast<std::uint8_t>(m.type));
}

const std::vector<std::uint8_t>& member_block(const ClassSchema& schema) {
  thread_local const MemberSpec* cached_members = nullptr;
  thread_local std::size_t cached_count = 0;
  thread_local std::vector<std::uint8_t> block;
  // One block is kept per thread, known by the address and number of the schema's members. A call
  // with another schema rebuilds it, which changes what earlier references on that thread see.
  if (cached_members != schema.members.data() || cached_count != schema.members.size()) {
    block.clear();
    append_member_block(schema, block);
    cached_members = schema.members.data();
    cached_count = schema.members.size();
  }
  return block;
}

void write_record(const ClassSchema& schema, std::span<const MemberView> values,
                  std::vector<std::uint8_t>& out) {
  constexpr std::int32_t kRootId = 1;
  constexpr std::int32_t kLibraryId = 2;
  Out o(out);
  // A guess that saves reallocations; if it is too low, the vector simply grows.
  std::size_t estimate = 64 + schema.class_name.size() + schema.library_name.size();
  for (std::size_t i = 0; i < schema.members.size(); ++i) {
    estimate += schema.members[i].name.size() + 16;
    if (i < values.size()) estimate += values[i].text.size() + values[i].count * 4;
  }
  out.reserve(out.size() + estimate);

  o.byte(kRecordHeader);
  o.i32(kRootId);
  o.i32(-1);  // header id
  o.i32(1);   // major version
  o.i32(0);   // minor version

  o.byte(kRecordBinaryLibrary);
  o.i32(kLibraryId);
  o.lps(schema.library_name);

  o.byte(kRecordClassWithMembersAndTypes);
  o.i32(kRootId);
  o.lps(schema.class_name);
  o.i32(static_cast<std::int32_t>(schema.members.size()));
  append_member_block(schema, out);
  o.i32(kLibraryId);

  // Values in member order. Strings go inline; arrays are referenced here and follow the class
  // record, in member order. Object ids are handed out in the order they are met.
  static const MemberView kNull = MemberView::of_null();
  // Ids 1 and 2 are taken above. Nulls use up no id: for a string, an array, a null and an array
  // the ids are 3, 4 and 5.
  std::int32_t next_id = 3;
  struct Pending {
    std::int32_t id;
    const MemberSpec* spec;
    const MemberView* value;
  };
  // The first 32 arrays need no heap allocation. The 33rd goes to pending_big[0], which the loop
  // below finds as 32 - 32.
  Pending pending_small[32];
  std::vector<Pending> pending_big;
  std::size_t pending_count = 0;
  for (std::size_t i = 0; i < schema.members.size(); ++i) {
    const MemberSpec& m = schema.members[i];
    // Missing trailing values count as null. Both choices are lasting objects, so the address kept
    // in Pending stays valid until the arrays are written.
    const MemberView& v = i < values.size() ? values[i] : kNull;
    switch (m.shape) {
      case MemberShape::Primitive:
        o.le(v.bits, primitive_size(m.type));
        break;
      case MemberShape::String:
        if (v.null) {
          o.byte(kRecordObjectNull);
        } else {
          o.byte(kRecordBinaryObjectString);
          o.i32(next_id++);
          o.lps(v.text);
        }
        break;
      case MemberShape::PrimitiveArray:
        if (v.null) {
          o.byte(kRecordObjectNull);
        } else {
          Pending p{next_id++, &m, &v};
          o.byte(kRecordMemberReference);
          o.i32(p.id);
          if (pending_count < std::size(pending_small)) {
            pending_small[pending_count] = p;
          } else {
            pending_big.push_back(p);
          }
          ++pending_count;
        }
        break;
    }
  }
  // Uses the ids handed out with the references above, so each array record answers exactly one
  // reference.
  for (std::size_t k = 0; k < pending_count; ++k) {
    const Pending& p =
        k < std::size(pending_small) ? pending_small[k] : pending_big[k - std::size(pending_small)];
    o.byte(kRecordArraySinglePrimitive);
    o.i32(p.id);
    o.i32(static_cast<std::int32_t>(p.value->count));
    o.byte(static_cast<std::uint8_t>(p.spec->type));
    o.elements(p.value->items, p.value->count, p.spec->type);
  }
  o.byte(kRecordMessageEnd);
}

}  // namespace kb::nrbf
