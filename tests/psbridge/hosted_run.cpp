/*
 * Sets up a host with the default document, points the bridge's globals at it and acquires the
 * suites, then undoes this in reverse. The host's counts are compared last, once the run has given
 * back what it took itself.
 */
#include "tests/psbridge/hosted_run.h"

#include <gtest/gtest.h>

#include "lisp/machine/primitive.h"
#include "psbridge/bindings/primitives.h"
#include "psbridge/workers/suites.h"

HostedRun::HostedRun() {
  easel.application.open(easel::defaultDocument());
  easel.pluginPath = "plug-ins/Loomhall.8li";
  easel.hostPath = "bin/easel";
  easel.logEvent = [this](const std::string& line) { events.push_back(line); };
  host::basicSuite = easel.message().basic;
  host::pluginRef = easel.message().self;
  EXPECT_EQ(acquireSuites(suiteTable), host::kNoError);
}

HostedRun::~HostedRun() {
  psFreeHeldObjects();
  releaseSuites(suiteTable);
  // The global would otherwise point into a host that is about to go.
  host::basicSuite = nullptr;
  EXPECT_EQ(easel.live(), easel::LiveCounts{});
}

void defineBridgePrimitives() {
  registerPhotoshopPrimitives();
  lhDefineSubr("CODE", [] { return toLisp(textToCode(onlyArg(&Args::text))); });
  lhDefineSubr("CODE->STRING", [] { return toLisp(codeToText(onlyArg(&Args::fixnum))); });
}
