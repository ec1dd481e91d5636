#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "easel/host/suites.h"

namespace easel {
namespace {

using namespace host;

constexpr SuiteError kSuiteNotFound = "S!Fd"_id;

struct Offer {
  std::string_view name;
  int32_t version;
  const void* table;
};

template <typename Suite>
constexpr Offer offer(const Suite& table) {
  return {Suite::kName, Suite::kVersion, &table};
}

constexpr DialogManagerSuite kDialogManagerSuite;
constexpr NewerPluginsSuite kNewerPluginsSuite;

constexpr Offer kOffers[] = {
    offer(kDescriptorSuite),   offer(kReferenceSuite),    offer(kListSuite),
    offer(kControlSuite),      offer(kHandleSuite),       offer(kProgressSuite),
    offer(kPluginsSuite),      offer(kNewerPluginsSuite), offer(kRuntimeSuite),
    offer(kAccessSuite),       offer(kPathSuite),         offer(kFileListSuite),
    offer(kDialogManagerSuite)};

SuiteError acquireSuite(const char* name, int32_t version, const void** suite) {
  if (ledger().fails("AcquireSuite")) return kInjectedFailure;
  if (Host::current().missingSuites.contains(name)) return kSuiteNotFound;
  for (const Offer& offered : kOffers) {
    if (offered.name == name && offered.version == version) {
      ledger().suites.emplace(name, version);
      *suite = offered.table;
      return kNoError;
    }
  }
  return kSuiteNotFound;
}

SuiteError releaseSuite(const char* name, int32_t version) {
  const auto held = ledger().suites.find({name, version});
  if (held == ledger().suites.end()) return ledger().misuse();
  ledger().suites.erase(held);
  return kNoError;
}

Boolean isEqual(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// A plug-in that stays loaded may use the heap until the process ends, when no Host is left.
SuiteError allocateBlock(size_t size, void** block) {
  *block = nullptr;
  if (Host::exists() && ledger().allocationFails("AllocateBlock")) return kOutOfMemory;
  *block = std::malloc(std::max<size_t>(size, 1));
  if (!*block) return kOutOfMemory;
  if (Host::exists()) ++ledger().blocks;
  return kNoError;
}

SuiteError freeBlock(void* block) {
  if (block && Host::exists()) --ledger().blocks;
  std::free(block);
  return kNoError;
}

}  // namespace

const host::BasicSuite kBasicSuite = {acquireSuite, releaseSuite, isEqual, allocateBlock,
                                      freeBlock};

}  // namespace easel
