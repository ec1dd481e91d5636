/*
 * Binds Lisp names to the C++ routines that do the work, in one constant table that a single call
 * hands to the Lisp machine. Most entries are instances of `calls`, which takes the arguments in
 * order, ends the list, runs the worker and returns what it gives as one fixnum. The rest are
 * routines written by hand in `binding`, such as `selectedLayerName`, which returns a name and
 * then a status. Only the pairing is decided here: once the table is defined, a call from Lisp
 * goes straight to the routine in its row.
 */
#include "psbridge/bindings/primitives.h"

#include "psbridge/bindings/bindings.h"
#include "psbridge/bindings/signature.h"
#include "psbridge/workers/annotations.h"
#include "psbridge/workers/clipboard.h"
#include "psbridge/workers/companion_filter.h"
#include "psbridge/workers/documents.h"
#include "psbridge/workers/image.h"
#include "psbridge/workers/layer_properties.h"
#include "psbridge/workers/layer_structure.h"
#include "psbridge/workers/patterns.h"
#include "psbridge/workers/progress.h"
#include "psbridge/workers/select_by.h"
#include "psbridge/workers/selection.h"
#include "psbridge/workers/snapshots.h"
#include "psbridge/workers/web_export.h"
#include "psbridge/workers/workspaces.h"

