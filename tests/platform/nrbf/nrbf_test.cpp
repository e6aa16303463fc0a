#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/nrbf/nrbf.h"
#include "stream_builder.h"

namespace kb::nrbf {
namespace {

using test::FileMemberType;
using test::Stream;

constexpr MemberSpec kMembers[] = {
    {"s", MemberShape::String, PrimitiveType::String},
    {"b", MemberShape::Primitive, PrimitiveType::Boolean},
    {"i", MemberShape::Primitive, PrimitiveType::Int32},
    {"ba", MemberShape::PrimitiveArray, PrimitiveType::Boolean},
    {"ia", MemberShape::PrimitiveArray, PrimitiveType::Int32},
};
const ClassSchema kSchema{"Rec", "Tests, Version=1.0.0.0", kMembers};

const std::vector<FileMemberType> kFileMembers = {
    {"s", 1}, {"b", 0, 1}, {"i", 0, 8}, {"ba", 7, 1}, {"ia", 7, 8}};

// A stream as the platform's own serializer lays out this record.
Stream good_stream() {
  Stream s;
  s.header().library(2, "Some.Module, Version=3.1.0.0").class_record(1, "Rec", kFileMembers, 2);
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

  Stream expected;
  expected.header().library(2, "Tests, Version=1.0.0.0").class_record(1, "Rec", kFileMembers, 2);
  expected.string_record(3, "hola").u8(1).i32(-5).reference(4).reference(5);
  expected.bool_array(4, {1, 0, 1}).int_array(5, {7, -8}).end();
  EXPECT_EQ(out, expected.bytes);
}

TEST(NrbfWriter, RoundTripsNullsEmptyArraysAndLongStrings) {
  std::string long_text(300, 'x');  // needs a two-byte length prefix
  long_text += "\xC3\xB1";
  std::int32_t none[1] = {};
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
  EXPECT_EQ(r.file_order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// What other writers of the format may produce for the same record.
struct Variant {
  const char* what;
  std::function<Stream()> build;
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
         s.reference(4).string_record(3, "same").reference(3).reference(5).u8(0).i32(9).reference(
             4);
         s.int_array(4, {1, 2, 3}).bool_array(5, {}).end();
         return s;
       },
       [](const ReadResult& r) {
         EXPECT_EQ(r.members[0].text, "same");
         EXPECT_EQ(r.members[4].as_int32s(), (std::vector<std::int32_t>{1, 2, 3}));
         EXPECT_EQ(r.members[3].count, 0u);
         EXPECT_EQ(r.file_order, (std::vector<int>{4, 0, 3, 1, 2}));
         EXPECT_EQ(r.dropped_members, 2u);
       }},
      {"a run of nulls covering the string and both arrays",
       [] {
         Stream s;
         s.header().library(2, "").class_record(
             1, "Rec", {{"b", 0, 1}, {"i", 0, 8}, {"s", 1}, {"ba", 7, 1}, {"ia", 7, 8}}, 2);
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
         s.null().i32(0).i32(0).u8('A').lps("1.5").null().u8(8).u8(8).i32(4);
         s.u8(1).i32(2).null().null().reference(5);
         s.u8(15).i32(5).i32(1).u8(6).i32(0).i32(0).end();
         return s;
       },
       [](const ReadResult& r) {
         EXPECT_EQ(r.members[2].as_int32(), 2);
         EXPECT_EQ(r.dropped_members, 6u);
       }},
      {"strings and arrays written before the class record, a string that is empty",
       [] {
         Stream s;
         s.header().library(2, "").string_record(3, "").int_array(4, {1});
         s.class_record(1, "Rec", kFileMembers, 2).reference(3).u8(0).i32(0).null().reference(4);
         s.end();
         return s;
       },
       [](const ReadResult& r) {
         EXPECT_FALSE(r.members[0].null);
         EXPECT_EQ(r.members[0].text, "");
         EXPECT_EQ(r.members[4].as_int32s(), (std::vector<std::int32_t>{1}));
       }},
  };
  for (const auto& v : variants) {
    SCOPED_TRACE(v.what);
    ReadResult r = read(v.build());
    ASSERT_TRUE(r.ok) << r.error << " at " << r.error_offset;
    v.check(r);
  }
}

struct Damage {
  const char* what;
  std::function<Stream()> build;
  const char* message;  // part of the expected error
};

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
         s.bytes.resize(s.bytes.size() - 9);
         return s;
       },
       "array longer"},
      {"no message end",
       [] {
         Stream s = good_stream();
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
         s.string_record(3, "a").u8(0).i32(0).reference(3).null().bool_array(3, {}).end();
         return s;
       },
       "duplicate object id 3"},
      {"array member referring to a string",
       [] {
         Stream s = with_members(kFileMembers);
         s.string_record(3, "a").u8(0).i32(0).reference(3).null().end();
         return s;
       },
       "not an array of its type"},
      {"string member referring to the root object",
       [] {
         Stream s = with_members(kFileMembers);
         s.reference(1).u8(0).i32(0).null().null().end();
         return s;
       },
       "not a string"},
      {"int array where a bool array is referenced",
       [] {
         Stream s = with_members(kFileMembers);
         s.null().u8(0).i32(0).reference(3).null().int_array(3, {1}).end();
         return s;
       },
       "not an array of its type"},
      {"array longer than the file",
       [] {
         Stream s = with_members(kFileMembers);
         s.null().u8(0).i32(0).null().reference(3).u8(15).i32(3).i32(0x7FFFFFF0).u8(8).end();
         return s;
       },
       "array longer"},
      {"negative array length",
       [] {
         Stream s = with_members(kFileMembers);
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
         s.bytes.pop_back();
         s.u8(5).i32(9).lps("Rec").i32(0).i32(2).end();
         return s;
       },
       "more than one class record"},
      {"class that is not the root",
       [] {
         Stream s;
         s.header(9).library(2, "").class_record(1, "Rec", kFileMembers, 2);
         return s;
       },
       "not the stream's root"},
      {"undeclared library",
       [] {
         Stream s;
         s.header().class_record(1, "Rec", kFileMembers, 2).null().u8(0).i32(0).null().null().end();
         return s;
       },
       "does not declare"},
      {"a run of nulls over a primitive member",
       [] {
         Stream s = with_members({{"s", 1}, {"ba", 7, 1}, {"b", 0, 1}, {"i", 0, 8}, {"ia", 7, 8}});
         s.u8(13).u8(3).end();
         return s;
       },
       "covers a primitive member"},
      {"a run of nulls past the last member",
       [] {
         Stream s = with_members(kFileMembers);
         s.u8(14).i32(1000).end();
         return s;
       },
       "run of nulls out of range"},
      {"a boxed primitive as the string's value",
       [] { return with_members(kFileMembers).u8(8).u8(8).i32(1); }, "boxed primitive"},
      {"larger than 1 MiB",
       [] {
         Stream s = good_stream();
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
    std::span<const std::uint8_t> cut(good.data(), n);
    EXPECT_FALSE(read_record(kSchema, cut).ok) << "accepted a cut at " << n;
  }
  for (std::size_t i = 0; i < good.size(); ++i)
    for (int bit = 0; bit < 8; ++bit) {
      std::vector<std::uint8_t> bad = good;
      bad[i] ^= static_cast<std::uint8_t>(1 << bit);
      ReadResult r = read_record(kSchema, bad);  // may be accepted (a changed value); never UB
      if (r.ok) {
        EXPECT_EQ(r.members.size(), std::size(kMembers));
      }
    }
}

TEST(NrbfUtf8, ReplacesIllFormedSequences) {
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
  for (const auto& [in, out] : cases) EXPECT_EQ(sanitize_utf8(in), out);

  Stream s = with_members(kFileMembers);
  s.string_record(3, "fecha\xFF").u8(0).i32(0).null().null().end();
  ReadResult r = read(s);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.members[0].text, "fecha\xEF\xBF\xBD");
}

}  // namespace
}  // namespace kb::nrbf
