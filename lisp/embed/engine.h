// Starting the engine.
#pragma once

#include <string>
#include <vector>

#include "lisp/ports/host_hooks.h"

// Starts on a fresh workspace, or on the image if one is named and can be restored; an earlier
// workspace is released. These options are taken out of the arguments, whose first is the program:
//
//   -%n CELLS   cells to a node segment
//   -%v WORDS   words to a vector segment
//   -%t         trace every instruction
//
// The hooks must outlive the engine's use. False if the workspace could not be made.
bool lhStartEngine(const lhHostHooks* hooks, const std::vector<std::string>& arguments = {},
                   const char* imagePath = nullptr);

// The arguments that were not options.
inline std::vector<std::string> lhArgv;

const char* lhBanner();
