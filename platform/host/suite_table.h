// The suites that a plug-in holds for the length of an entry call.
#pragma once

#include <span>

#include "platform/host/basic_suite.h"

namespace host {

struct SuiteTableEntry {
  const char* name;
  int16_t version;
  void* pointer;  // The address of the suite pointer to fill.
};

// The row for a suite that states its own name and version.
template <typename Suite>
constexpr SuiteTableEntry suiteTableEntry(const Suite*& pointer) {
  return {Suite::kName, Suite::kVersion, &pointer};
}

// Acquires in order and stops at the first suite that the host lacks, with kHostInsufficient.
// Whatever the result, the table must be released.
SuiteError acquireSuites(std::span<const SuiteTableEntry> table);

void releaseSuites(std::span<const SuiteTableEntry> table);

}  // namespace host
