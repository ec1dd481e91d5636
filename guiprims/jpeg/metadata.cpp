// DUMP-JPEG-DATA: a file's Exif and IPTC entries as lists, each in reverse order of the file.

#include <libexif/exif-data.h>

#include <array>
#include <memory>
#include <new>

#include "guiprims/jpeg/iptc.h"
#include "guiprims/jpeg/sections.h"
#include "guiprims/registration.h"
#include "lisp/machine/primitive.h"
#include "platform/os/files.h"

namespace gui {
namespace {

constexpr unsigned kValueTextSize = 1024;
constexpr uint8_t kKeywordDataset = 25;
// Lisp programs know text by this one name, in Exif and IPTC entries alike. libexif's own spelling
// of it differs between versions.
constexpr const char* kTextFormat = "Ascii";

const char* iptcFieldName(uint8_t dataset) {
  static constexpr std::pair<uint8_t, const char*> kFields[] = {
      {5, "document title"}, {40, "instructions"}, {55, "date"},
      {80, "author"},        {85, "author title"}, {90, "city"},
      {95, "state"},         {101, "country"},     {103, "job identification"},
      {105, "headline"},     {110, "provider"},    {115, "source"},
      {116, "copyright"},    {120, "description"}, {122, "description writer"},
  };
  for (const auto& [number, name] : kFields) {
    if (number == dataset) return name;
  }
  return nullptr;
}

void push(Root& list, lhRef element) { list = lhNewCons(element, list); }

lhRef stringOrNil(const char* text) { return text ? lhNewStringFromText(text) : kNil; }

using ExifDataPtr = std::unique_ptr<ExifData, decltype(&exif_data_unref)>;

ExifDataPtr parseExif(std::string_view payload) {
  ExifDataPtr data(exif_data_new(), exif_data_unref);
  if (!data) throw std::bad_alloc();
  // Otherwise libexif makes up the entries that it thinks a file should have.
  exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_load_data(data.get(), reinterpret_cast<const unsigned char*>(payload.data()),
                      static_cast<unsigned>(payload.size()));
  return data;
}

const char* formatName(ExifFormat format) {
  return format == EXIF_FORMAT_ASCII ? kTextFormat : exif_format_get_name(format);
}

// (tag-name format-name value-text)
lhRef exifEntryToList(ExifEntry& entry) {
  std::array<char, kValueTextSize> value{};
  ListBuilder list;
  // The number alone is ambiguous: the GPS and the interoperability tags both start at 1.
  list.add(stringOrNil(exif_tag_get_name_in_ifd(entry.tag, exif_content_get_ifd(entry.parent))));
  list.add(stringOrNil(formatName(entry.format)));
  list.add(stringOrNil(exif_entry_get_value(&entry, value.data(), kValueTextSize)));
  return list.list();
}

lhRef exifContentToList(const ExifContent& content) {
  Root entries;
  for (ExifEntry* entry : std::span(content.entries, content.count)) {
    if (entry) push(entries, exifEntryToList(*entry));
  }
  return entries;
}

lhRef exifToList(const ExifData& data) {
  Root directories;
  for (const ExifContent* content : data.ifd) {
    if (content && content->count > 0) push(directories, exifContentToList(*content));
  }
  return directories;
}

lhRef iptcToList(std::string_view payload) {
  const Root format = lhNewStringFromText(kTextFormat);
  Root entries;
  Root keywords;
  for (const IptcDataset& dataset : readIptcDatasets(payload)) {
    if (dataset.number == kKeywordDataset) {
      push(keywords, lhNewStringFromBytes(dataset.value));
    } else if (const char* name = iptcFieldName(dataset.number)) {
      push(entries, lhList(name, format, dataset.value));
    }
  }
  if (keywords != kNil) push(entries, lhList("keywords", "list", keywords));
  return entries;
}

// (dump-jpeg-data path)
lhRef dumpJpegData() {
  const std::string bytes = os::readFile(onlyArg(&Args::text)).value_or("");
  Root result;
  for (const JpegSection& section : jpegSectionsLoad(bytes)) {
    if (section.marker == kApp1Marker) {
      push(result, exifToList(*parseExif(section.payload)));
    } else if (section.marker == kApp13Marker) {
      if (const lhRef entries = iptcToList(section.payload)) push(result, entries);
    }
  }
  return result;
}

}  // namespace

void registerJpegDataPrimitive() { lhDefineSubr("DUMP-JPEG-DATA", dumpJpegData); }

}  // namespace gui
