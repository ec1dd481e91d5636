// Lisp values: how one word names any of them, and the layout of the cells on the heap.
//
// The accessors here check nothing. Test the type first, or take the value through `Args`.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>

// What the words of a cell hold, which says what the collector marks and how an image stores it.
enum class lhStorage : uint8_t {
  kNone,        // no cell that stands alone on the heap: a free cell, or a frame of the stacks
  kPair,        // two values
  kElements,    // a count, and that many values
  kBytes,       // a length, and that many bytes
  kStream,      // flags, the pushed-back character, a value
  kName,        // a native function, and its name
  kTag,         // a value, and a native address
  kPlainWords,  // two words that are no values
  kStacks,      // the saved stacks of a continuation
};

// X(identifier, code, name, storage), in code order. The codes are stored in workspace images, and
// the names are what a freed cell says it was. The hash table came to the engine after the names
// were settled, and has none: a freed table prints as of an unknown type, as it always has.
#define LH_TYPES(X)                            \
  X(Free, 0, "FREE", kNone)                    \
  X(Cons, 1, "CONS", kPair)                    \
  X(Symbol, 2, "SYMBOL", kElements)            \
  X(Fixnum, 3, "FIXNUM", kPlainWords)          \
  X(Flonum, 4, "FLONUM", kPlainWords)          \
  X(String, 5, "STRING", kBytes)               \
  X(FileStream, 6, "FSTREAM", kPlainWords)     \
  X(StringStream, 7, "USTREAM", kStream)       \
  X(ObjectStream, 8, "OSTREAM", kStream)       \
  X(Vector, 9, "VECTOR", kElements)            \
  X(Closure, 10, "CLOSURE", kPair)             \
  X(Code, 11, "CODE", kElements)               \
  X(Subr, 12, "SUBR", kName)                   \
  X(XSubr, 13, "XSUBR", kName)                 \
  X(Continuation, 14, "CONTINUATION", kStacks) \
  X(Character, 15, "CHARACTER", kPlainWords)   \
  X(Promise, 16, "PROMISE", kPair)             \
  X(Env, 17, "ENV", kElements)                 \
  X(StackEnv, 18, "SENV", kNone)               \
  X(MovedStackEnv, 19, "MSENV", kNone)         \
  X(MethodEnv, 20, "MENV", kElements)          \
  X(StackMethodEnv, 21, "SMENV", kNone)        \
  X(Object, 22, "OBJECT", kElements)           \
  X(Package, 23, "PACKAGE", kElements)         \
  X(ForeignPtr, 24, "FOREIGNPTR", kTag)        \
  X(Table, 25, "", kElements)

enum class lhType : uint8_t {
#define LH_ENUMERATOR(identifier, code, name, storage) k##identifier = code,
  LH_TYPES(LH_ENUMERATOR)
#undef LH_ENUMERATOR
};

struct lhTypeFacts {
  lhType type;
  std::string_view name;  // empty for the hash table
  lhStorage storage;
};

