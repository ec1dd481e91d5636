// What native code takes for granted about cells, checked on an image. Data may be circular; the
// chains that the engine itself walks may not.

#include <algorithm>
#include <memory>
#include <set>

#include "lisp/machine/verifier.h"
#include "lisp/memory/packages.h"
#include "lisp/objects/object.h"
#include "lisp/persist/image_format.h"

namespace {

using enum lhType;

// Both limits are themselves allowed: 256 and 16777216 words pass the header test.
constexpr uint32_t kFewestStackWords = 1 << 8;
constexpr uint32_t kMostStackWords = 1 << 24;

// The parts of cells, as in value.h and packages.h.
enum PairPart { kCar, kCdr };
enum SymbolPart { kValue, kName, kProperties, kHome };
enum CodePart { kBytecode, kCodeName, kArgumentNames };
enum FramePart { kParent, kVariableNames };
enum PackagePart { kNames, kExternals, kInternals, kUses, kUsedBy, kNextPackage };

// An immediate fixnum fails both tests, since its word is not 0 and its cell is null.
bool isNilOr(lhType type, const ImageValue& value) { return value.isNil() || value.is(type); }

bool isNilOrFrame(const ImageValue& value) { return isNilOr(kEnv, value) || value.is(kMethodEnv); }

// Only types whose parts are looked up by number need a test here. The parser has already given a
// pair its two values and a stream or tag its one. An object needs at least one element because
// hasRightParts reads its front.
bool hasRightSize(const ImageCell& cell) {
  switch (const size_t size = cell.values.size(); cell.type) {
    case kSymbol: return size == kSymbolSize;
    case kPackage: return size == kPackageSize;
    case kCode: return size >= kFirstLiteral;
    case kEnv:
    case kMethodEnv: return size >= kFirstVariable;
    case kObject:
    case kTable: return size > 0;
    default: return true;
  }
}

bool hasSoundBytecode(const std::vector<ImageValue>& code) {
  // This must come first: without it the cell read below could be null, or one with no bytes.
  if (!code[kBytecode].is(kString)) return false;
  // The flags are numbered like the cell's values, so the bytecode, name and argument names take
  // the first places and the literals follow. A plain array is used because std::vector<bool>
  // packs its bits and could not be passed as a span of bool.
  const auto isSymbolLiteral = std::make_unique<bool[]>(code.size());
  for (size_t i = 0; i < code.size(); ++i) isSymbolLiteral[i] = code[i].is(kSymbol);
  const std::string& bytes = code[kBytecode].cell->bytes;
  return lhVerifyBytecode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                          {isSymbolLiteral.get(), code.size()});
}

// The next cell of a list, of a chain of frames or of the chain of packages; null at its end.
const ImageCell* successorOf(const ImageCell& cell) {
  // A link to anything else counts as the end, so a dotted list ends at its last pair. Whether
  // such an end is allowed is for the caller to test.
  const auto ifItIs = [](lhType type, const ImageValue& next) {
    return next.is(type) ? next.cell : nullptr;
  };
  switch (cell.type) {
    case kCons: return ifItIs(kCons, cell.values[kCdr]);
    case kPackage: return ifItIs(kPackage, cell.values[kNextPackage]);
    case kEnv:
    case kMethodEnv:
      // A chain of frames may change between the two kinds. NIL has a null cell and so ends it.
      return isNilOrFrame(cell.values[kParent]) ? cell.values[kParent].cell : nullptr;
    default: return nullptr;
  }
}

// Holds what is learnt about cells while they are checked one by one. A Checker is good for one
// call of check(): the claims on list pairs stay, so a second call would refuse the very lists
// that the first one accepted.
class Checker {
 public:
  explicit Checker(const Image& image)
      : image_(image), chains_(image.cells.size()), isClaimed_(image.cells.size()) {}

  void check() {
    const auto checkEach = [&](auto isSound) {
      for (const ImageCell& cell : image_.cells) {
        // The test stands outside the call so that the text is built only for a bad cell.
        if (!isSound(cell)) requireOfImage(false, "bad cell at " + std::to_string(cell.offset));
      }
    };
    // Sizes first, so that the other checks may look into any cell.
    checkEach(hasRightSize);
    checkEach([&](const ImageCell& cell) { return hasRightParts(cell); });
  }

 private:
  // kUnknown must stay first, as the vector starts out filled with zeros.
  enum class Chain : uint8_t { kUnknown, kEndless, kEnds };

  // Each link is followed once, however many chains share it.
  bool ends(const ImageCell* first) {
    // If A leads to B and B to A, both are marked kEndless, the walk meets A again and fails, and
    // the marks stay to refuse later walks into the loop. If B leads to NIL instead, both are
    // changed to kEnds at the end. A null first cell has nothing to walk and passes.
    std::vector<Chain*> walked;
    for (const ImageCell* cell = first; cell; cell = successorOf(*cell)) {
      Chain& chain = chains_[image_.indexOf(*cell)];
      if (chain == Chain::kEndless) return false;
      if (chain == Chain::kEnds) break;
      chain = Chain::kEndless;  // which it is, if this walk comes by again
      walked.push_back(&chain);
    }
    for (Chain* chain : walked) *chain = Chain::kEnds;
    return true;
  }

