// Ready-made hooks, for a program that is nothing but the engine on a console. Files are looked for
// along LOOMPATH, or else in the program's folder. A host of another kind may borrow single slots.
#pragma once

#include <string>
#include <string_view>

#include "lisp/ports/host_hooks.h"

// For a terminal, with the line editor.
const lhHostHooks* lhDefaultHostHooks(std::string_view programPath);
// For pipes and files: nothing is echoed, and an error discards no input.
const lhHostHooks* lhStandardStreamHooks(std::string_view programPath);
// Whichever of the two suits standard input and output.
const lhHostHooks* lhConsoleHooks(std::string_view programPath);

// The program's folder, or the one above if that is named bin, with a separator at its end. Where
// the separator is a backslash, names have no case and the result is in lower case.
std::string lhProgramDirectory(std::string_view programPath, char separator);

// Entries are separated by semicolons, and an empty one ends the list. Each is given a separator at
// its end, and is good until the next call.
const char* lhStockNextPathEntry(const char** cursor);
int lhStockPathSeparator();
void lhStockReportFatal(const char* text);
bool lhStockFileModifiedTime(const char* path, int64_t* time);
