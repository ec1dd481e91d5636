// How the Lisp program reaches the main dialog.
#pragma once

namespace shell {

void registerEditorPrimitives();

}  // namespace shell
