// The GET-INFO family: (get-info... object... key [size [type]]) returns the value, then the
// auxiliary word if a size was given, then the status.

#include "psbridge/workers/info.h"

#include <array>

#include "lisp/machine/primitive.h"
#include "psbridge/bindings/bindings.h"
#include "psbridge/bindings/held_objects.h"

namespace binding {
namespace {

// The program asks for a type by the engine's own number for it.
constexpr auto kAsInteger = static_cast<int32_t>(lhType::kFixnum);
constexpr auto kAsFloat = static_cast<int32_t>(lhType::kFlonum);
constexpr auto kAsString = static_cast<int32_t>(lhType::kString);

template <typename Native>
PsStatus convert(const InfoValue& value, Root& result) {
  Native native = {};
  const PsStatus status = psConvertInfo(value, native);
  if (status == kPsOk) result = toLisp(native);
  return status;
}

// A missing key gives 0, 0.0 or "", and a type that is none of the three gives NIL.
PsStatus psInfoToLisp(InfoValue value, int32_t type, Root& result) {
  switch (type) {
    case kAsInteger:
      if (auto* object = std::get_if<HostObject>(&value)) value = psHold(std::move(*object));
      return convert<int32_t>(value, result);
    case kAsFloat: return convert<double>(value, result);
    case kAsString: return convert<std::string>(value, result);
    default: return kPsOk;
  }
}

template <auto routine, size_t kRequired>
void query() {
  Args args;
  std::array<int32_t, kRequired> required;
  for (int32_t& argument : required) argument = args.fixnum();
  const bool sized = args.more();
  const int32_t size = args.fixnumOr(0);
  const int32_t type = args.fixnumOr(kAsInteger);
  args.end();

  InfoValue value;
  uint32_t aux = size;
  const auto ask = [&](auto... where) { return routine(where..., value, sized ? &aux : nullptr); };
  PsStatus status = size < 0 ? kPsDoesNotFit : std::apply(ask, required);
  Root result;
  if (status == kPsOk) status = psInfoToLisp(std::move(value), type, result);
  if (sized) return lhReturnValues(result, aux, status);
  lhReturnValues(result, status);
}

}  // namespace

// class key
void getInfo() { query<psGetInfo, 2>(); }

// index class key
void getInfoByIndex() { query<psGetInfoByIndex, 3>(); }

// index outer-index class outer-class key
void getInfoByIndexIndex() { query<psGetInfoByIndexIndex, 5>(); }

// id class key
void getInfoById() { query<psGetInfoById, 3>(); }

// id outer-id class outer-class key
void getInfoByIdId() { query<psGetInfoByIdId, 5>(); }

}  // namespace binding
