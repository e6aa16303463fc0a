/*
 * Parses one serialised record from memory into the values a ClassSchema asks for, and rejects
 * input that does not fit. read_record runs a Parser once: the header first, then top-level
 * records until the end marker, then resolve(). Strings and arrays are kept as byte ranges in
 * objects_ and member values as ids in refs_, since an id may be used before its record arrives.
 * resolve() matches the two, limits the total size and copies the data out. The methods share the
 * cursor pos_ and the result, and return false after fail(), upon which callers stop at once.
 */
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "platform/nrbf/nrbf.h"
#include "platform/nrbf/records.h"

namespace kb::nrbf {

namespace {

enum class ObjKind : std::uint8_t { Class, String, Array };

// An object of the stream that has an id, kept as positions in the input. No string or array is
// copied until resolve() has accepted the whole stream, so the caller's data must stay in place
// until then.
struct Obj {
  std::int32_t id = 0;
  ObjKind kind;
  PrimitiveType elem;      // arrays
  std::size_t begin = 0;   // strings: raw byte range; arrays: element bytes
  std::size_t length = 0;  // strings: byte length; arrays: element count
  std::size_t bytes = 0;   // arrays: byte length of the elements
  std::size_t offset = 0;  // where the record starts, for messages
};

// What the class record says about one member, in file order. member_values() walks these to learn
// how a value is stored and which schema slot it fills.
struct FileMember {
  int schema_index = -1;  // -1: not in the schema, dropped
  std::uint8_t binary_type = 0;
  PrimitiveType prim = PrimitiveType::Null;
};

// A member's use of an object id, matched in resolve(). An index of -1 marks a dropped member,
// whose reference is checked but fills no slot.
struct PendingRef {
  int schema_index;
  std::int32_t id = 0;
  std::size_t offset;
};

// Good for a single run: run() moves result_ out and leaves the cursor advanced. The parser owns
// neither the schema nor the data, so both must outlive it.
class Parser {
 public:
  Parser(const ClassSchema& schema, std::span<const std::uint8_t> data)
      : schema_(schema), d_(data.data()), n_(data.size()) {}

  ReadResult run();

 private:
  // Keeps the first error, with pos_ at that moment as its offset. Code that wants the error to
  // point at an earlier record moves pos_ back before calling.
  bool fail(std::string message) {
    if (!failed_) {
      failed_ = true;
      result_.error = std::move(message);
      result_.error_offset = pos_;
    }
    return false;
  }
  // The subtraction cannot wrap as long as pos_ stays at or below n_, so every advance of the
  // cursor has to be checked against this first.
  std::size_t left() const { return n_ - pos_; }
  bool u8(std::uint8_t& v) {
    if (left() < 1) return fail("unexpected end of data");
    v = d_[pos_++];
    return true;
  }
  bool i32(std::int32_t& v) {
    if (left() < 4) return fail("unexpected end of data");
    // Built from shifts, so neither the host's byte order nor the alignment of the data matters.
    std::uint32_t u = std::uint32_t{d_[pos_]} | std::uint32_t{d_[pos_ + 1]} << 8 |
                      std::uint32_t{d_[pos_ + 2]} << 16 | std::uint32_t{d_[pos_ + 3]} << 24;
    pos_ += 4;
    v = static_cast<std::int32_t>(u);
    return true;
  }
  // The size may be 8 at most, as a larger one would shift past the width of v.
  bool le(std::uint64_t& v, std::size_t size) {
    if (left() < size) return fail("unexpected end of data");
    v = 0;
    for (std::size_t i = 0; i < size; ++i) v |= std::uint64_t{d_[pos_ + i]} << (8 * i);
    pos_ += size;
    return true;
  }
  // Length-prefixed string: returns its raw byte range.
  bool lps(std::size_t& begin, std::size_t& length) {
    // The length comes in groups of seven bits, lowest first, with the top bit set while more
    // follow: 0xAC 0x02 gives 44 + (2 << 7) = 300.
    std::uint32_t n = 0;
    for (int i = 0;; ++i) {
      std::uint8_t b;
      if (!u8(b)) return false;
      if (i == 4) {
        // The fifth byte may add bits 28 to 30. Anything above 0x07 would reach bit 31 or further,
        // so lengths end at 2^31 - 1.
        if (b > 0x07) return fail("string length out of range");
        n |= std::uint32_t{b} << 28;
        break;
      }
      n |= std::uint32_t{b & 0x7Fu} << (7 * i);
      if (!(b & 0x80)) break;
    }
    // Tested before pos_ moves, so a returned range lies inside the input and view() can do
    // without a check of its own.
    if (n > left()) return fail("string longer than the data left");
    begin = pos_;
    length = n;
    pos_ += n;
    return true;
  }
  std::string_view view(std::size_t begin, std::size_t length) const {
    return {reinterpret_cast<const char*>(d_ + begin), length};
  }
  // One primitive value of any type; fixed-size ones also return their bits.
  bool primitive(PrimitiveType type, std::uint64_t& bits) {
    std::size_t size = primitive_size(type);
    // Types of variable size report 0 and are handled below: the cursor moves past them, but their
    // value is not decoded and bits stays 0.
    if (size) return le(bits, size);
    bits = 0;
    if (type == PrimitiveType::Char) {
      std::uint8_t c = 0;
      if (!u8(c)) return false;
      // The first byte tells how many follow: none for 0x41, one for 0xC3, two for 0xE2, three for
      // 0xF0. The 4 marks 0x80 to 0xBF, which cannot start a character.
      std::size_t more = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 4;
      if (more > 3) return fail("malformed char value");
      if (left() < more) return fail("unexpected end of data");
      pos_ += more;
      return true;
    }
    if (type == PrimitiveType::Decimal) {
      std::size_t b = 0, l = 0;
      return lps(b, l);
    }
    return fail("invalid primitive type " + std::to_string(static_cast<int>(type)));
  }
  bool valid_primitive(std::uint8_t t) const {
    auto p = static_cast<PrimitiveType>(t);
    // The range tests come first, so primitive_size() is not asked about a code outside 1 to 16.
    // Codes from the file must pass here before they are used as a PrimitiveType.
    return t >= 1 && t <= 16 && t != 4 &&
           (primitive_size(p) || p == PrimitiveType::Char || p == PrimitiveType::Decimal);
  }