// Indexed by type code.
inline constexpr std::array lhTypeTable = {
#define LH_ROW(identifier, code, name, storage) \
  lhTypeFacts{lhType::k##identifier, name, lhStorage::storage},
    LH_TYPES(LH_ROW)
#undef LH_ROW
};
static_assert([] {
  for (size_t code = 0; code < lhTypeTable.size(); ++code) {
    if (static_cast<size_t>(lhTypeTable[code].type) != code) return false;
  }
  return true;
}());

// Empty for a code that is no type's, and for the hash table.
constexpr std::string_view lhTypeName(size_t code) {
  return code < lhTypeTable.size() ? lhTypeTable[code].name : std::string_view();
}
// kNone for a code that is no type's.
constexpr lhStorage lhStorageOf(lhType type) {
  const auto code = static_cast<size_t>(type);
  return code < lhTypeTable.size() ? lhTypeTable[code].storage : lhStorage::kNone;
}

struct lhCell;

// Null is NIL, the empty list and the false value. An odd word is an integer shifted left by one.
// Any other word is the address of a cell.
using lhRef = lhCell*;
inline constexpr lhRef kNil = nullptr;

// Native primitives. A SUBR returns its one value; an XSUBR ends with `lhReturnValues`.
using lhSubr = lhRef (*)();
using lhXSubr = void (*)();

// Cells never move. What `vector.elements` and `string.bytes` point at does, in any allocation.
struct lhCell {
  struct Pair {
    lhRef car;
    lhRef cdr;
  };
  struct Vector {
    intptr_t size;
    lhRef* elements;
  };
  struct String {
    intptr_t length;
    char* bytes;  // followed by a NUL
  };
  struct Stream {
    union {
      std::FILE* file;  // of a file stream; null once closed, and for the console
      lhRef source;     // the queue of a string stream, the object of an object stream
    };
    int16_t pushedBack;  // 0 for none
    uint16_t flags;
  };
  struct Primitive {
    union {
      lhSubr subr;
      lhXSubr xsubr;
    };
    const char* name;  // without its package; lives as long as the process
  };
  struct Foreign {
    lhRef tag;
    void* address;
  };
  struct Free {
    lhType formerType;
    lhCell* next;
  };

  lhType type;
  bool marked;  // only during a collection
  std::array<uint8_t, 6> padding;
  union {
    Pair pair;  // also closures (code, environment) and promises (closure, value)
    Vector vector;
    String string;
    Stream stream;
    Primitive primitive;
    Foreign foreign;
    Free free;
    int32_t integer;  // a boxed fixnum, or a character's code
    // Not a double, whose alignment a cell on a 32-bit control stack could not promise.
    std::array<uint32_t, 2> flonum;
  };
};
static_assert(sizeof(lhCell) == 8 + 2 * sizeof(lhRef) && alignof(lhCell) == alignof(lhRef));

// The symbol #T.
inline lhRef lhTrueObject = kNil;
// The value of a symbol that has none.
inline lhRef lhUnboundMarker = kNil;
// What reading answers at the end of input.
inline lhRef lhEofObject = kNil;
// What a missing #!optional argument receives.
inline lhRef lhDefaultObject = kNil;

inline lhRef lhBoolean(bool truth) { return truth ? lhTrueObject : kNil; }

inline constexpr int32_t kMinImmediate = -(1 << 30);
inline constexpr int32_t kMaxImmediate = (1 << 30) - 1;

inline intptr_t wordOf(lhRef value) { return reinterpret_cast<intptr_t>(value); }
inline bool isImmediate(lhRef value) { return wordOf(value) & 1; }
inline bool isCell(lhRef value) { return value && !isImmediate(value); }
inline bool fitsImmediate(int64_t n) { return n >= kMinImmediate && n <= kMaxImmediate; }
inline lhRef immediate(intptr_t n) { return reinterpret_cast<lhRef>(n * 2 + 1); }
inline int32_t immediateValue(lhRef value) { return static_cast<int32_t>(wordOf(value) >> 1); }

// NIL has no type: it fails this test whatever is asked.
inline bool hasType(lhRef value, lhType type) {
  return isImmediate(value) ? type == lhType::kFixnum : value && value->type == type;
}
// Of anything but NIL.
inline lhType typeOf(lhRef value) { return isImmediate(value) ? lhType::kFixnum : value->type; }

inline bool isCons(lhRef value) { return hasType(value, lhType::kCons); }
inline bool isList(lhRef value) { return !value || isCons(value); }
inline bool isSymbol(lhRef value) { return hasType(value, lhType::kSymbol); }
inline bool isFixnum(lhRef value) { return hasType(value, lhType::kFixnum); }
inline bool isFlonum(lhRef value) { return hasType(value, lhType::kFlonum); }
inline bool isNumber(lhRef value) { return isFixnum(value) || isFlonum(value); }
inline bool isString(lhRef value) { return hasType(value, lhType::kString); }
inline bool isCharacter(lhRef value) { return hasType(value, lhType::kCharacter); }
inline bool isVector(lhRef value) { return hasType(value, lhType::kVector); }
inline bool isClosure(lhRef value) { return hasType(value, lhType::kClosure); }
inline bool isCode(lhRef value) { return hasType(value, lhType::kCode); }
inline bool isObject(lhRef value) { return hasType(value, lhType::kObject); }
inline bool isPackage(lhRef value) { return hasType(value, lhType::kPackage); }
inline bool isForeignPtr(lhRef value) { return hasType(value, lhType::kForeignPtr); }

template <lhType... Types>
bool hasAnyType(lhRef value) {
  constexpr uint32_t kWanted = ((1u << static_cast<int>(Types)) | ...);
  return value && (kWanted >> static_cast<int>(typeOf(value)) & 1);
}

inline bool isStream(lhRef value) {
  using enum lhType;
  return hasAnyType<kFileStream, kStringStream, kObjectStream>(value);
}
inline bool isEnvironment(lhRef value) {
  using enum lhType;
  return hasAnyType<kEnv, kStackEnv, kMethodEnv, kStackMethodEnv>(value);
}
inline bool isMethodEnvironment(lhRef value) {
  return hasAnyType<lhType::kMethodEnv, lhType::kStackMethodEnv>(value);
}
// A heap cell whose elements are all Lisp values. (A continuation also holds native words.)
inline bool isVectorLike(lhRef value) {
  return value && lhStorageOf(typeOf(value)) == lhStorage::kElements;
}

inline int32_t fixnumValue(lhRef fixnum) {
  return isImmediate(fixnum) ? immediateValue(fixnum) : fixnum->integer;
}
inline double flonumValue(lhRef flonum) { return std::bit_cast<double>(flonum->flonum); }
inline double numberValue(lhRef number) {
  return isFixnum(number) ? fixnumValue(number) : flonumValue(number);
}
inline int32_t characterCode(lhRef character) { return character->integer; }

inline lhRef& car(lhRef cons) { return cons->pair.car; }
inline lhRef& cdr(lhRef cons) { return cons->pair.cdr; }
inline lhRef& closureCode(lhRef closure) { return closure->pair.car; }
inline lhRef& closureEnvironment(lhRef closure) { return closure->pair.cdr; }
inline lhRef& promiseClosure(lhRef promise) { return promise->pair.car; }  // NIL once forced
inline lhRef& promiseValue(lhRef promise) { return promise->pair.cdr; }

// The views and references from here on are good only until the next allocation.

inline int32_t elementCount(lhRef cell) { return static_cast<int32_t>(cell->vector.size); }
inline std::span<lhRef> elements(lhRef cell) {
  return {cell->vector.elements, static_cast<size_t>(cell->vector.size)};
}

inline int32_t stringLength(lhRef string) { return static_cast<int32_t>(string->string.length); }
inline std::span<char> stringBytes(lhRef string) {
  return {string->string.bytes, static_cast<size_t>(string->string.length)};
}
inline std::string_view stringView(lhRef string) {
  return {string->string.bytes, static_cast<size_t>(string->string.length)};
}
// The bytes before the first NUL, as a C interface would see them.
inline const char* stringText(lhRef string) { return string->string.bytes; }

inline constexpr int32_t kSymbolSize = 4;
inline lhRef& symbolValue(lhRef symbol) { return symbol->vector.elements[0]; }
inline lhRef& symbolName(lhRef symbol) { return symbol->vector.elements[1]; }
inline lhRef& symbolProperties(lhRef symbol) { return symbol->vector.elements[2]; }
inline lhRef& symbolPackage(lhRef symbol) { return symbol->vector.elements[3]; }

inline constexpr int32_t kFirstLiteral = 3;
inline lhRef& codeBytecode(lhRef code) { return code->vector.elements[0]; }
inline lhRef& codeName(lhRef code) { return code->vector.elements[1]; }
inline lhRef& codeArgumentNames(lhRef code) { return code->vector.elements[2]; }

inline constexpr int32_t kFirstVariable = 2;
inline lhRef& environmentParent(lhRef frame) { return frame->vector.elements[0]; }
inline lhRef& environmentNames(lhRef frame) { return frame->vector.elements[1]; }

inline lhRef& objectClass(lhRef object) { return object->vector.elements[0]; }
