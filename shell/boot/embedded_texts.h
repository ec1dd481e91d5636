// The compiled text of each Lisp source in this folder, under the source's name. The build defines
// them.
#pragma once

#include <string_view>

namespace shell::texts {

extern const std::string_view stub, qquote, macros, math, clisp, fasl, crec, pp, init;
extern const std::string_view qx_debug, qx_vtw_prepare, qx_vantlow_project;

}  // namespace shell::texts