  bool header();
  bool library(std::size_t record_offset);
  bool class_record();
  bool string_record(std::size_t record_offset);
  bool array_record(std::size_t record_offset);
  bool member_values();
  bool add_object(const Obj& o) {
    // Bounds the memory and the sorting in resolve(). The class record counts as one of the 65536.
    if (objects_.size() >= kMaxObjects) return fail("too many objects");
    objects_.push_back(o);
    return true;
  }
  int schema_index_of(std::string_view name, std::size_t hint) const {
    const auto& m = schema_.members;
    // The hint is the member's position in the file, so a file in schema order needs no search.
    // The first miss builds the sorted index, which later misses reuse; an unknown name gives -1.
    if (hint < m.size() && m[hint].name == name) return static_cast<int>(hint);
    if (by_name_.empty()) {
      by_name_.reserve(m.size());
      for (std::size_t i = 0; i < m.size(); ++i)
        by_name_.emplace_back(m[i].name, static_cast<int>(i));
      std::sort(by_name_.begin(), by_name_.end());
    }
    auto it = std::lower_bound(by_name_.begin(), by_name_.end(), name,
                               [](const auto& e, std::string_view n) { return e.first < n; });
    return it != by_name_.end() && it->first == name ? it->second : -1;
  }
  bool libraries_resolve();
  bool resolve();

  static constexpr std::size_t kMaxObjects = 1u << 16;

  const ClassSchema& schema_;
  const std::uint8_t* d_;
  std::size_t n_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  ReadResult result_;

