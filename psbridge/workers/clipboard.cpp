#include "psbridge/workers/clipboard.h"

#include "psbridge/workers/event.h"

namespace {

PsStatus pasteWithoutAntiAliasing(Id event) {
  return Event(event).enumerated("AntA"_id, "Annt"_id, "Anno"_id).play();
}

}  // namespace

PsStatus psCopy() { return Event::playBare("copy"_id); }

PsStatus psCopyMerged() { return Event::playBare("CpyM"_id); }

PsStatus psPaste() { return pasteWithoutAntiAliasing("past"_id); }

PsStatus psPasteInto() { return pasteWithoutAntiAliasing("PstI"_id); }
