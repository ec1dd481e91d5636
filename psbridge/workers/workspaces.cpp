/*
 * Selects, saves and deletes the host's workspaces by name, with one event each.
 */
#include "psbridge/workers/workspaces.h"

#include "psbridge/workers/event.h"

namespace {

constexpr Id kWorkspace = "workspace";

}  // namespace

PsStatus psSelectWorkspace(const char* name) {
  return Event("slct"_id).reference("null"_id, Form::named(kWorkspace, name)).play();
}

// Making refers to the class alone and gives the name as a separate text, because there is no such
// workspace to refer to yet.
PsStatus psSaveWorkspace(const char* name) {
  return Event("Mk  "_id).reference("null"_id, Form::any(kWorkspace)).text("Nm  "_id, name).play();
}

PsStatus psDeleteWorkspace(const char* name) {
  return Event("Dlt "_id).reference("null"_id, Form::named(kWorkspace, name)).play();
}
