#include "psbridge/workers/form.h"

void Form::putInto(host::ActionReference reference, Request& request) const {
  const host::ReferenceSuite& suite = *ActionReferenceSuite;
  const auto put = [&](auto routine, auto... values) {
    request.call(routine, reference, classId_, values...);
  };
  switch (kind_) {
    case Kind::kName: return put(suite.PutName, name_);
    case Kind::kIndex: return put(suite.PutIndex, number_);
    case Kind::kIdentifier: return put(suite.PutIdentifier, number_);
    case Kind::kOffset: return put(suite.PutOffset, number_);
    case Kind::kEnumerated: return put(suite.PutEnumerated, type_, code_);
    case Kind::kProperty: return put(suite.PutProperty, code_);
    case Kind::kClass: return put(suite.PutClass);
  }
}
