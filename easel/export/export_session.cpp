/*
 * Plays the host's part in one export: it fills in the record, then calls the plug-in's entry with
 * one selector after another. The same record, descriptor parameters and data word go into the
 * calls, so what the plug-in leaves in them is there at the next one. The area in the record
 * steers the loop of Continue calls. Handles that are left at the end are disposed of with the
 * session.
 */
#include "easel/export/export_session.h"

#include <stdexcept>

#include "easel/export/export_suites.h"
#include "platform/host/handles.h"

namespace easel {
namespace {

using host::ExportSelector;

constexpr int32_t kFreeMemory = 64 * 1024 * 1024;

// The record does not start out with an empty area. Only the plug-in empties it.
constexpr host::Rect kFirstArea{0, 0, 1, 1};

bool isEmpty(const host::Rect& area) { return area.right <= area.left || area.bottom <= area.top; }

}  // namespace

// The record points at this object's own parameters, so a copied session would point into the
// first one. That is why copying is deleted.
ExportSession::ExportSession(Host& host, host::ExportEntry* entry, const std::string& documentPath)
    : entry_(entry) {
  if (documentPath.size() > host::CountedString::kMaxLength) {
    throw std::runtime_error("an export plug-in cannot be given a path of more than " +
                             std::to_string(host::CountedString::kMaxLength) + " bytes");
  }
  parameters.playInfo = host::DescriptorParameters::kPlayWithDialog;
  parameters.read = &kReadDescriptorProcs;
  parameters.write = &kWriteDescriptorProcs;

  record.maxData = kFreeMemory;
  record.imageMode = host::ImageMode::kRgb;
  record.theRect = kFirstArea;
  record.filename = host::toPString(documentPath);
  record.bufferProcs = &kBufferProcs;
  record.handleProcs = host.handleProcs();
  record.descriptorParameters = &parameters;
  record.sSPBasic = host.basicSuite();
}

ExportSession::~ExportSession() {
  for (const host::Handle handle : {reinterpret_cast<host::Handle>(data_), parameters.descriptor}) {
    if (handle) host::hostDisposeHandle(record.handleProcs, handle);
  }
}

// The result starts as no error, so a plug-in that leaves it alone has succeeded. About takes a
// record of its own type in place of the export record.
host::Error ExportSession::call(ExportSelector selector) {
  host::AboutRecord about{nullptr, record.sSPBasic};
  host::Error result = host::kNoError;
  entry_(static_cast<int16_t>(selector),
         selector == ExportSelector::kAbout ? static_cast<void*>(&about) : &record, &data_,
         &result);
  return result;
}

// An error in Prepare or Start returns at once, without Finish. After Start has succeeded, Finish
// is called even if a Continue failed, and the earlier error wins.
host::Error ExportSession::run() {
  for (const ExportSelector selector : {ExportSelector::kPrepare, ExportSelector::kStart}) {
    if (const host::Error error = call(selector)) return error;
  }
  host::Error error = host::kNoError;
  while (!error && !isEmpty(record.theRect)) error = call(ExportSelector::kContinue);
  const host::Error finishError = call(ExportSelector::kFinish);
  return error ? error : finishError;
}

}  // namespace easel
