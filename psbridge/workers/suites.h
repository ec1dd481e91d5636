// The suites of a run. The entry acquires `suiteTable` before any worker is called, and releases it
// after the last.
#pragma once

#include "platform/host/action_suites.h"
#include "platform/host/handle_suites.h"
#include "platform/host/plugin_suites.h"
#include "platform/host/progress_suite.h"
#include "platform/host/resource_procs.h"
#include "platform/host/suite_table.h"

extern const std::span<const host::SuiteTableEntry> suiteTable;

extern const host::DescriptorSuite* ActionDescriptorSuite;
extern const host::ReferenceSuite* ActionReferenceSuite;
extern const host::ControlSuite* ActionControlSuite;
extern const host::ListSuite* ActionListSuite;

const host::HandleSuite* getHandleSuite();
const host::HandleSuite* getSecondHandleSuite();
const host::ProgressSuite* getProgressSuite();

// Always null: the host gives an automation plug-in no resource routines.
const host::ResourceProcs* getResourceSuite();
