/*
 * Converts save files to JSON and back, with the schema of Datosaguardar deciding which members
 * exist and what type each has. Showing decodes the record and builds the whole text before
 * printing. Writing starts from the default record, replaces the members named in the input, and
 * encodes the result. Every check comes before the file is written, so refused input leaves an
 * existing save as it was.
 */
#include "app/save_cli.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/datosaguardar.h"
#include "data/save_file.h"

namespace kb {

namespace {

using nrbf::MemberShape;
using nrbf::PrimitiveType;

constexpr const char* kUsage =
    "usage: keepbreaker save show FILE\n"
    "       keepbreaker save write FILE < record.json\n";

int fail(const std::string& message) {
  std::fprintf(stderr, "keepbreaker: %s\n", message.c_str());
  return 1;
}

// Keeps UTF-8 text readable instead of escaping it, and puts a replacement character where bytes
// are not valid UTF-8; the default handler would throw there.
std::string json_string(const std::string& s) {
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int show(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (read_regular_file(path, nrbf::kMaxInputBytes, bytes, error) != ReadStatus::Ok)
    return fail(path + ": " + error);
  const nrbf::ClassSchema& schema = Datosaguardar::schema();
  nrbf::ReadResult r = nrbf::read_record(schema, bytes);
  if (!r.ok)
    return fail(path + ": not a readable save file: " + r.error + " (at byte " +
                std::to_string(r.error_offset) + ")");
  std::string out = "{\n";
  for (std::size_t k = 0; k < r.file_order.size(); ++k) {
    // file_order holds indexes into the schema, and the same index finds the member's name and
    // type in schema.members and its value in r.members.
    const auto idx = static_cast<std::size_t>(r.file_order[k]);
    const nrbf::MemberSpec& spec = schema.members[idx];
    const nrbf::MemberValue& v = r.members[idx];
    out += "  \"";
    out += spec.name;
    out += "\": ";
    // Null is handled before the shape is looked at, so no typed accessor is called on a null
    // member.
    if (v.null) {
      out += "null";
    } else if (spec.shape == MemberShape::String) {
      out += json_string(v.text);
    } else if (spec.shape == MemberShape::Primitive) {
      out += spec.type == PrimitiveType::Boolean ? (v.as_bool() ? "true" : "false")
                                                 : std::to_string(v.as_int32());
    } else {
      out += '[';
      if (spec.type == PrimitiveType::Boolean) {
        const auto& items = v.as_bools();
        for (std::size_t i = 0; i < items.size(); ++i)
          out += (i ? ", " : "") + std::string(items[i] ? "true" : "false");
      } else {
        const auto& items = v.as_int32s();
        for (std::size_t i = 0; i < items.size(); ++i)
          out += (i ? ", " : "") + std::to_string(items[i]);
      }
      out += ']';
    }
    // No comma after the last member, which JSON would not allow.
    out += k + 1 < r.file_order.size() ? ",\n" : "\n";
  }
  out += "}\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  // Output is buffered, so a full disk or a closed pipe may only show up when it is flushed.
  return std::fflush(stdout) == 0 ? 0 : fail("cannot write to standard output");
}

// Unsigned numbers are handled first, because one beyond the 64-bit signed range would change its
// value in the second conversion. 2147483647 passes and 2147483648 does not; 3.0 is a
// floating-point number and is refused. out is set only on success.
bool int32_of(const nlohmann::json& j, std::int32_t& out) {
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT32_MAX)) return false;
    out = static_cast<std::int32_t>(u);
    return true;
  }
  if (!j.is_number_integer()) return false;
  auto i = j.get<std::int64_t>();
  if (i < INT32_MIN || i > INT32_MAX) return false;
  out = static_cast<std::int32_t>(i);
  return true;
}

// The JSON of the largest save file takes at most about seven times its size (a bool array
// element is one byte in the file and "false, " here), so more than this is no save.
constexpr std::size_t kMaxJsonBytes = 8 * nrbf::kMaxInputBytes;

