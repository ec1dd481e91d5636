#include "easel/host/host.h"

#include <ostream>
#include <stdexcept>

#include "easel/host/suites.h"

namespace easel {
namespace {

Host* theHost = nullptr;

}  // namespace

std::ostream& operator<<(std::ostream& out, const LiveCounts& counts) {
  return out << counts.descriptors << " descriptors, " << counts.references << " references, "
             << counts.lists << " lists, " << counts.handles << " handles, " << counts.blocks
             << " blocks, " << counts.suites << " suites, " << counts.misuses << " misuses";
}

Host::Host() {
  if (theHost) throw std::logic_error("there is a host already");
  theHost = this;
}

Host::~Host() { theHost = nullptr; }

Host& Host::current() { return *theHost; }

bool Host::exists() { return theHost != nullptr; }

const host::BasicSuite* Host::basicSuite() const { return &kBasicSuite; }

const host::HandleProcs* Host::handleProcs() const { return &kHandleProcs; }

host::Message Host::message() {
  return {0, reinterpret_cast<host::PluginRef>(this), nullptr, basicSuite()};
}

LiveCounts Host::live() const {
  return {.descriptors = ledger.descriptors.size(),
          .references = ledger.references.size(),
          .lists = ledger.lists.size(),
          .handles = static_cast<int>(ledger.handles.size()),
          .blocks = ledger.blocks,
          .suites = static_cast<int>(ledger.suites.size()),
          .misuses = ledger.misuses};
}

void Host::failCall(int n) {
  ledger.callToFail.set(n);
  ledger.failedRoutine.clear();
  ledger.callsSinceFailure = 0;
}

void Host::failAllocation(int n) { ledger.allocationToFail.set(n); }

}  // namespace easel