namespace {

using namespace arg;
using namespace binding;

using Transparency = Fixed<kLayerTransparency>;
using Mask = Fixed<kLayerMask>;

// The third argument of NEW-DOC when the program leaves it out: `(new-doc 800 600)` reaches the
// worker as 800, 600, 72, and `(new-doc 800 600 300)` as 800, 600, 300. It has to be a
// compile-time constant, because it is a template argument of `IntegerOr`. CANVAS-SIZE and
// FILL-FOREGROUND-COLOR get their defaults in the same way, from `kNotGiven` and `kFullyOpaque`.
// Arguments are taken by position, so a default can only stand for one missing at the end of the
// call, and an optional kind belongs after the required ones.
constexpr int32_t kScreenResolution = 72;

// The kinds after a worker must match its parameters in number and order; two Integers in the
// wrong order still compile. Where a BY-NAME and a BY-ID row share a worker, the first kind
// decides whether it gets a C string or an integer. `Fixed` takes nothing from the caller:
// `(make-selection-asl)` has no arguments, yet its worker gets `kLayerTransparency`, while
// MAKE-SELECTION-LAYER-MASK runs the same worker with `kLayerMask`. Text arrives as a pointer into
// a copy that dies after the call, so a worker must not keep it. Lisp code calls by these strings,
// so renaming one breaks its callers.
constexpr lhPrimitive kPrimitives[] = {
    {"CONVERT-COLOR-TO-RGB", convertColorToRgb},
    {"SELECT-BY-INDEX", calls<psSelectByIndex, Integer, Integer>},
    {"SELECT-BY-ID", calls<psSelectById, Integer, Integer>},
    {"SELECT-BY-NAME", calls<psSelectByName, Integer, Text>},
    {"SELECT-BY-OFFSET", calls<psSelectByOffset, Integer, Integer>},
    {"SET-VISIBILITY-BY-NAME", calls<psSetLayerVisibility, Text, Integer>},
    {"SET-VISIBILITY-BY-ID", calls<psSetLayerVisibility, Integer, Integer>},
    {"PS-SET-OPACITY-BY-NAME", calls<psSetLayerOpacity, Text, Integer>},
    {"PS-SET-OPACITY-BY-ID", calls<psSetLayerOpacity, Integer, Integer>},
    {"PS-UNLINK-BY-NAME", calls<psUnlinkLayer, Text>},
    {"PS-UNLINK-BY-ID", calls<psUnlinkLayer, Integer>},
    {"PS-UNPROTECT-BY-NAME", calls<psUnprotectLayer, Text>},
    {"PS-UNPROTECT-BY-ID", calls<psUnprotectLayer, Integer>},
    {"MOVE-SELECTED-LAYER", calls<psMoveSelectedLayer, Integer, Integer>},
    {"SELECT-LAYER-BY-NAME", calls<psSelectLayerByName, Text>},
    {"RENAME-SELECTED-LAYER", calls<psRenameSelectedLayer, Text>},
    {"DUPLICATE-SELECTED-LAYER-TO-NEW-DOC", calls<psDuplicateSelectedLayerToNewDoc, Text, Text>},
    {"DUPLICATE-SELECTED-LAYER", calls<psDuplicateSelectedLayer, Text>},
    {"DELETE-SELECTED-LAYER", calls<psDeleteSelectedLayer>},
    {"SET-LAYER-INDEX-BY-NAME", calls<psSetLayerIndex, Text, Integer>},
    {"SET-LAYER-INDEX-BY-ID", calls<psSetLayerIndex, Integer, Integer>},
    {"RASTERIZE-LAYER-BY-NAME", calls<psRasterizeLayer, Text>},
    {"RASTERIZE-LAYER-BY-ID", calls<psRasterizeLayer, Integer>},
    {"NEW-EMPTY-LAYER-ASL", calls<psNewEmptyLayer, Text>},
    {"NEW-TEXT-LAYER", newTextLayer},
    {"MERGE-DOWN-ASL", calls<psMergeDown>},
    {"MERGE-CLIPPING-GROUP", calls<psMergeClippingGroup>},
    {"MAKE-SELECTION-ASL", calls<psSetSelectionFromChannel, Transparency>},
    {"ADD-TO-SELECTION-ASL", calls<psAddChannelToSelection, Transparency>},
    {"SUBTRACT-FROM-SELECTION-ASL", calls<psSubtractChannelFromSelection, Transparency>},
    {"INTERSECT-SELECTION-ASL", calls<psIntersectChannelWithSelection, Transparency>},
    {"MAKE-SELECTION-LAYER-MASK", calls<psSetSelectionFromChannel, Mask>},
    {"ADD-LAYER-MASK-TO-SELECTION", calls<psAddChannelToSelection, Mask>},
    {"SUBTRACT-LAYER-MASK-FROM-SELECTION", calls<psSubtractChannelFromSelection, Mask>},
    {"INTERSECT-LAYER-MASK-SELECTION", calls<psIntersectChannelWithSelection, Mask>},
    {"MARQUEE-SELECTION-ASL", calls<psMarqueeSelection, Integer, Integer, Integer, Integer>},
    {"INVERSE-SELECTION", calls<psInverseSelection>},
    {"SELECT-ALL-OF-SELECTED-CHANNEL", calls<psSelectAll>},
    {"CREATE-ALPHA-CHANNEL", calls<psCreateAlphaChannel, Text>},
    {"DELETE-SELECTED-PIXELS", calls<psDeleteSelectedPixels>},
    {"CROP", calls<psCrop>},
    {"SIZE-IMAGE", calls<psSizeImage, Integer, Integer>},
    {"CANVAS-SIZE", calls<psCanvasSize, Integer, Integer, IntegerOr<kNotGiven>>},
    {"RGB-MODE", calls<psConvertToRgb>},
    {"NEW-LAYER-FROM-BACKGROUND", calls<psNewLayerFromBackground>},
    {"FILL-WHITE", calls<psFillWhite>},
    {"SET-FOREGROUND-COLOR", calls<psSetForegroundColor, Integer, Integer, Integer>},
    {"FILL-FOREGROUND-COLOR", calls<psFillForegroundColor, IntegerOr<kFullyOpaque>>},
    {"SET-LEVELS", calls<psSetLevels, Integer, Float, Integer>},
    {"SELECT-RGB-CHANNELS", calls<psSelectRgbChannels>},
    {"SELECT-NONE", calls<psSelectNone>},
    {"MAKE-SELECTION-VIA-ALPHA", calls<psSelectionFromAlphaChannel, Text>},
    {"DELETE-CHANNEL", calls<psDeleteChannel, Text>},
    {"CALL-INVERT-FILTER", callInvertFilter},
    {"CALL-HIDDEN-FILTER", callFilter},
    {"HF-GET-BACKGROUND-COLOR", backgroundColor},
    {"HF-GET-ROUND-RECT-INFO", roundRectInfo},
    {"PS-NEW-PATTERN-FILL-LAYER-ASL",
     calls<psNewPatternFillLayer, Text, Integer, Integer, Text, Text>},
    {"PS-SAVE-PATTERNS-TO-FILE", calls<psSavePatternsToFile, Text>},
    {"PS-REPLACE-PATTERNS-WITH-FILE", calls<psReplacePatternsWithFile, Text>},
    {"PS-LOAD-PATTERN-FILE", calls<psLoadPatternFile, Text>},
    {"PS-DELETE-PATTERN", calls<psDeletePattern, Integer>},
    {"PS-DEFINE-PATTERN-FROM-SELECTION", definePatternFromSelection},
    {"PSCOPY", calls<psCopy>},
    {"PSCOPY-MERGED", calls<psCopyMerged>},
    {"PSPASTE", calls<psPaste>},
    {"PSPASTE-INTO", calls<psPasteInto>},
    {"NEW-ANNOTATION", newAnnotation},
    {"SET-ANNOTATION", calls<psSetAnnotationText, Integer, Text>},
    {"HIDE-ANNOTATIONS", calls<psHideAnnotations>},
    {"OPEN-DOC-VIA-PATH", calls<psOpenDocument, Text>},
    {"NEW-DOC", calls<psNewDocument, Integer, Integer, IntegerOr<kScreenResolution>>},
    {"SAVE-DOC", calls<psSaveDocument>},
    {"SAVE-AS", calls<psSaveDocumentAs, Text, OptionalFlag>},
    {"SAVE-DOC-AS-PNG", calls<psSaveDocumentAsPng, Text>},
    {"REVERT-DOC", calls<psRevertDocument>},
    {"PS-TAKE-SNAPSHOT", calls<psTakeSnapshot, Text>},
    {"PS-RESTORE-SNAPSHOT", calls<psRestoreSnapshot, Text>},
    {"PS-SELECT-SNAPSHOT", calls<psSelectSnapshot, Text>},
    {"PS-DELETE-CURRENT-SNAPSHOT", calls<psDeleteCurrentSnapshot>},
    {"CLOSE-DOC", calls<psCloseDocument>},
    {"CLEAR-SLICES", calls<psClearSlices>},
    {"PS-STANDARD-EDIT-MODE", calls<psStandardEditMode>},
    {"SET-IMAGE-COLOR-PROFILE-SRGB", assignSrgbProfile},
    {"SAVE-FOR-WEB-TEST", calls<psSaveForWebTest, Text>},
    {"ACTION-DESCRIPTOR--MAKE", makeDescriptor},
    {"AD--PUT-ENUMERATED", putEnumerated},
    {"AD--PUT-BOOLEAN", putBoolean},
    {"AD--PUT-INTEGER", putInteger},
    {"AD--PUT-FLOAT", putFloat},
    {"AD--PUT-STRING", putString},
    {"AD--GET-COUNT", getCount},
    {"AD--GET-KEY", getKey},
    {"AD--GET-TYPE", getType},
    {"AD--GET-INTEGER", getInteger},
    {"AD--GET-STRING", getString},
    {"AD--GET-OBJECT", getObject},
    {"SAVE-FOR-WEB", saveForWeb},
    {"COUNT-RESOURCES", countResources},
    {"GET-RESOURCE", getResource},
    {"DELETE-RESOURCE", calls<psFilterDeleteResource, Integer, Integer>},
    {"ADD-RESOURCE", calls<psFilterAddResource, Integer, Text>},
    {"PROGRESS-BAR-EVAL", progressBarEval},
    {"PROGRESS-BAR-TEST-ABORT", calls<psProgressTestAbort>},
    {"PROGRESS-BAR-UPDATE-PROGRESS", updateProgress},
    {"PS-SELECT-WORKSPACE", calls<psSelectWorkspace, Text>},
    {"PS-SAVE-WORKSPACE", calls<psSaveWorkspace, Text>},
    {"PS-DELETE-WORKSPACE", calls<psDeleteWorkspace, Text>},
    {"SELECT-DOC-BY-OFFSET", calls<psSelectDocByOffset, Integer>},
    {"GET-NUM-DOCS", documentCount},
    {"GET-NUM-LAYERS", layerCount},
    {"GET-SELECTED-LAYER-NAME", selectedLayerName},
    {"GET-SELECTED-LAYER-ID", selectedLayerId},
    {"GET-SELECTED-LAYER-INDEX", selectedLayerIndex},
    {"GET-SELECTED-DOC-DIMENSIONS", selectedDocumentDimensions},
    {"GET-SELECTED-DOC-PATHNAME", selectedDocumentPath},
    {"GET-DOC-PATHNAME", documentPath},
    {"PS-GET-HOST-VERSION", hostVersion},
    {"HF-CONFIRM", confirmFilter},
    {"GET-INFO", getInfo},
    {"GET-INFO-BY-INDEX", getInfoByIndex},
    {"GET-INFO-BY-INDEX-INDEX", getInfoByIndexIndex},
    {"GET-INFO-BY-ID", getInfoById},
    {"GET-INFO-BY-ID-ID", getInfoByIdId},
    {"GET-OS-DIRECTORY-SEPARATOR", directorySeparator},
    {"GET-PATH-TO-PLUG", pathToPlugin},
    {"GET-PATH-TO-HOST", pathToHost},
    {"RESTORE-LAYER-COMP-BY-ID", calls<psApplyLayerComp, Integer>},
    {"RESTORE-LAYER-COMP-BY-NAME", calls<psApplyLayerComp, Text>},
};

}  // namespace

// Hands over the whole table at once, so a new row needs no change here, and a routine without a
// row is not defined by this call. The names go into whichever package is current, so the caller
// has to select the right one first. No worker runs at this point; one is reached only when Lisp
// code calls its primitive. The table has static storage, so its strings and routine pointers stay
// valid after this returns.
void registerPhotoshopPrimitives() { lhDefinePrimitives(kPrimitives); }
