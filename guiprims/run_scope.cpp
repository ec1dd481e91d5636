#include "guiprims/run_scope.h"

#include <wx/app.h>

#include "guiprims/system/operating_system.h"
#include "guiprims/toolkit/callback.h"
#include "guiprims/toolkit/deferral.h"
#include "guiprims/toolkit/objects.h"

namespace gui {
namespace {

void onIdle(wxIdleEvent& event) {
  event.Skip();
  runDeferredWork();
}

}  // namespace

RunScope::RunScope() { wxTheApp->Bind(wxEVT_IDLE, onIdle); }

RunScope::~RunScope() {
  wxTheApp->Unbind(wxEVT_IDLE, onIdle);
  releaseAllCallbacks();
  runDeferredWork();
  forgetAllObjects();
  forgetHostWindows();
}

}  // namespace gui
