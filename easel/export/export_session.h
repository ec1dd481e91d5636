// The host's side of one export: the record, and what the host keeps for the plug-in between calls.
#pragma once

#include <string>

#include "easel/host/host.h"
#include "platform/host/export_record.h"

namespace easel {

class ExportSession {
 public:
  // For a saved RGB document. Throws a std::runtime_error if the record cannot hold the path.
  ExportSession(Host& host, host::ExportEntry* entry, const std::string& documentPath);
  ~ExportSession();
  ExportSession(const ExportSession&) = delete;
  ExportSession& operator=(const ExportSession&) = delete;

  host::Error call(host::ExportSelector selector);

  // Prepare, Start, Continue for as long as an area is asked for, and Finish. Gives the first
  // error.
  host::Error run();

  host::ExportRecord record{};
  host::DescriptorParameters parameters{};

 private:
  host::ExportEntry* entry_;
  intptr_t data_ = 0;
};

}  // namespace easel
