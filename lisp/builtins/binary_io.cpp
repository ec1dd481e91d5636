// Reading and writing integers of one, two and four bytes.

#include <bit>
#include <climits>

#include "lisp/builtins/builtins.h"
#include "lisp/ports/port.h"

namespace {

constexpr std::endian kHighFirst = std::endian::big;
constexpr std::endian kLowFirst = std::endian::little;

// Where in the integer the byte at that place in the stream belongs.
template <typename Integer, std::endian Order>
constexpr size_t shiftOf(size_t place) {
  return CHAR_BIT * (Order == kLowFirst ? place : sizeof(Integer) - 1 - place);
}

// (read-byte [port]) and its kin: the EOF object if any byte is missing.
template <typename Integer, std::endian Order = std::endian::native>
lhRef readInteger() {
  const Root port = lhLastInputPortArg();
  uint32_t bits = 0;
  for (size_t place = 0; place < sizeof(Integer); ++place) {
    const int byte = lhGetC(port);
    if (byte == kEndOfInput) return lhEofObject;
    bits |= uint32_t{static_cast<uint8_t>(byte)} << shiftOf<Integer, Order>(place);
  }
  return toLisp(static_cast<Integer>(bits));
}

// (write-short integer [port]) and its kin
template <typename Integer, std::endian Order = std::endian::native>
lhRef writeInteger() {
  Args args;
  const int32_t value = args.fixnum();
  const Root port = lhLastOutputPortArg(args);
  for (size_t place = 0; place < sizeof(Integer); ++place) {
    lhPutC(port, static_cast<uint8_t>(value >> shiftOf<Integer, Order>(place)));
  }
  return lhTrueObject;
}

// (write-byte integer [port]): an object stream receives the whole integer.
lhRef writeByte() {
  Args args;
  const int32_t value = args.fixnum();
  lhPutC(lhLastOutputPortArg(args), value);
  return lhTrueObject;
}

constexpr lhPrimitive kPrimitives[] = {
    {"READ-BYTE", readInteger<uint8_t>},
    {"READ-SHORT", readInteger<int16_t>},
    {"READ-SHORT-HIGH-FIRST", readInteger<int16_t, kHighFirst>},
    {"READ-SHORT-LOW-FIRST", readInteger<int16_t, kLowFirst>},
    {"READ-LONG", readInteger<int32_t>},
    {"READ-LONG-HIGH-FIRST", readInteger<int32_t, kHighFirst>},
    {"READ-LONG-LOW-FIRST", readInteger<int32_t, kLowFirst>},
    {"WRITE-BYTE", writeByte},
    {"WRITE-SHORT", writeInteger<int16_t>},
    {"WRITE-SHORT-HIGH-FIRST", writeInteger<int16_t, kHighFirst>},
    {"WRITE-SHORT-LOW-FIRST", writeInteger<int16_t, kLowFirst>},
    {"WRITE-LONG", writeInteger<int32_t>},
    {"WRITE-LONG-HIGH-FIRST", writeInteger<int32_t, kHighFirst>},
    {"WRITE-LONG-LOW-FIRST", writeInteger<int32_t, kLowFirst>},
};

}  // namespace

constinit const lhPrimitiveTable lhBinaryIoPrimitives = kPrimitives;
