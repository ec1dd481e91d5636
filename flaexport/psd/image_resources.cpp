/*
 * Walks through the resources of the section and copies the few that matter into the document.
 * Layer records take their group ids and global angle from there, so this has to run before they
 * are read.
 */
#include "flaexport/psd/image_resources.h"

#include "flaexport/errors.h"

namespace kestrow {
namespace {

enum class ResourceId : uint16_t {
  kBackgroundColor = 1010,
  kLayerGroups = 1026,
  kCopyrightFlag = 1034,
  kGlobalAngle = 1037,
  kGlobalAltitude = 1049,
  kVersionInfo = 1057,
};

// A resource of any other size leaves the value as it was.
void readIfOneNumber(PsdStream& stream, int32_t& value) {
  if (stream.remaining() == sizeof value) value = stream.readI32();
}

void readGroupIds(PsdStream& stream, PsdDocument& document) {
  document.groupIds.clear();
  while (stream.remaining() >= sizeof(uint16_t)) document.groupIds.push_back(stream.readU16());
}

// The resource names the program that wrote the file, version and all.
void readWriterVersion(PsdStream& stream, PsdDocument& document) {
  const std::string text = stream.readText(stream.remaining());
  // If both digits occur, the 7 wins; if neither does, the version stays unchanged.
  for (const char digit : {'6', '7'}) {
    if (text.find(digit) != std::string::npos) document.writerVersion = digit - '0';
  }
}

void readResource(PsdStream& stream, PsdDocument& document) {
  const FourCharCode signature = stream.readU32();
  require(signature == "8BIM"_id || signature == "MeSa"_id, ErrorCode::kBadResource);
  const auto id = static_cast<ResourceId>(stream.readU16());
  stream.readCountedString(2);
  const uint32_t length = stream.readU32();
  // The last resource may lack its padding.
  const bool isPadded = length % 2 == 1 && length < stream.remaining();
  // A length of 5 takes up 6 bytes if more than 5 remain, and otherwise 5. The section confines
  // the reading to this resource, so ids without a case below need no code to pass over them.
  const PsdStream::Section data(stream, uint64_t{length} + isPadded);

  switch (id) {
    case ResourceId::kBackgroundColor:
    case ResourceId::kGlobalAngle: readIfOneNumber(stream, document.globalAngle); break;
    case ResourceId::kCopyrightFlag:
    case ResourceId::kGlobalAltitude: readIfOneNumber(stream, document.globalAltitude); break;
    case ResourceId::kLayerGroups: readGroupIds(stream, document); break;
    case ResourceId::kVersionInfo: readWriterVersion(stream, document); break;
  }
}

}  // namespace

void readImageResources(PsdStream& stream, PsdDocument& document) {
  const PsdStream::Section section(stream, stream.readU32());
  while (stream.remaining() > 0) readResource(stream, document);
}

}  // namespace kestrow
