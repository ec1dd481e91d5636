// What the user has chosen, kept between runs in a preferences file in the Windows directory.
#pragma once

namespace kestrow {

struct ExportOptions {
  bool openInFlash = true;
  bool exportHidden = true;
  // Lets a bottom layer of one colour become the stage's background.
  bool convertToVectors = true;
  // Kept in the file, though it changes nothing.
  bool movieClips = true;

  void setDefaults() { *this = {}; }

  // Gives the defaults, and false, if the file is missing or of another version. A missing file
  // is made.
  bool readPrefs();
  bool writePrefs() const;

  bool operator==(const ExportOptions&) const = default;
};

}  // namespace kestrow
