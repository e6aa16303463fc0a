#pragma once
// Record and type codes of the format, shared by the reader and the writer.
#include <cstdint>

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

}  // namespace kb::nrbf
