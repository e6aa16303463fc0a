#pragma once
// MS-NRBF, the binary object serialisation format, for one flat class record: a serialisation
// header, a library record, one class-with-members-and-types record with its values, the arrays
// it refers to and the message end. The format knows nothing of the game: its user supplies a
// schema (class name, library name, members with their types).
//
// The reader treats its input as hostile: every length is bounded by the bytes left, nothing is
// recursive, its cost grows with the input's size, and a record is either read whole or refused
// with a message naming the offset. Whatever it accepts, the writer writes back for the same
// schema within kMaxInputBytes (members sharing one array each get their own copy there, and
// ill-formed UTF-8 grows when replaced), so a file that loads can always be saved again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kb::nrbf {

// Primitive type codes of the format.
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

// Size in bytes of a fixed-size primitive, 0 for the variable-size ones (Char, Decimal, String)
// and for codes that are not primitives.
constexpr std::size_t primitive_size(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 0;
  }
}
// The fixed-size numeric kinds a schema member may use.
bool is_schema_primitive(PrimitiveType type);

enum class MemberShape : std::uint8_t {
  Primitive,       // value inline in the class record
  String,          // string record, reference to one, or null
  PrimitiveArray,  // reference to a single-primitive array record, or null
};

struct MemberSpec {
  std::string_view name;
  MemberShape shape = MemberShape::Primitive;
  PrimitiveType type = PrimitiveType::Int32;  // element type for arrays; unused for strings
};

struct ClassSchema {
  std::string_view class_name;
  std::string_view library_name;  // written into the library record; any name is accepted on read
  std::span<const MemberSpec> members;
};

// Largest input the reader accepts.
inline constexpr std::size_t kMaxInputBytes = 1u << 20;

// One member's value for the writer, viewing the caller's data (nothing is copied until written).
struct MemberView {
  bool null = false;            // strings and arrays: a null record
  std::uint64_t bits = 0;       // primitives: the value's bits in the low bytes
  std::string_view text;        // strings
  const void* items = nullptr;  // arrays: elements in host layout (bools as one byte each)
  std::size_t count = 0;

  static MemberView of_bool(bool v) {
    MemberView m;
    m.bits = v ? 1u : 0u;
    return m;
  }
  static MemberView of_int32(std::int32_t v) {
    MemberView m;
    m.bits = static_cast<std::uint32_t>(v);
    return m;
  }
  static MemberView of_string(std::string_view v) {
    MemberView m;
    m.text = v;
    return m;
  }
  static MemberView of_null() {
    MemberView m;
    m.null = true;
    return m;
  }
  static MemberView of_bools(std::span<const std::uint8_t> v) {
    MemberView m;
    m.items = v.data();
    m.count = v.size();
    return m;
  }
  static MemberView of_int32s(std::span<const std::int32_t> v) {
    MemberView m;
    m.items = v.data();
    m.count = v.size();
    return m;
  }
};

// Appends the whole stream for one object of the schema's class to `out`. `values` holds one
// entry per schema member, in schema order. The writer is infallible for well-formed views.
void write_record(const ClassSchema& schema, std::span<const MemberView> values,
                  std::vector<std::uint8_t>& out);

// One member as read: owned data, never aliasing another member.
struct MemberValue {
  MemberValue() {}  // user-provided: value-initialising many of them skips a zero fill
  bool null = false;
  std::uint64_t bits = 0;  // primitives
  std::string text;        // strings (invalid UTF-8 replaced by U+FFFD)
  // Arrays: 32-bit integers decoded into int32s; every other element type in bytes as in the
  // file (little-endian), except that bools read as 0 or 1.
  std::vector<std::int32_t> int32s;
  std::vector<std::uint8_t> bytes;
  std::size_t count = 0;  // arrays: element count

  bool as_bool() const { return bits != 0; }
  std::int32_t as_int32() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  }
  const std::vector<std::uint8_t>& as_bools() const { return bytes; }
  const std::vector<std::int32_t>& as_int32s() const { return int32s; }
};

struct ReadResult {
  bool ok = false;
  std::string error;                 // what was wrong, when !ok
  std::size_t error_offset = 0;      // byte offset where it was found
  std::string library_name;          // the library record the class named
  std::vector<MemberValue> members;  // one per schema member, schema order
  std::vector<int> file_order;       // schema indices in the order the file lists them
  std::size_t dropped_members = 0;   // members the schema does not know, parsed and dropped
};

// Reads one object of the schema's class. Either every schema member is filled or ok is false.
// At most kMaxInputBytes are read, and the record is refused when write_record would make more
// of it.
ReadResult read_record(const ClassSchema& schema, std::span<const std::uint8_t> data);

// Replaces every ill-formed UTF-8 sequence by U+FFFD (maximal subparts, as Unicode recommends).
std::string sanitize_utf8(std::string_view bytes);
// The size of what sanitize_utf8 returns, without making it.
std::size_t sanitized_utf8_size(std::string_view bytes);

}  // namespace kb::nrbf
