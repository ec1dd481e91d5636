/*
 * Looks keys up from front to back in a flat list of entries, and names the type of a value by the
 * alternative that it holds. Putting goes through the same search, so it leaves one entry for a
 * key.
 */
#include "easel/host/action_values.h"

#include <iterator>

#include "platform/host/action_suites.h"

namespace easel {

void Descriptor::put(TypeId key, Value value) {
  for (Entry& entry : entries) {
    if (entry.key == key) {
      entry.value = std::move(value);
      return;
    }
  }
  entries.push_back({key, std::move(value)});
}

const Value* Descriptor::find(TypeId key) const {
  for (const Entry& entry : entries) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

TypeId Value::type() const {
  using namespace host;
  // Must follow the order of the variant's alternatives: index 3 is std::string, hence kTypeText.
  // The assertion below checks the count but not the order.
  static constexpr TypeId kTypeOfAlternative[] = {
      kTypeInteger, kTypeFloat,      kTypeUnitFloat, kTypeText,  kTypeBoolean, kTypeList,
      kTypeObject,  kTypeEnumerated, kTypeReference, kTypeClass, kTypeAlias,   kTypeData};
  static_assert(std::size(kTypeOfAlternative) == std::variant_size_v<variant>);
  return kTypeOfAlternative[index()];
}

}  // namespace easel
