// What the host and an export plug-in say to each other.
#pragma once

#include "platform/host/basic_suite.h"
#include "platform/host/buffer_suite.h"
#include "platform/host/counted_string.h"
#include "platform/host/descriptor_procs.h"
#include "platform/host/geometry.h"
#include "platform/host/handle_suites.h"

namespace host {

// `record` is an AboutRecord for kAbout, else an ExportRecord. The host keeps `*data` for the
// plug-in between calls.
using ExportEntry = void(int16_t selector, void* record, intptr_t* data, Error* result);

enum class ExportSelector : int16_t { kAbout, kStart, kContinue, kFinish, kPrepare };

constexpr Error kExportBadSelector = -30200;
constexpr Error kExportBadMode = -30201;

enum class ImageMode : int16_t { kBitmap = 0, kRgb = 3 };

struct AboutRecord {
  void* unusedPlatformData;
  const BasicSuite* sSPBasic;
};
HOST_ASSERT_OFFSET(AboutRecord, sSPBasic, 4);

// Fields that we do not use are named for their offset in the 32-bit host.
// UNCONFIRMED: which of those are addresses, and so every offset in the 64-bit host.
struct ExportRecord {
  int32_t unused0;
  void* unused4[2];
  int32_t maxData;
  ImageMode imageMode;
  uint8_t unused18[786];
  // The area whose pixels the plug-in wants next. Until it is empty the host calls kContinue.
  Rect theRect;
  int32_t unused812;
  void* unused816;
  int32_t unused820;
  // The path of the saved document.
  CountedString filename;
  int16_t unused1080;
  Boolean dirty;
  uint8_t unused1083[13];
  void* unused1096[2];
  uint8_t unused1104[44];
  void* unused1148;
  const BufferProcs* bufferProcs;
  void* unused1156[3];
  const HandleProcs* handleProcs;
  void* unused1172[3];
  uint8_t unused1184[12];
  void* unused1196;
  uint8_t unused1200[8];
  void* unused1208;
  DescriptorParameters* descriptorParameters;
  void* unused1216[3];
  const BasicSuite* sSPBasic;
};
HOST_ASSERT_OFFSET(ExportRecord, maxData, 12);
HOST_ASSERT_OFFSET(ExportRecord, imageMode, 16);
HOST_ASSERT_OFFSET(ExportRecord, theRect, 804);
HOST_ASSERT_OFFSET(ExportRecord, filename, 824);
HOST_ASSERT_OFFSET(ExportRecord, dirty, 1082);
HOST_ASSERT_OFFSET(ExportRecord, bufferProcs, 1152);
HOST_ASSERT_OFFSET(ExportRecord, handleProcs, 1168);
HOST_ASSERT_OFFSET(ExportRecord, descriptorParameters, 1212);
HOST_ASSERT_OFFSET(ExportRecord, sSPBasic, 1228);

}  // namespace host
