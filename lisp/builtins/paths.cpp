// File names, by the host's conventions.

#include "lisp/builtins/builtins.h"
#include "lisp/ports/host_hooks.h"

namespace {

char separator() { return static_cast<char>(lhHostPathSeparator()); }

// (parse-path-string text)
lhRef parsePathString() {
  const std::string text = onlyArg(&Args::text);
  const char* cursor = text.c_str();
  ListBuilder entries;
  while (const char* entry = lhHostNextPathEntry(&cursor)) entries.add(entry);
  return entries.list();
}

// (split-path-from-filename path): the folder, or NIL, and the file's name.
void splitPathFromFilename() {
  const lhRef path = onlyArg(&Args::string);
  const std::string text = stringText(path);
  const size_t at = text.rfind(separator());
  if (at == std::string::npos) return lhReturnValues(kNil, path);
  lhReturnValues(text.substr(0, at), text.substr(at + 1));
}

// (combine-path-with-filename folder name): an empty folder adds nothing to the name.
lhRef combinePathWithFilename() {
  Args args;
  std::string path = args.bytes();
  const std::string name = args.bytes();
  args.end();
  if (!path.empty() && !path.ends_with(separator())) path += separator();
  return toLisp(path + name);
}

// (file-modification-time path)
lhRef fileModificationTime() {
  int64_t time = 0;
  return lhHostFileModifiedTime(onlyArg(&Args::text).c_str(), &time) ? toLisp(time) : kNil;
}

constexpr lhPrimitive kPrimitives[] = {
    {"PARSE-PATH-STRING", parsePathString},
    {"SPLIT-PATH-FROM-FILENAME", splitPathFromFilename},
    {"COMBINE-PATH-WITH-FILENAME", combinePathWithFilename},
    {"FILE-MODIFICATION-TIME", fileModificationTime},
};

}  // namespace

constinit const lhPrimitiveTable lhPathPrimitives = kPrimitives;
