// Foreign pointers, and native records at their addresses. A pointer does not know how far its
// memory reaches: offsets are the program's own responsibility.

#include "lisp/builtins/foreign.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include "lisp/builtins/builtins.h"
#include "lisp/memory/runtime_block.h"
#include "lisp/memory/symbols.h"

namespace {

// Numbers of 32 bits that stand for addresses; 0 is null. Where addresses fit, they stand for
// themselves, so that records can be shared with native code.
template <typename Address>
class AddressNumbers {
 public:
  int32_t numberOf(Address address) {
    if constexpr (kAddressesFit) {
      return static_cast<int32_t>(reinterpret_cast<intptr_t>(address));
    } else {
      const auto [entry, isNew] = numbers_.try_emplace(address, std::ssize(addresses_));
      if (isNew) addresses_.push_back(address);
      return entry->second;
    }
  }

  std::optional<Address> addressOf(int32_t number) const {
    if constexpr (kAddressesFit) {
      return reinterpret_cast<Address>(intptr_t{number});
    } else {
      if (number < 0 || number >= std::ssize(addresses_)) return std::nullopt;
      return addresses_[number];
    }
  }

 private:
  static constexpr bool kAddressesFit = sizeof(Address) == sizeof(int32_t);

  std::vector<Address> addresses_{Address{}};
  std::map<Address, int32_t> numbers_{{Address{}, 0}};
};

// Apart, so that no number given out for data can ever be called.
AddressNumbers<void*> fieldAddresses;
AddressNumbers<lhFinalizer> finalizers;

std::map<void*, RuntimeBlock<char>> liveBlocks;

struct FieldType {
  int32_t width;
  bool isSigned;
  bool isAddress = false;
};

// By type code, from 1. Lisp has no unsigned integer of 32 bits.
constexpr FieldType kFieldTypes[] = {
    {1, true},        // char
    {1, false},       // uchar
    {2, true},        // short
    {2, false},       // ushort
    {4, true},        // int
    {4, true},        // uint
    {4, true},        // long
    {4, true},        // ulong
    {4, true, true},  // ptr
};
static_assert(std::endian::native == std::endian::little, "a field is the start of a word");

const FieldType& fieldType(int32_t code) {
  if (code < 1 || code > std::ssize(kFieldTypes)) {
    lhSignalErrorValue("bad type code", lhNewFixnum(code));
  }
  return kFieldTypes[code - 1];
}

// The first two arguments of every accessor.
class Field {
 public:
  explicit Field(Args& args) : pointer_(args.foreignPtr()), offset_(args.fixnum()) {}

  char* address() const {
    if (!pointer_->foreign.address) lhSignalErrorValue("pointer is null", pointer_);
    return static_cast<char*>(pointer_->foreign.address) + offset_;
  }

