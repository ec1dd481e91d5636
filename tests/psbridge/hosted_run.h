// A run of the plug-in as far as the bridge needs one: easel's host, and the suites acquired.
#pragma once

#include <string>
#include <vector>

#include "easel/host/host.h"

// Starts with the default document. Its end fails the test if anything of the host's is still held.
class HostedRun {
 public:
  HostedRun();
  ~HostedRun();

  easel::Host easel;
  std::vector<std::string> events;
};

// Defines the Photoshop primitives, and for the tests (code "Lyr ") and (code->string code).
void defineBridgePrimitives();