  std::int32_t root_id_ = 0;
  bool seen_class_ = false;
  // Looked up after the end marker, so the library record may come before or after the class
  // record.
  std::int32_t class_library_ = 0;
  // Where errors found after the stream was read point to when they concern the class as a whole.
  std::size_t class_offset_ = 0;
  struct Library {
    std::int32_t id = 0;
    std::size_t begin = 0, length = 0;  // the name's raw bytes
    std::size_t offset = 0;
  };
  std::vector<Library> libraries_;
  mutable std::vector<std::pair<std::string_view, int>> by_name_;  // schema names, sorted
  std::vector<FileMember> members_;
  std::vector<Obj> objects_;
  std::vector<PendingRef> refs_;
};

// Must run before the record loop: class_record() compares its id with root_id_. The header id is
// read to move past it and is not checked.
bool Parser::header() {
  std::uint8_t t = 0;
  if (!u8(t)) return false;
  if (t != kRecordHeader) return fail("not a serialisation stream (no header record)");
  std::int32_t header_id = 0, major = 0, minor = 0;
  if (!i32(root_id_) || !i32(header_id) || !i32(major) || !i32(minor)) return false;
  if (major != 1 || minor != 0) return fail("unsupported format version");
  return true;
}

bool Parser::library(std::size_t record_offset) {
  Library lib;
  lib.offset = record_offset;
  if (!i32(lib.id) || !lps(lib.begin, lib.length)) return false;
  // Duplicates are found once all are read (sorted), so that many records cost no more than
  // their size.
  libraries_.push_back(lib);
  return true;
}

// Serves both top-level strings and strings inline in a member value. The caller has already
// consumed the kind byte, and record_offset points at it.
bool Parser::string_record(std::size_t record_offset) {
  Obj o{};
  o.kind = ObjKind::String;
  o.offset = record_offset;
  if (!i32(o.id) || !lps(o.begin, o.length)) return false;
  return add_object(o);
}

// Called for top-level and inline arrays alike. The elements are measured and stepped over here,
// while copying them is left to resolve().
bool Parser::array_record(std::size_t record_offset) {
  Obj o{};
  o.kind = ObjKind::Array;
  o.offset = record_offset;
  std::int32_t length = 0;
  std::uint8_t t = 0;
  if (!i32(o.id) || !i32(length) || !u8(t)) return false;
  if (length < 0) return fail("negative array length");
  if (!valid_primitive(t)) return fail("invalid array element type " + std::to_string(t));
  o.elem = static_cast<PrimitiveType>(t);
  o.length = static_cast<std::size_t>(length);
  std::size_t size = primitive_size(o.elem);
  if (size) {
    // Dividing avoids an overflow that multiplying a huge count could cause. With 10 bytes left
    // and 4-byte elements, 10 / 4 = 2, so a length of 3 is refused.
    if (o.length > left() / size) return fail("array longer than the data left");
    o.begin = pos_;
    o.bytes = o.length * size;
    pos_ += o.bytes;
  } else {
    // Variable-size elements (chars, decimals): each takes at least one byte.
    if (o.length > left()) return fail("array longer than the data left");
    o.begin = pos_;
    std::uint64_t ignored = 0;
    // The record gives a count but no byte length, so the end is found by stepping over the
    // elements one by one.
    for (std::size_t i = 0; i < o.length; ++i)
      if (!primitive(o.elem, ignored)) return false;
    o.bytes = pos_ - o.begin;
  }
  return add_object(o);
}

// Reads the class record in the order the format lays it out: all names, all type codes, the extra
// type infos, the library id, then the values. A section is complete for all members before the
// next begins, hence the separate loops. The members are checked against the schema before any
// value is read.
bool Parser::class_record() {
  if (seen_class_) return fail("more than one class record");
  seen_class_ = true;
  // run() has already consumed the kind byte, so the record starts one byte back.
  class_offset_ = pos_ - 1;
  Obj self{};
  self.kind = ObjKind::Class;
  std::size_t nb = 0, nl = 0;
  std::int32_t count = 0;
  if (!i32(self.id) || !lps(nb, nl) || !i32(count)) return false;
  if (view(nb, nl) != schema_.class_name)
    return fail("class is \"" + sanitize_utf8(view(nb, nl)) + "\", expected \"" +
                std::string(schema_.class_name) + "\"");
  if (self.id != root_id_) return fail("class record is not the stream's root object");
  // A member takes at least two bytes, one for its name's length and one for its type code. With
  // 20 bytes left the count can be 10 at most, which keeps the resize below in proportion to the
  // input.
  if (count < 0 || static_cast<std::size_t>(count) > left() / 2)
    return fail("member count out of range");
  // The class joins the object table so that another object with its id is a duplicate, and a
  // reference to it can be recognised and refused.
  if (!add_object(self)) return false;

  members_.resize(static_cast<std::size_t>(count));
  result_.file_order.reserve(schema_.members.size());
  objects_.reserve(schema_.members.size() / 2 + 8);
  refs_.reserve(schema_.members.size() / 2 + 8);
  // Fast path: the members exactly as this schema's writer lists them.
  if (members_.size() == schema_.members.size()) {
    const std::vector<std::uint8_t>& block = member_block(schema_);
    // The block holds names, type codes and type infos, so equal bytes prove at once what the slow
    // path checks member by member: all present, in schema order, with the right types.
    if (left() >= block.size() && std::memcmp(d_ + pos_, block.data(), block.size()) == 0) {
      pos_ += block.size();
      for (std::size_t i = 0; i < members_.size(); ++i) {
        const MemberSpec& spec = schema_.members[i];
        FileMember& m = members_[i];
        m.schema_index = static_cast<int>(i);
        m.binary_type = spec.shape == MemberShape::String      ? kBinaryTypeString
                        : spec.shape == MemberShape::Primitive ? kBinaryTypePrimitive
                                                               : kBinaryTypePrimitiveArray;
        m.prim = spec.type;
        result_.file_order.push_back(static_cast<int>(i));
      }
      if (!i32(class_library_)) return false;
      result_.members.resize(schema_.members.size());
      return member_values();
    }
  }
  // Marks the schema members met so far, to catch both repeated and missing ones. Names outside
  // the schema are counted as dropped and may repeat.
  std::vector<char> named(schema_.members.size(), 0);
  for (std::size_t i = 0; i < members_.size(); ++i) {
    std::size_t b = 0, l = 0;
    if (!lps(b, l)) return false;
    int idx = schema_index_of(view(b, l), i);
    if (idx >= 0) {
      if (named[static_cast<std::size_t>(idx)])
        return fail("member \"" + std::string(view(b, l)) + "\" listed twice");
      named[static_cast<std::size_t>(idx)] = 1;
      result_.file_order.push_back(idx);
    } else {
      ++result_.dropped_members;
    }
    members_[i].schema_index = idx;
  }
  for (auto& m : members_) {
    if (!u8(m.binary_type)) return false;
    if (m.binary_type > kBinaryTypePrimitiveArray) return fail("invalid member type code");
  }
  // Just some codes have an extra info, and the others take no bytes here. Class names and library
  // ids of such members are read merely to keep the cursor in step.
  for (auto& m : members_) {
    switch (m.binary_type) {
      case kBinaryTypePrimitive:
      case kBinaryTypePrimitiveArray: {
        std::uint8_t t = 0;
        if (!u8(t)) return false;
        if (!valid_primitive(t)) return fail("invalid primitive type " + std::to_string(t));
        m.prim = static_cast<PrimitiveType>(t);
        break;
      }
      case kBinaryTypeSystemClass: {
        std::size_t b = 0, l = 0;
        if (!lps(b, l)) return false;
        break;
      }
      case kBinaryTypeClass: {
        std::size_t b = 0, l = 0;
        std::int32_t lib = 0;
        if (!lps(b, l) || !i32(lib)) return false;
        break;
      }
      default:
        break;
    }
  }
  if (!i32(class_library_)) return false;

  // Every schema member must be present with its type.
  for (std::size_t i = 0; i < schema_.members.size(); ++i)
    if (!named[i])
      return fail("member \"" + std::string(schema_.members[i].name) + "\" is missing");
  // Dropped members may have any type code. For schema members the code must match exactly, so
  // kBinaryTypeObject can reach member_values() on dropped members alone.
  for (const auto& m : members_) {
    if (m.schema_index < 0) continue;
    const MemberSpec& spec = schema_.members[static_cast<std::size_t>(m.schema_index)];
    bool match = false;
    switch (spec.shape) {
      case MemberShape::Primitive:
        match = m.binary_type == kBinaryTypePrimitive && m.prim == spec.type;
        break;
      case MemberShape::String:
        match = m.binary_type == kBinaryTypeString;
        break;
      case MemberShape::PrimitiveArray:
        match = m.binary_type == kBinaryTypePrimitiveArray && m.prim == spec.type;
        break;
    }
    if (!match) return fail("member \"" + std::string(spec.name) + "\" has the wrong type");
  }
  result_.members.resize(schema_.members.size());
  return member_values();
}

// Reads the values in file order and stores them in schema order; out is null for a dropped
// member, whose bytes must still be consumed. result_.members has to be sized before the call.
// Strings and arrays are not stored here but leave an entry in refs_.
bool Parser::member_values() {
  std::size_t nulls_left = 0;  // a run of nulls covering the next members
  for (std::size_t i = 0; i < members_.size(); ++i) {
    const FileMember& m = members_[i];
    MemberValue* out =
        m.schema_index >= 0 ? &result_.members[static_cast<std::size_t>(m.schema_index)] : nullptr;
    if (m.binary_type == kBinaryTypePrimitive) {
      // A primitive member has no record kind in front of its value, so it cannot say that it is
      // null.
      if (nulls_left) return fail("a run of nulls covers a primitive member");
      std::uint64_t bits = 0;
      if (const std::size_t size = primitive_size(m.prim); size != 0) {
        if (left() < size) return fail("unexpected end of data");
        for (std::size_t k = 0; k < size; ++k) bits |= std::uint64_t{d_[pos_ + k]} << (8 * k);
        pos_ += size;
      } else if (!primitive(m.prim, bits)) {
        return false;
      }
      if (out) out->bits = bits;
      continue;
    }
    // Members inside a run have no bytes of their own, so this must come before the next kind byte
    // is read.
    if (nulls_left) {
      --nulls_left;
      if (out) out->null = true;
      continue;
    }
    std::size_t record_offset = pos_;
    std::uint8_t t = 0;
    if (!u8(t)) return false;
    switch (t) {
      case kRecordObjectNull:
        if (out) out->null = true;
        break;
      case kRecordObjectNullMultiple256:
      case kRecordObjectNullMultiple: {
        std::int32_t count = 0;
        if (t == kRecordObjectNullMultiple256) {
          std::uint8_t c = 0;
          if (!u8(c)) return false;
          count = c;
        } else if (!i32(count)) {
          return false;
        }
        // The run includes the current member. With 7 members and i at 4, a count of 3 is the most
        // that fits; it leaves nulls_left at 2, and members 5 and 6 then become null without
        // reading anything.
        if (count < 1 || static_cast<std::size_t>(count) > members_.size() - i)
          return fail("run of nulls out of range");
        nulls_left = static_cast<std::size_t>(count) - 1;
        if (out) out->null = true;
        break;
      }
      case kRecordMemberReference: {
        std::int32_t id = 0;
        if (!i32(id)) return false;
        if (out) refs_.push_back({m.schema_index, id, record_offset});
        // References of dropped members must still land on a record we can read.
        else
          refs_.push_back({-1, id, record_offset});
        break;
      }
      case kRecordBinaryObjectString:
        if (m.binary_type != kBinaryTypeString && m.binary_type != kBinaryTypeObject)
          return fail("string value for a member that is not a string");
        if (!string_record(record_offset)) return false;
        // An inline object takes the same route as a reference, through its id. For a dropped
        // member the object still stays in objects_, since another member may refer to it.
        if (out) refs_.push_back({m.schema_index, objects_.back().id, record_offset});
        break;
      case kRecordArraySinglePrimitive:
        if (m.binary_type != kBinaryTypePrimitiveArray && m.binary_type != kBinaryTypeObject)
          return fail("array value for a member that is not an array");
        if (!array_record(record_offset)) return false;
        if (out) refs_.push_back({m.schema_index, objects_.back().id, record_offset});
        break;
      case kRecordMemberPrimitiveTyped: {
        // A boxed value fits a dropped object member alone, so it is stepped over and not kept.
        if (out || m.binary_type != kBinaryTypeObject)
          return fail("boxed primitive for a member that is not an object");
        std::uint8_t pt = 0;
        std::uint64_t bits = 0;
        if (!u8(pt)) return false;
        if (!valid_primitive(pt)) return fail("invalid primitive type " + std::to_string(pt));
        if (!primitive(static_cast<PrimitiveType>(pt), bits)) return false;
        break;
      }
      default:
        return fail("unsupported record kind " + std::to_string(t) + " as a member value");
    }
  }
  if (nulls_left) return fail("run of nulls longer than the members");
  return true;
}

bool Parser::libraries_resolve() {
  // Sorting by id puts duplicates side by side, and the offset breaks ties so that the later
  // record is second in a pair. Ids 2, 3, 3, 2 in file order become two pairs; the second 3 comes
  // earlier in the file than the second 2, so 3 is reported.
  std::sort(libraries_.begin(), libraries_.end(), [](const Library& a, const Library& b) {
    return a.id != b.id ? a.id < b.id : a.offset < b.offset;
  });
  // The first duplicate in file order is the one reported.
  std::size_t duplicate_at = n_;
  std::int32_t duplicate_id = 0;
  for (std::size_t i = 1; i < libraries_.size(); ++i)
    if (libraries_[i].id == libraries_[i - 1].id && libraries_[i].offset < duplicate_at) {
      duplicate_at = libraries_[i].offset;
      duplicate_id = libraries_[i].id;
    }
  if (duplicate_at != n_) {
    pos_ = duplicate_at;
    return fail("duplicate library id " + std::to_string(duplicate_id));
  }
  auto it = std::lower_bound(libraries_.begin(), libraries_.end(), class_library_,
                             [](const Library& l, std::int32_t id) { return l.id < id; });
  if (it == libraries_.end() || it->id != class_library_) {
    pos_ = class_offset_;
    return fail("class names library " + std::to_string(class_library_) +
                ", which the stream does not declare");
  }
  result_.library_name = sanitize_utf8(view(it->begin, it->length));
  return true;
}

namespace {

// Bytes of a length-prefixed string of `n` bytes, as the writer lays it out.
std::size_t lps_size(std::size_t n) {
  // Adds a prefix byte for each further seven bits of the length: 127 needs one and gives 128,
  // while 300 needs two and gives 302.
  std::size_t prefix = 1;
  for (std::size_t v = n; v >= 0x80; v >>= 7) ++prefix;
  return prefix + n;
}

}  // namespace

bool Parser::resolve() {
  // Sorted by id so that duplicates are neighbours and references can be found by binary search.
  // This must come before pointers into objects_ are taken below.
  std::sort(objects_.begin(), objects_.end(),
            [](const Obj& a, const Obj& b) { return a.id < b.id; });
  for (std::size_t i = 1; i < objects_.size(); ++i)
    if (objects_[i].id == objects_[i - 1].id) {
      pos_ = objects_[i].offset;
      return fail("duplicate object id " + std::to_string(objects_[i].id));
    }
  if (!libraries_resolve()) return false;

  // First every reference is checked and the record's size, as our writer would write it back,
  // is added up: members that share one string or array each get their own copy there, and
  // ill-formed UTF-8 grows when replaced. What could not be written back within the size a
  // reader accepts is refused here, before anything is copied.
  const std::vector<std::uint8_t>& block = member_block(schema_);
  // In order: the header (a kind byte and four 4-byte integers), the library record, the class
  // record with its member count, block and library id, and the end marker. A change to the layout
  // in write_record must be followed here.
  std::size_t written = 17 + 1 + 4 + lps_size(schema_.library_name.size()) + 1 + 4 +
                        lps_size(schema_.class_name.size()) + 4 + block.size() + 4 + 1;
  std::vector<const Obj*> target(schema_.members.size(), nullptr);
  for (const PendingRef& r : refs_) {
    auto it = std::lower_bound(objects_.begin(), objects_.end(), r.id,
                               [](const Obj& o, std::int32_t id) { return o.id < id; });
    // Puts the error offset of all the checks below on the record that made the reference.
    pos_ = r.offset;
    if (it == objects_.end() || it->id != r.id)
      return fail("reference to object " + std::to_string(r.id) + ", which does not exist");
    if (r.schema_index < 0) {
      // A dropped member's target may be any string or array, whatever its element type, but not
      // the class itself.
      if (it->kind == ObjKind::Class) return fail("reference to the root object");
      continue;
    }
    const MemberSpec& spec = schema_.members[static_cast<std::size_t>(r.schema_index)];
    if (spec.shape == MemberShape::String) {
      if (it->kind != ObjKind::String)
        return fail("member \"" + std::string(spec.name) +
                    "\" refers to an object that is not a string");
    } else if (it->kind != ObjKind::Array || it->elem != spec.type) {
      return fail("member \"" + std::string(spec.name) +
                  "\" refers to an object that is not an array of its type");
    }
    // The pointer holds because objects_ no longer changes after the sort. Several members may
    // share one target.
    target[static_cast<std::size_t>(r.schema_index)] = &*it;
  }
  for (std::size_t i = 0; i < schema_.members.size(); ++i) {
    const MemberSpec& spec = schema_.members[i];
    const Obj* o = target[i];
    if (spec.shape == MemberShape::Primitive) {
      written += primitive_size(spec.type);
    } else if (!o) {
      written += 1;  // a null record
    } else if (spec.shape == MemberShape::String) {
      written += 1 + 4 + lps_size(sanitized_utf8_size(view(o->begin, o->length)));
    } else {
      // Five bytes for the reference among the member values, then kind, id, length and element
      // type of the array record, then the elements.
      written += 5 + 1 + 4 + 4 + 1 + o->length * primitive_size(spec.type);
    }
  }
  // Sharing makes this more than a formality: ten members that refer to one 200,000-byte array
  // take about 2,000,000 bytes when written back, from an input of little more than 200,000.
  if (written > kMaxInputBytes) {
    pos_ = class_offset_;
    return fail("the record would take " + std::to_string(written) +
                " bytes once written back, more than 1 MiB");
  }

  for (std::size_t i = 0; i < schema_.members.size(); ++i) {
    const Obj* it = target[i];
    // No target means a primitive, already stored, or a null, already marked by member_values().
    if (!it) continue;
    const MemberSpec& spec = schema_.members[i];
    MemberValue& out = result_.members[i];
    if (spec.shape == MemberShape::String) {
      out.text = sanitize_utf8(view(it->begin, it->length));
      continue;
    }
    const std::uint8_t* p = d_ + it->begin;
    out.count = it->length;
    if (spec.type == PrimitiveType::Int32 && std::endian::native == std::endian::little) {
      out.int32s.resize(it->length);
      // The source may be unaligned, which a byte copy allows. An empty vector may have a null
      // data pointer, which must not be passed to memcpy.
      if (it->length) std::memcpy(out.int32s.data(), p, it->length * 4);
    } else if (spec.type == PrimitiveType::Int32) {
      out.int32s.resize(it->length);
      for (std::size_t k = 0; k < it->length; ++k, p += 4)
        out.int32s[k] =
            static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                      std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
    } else if (spec.type == PrimitiveType::Boolean) {
      const std::size_t n = it->length;
      out.bytes.resize(n);
      std::uint8_t* dst = out.bytes.data();
      // Any non-zero byte becomes 1, so a stored 2 reads as 1.
      for (std::size_t k = 0; k < n; ++k) dst[k] = p[k] != 0;
    } else {
      // Other element types keep the file's little-endian bytes; count gives the elements and the
      // vector the raw bytes.
      out.bytes.assign(p, p + it->bytes);
    }
  }
  return true;
}

// Drives the parse. Library, string, array and class records may come in any order, since ids are
// matched after the end marker. Each exit moves result_ out, and ok is set in one place, after
// resolve() succeeds.
ReadResult Parser::run() {
  if (n_ > kMaxInputBytes) {
    fail("larger than 1 MiB");
    return std::move(result_);
  }
  if (!header()) return std::move(result_);
  for (;;) {
    std::size_t record_offset = pos_;
    std::uint8_t t = 0;
    // Data that stops without an end marker fails here, as the loop has no other way to finish
    // normally.
    if (!u8(t)) return std::move(result_);
    bool ok = true;
    switch (t) {
      case kRecordBinaryLibrary:
        ok = library(record_offset);
        break;
      case kRecordClassWithMembersAndTypes:
        ok = class_record();
        break;
      case kRecordBinaryObjectString:
        ok = string_record(record_offset);
        break;
      case kRecordArraySinglePrimitive:
        ok = array_record(record_offset);
        break;
      case kRecordMessageEnd:
        if (pos_ != n_) {
          fail("data after the message end");
          return std::move(result_);
        }
        if (!seen_class_) {
          fail("no class record");
          return std::move(result_);
        }
        if (resolve()) result_.ok = true;
        return std::move(result_);
      default:
        // The kind byte was consumed, so the cursor goes back to make the error point at it.
        pos_ = record_offset;
        fail("unsupported record kind " + std::to_string(t));
        return std::move(result_);
    }
    if (!ok) return std::move(result_);
  }
}

}  // namespace

ReadResult read_record(const ClassSchema& schema, std::span<const std::uint8_t> data) {
  Parser p(schema, data);
  ReadResult r = p.run();
  // A failure midway leaves some members filled. They are cleared so that a caller cannot take
  // them for a result, while the error text and offset stay.
  if (!r.ok) {
    r.members.clear();
    r.file_order.clear();
  }
  return r;
}

}  // namespace kb::nrbf