 private:
  lhRef pointer_;
  int32_t offset_;
};

// (allocate-cmemory tag size)
lhRef allocateMemory() {
  Args args;
  const lhRef tag = args.symbol();
  const int32_t size = args.fixnum();
  args.end();
  if (size < 0) return kNil;
  const lhRef pointer = lhNewForeignPtr(tag, nullptr);
  RuntimeBlock<char> block = lhAllocZeroed<char>(std::max(size, 1));
  if (!block) return kNil;
  pointer->foreign.address = block.get();
  liveBlocks[pointer->foreign.address] = std::move(block);
  return pointer;
}

// (free-cmemory pointer)
lhRef freeMemory() {
  const lhRef pointer = onlyArg(&Args::foreignPtr);
  void*& address = pointer->foreign.address;
  if (address && liveBlocks.erase(address) == 0) {
    lhSignalErrorValue("not an allocated block", pointer);
  }
  address = nullptr;
  return kNil;
}

// (foreign-pointer? value [tag])
lhRef isPointer() {
  Args args;
  const lhRef value = args.any();
  const lhRef tag = args.anyOr(kNil);
  args.end();
  return lhBoolean(isForeignPtr(value) && (!tag || value->foreign.tag == tag));
}

// (foreign-pointer-type pointer)
lhRef pointerTag() { return onlyArg(&Args::foreignPtr)->foreign.tag; }

// (foreign-pointer-type? pointer tag)
lhRef hasTag() {
  Args args;
  const lhRef pointer = args.foreignPtr();
  const lhRef tag = args.any();
  args.end();
  return lhBoolean(pointer->foreign.tag == tag);
}

// (set-foreign-pointer-type! pointer tag)
lhRef setTag() {
  Args args;
  const lhRef pointer = args.foreignPtr();
  const lhRef tag = args.any();
  args.end();
  pointer->foreign.tag = tag;
  return pointer;
}

// (foreign-pointer-eq? pointer pointer)
lhRef haveSameAddress() {
  Args args;
  const lhRef a = args.foreignPtr();
  const lhRef b = args.foreignPtr();
  args.end();
  return lhBoolean(a->foreign.address == b->foreign.address);
}

// (null-pointer? pointer)
lhRef isNullPointer() { return lhBoolean(!onlyArg(&Args::foreignPtr)->foreign.address); }

// (get-crecord-field pointer offset type)
lhRef getField() {
  Args args;
  const Field field(args);
  const int32_t code = args.fixnum();
  args.end();
  const char* bytes = field.address();
  const FieldType& type = fieldType(code);
  const bool isNegative = type.isSigned && static_cast<int8_t>(bytes[type.width - 1]) < 0;
  int32_t word = isNegative ? -1 : 0;
  std::memcpy(&word, bytes, type.width);
  if (!type.isAddress) return lhNewFixnum(word);
  const std::optional<void*> address = fieldAddresses.addressOf(word);
  if (!address) lhSignalErrorValue("not an address", lhNewFixnum(word));
  return lhNewForeignPtr(kNil, *address);
}

int32_t wordToStore(const FieldType& type, lhRef value) {
  if (type.isAddress) {
    if (!isForeignPtr(value)) lhSignalErrorValue("expecting a foreign pointer", value);
    return fieldAddresses.numberOf(value->foreign.address);
  }
  if (!isFixnum(value)) lhSignalErrorValue("expecting a fixnum", value);
  return fixnumValue(value);
}

// (set-crecord-field! pointer offset type value)
lhRef setField() {
  Args args;
  const Field field(args);
  const int32_t code = args.fixnum();
  const lhRef value = args.any();
  args.end();
  char* bytes = field.address();
  const FieldType& type = fieldType(code);
  const int32_t word = wordToStore(type, value);
  std::memcpy(bytes, &word, type.width);
  return value;
}

// (get-crecord-field-address pointer offset tag)
lhRef getFieldAddress() {
  Args args;
  const Field field(args);
  const lhRef tag = args.symbol();
  args.end();
  return lhNewForeignPtr(tag, field.address());
}

// (get-crecord-string pointer offset length)
lhRef getString() {
  Args args;
  const Field field(args);
  const int32_t length = args.fixnum();
  args.end();
  const char* bytes = field.address();
  const lhRef string = lhNewString(length);
  std::copy_n(bytes, length, stringBytes(string).begin());
  return string;
}

// (set-crecord-string! pointer offset length string)
lhRef setString() {
  Args args;
  const Field field(args);
  const int32_t length = args.fixnum();
  const lhRef string = args.string();
  args.end();
  char* bytes = field.address();
  if (length < 0) lhSignalErrorValue("string length negative", lhNewFixnum(length));
  std::fill_n(bytes, length, '\0');
  stringView(string).copy(bytes, length);
  return string;
}

// (get-crecord-type-size type)
lhRef getTypeSize() { return lhNewFixnum(fieldType(onlyArg(&Args::fixnum)).width); }

constexpr lhPrimitive kPrimitives[] = {
    {"ALLOCATE-CMEMORY", allocateMemory},
    {"FREE-CMEMORY", freeMemory},
    {"FOREIGN-POINTER?", isPointer},
    {"FOREIGN-POINTER-TYPE", pointerTag},
    {"FOREIGN-POINTER-TYPE?", hasTag},
    {"SET-FOREIGN-POINTER-TYPE!", setTag},
    {"FOREIGN-POINTER-EQ?", haveSameAddress},
    {"NULL-POINTER?", isNullPointer},
    {"GET-CRECORD-FIELD", getField},
    {"SET-CRECORD-FIELD!", setField},
    {"GET-CRECORD-FIELD-ADDRESS", getFieldAddress},
    {"GET-CRECORD-STRING", getString},
    {"SET-CRECORD-STRING!", setString},
    {"GET-CRECORD-TYPE-SIZE", getTypeSize},
};

}  // namespace

int32_t lhFinalizerNumber(lhFinalizer finalizer) { return finalizers.numberOf(finalizer); }

void lhFinalizeForeignPtr(lhRef pointer) {
  const auto [tag, address] = pointer->foreign;
  if (!address || !isSymbol(tag)) return;
  const lhRef number = lhGetProp(tag, lhSymbols.freePointer);
  if (!isFixnum(number)) return;
  const lhFinalizer finalizer = finalizers.addressOf(fixnumValue(number)).value_or(nullptr);
  if (!finalizer) return;
  // Releasing the memory is the finaliser's business now, even if it came from ALLOCATE-CMEMORY.
  auto block = liveBlocks.extract(address);
  finalizer(block ? block.mapped().release() : address);
}

constinit const lhPrimitiveTable lhForeignPrimitives = kPrimitives;
