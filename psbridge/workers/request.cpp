/*
 * Runs suite calls behind one sticky status and owns the objects that the make functions create.
 * Those functions return borrowed pointers that die with the request, while play and get hand
 * their answer to the caller, who may keep it longer.
 */
#include "psbridge/workers/request.h"

#include "psbridge/workers/form.h"

// The inner call passes plain pointers, which pick the template overload of resolve, so this does
// not recurse. After a failure a string identifier gives code 0.
host::TypeId Request::resolve(Id id) {
  if (id.identifier) call(ActionControlSuite->StringIDToTypeID, id.identifier, &id.code);
  return id.code;
}

template <typename Object>
Object* Request::keep(std::unique_ptr<Object, HostObjectDeleter> object) {
  Object* kept = object.get();
  made_.emplace_back(std::move(object));
  return kept;
}

template <typename Pointer>
Pointer Request::make(host::Error (*routine)(Pointer*)) {
  // Stays null if the call is skipped, so callers get null after a failure.
  Pointer made = nullptr;
  call(routine, &made);
  return keep(Owned<Pointer>(made));
}

host::ActionDescriptor Request::makeDescriptor() { return make(ActionDescriptorSuite->Make); }

host::ActionList Request::makeList() { return make(ActionListSuite->Make); }

host::ActionReference Request::makeReference(std::initializer_list<Form> forms) {
  const host::ActionReference reference = make(ActionReferenceSuite->Make);
  for (const Form& form : forms) form.putInto(reference, *this);
  return reference;
}

host::Handle Request::makeAlias(const char* path) {
  // Tested first, so that no handle is made once the request has failed.
  if (status_ != kPsOk) return nullptr;
  const host::Handle alias = keep(psNewPathHandle(path));
  if (!alias) status_ = kPsOutOfMemory;
  return alias;
}

OwnedDescriptor Request::play(Id event, host::ActionDescriptor arguments) {
  host::ActionDescriptor answer = nullptr;
  call(ActionControlSuite->Play, &answer, event, arguments, host::kNeverShowDialogs);
  return OwnedDescriptor(answer);
}

OwnedDescriptor Request::get(host::ActionReference reference) {
  host::ActionDescriptor answer = nullptr;
  call(ActionControlSuite->Get, &answer, reference);
  return OwnedDescriptor(answer);
}
