/*
 * Saves the export options as a record of fixed size and reads them back. recordOf builds the
 * record from the table of stored options and readPrefs takes it apart with the same table, so the
 * order of that table is the layout of the file.
 */
#include "flaexport/plugin/export_options.h"

#include "flaexport/little_endian.h"
#include "platform/os/files.h"
#include "platform/os/locations.h"

namespace kestrow {
namespace {

// The record is a byte for each of these, the version, and zeros.
constexpr bool ExportOptions::*kStoredOptions[] = {
    &ExportOptions::openInFlash, &ExportOptions::exportHidden, &ExportOptions::convertToVectors,
    &ExportOptions::movieClips};
// The four option bytes fill offsets 0 to 3 and the tag follows at once. A fifth option would be
// overwritten by it.
constexpr Field kVersionTag{4, 4};
constexpr int kVersion = 1000;
constexpr size_t kRecordSize = 88;

std::string prefsPath() { return os::windowsDirectory() + "KESTROW Prefs_P.PRF"; }

std::string recordOf(const ExportOptions& options) {
  std::string record;
  for (const auto option : kStoredOptions) record += static_cast<char>(options.*option);
  // Comes before the tag is written, as the string has only four bytes until then.
  record.resize(kRecordSize);
  writeLittleEndian(record, kVersionTag, kVersion);
  return record;
}

std::string versionOf(const std::string& record) {
  return record.substr(kVersionTag.offset, kVersionTag.size);
}

}  // namespace

bool ExportOptions::readPrefs() {
  setDefaults();
  const std::optional<std::string> stored = os::readFile(prefsPath());
  if (!stored) {
    writePrefs();
    return false;
  }
  // What a short file lacks keeps its default.
  const std::string defaults = recordOf(*this);
  std::string record = defaults;
  // Copies no more than the record holds, so a longer file is cut. A file of two bytes sets the
  // first two options and passes the version test with the default's own tag.
  stored->copy(record.data(), record.size());
  if (versionOf(record) != versionOf(defaults)) return false;

  auto byte = record.begin();
  for (const auto option : kStoredOptions) this->*option = *byte++ == 1;
  return true;
}

bool ExportOptions::writePrefs() const { return os::writeFile(prefsPath(), recordOf(*this)); }

}  // namespace kestrow