  // For the lists that the engine relinks: no pair may belong to two of them, or twice to one.
  bool isOwnListOf(lhType type, ImageValue list) {
    // A circular list needs no test of its own, because it comes back to a pair that it has
    // claimed. If two buckets share a pair, the first claims it and the second is refused. The
    // list must end in NIL, so a dotted one fails too.
    for (; list.is(kCons); list = list.cell->values[kCdr]) {
      const size_t index = image_.indexOf(*list.cell);
      if (isClaimed_[index] || !list.cell->values[kCar].is(type)) return false;
      isClaimed_[index] = true;
    }
    return list.isNil();
  }

  bool hasBucketsOf(lhType type, const ImageCell& table) {
    return std::all_of(table.values.begin(), table.values.end(),
                       [&](const ImageValue& bucket) { return isOwnListOf(type, bucket); });
  }

  bool isSymbolTable(const ImageValue& table) {
    return table.is(kVector) && table.cell->values.size() == kSymbolBuckets &&
           hasBucketsOf(kSymbol, *table.cell);
  }

  // What is not shaped like a class is refused wherever it is used as one.
  bool isHarmlessAsClass(const ImageValue& value) {
    const auto slot = [&](lhClassSlot which) { return value.cell->values[size_t(which)].cell; };
    // The order matters: slot() reads the cell without a test, so the type and size must be known
    // first. Only the two chains that start in the class are followed here; its other slots are
    // not looked at.
    return !value.is(kObject) || value.cell->values.size() <= size_t(lhClassSlot::kIvarTotal) ||
           (ends(slot(lhClassSlot::kMessages)) && ends(slot(lhClassSlot::kIvars)));
  }

  bool isSoundSymbol(const std::vector<ImageValue>& parts) {
    if (!parts[kName].is(kString) || !isNilOr(kPackage, parts[kHome])) return false;
    const std::string& name = parts[kName].cell->bytes;
    // The home package plays no part, so a symbol of either name is tested wherever it lives.
    const bool namesRootClass = name == "OBJECT" || name == "CLASS";
    return ends(parts[kProperties].cell) && (!namesRootClass || isHarmlessAsClass(parts[kValue]));
  }

  bool isSoundPackage(const std::vector<ImageValue>& parts) {
    return isOwnListOf(kString, parts[kNames]) && isSymbolTable(parts[kExternals]) &&
           isSymbolTable(parts[kInternals]) && isOwnListOf(kPackage, parts[kUses]) &&
           isOwnListOf(kPackage, parts[kUsedBy]) && isNilOr(kPackage, parts[kNextPackage]);
  }

  bool hasRightParts(const ImageCell& cell) {
    switch (const std::vector<ImageValue>& parts = cell.values; cell.type) {
      case kSymbol: return isSoundSymbol(parts);
      // The type of the next link is tested apart from ends(), which would take a link of the
      // wrong type for the end of the chain.
      case kPackage: return isSoundPackage(parts) && ends(&cell);
      // The entries must be pairs because the restorer rehashes each by the car of its car.
      case kTable: return hasBucketsOf(kCons, cell);
      case kClosure: return parts[kCar].is(kCode) && isNilOrFrame(parts[kCdr]);
      case kPromise: return isNilOr(kClosure, parts[kCar]);
      case kObject: return isHarmlessAsClass(parts.front());
      case kObjectStream: return parts.front().is(kObject);
      case kCode:
        return isNilOr(kSymbol, parts[kCodeName]) && ends(parts[kArgumentNames].cell) &&
               hasSoundBytecode(parts);
      case kEnv:
      case kMethodEnv:
        return isNilOrFrame(parts[kParent]) && ends(&cell) && ends(parts[kVariableNames].cell);
      default: return true;
    }
  }

  const Image& image_;
  // This and isClaimed_ have one entry for each cell, found by Image::indexOf.
  std::vector<Chain> chains_;
  std::vector<bool> isClaimed_;
};

// May run only after Checker has passed the image. That is what makes both loops end and lets the
// names be read as strings without a test.
void requireStandardPackages(const Image& image) {
  std::set<std::string_view> present;
  for (const ImageCell* package = image.newestPackage.cell; package;
       package = successorOf(*package)) {
    for (const ImageCell* pair = package->values[kNames].cell; pair; pair = successorOf(*pair)) {
      present.insert(pair->values[kCar].cell->bytes);
    }
  }
  // A package counts under any of its names. The restorer looks up LISP and KEYWORD once the old
  // workspace is gone, so their absence has to be found here.
  for (const std::string name : {"LISP", "LOOM", "KEYWORD"}) {
    if (!present.contains(name)) throw ImageRefusal("missing package: " + name);
  }
}

}  // namespace

void lhCheckImage(const Image& image) {
  // A package at the head also means that the walk in requireStandardPackages has somewhere to
  // start.
  requireOfImage(image.stackWords >= kFewestStackWords && image.stackWords <= kMostStackWords &&
                     image.newestPackage.is(kPackage) && image.eofObject.is(kCons) &&
                     image.defaultObject.is(kCons),
                 "bad header");
  Checker(image).check();
  requireStandardPackages(image);
}
