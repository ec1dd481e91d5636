#include "guiprims/registration.h"

#include "guiprims/families.h"

namespace gui {
namespace {

void defineFamilies(std::initializer_list<lhPrimitiveTable> families) {
  for (const lhPrimitiveTable family : families) lhDefinePrimitives(family);
}

}  // namespace

void registerWxPrimitives() {
  defineFamilies({
      kFilePrimitives,
      kChooserPrimitives,
      kInformationPrimitives,
      kControlPrimitives,
      kContainerPrimitives,
      kSizerPrimitives,
      kDialogPrimitives,
      kGeometryPrimitives,
  });
  lhCollectGarbage();
  defineFamilies({
      kValuePrimitives,
      kGridPrimitives,
      kHtmlPrimitives,
      kEventPrimitives,
      kExchangePrimitives,
      kFtpPrimitives,
      kDatePrimitives,
      kRegexPrimitives,
      kProgramPrimitives,
  });
}

void registerOsPrimitives() { lhDefinePrimitives(kOsPrimitives); }

}  // namespace gui
