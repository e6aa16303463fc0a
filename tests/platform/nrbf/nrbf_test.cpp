/*
 * Builds record streams byte by byte with Stream and checks that the writer produces exactly such
 * bytes and that the reader takes them apart again. One small schema of five members serves most
 * tests, and a second one, with members that can share objects, serves the size limit. The reader
 * must accept other legal layouts of the same record, and must refuse damaged ones with a telling
 * message and no members. It must also refuse a file that fits the input limit but whose record
 * would exceed that limit when written back with nothing shared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/nrbf/nrbf.h"
#include "stream_builder.h"

namespace kb::nrbf {
namespace {

using test::FileMemberType;
using test::Stream;

// The order here is the order of ReadResult::members: 0 is s, 1 is b, 2 is i, 3 is ba and 4 is ia,
// wherever the file puts them. The numeric indices in the checks below depend on it.
constexpr MemberSpec kMembers[] = {
    {"s", MemberShape::String, PrimitiveType::String},
    {"b", MemberShape::Primitive, PrimitiveType::Boolean},
    {"i", MemberShape::Primitive, PrimitiveType::Int32},
    {"ba", MemberShape::PrimitiveArray, PrimitiveType::Boolean},
    {"ia", MemberShape::PrimitiveArray, PrimitiveType::Int32},
};
// The library name is what the writer puts out. The reader does not insist on it: good_stream()
// names another library and is still accepted, with that name reported in library_name.
const ClassSchema kSchema{"Rec", "Tests, Version=1.0.0.0", kMembers};

// Row by row the same members as kMembers, in the file's own codes. The first number is the shape
// (1 string, 0 primitive, 7 primitive array), the second the element type where the shape has one
// (1 boolean, 8 int32).
const std::vector<FileMemberType> kFileMembers = {
    {"s", 1}, {"b", 0, 1}, {"i", 0, 8}, {"ba", 7, 1}, {"ia", 7, 8}};

// A stream as the platform's own serializer lays out this record.
Stream good_stream() {
  Stream s;
  s.header().library(2, "Some.Module, Version=3.1.0.0").class_record(1, "Rec", kFileMembers, 2);
  // Primitives stand in the class record's values as bare bytes, while the string is a whole
  // record in place and the arrays are only references. Objects 4 and 5 do not exist yet at this
  // point, so a reader has to resolve references after the values.
  s.string_record(3, "hola").u8(1).i32(-5).reference(4).reference(5);
  s.bool_array(4, {1, 0, 1}).int_array(5, {7, 8}).end();
  return s;
}

ReadResult read(const Stream& s) {
  return read_record(kSchema, s.bytes);
}

TEST(NrbfWriter, LaysOutHeaderLibraryClassValuesArraysAndEnd) {
  std::uint8_t flags[] = {1, 0, 2};  // any non-zero byte is written as true
  std::int32_t stars[] = {7, -8};
  MemberView v[] = {MemberView::of_string("hola"), MemberView::of_bool(true),
                    MemberView::of_int32(-5), MemberView::of_bools(flags),
                    MemberView::of_int32s(stars)};
  std::vector<std::uint8_t> out;
  write_record(kSchema, v, out);

  // Comparing whole streams pins the object ids too: class 1, library 2, string 3, then the arrays
  // as 4 and 5 in member order.
  Stream expected;
  expected.header().library(2, "Tests, Version=1.0.0.0").class_record(1, "Rec", kFileMembers, 2);
  expected.string_record(3, "hola").u8(1).i32(-5).reference(4).reference(5);
  // The flag given as 2 is expected as 1 here; the byte is normalised, not copied.
  expected.bool_array(4, {1, 0, 1}).int_array(5, {7, -8}).end();
  EXPECT_EQ(out, expected.bytes);
}

TEST(NrbfWriter, RoundTripsNullsEmptyArraysAndLongStrings) {
  std::string long_text(300, 'x');  // needs a two-byte length prefix
  long_text += "\xC3\xB1";
  std::int32_t none[1] = {};
  // The text is 302 bytes long, and a length byte carries seven bits, so anything above 127 needs
  // a second one. The null array and the empty array sit side by side to show that they stay
  // different. The empty span takes zero elements of a one-element array because C++ has no
  // zero-length arrays.
  MemberView v[] = {MemberView::of_string(long_text), MemberView::of_bool(false),
                    MemberView::of_int32(INT32_MIN), MemberView::of_null(),
                    MemberView::of_int32s(std::span<const std::int32_t>(none, 0))};
  std::vector<std::uint8_t> out;
  write_record(kSchema, v, out);
  ReadResult r = read_record(kSchema, out);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.members[0].text, long_text);
  EXPECT_FALSE(r.members[1].as_bool());
  EXPECT_EQ(r.members[2].as_int32(), INT32_MIN);
  EXPECT_TRUE(r.members[3].null);
  // An empty array is a value with a count of 0. Reading it as null would change the record on the
  // next write.
  EXPECT_FALSE(r.members[4].null);
  EXPECT_EQ(r.members[4].count, 0u);
  EXPECT_EQ(r.library_name, "Tests, Version=1.0.0.0");
}

TEST(NrbfReader, ReadsTheLayoutOfThePlatformSerializer) {
  ReadResult r = read(good_stream());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.members[0].text, "hola");
  EXPECT_TRUE(r.members[1].as_bool());
  EXPECT_EQ(r.members[2].as_int32(), -5);
  EXPECT_EQ(r.members[3].as_bools(), (std::vector<std::uint8_t>{1, 0, 1}));
  EXPECT_EQ(r.members[4].as_int32s(), (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(r.library_name, "Some.Module, Version=3.1.0.0");
  // Holds schema indices in the order the file lists the members; here both orders agree.
  EXPECT_EQ(r.file_order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// What other writers of the format may produce for the same record.
struct Variant {
  const char* what;
  std::function<Stream()> build;
  // Runs only on a stream that was accepted, so it may index members freely.
  std::function<void(const ReadResult&)> check;
};

TEST(NrbfReader, AcceptsWhatOtherWritersProduce) {
  const Variant variants[] = {
      {"members in another order, one string shared by reference, one array by two members",
       [] {
         Stream s;
         s.header().library(7, "x").class_record(1, "Rec",
                                                 {{"ia", 7, 8},
                                                  {"extra", 1},
                                                  {"s", 1},
                                                  {"ba", 7, 1},
                                                  {"b", 0, 1},
                                                  {"i", 0, 8},
                                                  {"ia2", 7, 8}},
                                                 7);
         // The values follow the file's member list: ia, extra, s, ba, b, i, ia2. The string's
         // record sits under the unknown member extra, and s merely refers to it, so dropping
         // extra must not drop object 3.
         s.reference(4).string_record(3, "same").reference(3).reference(5).u8(0).i32(9).reference(
             4);
         s.int_array(4, {1, 2, 3}).bool_array(5, {}).end();
         return s;
       },
       [](const ReadResult& r) {
         EXPECT_EQ(r.members[0].text, "same");
         EXPECT_EQ(r.members[4].as_int32s(), (std::vector<std::int32_t>{1, 2, 3}));
         EXPECT_EQ(r.members[3].count, 0u);
         // The file's known members are ia, s, ba, b, i, which are schema indices 4, 0, 3, 1, 2.
         // The unknown extra and ia2 leave no entry here and are counted as dropped instead.
         EXPECT_EQ(r.file_order, (std::vector<int>{4, 0, 3, 1, 2}));
         EXPECT_EQ(r.dropped_members, 2u);
       }},
      {"a run of nulls covering the string and both arrays",
       [] {
         Stream s;
         s.header().library(2, "").class_record(
             1, "Rec", {{"b", 0, 1}, {"i", 0, 8}, {"s", 1}, {"ba", 7, 1}, {"ia", 7, 8}}, 2);
         // Record 13 holds its count in one byte. The one record stands for three values, s, ba
         // and ia, so the reader has to carry the remaining nulls over from member to member.
         s.u8(1).i32(3).u8(13).u8(3).end();
         return s;
       },
       [](const ReadResult& r) {
         EXPECT_TRUE(r.members[0].null);
         EXPECT_TRUE(r.members[3].null);
         EXPECT_TRUE(r.members[4].null);
       }},
      {"a long null run record, single nulls and an inline array record",
       [] {
         Stream s;
         s.header().library(2, "").class_record(
             1, "Rec", {{"s", 1}, {"ba", 7, 1}, {"b", 0, 1}, {"i", 0, 8}, {"ia", 7, 8}}, 2);
         // Record 14 is the same run with a four-byte count, here 2 for s and ba. The zero byte
         // and zero int after it are the values of b and i, and ia's array is written in place
         // where a reference could stand.
         s.u8(14).i32(2).u8(0).i32(0).int_array(9, {5}).end();
         return s;
       },
       [](const ReadResult& r) {
         EXPECT_TRUE(r.members[0].null);
         EXPECT_TRUE(r.members[3].null);
         EXPECT_EQ(r.members[4].as_int32s(), (std::vector<std::int32_t>{5}));
       }},
      {"unknown members of other kinds are parsed and dropped",
       [] {
         Stream s;
         s.header().library(2, "").class_record(1, "Rec",
                                                {{"s", 1},
                                                 {"d", 0, 6},
                                                 {"c", 0, 3},
                                                 {"dec", 0, 5},
                                                 {"o", 2},
                                                 {"o2", 2},
                                                 {"b", 0, 1},
                                                 {"i", 0, 8},
                                                 {"ba", 7, 1},
                                                 {"ia", 7, 8},
                                                 {"da", 7, 6}},
                                                2);
         // Unknown values still have to be measured exactly, or every later member is read from
         // the wrong place. In order: s is null, d is a double of eight bytes, c one character,
         // dec a length-prefixed text, o is null, and o2 is a boxed int32 of 4.
         s.null().i32(0).i32(0).u8('A').lps("1.5").null().u8(8).u8(8).i32(4);
         s.u8(1).i32(2).null().null().reference(5);
         // The array that da refers to holds one double. Its elements are eight bytes wide, so its
         // size must be worked out even though no schema member wants it.
         s.u8(15).i32(5).i32(1).u8(6).i32(0).i32(0).end();
         return s;
       },
       [](const ReadResult& r) {
         EXPECT_EQ(r.members[2].as_int32(), 2);
         // These are d, c, dec, o, o2 and da.
         EXPECT_EQ(r.dropped_members, 6u);
       }},
      {"strings and arrays written before the class record, a string that is empty",
       [] {
         Stream s;
         s.header().library(2, "").string_record(3, "").int_array(4, {1});
         // Both references point backwards here, to objects read before the class record, so
         // object ids must be collected from the start of the stream.
         s.class_record(1, "Rec", kFileMembers, 2).reference(3).u8(0).i32(0).null().reference(4);
         s.end();
         return s;
       },
       [](const ReadResult& r) {
         // An empty string is not null, just as an empty array is not.
         EXPECT_FALSE(r.members[0].null);
         EXPECT_EQ(r.members[0].text, "");
         EXPECT_EQ(r.members[4].as_int32s(), (std::vector<std::int32_t>{1}));
       }},
  };
  for (const auto& v : variants) {
    SCOPED_TRACE(v.what);
    ReadResult r = read(v.build());
    // ASSERT leaves the whole test on a refusal, which keeps check() away from an empty members
    // list.
    ASSERT_TRUE(r.ok) << r.error << " at " << r.error_offset;
    v.check(r);
  }
}

struct Damage {
  const char* what;
  std::function<Stream()> build;
  const char* message;  // part of the expected error
};

// Ends right after the class record, with no values and no message end. Cases about the class
// itself use it as it stands, so their errors must be raised before the values are read; the
// others append values.
Stream with_members(const std::vector<FileMemberType>& members, std::string_view name = "Rec") {
  Stream s;
  s.header().library(2, "").class_record(1, name, members, 2);
  return s;
}

TEST(NrbfReader, RefusesDamagedAndHostileStreams) {
  const Damage cases[] = {
      {"empty", [] { return Stream{}; }, "end of data"},
      {"no header", [] { return Stream{}.u8(5); }, "no header"},
      {"version 2", [] { return Stream{}.u8(0).i32(1).i32(-1).i32(2).i32(0); }, "version"},
      {"another class",
       [] {
         Stream s = with_members(kFileMembers, "Otra");
         return s;
       },
       "class is \"Otra\""},
      {"member missing",
       [] {
         return with_members({{"s", 1}, {"b", 0, 1}, {"i", 0, 8}, {"ba", 7, 1}});
       },
       "\"ia\" is missing"},
      {"member mistyped: int where a bool is expected",
       [] {
         return with_members({{"s", 1}, {"b", 0, 8}, {"i", 0, 8}, {"ba", 7, 1}, {"ia", 7, 8}});
       },
       "\"b\" has the wrong type"},
      {"member mistyped: int array where a bool array is expected",
       [] {
         return with_members({{"s", 1}, {"b", 0, 1}, {"i", 0, 8}, {"ba", 7, 8}, {"ia", 7, 8}});
       },
       "\"ba\" has the wrong type"},
      {"member listed twice",
       [] {
         return with_members(
             {{"s", 1}, {"s", 1}, {"b", 0, 1}, {"i", 0, 8}, {"ba", 7, 1}, {"ia", 7, 8}});
       },
       "listed twice"},
      {"truncated inside the values",
       [] {
         Stream s = good_stream();
         // The nine bytes are the message end and the two ints of the last array. Its header
         // survives and still promises two elements with no bytes left for them.
         s.bytes.resize(s.bytes.size() - 9);
         return s;
       },
       "array longer"},
      {"no message end",
       [] {
         Stream s = good_stream();
         // All the values are complete here; the closing record alone is missing, and that is
         // enough for a refusal.
         s.bytes.pop_back();
         return s;
       },
       "end of data"},
      {"data after the message end", [] { return good_stream().u8(0); }, "after the message end"},
      {"dangling reference",
       [] {
         Stream s = with_members(kFileMembers);
         s.null().u8(0).i32(0).reference(40).null().end();
         return s;
       },
       "object 40, which does not exist"},
      {"duplicate object id",
       [] {
         Stream s = with_members(kFileMembers);
         // The reference to 3 would find an object either way. The fault is that a string and an
         // array both claim the id, which would make its meaning depend on reading order.
         s.string_record(3, "a").u8(0).i32(0).reference(3).null().bool_array(3, {}).end();
         return s;
       },
       "duplicate object id 3"},
      {"array member referring to a string",
       [] {
         Stream s = with_members(kFileMembers);
         // The id resolves, but to a string; existing is not enough, the kind must fit the member
         // too.
         s.string_record(3, "a").u8(0).i32(0).reference(3).null().end();
         return s;
       },
       "not an array of its type"},
      {"string member referring to the root object",
       [] {
         Stream s = with_members(kFileMembers);
         // Object 1 is the class record itself, so this is a cycle to the root rather than a
         // missing object.
         s.reference(1).u8(0).i32(0).null().null().end();
         return s;
       },
       "not a string"},
      {"int array where a bool array is referenced",
       [] {
         Stream s = with_members(kFileMembers);
         // The element type of the referenced array counts as well: ba wants booleans, and object
         // 3 holds int32s. This shows only once the array has been read, after the member's
         // reference.
         s.null().u8(0).i32(0).reference(3).null().int_array(3, {1}).end();
         return s;
       },
       "not an array of its type"},
      {"array longer than the file",
       [] {
         Stream s = with_members(kFileMembers);
         // The claimed count is 0x7FFFFFF0 int32s, close to 8 GiB. It has to be compared with the
         // bytes left before anything is allocated, and without 32-bit arithmetic: times four, it
         // would wrap to -64 and look small.
         s.null().u8(0).i32(0).null().reference(3).u8(15).i32(3).i32(0x7FFFFFF0).u8(8).end();
         return s;
       },
       "array longer"},
      {"negative array length",
       [] {
         Stream s = with_members(kFileMembers);
         // Taken as unsigned, -1 would be a huge count, so the sign is checked on its own and has
         // its own message.
         s.null().u8(0).i32(0).null().reference(3).u8(15).i32(3).i32(-1).u8(8).end();
         return s;
       },
       "negative array length"},
      {"string length beyond the file",
       [] { return with_members(kFileMembers).u8(6).i32(3).u8(0xFF).u8(0x7F); }, "string longer"},
      {"string length prefix of six bytes",
       [] { return with_members(kFileMembers).u8(6).i32(3).i32(-1).u8(0x7F); },
       "string length out of range"},
      {"member count larger than the file",
       [] { return Stream{}.header().u8(5).i32(1).lps("Rec").i32(1 << 30); }, "member count"},
      {"unknown record kind", [] { return good_stream().u8(0x15); }, "after the message end"},
      {"method call record instead of the class", [] { return Stream{}.header().u8(21).end(); },
       "unsupported record kind 21"},
      {"two class records",
       [] {
         Stream s = good_stream();
         // Takes off the message end so that the second class record lands inside the message
         // instead of after it.
         s.bytes.pop_back();
         s.u8(5).i32(9).lps("Rec").i32(0).i32(2).end();
         return s;
       },
       "more than one class record"},
      {"class that is not the root",
       [] {
         Stream s;
         // The header names object 9 as the root while the class record has id 1.
         s.header(9).library(2, "").class_record(1, "Rec", kFileMembers, 2);
         return s;
       },
       "not the stream's root"},
      {"undeclared library",
       [] {
         Stream s;
         // Everything else is well formed; only the record for library 2, which the class names,
         // is left out.
         s.header().class_record(1, "Rec", kFileMembers, 2).null().u8(0).i32(0).null().null().end();
         return s;
       },
       "does not declare"},
      {"a run of nulls over a primitive member",
       [] {
         Stream s = with_members({{"s", 1}, {"ba", 7, 1}, {"b", 0, 1}, {"i", 0, 8}, {"ia", 7, 8}});
         // The first two nulls fit s and ba, but the third falls on b, and a primitive has no null
         // form.
         s.u8(13).u8(3).end();
         return s;
       },
       "covers a primitive member"},
      {"a run of nulls past the last member",
       [] {
         Stream s = with_members(kFileMembers);
         // The class has five members, so a run of 1000 must be refused by its count, not walked.
         s.u8(14).i32(1000).end();
         return s;
       },
       "run of nulls out of range"},
      {"a boxed primitive as the string's value",
       [] { return with_members(kFileMembers).u8(8).u8(8).i32(1); }, "boxed primitive"},
      {"larger than 1 MiB",
       [] {
         Stream s = good_stream();
         // The padding would also count as data after the message end. Expecting the size message
         // means that the size is checked first.
         s.bytes.resize(kMaxInputBytes + 1);
         return s;
       },
       "larger than 1 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReadResult r = read(c.build());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    EXPECT_TRUE(r.members.empty());  // nothing is handed out from a refused stream
  }
}

TEST(NrbfReader, RefusesEveryTruncationAndSurvivesEveryByteFlip) {
  const std::vector<std::uint8_t> good = good_stream().bytes;
  for (std::size_t n = 0; n < good.size(); ++n) {
    // A view of the first n bytes, from none at all to all but the last. Since the last byte is
    // the message end, no proper prefix is a complete stream.
    std::span<const std::uint8_t> cut(good.data(), n);
    EXPECT_FALSE(read_record(kSchema, cut).ok) << "accepted a cut at " << n;
  }
  for (std::size_t i = 0; i < good.size(); ++i)
    for (int bit = 0; bit < 8; ++bit) {
      std::vector<std::uint8_t> bad = good;
      bad[i] ^= static_cast<std::uint8_t>(1 << bit);
      ReadResult r = read_record(kSchema, bad);  // may be accepted (a changed value); never UB
      if (r.ok) {
        // An accepted result has one entry per schema member even when the flipped bit changed a
        // value or an id.
        EXPECT_EQ(r.members.size(), std::size(kMembers));
      }
    }
}

TEST(NrbfUtf8, ReplacesIllFormedSequences) {
  // Each replacement is three bytes, so one bad byte grows by two, which the size tests below rely
  // on. A sequence cut short becomes one replacement, while bytes that cannot start or continue a
  // valid sequence get one each. The literals are split before "and" because a hex escape would
  // otherwise swallow the letter a.
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"\xC3\xB1"
       "and\xF0\x9F\x92\xA3",
       "\xC3\xB1"
       "and\xF0\x9F\x92\xA3"},
      {"a\xFFz", "a\xEF\xBF\xBDz"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
      {"\xE2\x82", "\xEF\xBF\xBD"},                              // cut short: one replacement
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // > U+10FFFF
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(sanitize_utf8(in), out);
    // The size is computed separately from the text, and the two must agree byte for byte for a
    // size check made in advance to be right.
    EXPECT_EQ(sanitized_utf8_size(in), out.size());
  }

  // The same replacement has to happen on the way in through the reader, not just when the
  // function is called directly.
  Stream s = with_members(kFileMembers);
  s.string_record(3, "fecha\xFF").u8(0).i32(0).null().null().end();
  ReadResult r = read(s);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.members[0].text, "fecha\xEF\xBF\xBD");
}

// Four array members and two strings, so that one file can make several of them share a record.
constexpr MemberSpec kSharingMembers[] = {
    {"s1", MemberShape::String, PrimitiveType::String},
    {"s2", MemberShape::String, PrimitiveType::String},
    {"a1", MemberShape::PrimitiveArray, PrimitiveType::Int32},
    {"a2", MemberShape::PrimitiveArray, PrimitiveType::Int32},
    {"a3", MemberShape::PrimitiveArray, PrimitiveType::Int32},
    {"a4", MemberShape::PrimitiveArray, PrimitiveType::Int32},
};
// Sharing is what lets a small file stand for a large record: four references cost five bytes
// each, but written back each member gets a full copy of the array.
const ClassSchema kSharing{"Rec", "Tests", kSharingMembers};
const std::vector<FileMemberType> kSharingFile = {{"s1", 1},    {"s2", 1},    {"a1", 7, 8},
                                                  {"a2", 7, 8}, {"a3", 7, 8}, {"a4", 7, 8}};

// Writes a read record back through the writer. It looks up the shape by position, so it fits only
// results read with kSharing. Nulls are passed on as nulls, not as empty values, which would take
// a different number of bytes.
std::vector<std::uint8_t> rewritten(const ReadResult& r) {
  std::vector<MemberView> views;
  for (std::size_t i = 0; i < r.members.size(); ++i) {
    const MemberValue& v = r.members[i];
    if (v.null)
      views.push_back(MemberView::of_null());
    else if (kSharingMembers[i].shape == MemberShape::String)
      views.push_back(MemberView::of_string(v.text));
    else
      views.push_back(MemberView::of_int32s(v.int32s));
  }
  std::vector<std::uint8_t> out;
  write_record(kSharing, views, out);
  return out;
}

TEST(NrbfReader, AcceptsOnlyWhatTheWriterCanWriteBackWithinTheLimit) {
  struct Case {
    const char* what;
    std::size_t shared_ints;   // one int array that all four array members refer to
    std::size_t invalid_utf8;  // bytes of 0xFF in one string both string members refer to
    bool accepted;
  };
  // Written back, the ints take 4 bytes in each of 4 members: 60000 * 16 = 960,000 bytes fit in 1
  // MiB, 75000 * 16 = 1,200,000 do not. Ill-formed bytes become 3 bytes in each of 2 members:
  // 150000 * 6 = 900,000 fit, 400000 * 6 = 2,400,000 do not.
  const Case cases[] = {
      {"one array shared four times, written back in 960 KB", 60000, 0, true},
      {"one array shared four times, written back in 1.2 MB", 75000, 0, false},
      {"ill-formed text shared twice, written back in 900 KB", 0, 150000, true},
      {"ill-formed text in a 400 KB file, written back in 2.4 MB", 0, 400000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stream s;
    s.header().library(2, "").class_record(1, "Rec", kSharingFile, 2);
    s.string_record(3, std::string(c.invalid_utf8, '\xFF')).reference(3);
    s.reference(4).reference(4).reference(4).reference(4);
    s.int_array(4, std::vector<std::int32_t>(c.shared_ints, 7)).end();
    // The input itself must be within the limit, or a refusal would say nothing about the
    // written-back size.
    ASSERT_LE(s.bytes.size(), kMaxInputBytes);
    ReadResult r = read_record(kSharing, s.bytes);
    EXPECT_EQ(r.ok, c.accepted) << r.error;
    if (r.ok) {
      EXPECT_LE(rewritten(r).size(), kMaxInputBytes);
    } else {
      EXPECT_NE(r.error.find("once written back"), std::string::npos) << r.error;
      EXPECT_TRUE(r.members.empty());
    }
  }
}

TEST(NrbfReader, CountsTheWrittenBackSizeToTheByte) {
  // A string of k ill-formed bytes grows by 2k when read. Find the file whose record, written
  // back, takes exactly the limit: it is accepted, one more such byte is not.
  auto file = [](std::size_t bad, std::size_t plain) {
    std::string text(bad, '\xFF');
    text.append(plain, 'a');
    std::vector<MemberView> v = {MemberView::of_string(text), MemberView::of_null(),
                                 MemberView::of_null(),       MemberView::of_null(),
                                 MemberView::of_null(),       MemberView::of_null()};
    std::vector<std::uint8_t> out;
    write_record(kSharing, v, out);
    return out;
  };
  // The text length whose record takes exactly the limit, as our writer lays it out.
  const std::size_t guess = kMaxInputBytes - 300;  // its length prefix has the same size
  // Everything but the text has a fixed size, so the gap between the guess and the limit is
  // exactly what the text may still grow by. That holds only while the length prefix keeps its
  // size.
  const std::size_t n = guess + (kMaxInputBytes - file(0, guess).size());
  ASSERT_EQ(file(0, n).size(), kMaxInputBytes);
  // Each bad byte counts as three after reading, so 3 * bad + plain = n, the exact limit. About
  // 1000 plain bytes are left over for the next step to take from.
  const std::size_t bad = (n - 1000) / 3, plain = n - 3 * bad;
  ReadResult at = read_record(kSharing, file(bad, plain));
  ASSERT_TRUE(at.ok) << at.error;
  EXPECT_EQ(rewritten(at).size(), kMaxInputBytes);
  // One more bad byte and two fewer plain ones give 3 - 2 = 1 byte over the limit once written
  // back. The file itself is one byte shorter than the accepted one, so its own size cannot be the
  // reason.
  ReadResult over = read_record(kSharing, file(bad + 1, plain - 2));
  EXPECT_FALSE(over.ok);
  EXPECT_NE(over.error.find("once written back"), std::string::npos) << over.error;
}

TEST(NrbfReader, ManyLibraryRecordsAreReadAndTheirDuplicatesFound) {
  // Each library record is six bytes, so a file of the largest size holds about 170,000.
  auto stream = [](std::int32_t count, std::int32_t repeated) {
    Stream s;
    s.header();
    // Ids start at 100 to stay clear of library 2, which the class record uses. A repeated value
    // of 0 means that no duplicate is added.
    for (std::int32_t id = 100; id < 100 + count; ++id) s.library(id, "");
    if (repeated) s.library(repeated, "again");
    s.library(2, "Module");
    s.class_record(1, "Rec", kFileMembers, 2).null().u8(1).i32(3).null().null().end();
    return s;
  };
  // Comparing each id with all the earlier ones would take about 11 billion comparisons for these
  // 900,000 bytes, so duplicates need a faster lookup.
  Stream many = stream(150000, 0);
  ASSERT_LE(many.bytes.size(), kMaxInputBytes);
  ReadResult r = read(many);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.library_name, "Module");
  EXPECT_EQ(r.members[2].as_int32(), 3);

  // The ids run from 100 to 1099, so 600 is already taken when it comes again.
  Stream twice = stream(1000, 600);
  r = read(twice);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("duplicate library id 600"), std::string::npos) << r.error;
  // The header takes 17 bytes and the 1000 library records 6 each, so the repeated record starts
  // at 6017. The offset points to the start of that record, not to the place where reading
  // stopped.
  EXPECT_EQ(r.error_offset, 17u + 1000u * 6u) << "the second record of that id";
}

}  // namespace
}  // namespace kb::nrbf
