// Turns a checked image into the workspace. The gaps between its cells are not kept.

#include <memory>
#include <utility>

#include "lisp/embed/workspace.h"
#include "lisp/memory/packages.h"
#include "lisp/memory/table.h"
#include "lisp/persist/image.h"
#include "lisp/persist/image_format.h"
#include "platform/os/files.h"

namespace {

// A cell with all but its values. Files come back closed, and foreign pointers null.
lhRef makeCell(const ImageCell& saved) {
  switch (saved.type) {
    using enum lhType;
    case kFixnum: return lhNewBoxedFixnum(static_cast<int32_t>(saved.words[0]));
    case kFlonum: return lhNewFlonum(std::bit_cast<double>(saved.words));
    case kCharacter: return lhNewCharacter(static_cast<int32_t>(saved.words[0]));
    case kString: return lhNewStringFromBytes(saved.bytes);
    case kSubr: return lhNewSubrCell(saved.bytes, saved.primitive->subr);
    case kXSubr: return lhNewXSubrCell(saved.bytes, saved.primitive->xsubr);
    case kForeignPtr: return lhNewForeignPtr(kNil, nullptr);
    default: break;
  }
  if (imageBodyOf(saved.type) == ImageBody::kElements) {
    return lhNewVectorCell(saved.type, static_cast<int32_t>(saved.values.size()));
  }
  const lhRef cell = lhNewCell(saved.type);
  if (saved.type == lhType::kFileStream) {
    cell->stream.flags = static_cast<uint16_t>(saved.words[1] >> kImageStreamFlagsShift);
  } else if (isStream(cell)) {
    cell->stream.flags = static_cast<uint16_t>(saved.words[0]);
    cell->stream.pushedBack = static_cast<int16_t>(saved.words[1]);
  }
  return cell;
}

lhRef& valueSlot(lhRef cell, size_t index) {
  switch (imageBodyOf(cell->type)) {
    case ImageBody::kPair: return index == 0 ? car(cell) : cdr(cell);
    case ImageBody::kStream: return cell->stream.source;
    case ImageBody::kTag: return cell->foreign.tag;
    default: return elements(cell)[index];
  }
}

// Most keys are hashed by their addresses, which are new. Entries that stay together keep their
// order.
void rehash(lhRef table) {
  std::vector<lhRef> links;
  for (lhRef& bucket : elements(table)) {
    for (lhRef link = std::exchange(bucket, kNil); link; link = cdr(link)) links.push_back(link);
  }
  for (; !links.empty(); links.pop_back()) {
    const lhRef link = links.back();
    lhRef& bucket = elements(table)[lhTableHash(car(car(link)), elementCount(table))];
    cdr(link) = std::exchange(bucket, link);
  }
}

void fillWorkspace(const Image& image) {
  const lhCollectionPause pause;
  std::vector<lhRef> cells;
  cells.reserve(image.cells.size());
  for (const ImageCell& saved : image.cells) cells.push_back(makeCell(saved));

  const auto restored = [&](const ImageValue& value) {
    if (value.cell) return cells[image.indexOf(*value.cell)];
    return value.isNil() ? kNil : immediate(static_cast<int32_t>(value.word) >> 1);
  };
  for (const ImageCell& saved : image.cells) {
    for (size_t i = 0; i < saved.values.size(); ++i) {
      valueSlot(cells[image.indexOf(saved)], i) = restored(saved.values[i]);
    }
  }
  for (const lhRef cell : cells) {
    if (cell->type == lhType::kTable) rehash(cell);
  }
  lhPackageList = restored(image.newestPackage);
  lhEofObject = restored(image.eofObject);
  lhDefaultObject = restored(image.defaultObject);
}

void replaceWorkspace(const Image& image) {
  try {
    lhSetUpMemory(static_cast<int32_t>(image.stackWords));
    fillWorkspace(image);
    lhCollectGarbage();
    lhSystemPackage = lhFindPackage("LISP");
    lhKeywordPackage = lhFindPackage("KEYWORD");
    lhCreateWellKnownSymbols();
  } catch (...) {
    // Memory ran out. The old workspace is gone, and half of one would be fatal to the next call.
    lhBuildFreshWorkspace(kDefaultStackWords);
    throw;
  }
}

// The reason may quote the image, which must not get to write directives.
[[noreturn]] void refuse(std::string reason) {
  std::erase(reason, '~');
  lhSignalError(reason);
}

}  // namespace

std::function<void()> lhPrepareRestore(std::string_view image) {
  try {
    const auto parsed = std::make_shared<const Image>(lhParseImage(image));
    lhCheckImage(*parsed);
    return [parsed] { replaceWorkspace(*parsed); };
  } catch (const ImageRefusal& refusal) {
    refuse(refusal.what());
  }
}

bool lhReadWorkspace(const std::string& path) {
  const std::optional<std::string> image = os::readFile(path);
  if (!image) return false;
  const std::function<void()> replace = lhPrepareRestore(*image);
  replace();
  return true;
}
