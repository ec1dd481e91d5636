// How the host calls an automation plug-in.
#pragma once

#include "platform/host/basic_suite.h"

namespace host {

// UNCONFIRMED: that the entry has the C calling convention.
using AutomationEntry = SuiteError(const char* caller, const char* selector, Message* message);

struct Request {
  const char* caller;
  const char* selector;
};
inline constexpr Request kAbout = {"SP Interface", "About"};
inline constexpr Request kDoIt = {"PS Photoshop", "Do It"};

}  // namespace host
