// Running the Lisp texts that are built in. A form that fails is reported, and the next one is run;
// each of these answers false only if a text cannot be read.
#pragma once

namespace shell {

// The stub and the eight texts that make a bare workspace a usable Lisp.
bool loadLibraryTexts();

// The plug-in's own texts, which need its primitives.
bool loadDebugText();
bool loadPrepareText();
bool loadProjectLoaderText();

}  // namespace shell
