// The families of toolkit primitives, each of which has a file of its own.
#pragma once

#include "lisp/machine/primitive.h"

namespace gui {

extern const lhPrimitiveTable kChooserPrimitives;
extern const lhPrimitiveTable kContainerPrimitives;
extern const lhPrimitiveTable kControlPrimitives;
extern const lhPrimitiveTable kDatePrimitives;
extern const lhPrimitiveTable kDialogPrimitives;
extern const lhPrimitiveTable kEventPrimitives;
extern const lhPrimitiveTable kExchangePrimitives;
extern const lhPrimitiveTable kFilePrimitives;
extern const lhPrimitiveTable kFtpPrimitives;
extern const lhPrimitiveTable kGeometryPrimitives;
extern const lhPrimitiveTable kGridPrimitives;
extern const lhPrimitiveTable kHtmlPrimitives;
extern const lhPrimitiveTable kInformationPrimitives;
extern const lhPrimitiveTable kOsPrimitives;
extern const lhPrimitiveTable kProgramPrimitives;
extern const lhPrimitiveTable kRegexPrimitives;
extern const lhPrimitiveTable kSizerPrimitives;
extern const lhPrimitiveTable kValuePrimitives;

}  // namespace gui