int write(const std::string& path) {
  // One byte of room beyond the limit tells input that just fits from input that is too large.
  std::string text(kMaxJsonBytes + 1, '\0');
  std::cin.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(std::cin.gcount()));
  if (text.size() > kMaxJsonBytes)
    return fail("standard input is larger than " + std::to_string(kMaxJsonBytes) +
                " bytes, more than any save file's JSON");
  nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
  if (in.is_discarded()) return fail("standard input is not valid JSON");
  if (!in.is_object()) return fail("standard input must be one JSON object");

  const nrbf::ClassSchema& schema = Datosaguardar::schema();
  // Fills every view first, so a member absent from the input keeps its default. The object stays
  // alive until the record is written.
  const Datosaguardar defaults;
  std::array<nrbf::MemberView, Datosaguardar::kMemberCount> views;
  defaults.views(views);
  // Storage for the given values, one slot per member. The outer vectors get their final size
  // here, so no slot moves while the views are in use.
  std::vector<std::string> strings(views.size());
  std::vector<std::vector<std::uint8_t>> bools(views.size());
  std::vector<std::vector<std::int32_t>> ints(views.size());

  // A parsed object holds each key once, so each slot is filled at most once and the arrays below
  // start empty.
  for (const auto& [key, value] : in.items()) {
    std::size_t idx = 0;
    while (idx < schema.members.size() && schema.members[idx].name != key) ++idx;
    // An unknown name is an error, so a misspelt member cannot pass unnoticed and leave the
    // default in place.
    if (idx == schema.members.size()) return fail("unknown member \"" + key + "\"");
    const nrbf::MemberSpec& spec = schema.members[idx];
    const std::string wrong = "member \"" + key + "\" must be ";
    nrbf::MemberView& v = views[idx];
    if (spec.shape == MemberShape::String) {
      if (value.is_null()) {
        v = nrbf::MemberView::of_null();
      } else if (value.is_string()) {
        strings[idx] = value.get<std::string>();
        v = nrbf::MemberView::of_string(strings[idx]);
      } else {
        return fail(wrong + "a string or null");
      }
    } else if (spec.shape == MemberShape::Primitive) {
      if (spec.type == PrimitiveType::Boolean) {
        if (!value.is_boolean()) return fail(wrong + "true or false");
        v = nrbf::MemberView::of_bool(value.get<bool>());
      } else {
        std::int32_t i;
        if (!int32_of(value, i)) return fail(wrong + "a 32-bit integer");
        v = nrbf::MemberView::of_int32(i);
      }
    } else if (value.is_null()) {
      v = nrbf::MemberView::of_null();
    } else if (!value.is_array()) {
      return fail(wrong + "an array or null");
    } else if (spec.type == PrimitiveType::Boolean) {
      for (const auto& e : value) {
        if (!e.is_boolean()) return fail(wrong + "an array of true or false");
        bools[idx].push_back(e.get<bool>() ? 1 : 0);
      }
      // Made only after the loop, because push_back may move the elements while the array grows.
      // The same holds for the integers below.
      v = nrbf::MemberView::of_bools(bools[idx]);
    } else {
      for (const auto& e : value) {
        std::int32_t i;
        if (!int32_of(e, i)) return fail(wrong + "an array of 32-bit integers");
        ints[idx].push_back(i);
      }
      v = nrbf::MemberView::of_int32s(ints[idx]);
    }
  }
  std::vector<std::uint8_t> bytes;
  nrbf::write_record(schema, views, bytes);
  // The limit show reads with, so a record written here is never too large to be shown again.
  if (bytes.size() > nrbf::kMaxInputBytes)
    return fail("the record would be larger than 1 MiB, which the game refuses to load");
  std::string error;
  if (!write_save_file(path, bytes, error)) return fail(error);
  return 0;
}

}  // namespace

int run_save_command(int argc, char** argv) {
  // Exactly two words: the action and the file.
  if (argc != 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string_view command = argv[0];
  const std::string path = argv[1];
  if (command == "show") return show(path);
  if (command == "write") return write(path);
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace kb
