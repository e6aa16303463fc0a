/*
 * Turns the save record into the bytes of a save file and back. One member list is expanded again
 * and again with different macros, giving the schema, the views for writing, the take-over after
 * reading and the padding, so all of them walk the members in the same order. Writing runs through
 * views into write_record. Reading runs through read_record into assign, and load_from_bytes then
 * repairs the result and checks its size. Members are matched by position, so these expansions
 * must stay in step.
 */
#include "data/datosaguardar.h"

#include <array>

namespace kb {

namespace {

using nrbf::MemberShape;
using nrbf::MemberSpec;
using nrbf::PrimitiveType;

constexpr MemberSpec kString(std::string_view n) {
  return {n, MemberShape::String, PrimitiveType::String};
}
constexpr MemberSpec kBool(std::string_view n) {
  return {n, MemberShape::Primitive, PrimitiveType::Boolean};
}
constexpr MemberSpec kInt(std::string_view n) {
  return {n, MemberShape::Primitive, PrimitiveType::Int32};
}
constexpr MemberSpec kBools(std::string_view n) {
  return {n, MemberShape::PrimitiveArray, PrimitiveType::Boolean};
}
constexpr MemberSpec kInts(std::string_view n) {
  return {n, MemberShape::PrimitiveArray, PrimitiveType::Int32};
}

// The member's own name is turned into the name in the schema, so renaming a row's first entry
// changes the file format. The store field and the standard length play no part here.
#define KB_SPEC_STR(m, f) kString(#m),
#define KB_SPEC_BOOL(m, f) kBool(#m),
#define KB_SPEC_INT(m, f) kInt(#m),
#define KB_SPEC_INT_FILE_ONLY(m) kInt(#m),
#define KB_SPEC_BOOLS(m, f, n) kBools(#m),
#define KB_SPEC_INTS(m, f, n) kInts(#m),
constexpr MemberSpec kMembers[] = {KB_DATOSAGUARDAR_MEMBERS(
    KB_SPEC_STR, KB_SPEC_BOOL, KB_SPEC_INT, KB_SPEC_INT_FILE_ONLY, KB_SPEC_BOOLS, KB_SPEC_INTS)};
// The count in the header is kept by hand. A row added without raising it stops the build here,
// before views could write past the end of its fixed-size span.
static_assert(std::size(kMembers) == Datosaguardar::kMemberCount);

const nrbf::ClassSchema kSchema{
    "Datosaguardar", "Keepbreaker, Version=0.1.0.0, Culture=neutral, PublicKeyToken=null",
    kMembers};

}  // namespace

const nrbf::ClassSchema& Datosaguardar::schema() {
  return kSchema;
}

// A string or array without a value becomes a null view, which keeps it distinct in the file from
// an empty one.
void Datosaguardar::views(std::span<nrbf::MemberView, kMemberCount> out) const {
  std::size_t i = 0;
  using nrbf::MemberView;
#define KB_VIEW_STR(m, f) out[i++] = m ? MemberView::of_string(*m) : MemberView::of_null();
#define KB_VIEW_BOOL(m, f) out[i++] = MemberView::of_bool(m);
#define KB_VIEW_INT(m, f) out[i++] = MemberView::of_int32(m);
#define KB_VIEW_INT_FILE_ONLY(m) out[i++] = MemberView::of_int32(m);
#define KB_VIEW_BOOLS(m, f, n) out[i++] = m ? MemberView::of_bools(*m) : MemberView::of_null();
#define KB_VIEW_INTS(m, f, n) out[i++] = m ? MemberView::of_int32s(*m) : MemberView::of_null();
  KB_DATOSAGUARDAR_MEMBERS(KB_VIEW_STR, KB_VIEW_BOOL, KB_VIEW_INT, KB_VIEW_INT_FILE_ONLY,
                           KB_VIEW_BOOLS, KB_VIEW_INTS)
}

void Datosaguardar::serialize(std::vector<std::uint8_t>& out) const {
  std::array<nrbf::MemberView, kMemberCount> v;
  views(v);
  nrbf::write_record(kSchema, v, out);
}

std::vector<std::uint8_t> Datosaguardar::serialize() const {
  std::vector<std::uint8_t> out;
  serialize(out);
  return out;
}

// Call this only after a read that succeeded: the members are taken by position, with no check of
// their number or type.
void Datosaguardar::assign(nrbf::ReadResult&& read) {
  std::size_t i = 0;
  auto& in = read.members;
// The index moves on in a statement of its own because the element is named twice; stepping inside
// the expression would test one member and take the next.
#define KB_TAKE_STR(m, f)                                               \
  m = in[i].null ? std::nullopt : std::optional(std::move(in[i].text)); \
  ++i;
#define KB_TAKE_BOOL(m, f) m = in[i++].as_bool();
#define KB_TAKE_INT(m, f) m = in[i++].as_int32();
#define KB_TAKE_INT_FILE_ONLY(m) m = in[i++].as_int32();
// The array keeps the length it had in the file. One of 10 entries stays at 10 until
// normalize_loaded pads it.
#define KB_TAKE_BOOLS(m, f, n)                              \
  m = in[i].null ? Bools{} : Bools{std::move(in[i].bytes)}; \
  ++i;
#define KB_TAKE_INTS(m, f, n)                              \
  m = in[i].null ? Ints{} : Ints{std::move(in[i].int32s)}; \
  ++i;
  KB_DATOSAGUARDAR_MEMBERS(KB_TAKE_STR, KB_TAKE_BOOL, KB_TAKE_INT, KB_TAKE_INT_FILE_ONLY,
                           KB_TAKE_BOOLS, KB_TAKE_INTS)
}

// The mem-initializers override the members' default arrays, so none is allocated.
#define KB_NULL_STR(m, f)
#define KB_NULL_BOOL(m, f)
#define KB_NULL_INT(m, f)
#define KB_NULL_INT_FILE_ONLY(m)
#define KB_NULL_BOOLS(m, f, n) , m(std::nullopt)
#define KB_NULL_INTS(m, f, n) , m(std::nullopt)
// The one explicit initializer in front lets each array row begin with a comma. It names a string
// member, and string rows expand to nothing, so it is not initialized twice.
Datosaguardar::Datosaguardar(Unfilled)
    : fecharecomp() KB_DATOSAGUARDAR_MEMBERS(KB_NULL_STR, KB_NULL_BOOL, KB_NULL_INT,
                                             KB_NULL_INT_FILE_ONLY, KB_NULL_BOOLS, KB_NULL_INTS) {}

std::optional<Datosaguardar> Datosaguardar::from_bytes(std::span<const std::uint8_t> data,
                                                       std::string& error) {
  nrbf::ReadResult r = nrbf::read_record(kSchema, data);
  if (!r.ok) {
    error = r.error + " (at byte " + std::to_string(r.error_offset) + ")";
    return std::nullopt;
  }
  std::optional<Datosaguardar> out;
  // The constructor is private, so std::optional cannot build the record in place; it is made here
  // and moved in.
  out = Datosaguardar(Unfilled{});
  out->assign(std::move(r));
  return out;
}

std::optional<Datosaguardar> Datosaguardar::load_from_bytes(std::span<const std::uint8_t> data,
                                                            std::string& error) {
  std::optional<Datosaguardar> out = from_bytes(data, error);
  if (!out) return out;
  out->normalize_loaded();
  // The reader already bounds what it accepts; padding the arrays adds a little more.
  if (const std::size_t size = out->serialize().size(); size > nrbf::kMaxInputBytes) {
    error = "the record would take " + std::to_string(size) +
            " bytes once saved again, more than 1 MiB";
    return std::nullopt;
  }
  return out;
}

namespace {

// A null array first becomes an empty one, then zeros fill the gap. With a length of 84, null
// gives 84 zeros, 60 entries gain 24 more, and 90 entries stay as they are, since resizing without
// the test would cut them.
template <class T>
void pad_to(std::optional<std::vector<T>>& array, std::size_t length) {
  if (!array) array.emplace();
  if (array->size() < length) array->resize(length);
}

// An outside value goes back to 1, not to the nearest bound: with a last of 8, both 0 and 9 become
// 1.
void select_in_range(std::int32_t& selection, std::int32_t last) {
  if (selection < 1 || selection > last) selection = 1;
}

}  // namespace

// Padding has to come first, because the loop below writes entry 0 of its arrays without asking
// whether they exist or are empty.
void Datosaguardar::normalize_loaded() {
#define KB_PAD_STR(m, f)
#define KB_PAD_BOOL(m, f)
#define KB_PAD_INT(m, f)
#define KB_PAD_INT_FILE_ONLY(m)
#define KB_PAD_BOOLS(m, f, n) pad_to(m, n);
#define KB_PAD_INTS(m, f, n) pad_to(m, n);
  KB_DATOSAGUARDAR_MEMBERS(KB_PAD_STR, KB_PAD_BOOL, KB_PAD_INT, KB_PAD_INT_FILE_ONLY, KB_PAD_BOOLS,
                           KB_PAD_INTS)
  for (Bools* league : {&recorrerni, &recorrerni2, &recorrerni3, &recorrerni4, &recorrerni5})
    (**league)[0] = 1;
  select_in_range(numerocastillo, 8);
  select_in_range(numerocastillolaser, 4);
  select_in_range(numerocastillomisil, 4);
}

// Unlike load_from_bytes this does not normalize, so null and short arrays reach the caller as
// they were read.
bool Datosaguardar::parse(std::span<const std::uint8_t> data, Datosaguardar& out,
                          std::string& error) {
  nrbf::ReadResult r = nrbf::read_record(kSchema, data);
  if (!r.ok) {
    error = r.error + " (at byte " + std::to_string(r.error_offset) + ")";
    return false;
  }
  out.assign(std::move(r));
  return true;
}

}  // namespace kb
