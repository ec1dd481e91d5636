/*
 * Holds the suite pointers that the workers call through, and the table by which they are
 * acquired. All start null and are of use only between acquisition and release. Four are visible
 * to the workers directly; some of the others are reached through getters.
 */
#include "psbridge/workers/suites.h"

const host::DescriptorSuite* ActionDescriptorSuite = nullptr;
const host::ReferenceSuite* ActionReferenceSuite = nullptr;
const host::ControlSuite* ActionControlSuite = nullptr;
const host::ListSuite* ActionListSuite = nullptr;

namespace {

const host::DialogManagerSuite* dialogManagerSuite = nullptr;
const host::HandleSuite* handleSuite = nullptr;
const host::HandleSuite* secondHandleSuite = nullptr;
const host::ProgressSuite* progressSuite = nullptr;
const host::NewerPluginsSuite* pluginsSuite = nullptr;

// A suite needs both a pointer above and an entry here; without the entry nothing in this table
// would fill the pointer.
constexpr host::SuiteTableEntry kSuites[] = {
    suiteTableEntry(ActionDescriptorSuite), suiteTableEntry(ActionReferenceSuite),
    suiteTableEntry(ActionControlSuite),    suiteTableEntry(ActionListSuite),
    suiteTableEntry(dialogManagerSuite),    suiteTableEntry(handleSuite),
    suiteTableEntry(secondHandleSuite),     suiteTableEntry(progressSuite),
    suiteTableEntry(pluginsSuite),
};

}  // namespace

// The constinit guarantees that the span is ready before any dynamic initializer runs.
constinit const std::span<const host::SuiteTableEntry> suiteTable = kSuites;

const host::HandleSuite* getHandleSuite() { return handleSuite; }

const host::HandleSuite* getSecondHandleSuite() { return secondHandleSuite; }

const host::ProgressSuite* getProgressSuite() { return progressSuite; }

const host::ResourceProcs* getResourceSuite() { return nullptr; }
