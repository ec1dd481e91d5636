#include "platform/host/suite_table.h"

#include <cstring>

namespace host {
namespace {

// The pointers differ in type from row to row, so they are moved as bytes.
void store(const SuiteTableEntry& entry, const void* suite) {
  std::memcpy(entry.pointer, &suite, sizeof suite);
}

bool isHeld(const SuiteTableEntry& entry) {
  const void* suite = nullptr;
  std::memcpy(&suite, entry.pointer, sizeof suite);
  return suite != nullptr;
}

}  // namespace

SuiteError acquireSuites(std::span<const SuiteTableEntry> table) {
  for (const SuiteTableEntry& entry : table) store(entry, nullptr);
  if (!basicSuite) return kHostInsufficient;
  for (const SuiteTableEntry& entry : table) {
    const void* suite = nullptr;
    if (basicSuite->AcquireSuite(entry.name, entry.version, &suite) != kNoError) {
      return kHostInsufficient;
    }
    store(entry, suite);
  }
  return kNoError;
}

void releaseSuites(std::span<const SuiteTableEntry> table) {
  if (!basicSuite) return;
  for (const SuiteTableEntry& entry : table) {
    if (isHeld(entry)) basicSuite->ReleaseSuite(entry.name, entry.version);
    store(entry, nullptr);
  }
}

}  // namespace host
