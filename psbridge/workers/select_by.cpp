/*
 * Selects an object by sending one select event whose target is a Form, then judges the host's
 * answer. The public functions differ only in the Form they build, and selectAndCheck inspects the
 * answer only if the play itself succeeded.
 */
#include "psbridge/workers/select_by.h"

#include "psbridge/workers/event.h"

namespace {

PsStatus selectAndCheck(const Form& object) {
  OwnedDescriptor answer;
  const PsStatus status = Event("slct"_id).reference("null"_id, object).play(answer);
  return status != kPsOk ? status : psCheckPlayResult(answer.get());
}

}  // namespace

PsStatus psSelectByName(host::TypeId classId, const char* name) {
  return selectAndCheck(Form::named(classId, name));
}

PsStatus psSelectByIndex(host::TypeId classId, int32_t index) {
  return selectAndCheck(Form::indexed(classId, index));
}

PsStatus psSelectById(host::TypeId classId, int32_t identifier) {
  return selectAndCheck(Form::identified(classId, identifier));
}

PsStatus psSelectByOffset(host::TypeId classId, int32_t offset) {
  return selectAndCheck(Form::offset(classId, offset));
}

PsStatus psCheckPlayResult(host::ActionDescriptor result) {
  if (!result) return kPsNothingSelected;
  host::Boolean hasMessage = false;
  // A failure of HasKey is returned as its own code, before `hasMessage` is trusted.
  if (const PsStatus status = ActionDescriptorSuite->HasKey(result, "Msge"_id, &hasMessage))
    return status;
  return hasMessage ? kPsNothingSelected : kPsOk;
}
