#pragma once
// Record and type codes of the format, shared by the reader and the writer.
#include <cstdint>
#include <vector>

namespace kb::nrbf {

inline constexpr std::uint8_t kRecordHeader = 0;
inline constexpr std::uint8_t kRecordClassWithId = 1;
inline constexpr std::uint8_t kRecordClassWithMembersAndTypes = 5;
inline constexpr std::uint8_t kRecordBinaryObjectString = 6;
inline constexpr std::uint8_t kRecordMemberPrimitiveTyped = 8;
inline constexpr std::uint8_t kRecordMemberReference = 9;
inline constexpr std::uint8_t kRecordObjectNull = 10;
inline constexpr std::uint8_t kRecordMessageEnd = 11;
inline constexpr std::uint8_t kRecordBinaryLibrary = 12;
inline constexpr std::uint8_t kRecordObjectNullMultiple256 = 13;
inline constexpr std::uint8_t kRecordObjectNullMultiple = 14;
inline constexpr std::uint8_t kRecordArraySinglePrimitive = 15;

inline constexpr std::uint8_t kBinaryTypePrimitive = 0;
inline constexpr std::uint8_t kBinaryTypeString = 1;
inline constexpr std::uint8_t kBinaryTypeObject = 2;
inline constexpr std::uint8_t kBinaryTypeSystemClass = 3;
inline constexpr std::uint8_t kBinaryTypeClass = 4;
inline constexpr std::uint8_t kBinaryTypeObjectArray = 5;
inline constexpr std::uint8_t kBinaryTypeStringArray = 6;
inline constexpr std::uint8_t kBinaryTypePrimitiveArray = 7;

struct ClassSchema;

// The member part of the class record for a schema, as the writer lays it out: the names, the
// binary type codes and the additional type infos.
void append_member_block(const ClassSchema& schema, std::vector<std::uint8_t>& out);
// The same bytes, made once per schema (readers compare a file's block against it to take the
// fast path for files written by this writer).
const std::vector<std::uint8_t>& member_block(const ClassSchema& schema);

}  // namespace kb::nrbf
