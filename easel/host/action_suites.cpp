/*
 * Implements the descriptor, reference, list and control routines that a plug-in calls through
 * tables of function pointers. The ledger's stores turn handles into objects, and most routines go
 * through one frame that checks for an injected failure, then the handles, and only then runs its
 * action. Putting copies a value into its container, and getting a compound value adds a copy to a
 * store under a new handle, which has to be freed separately. Playing events and getting
 * properties go on to the current Host, whose answer becomes an error and a result handle.
 */
#include <algorithm>
#include <cstring>

#include "easel/host/events.h"
#include "easel/host/notation.h"
#include "easel/host/properties.h"
#include "easel/host/string_ids.h"
#include "easel/host/suites.h"

namespace easel {
namespace {

using namespace host;

// The argument serves only to pick the store by its type, so an empty handle will do. The three
// handle types must therefore stay distinct.
auto& storeOf(ActionDescriptor) { return ledger().descriptors; }
auto& storeOf(ActionReference) { return ledger().references; }
auto& storeOf(ActionList) { return ledger().lists; }

template <typename Handle>
Error make(Handle* made) {
  // An injected failure leaves the caller's handle unwritten.
  if (ledger().fails("Make")) return kInjectedFailure;
  *made = storeOf(Handle{}).add({});
  return kNoError;
}

template <typename Handle>
Error release(Handle handle) {
  // A handle that the store does not hold, such as one that was already freed, counts as a misuse.
  return storeOf(handle).remove(handle) ? kNoError : ledger().misuse();
}

// The frame of most routines: runs the action on the objects behind the handles.
template <typename Action, typename... Handles>
Error with(const char* routine, Action action, Handles... handles) {
  // Comes before the look at the handles, so an injected failure is reported even for a bad
  // handle.
  if (ledger().fails(routine)) return kInjectedFailure;
  // All handles are checked before the action runs, so the action may use its references without a
  // test. With no handles the fold is false, and the action runs straight away.
  if ((!storeOf(handles).find(handles) || ...)) return ledger().misuse();
  // An action that returns nothing cannot fail, so it is reported as kNoError. One that returns an
  // error passes it on.
  if constexpr (std::is_void_v<decltype(action(*storeOf(handles).find(handles)...))>) {
    action(*storeOf(handles).find(handles)...);
    return kNoError;
  } else {
    return action(*storeOf(handles).find(handles)...);
  }
}

Error put(ActionDescriptor handle, TypeId key, const Value& value) {
  return with(
      "Put", [&](Descriptor& to) { to.put(key, value); }, handle);
}

// Parts is deduced from the type of the table's slot. For PutUnitFloat a unit and an amount
// arrive, and become UnitFloat{unit, amount}.
template <typename Held, typename... Parts>
Error putValue(ActionDescriptor handle, TypeId key, Parts... parts) {
  return put(handle, key, Held{parts...});
}

// Handle too is deduced from the slot, so one template serves lists and references. Later changes
// to the source do not reach the copy.
template <typename Handle>
Error putCopy(ActionDescriptor handle, TypeId key, Handle source) {
  return with(
      "Put", [&](Descriptor& to, auto& value) { to.put(key, value); }, handle, source);
}

Error putObject(ActionDescriptor handle, TypeId key, TypeId classId, ActionDescriptor source) {
  const auto copy = [&](Descriptor& to, Descriptor& fields) {
    // The fields are copied before put touches the target, so a descriptor may even be put into
    // itself: it then holds its earlier state.
    to.put(key, Object{classId, fields});
  };
  return with("Put", copy, handle, source);
}

Error putAlias(ActionDescriptor handle, TypeId key, Handle alias) {
  const MovableBlock* block = findBlock(alias);
  if (!block) return kBadHandle;
  const std::vector<char>& bytes = block->bytes;
  // The path ends at the first zero byte, or at the end of the block if there is none. The bytes
  // "ab", zero, "xy" give "ab".
  return put(handle, key, Alias{{bytes.begin(), std::find(bytes.begin(), bytes.end(), '\0')}});
}

Error putData(ActionDescriptor handle, TypeId key, int32_t length, const void* data) {
  // A negative length would turn into a huge size in the string's constructor.
  if (length < 0) return ledger().misuse();
  return put(handle, key, Data{std::string(static_cast<const char*>(data), length)});
}

// The frame of the getters. The read action runs only when the key is there with the type asked
// for, so on an error the caller's outputs stay as they were.
template <typename Held, typename Read>
Error get(const char* routine, ActionDescriptor handle, TypeId key, Read read) {
  const auto action = [&](const Descriptor& from) {
    const Held* value = from.get<Held>(key);
    // Tells a key that holds another type from one that is not there at all.
    if (!value) return from.find(key) ? kWrongType : kMissingParameter;
    read(*value);
    return kNoError;
  };
  return with(routine, action, handle);
}

template <typename Held, typename Out>
Error getValue(ActionDescriptor handle, TypeId key, Out* out) {
  return get<Held>("GetValue", handle, key, [&](Held value) { *out = value; });
}

template <typename Held, typename Handle>
Error getCopy(ActionDescriptor handle, TypeId key, Handle* out) {
  // The new handle stands for a copy, so changing it leaves the descriptor as it was.
  return get<Held>("GetValue", handle, key,
                   [&](auto& value) { *out = storeOf(Handle{}).add(value); });
}

Error getType(ActionDescriptor handle, TypeId key, TypeId* type) {
  const auto action = [&](const Descriptor& from) {
    const Value* value = from.find(key);
    if (value) *type = value->type();
    return value ? kNoError : kMissingParameter;
  };
  return with("GetType", action, handle);
}

Error getKey(ActionDescriptor handle, uint32_t index, TypeId* key) {
  const auto action = [&](const Descriptor& from) {
    // Indices count from 0 in the order in which keys were first put. With two entries, 0 and 1
    // are good and 2 is refused.
    if (index >= from.entries.size()) return kBadParameter;
    *key = from.entries[index].key;
    return kNoError;
  };
  return with("GetKey", action, handle);
}

Error hasKey(ActionDescriptor handle, TypeId key, Boolean* has) {
  return with(
      "HasKey", [&](Descriptor& from) { *has = from.find(key) != nullptr; }, handle);
}

Error getCount(ActionDescriptor handle, uint32_t* count) {
  return with(
      "GetCount", [&](Descriptor& from) { *count = from.entries.size(); }, handle);
}

Error getUnitFloat(ActionDescriptor handle, TypeId key, TypeId* unit, double* amount) {
  return get<UnitFloat>("GetValue", handle, key, [&](const UnitFloat& value) {
    *unit = value.unit;
    *amount = value.value;
  });
}

Error getStringLength(ActionDescriptor handle, TypeId key, uint32_t* length) {
  // The closing zero is not counted, so a buffer for the whole text needs one byte more than this.
  return get<std::string>("GetLength", handle, key, [&](auto& text) { *length = text.size(); });
}

Error getString(ActionDescriptor handle, TypeId key, char* buffer, uint32_t size) {
  return get<std::string>("GetValue", handle, key, [&](const std::string& text) {
    // Cuts the text to fit and always closes it: "Layer" with a size of 4 gives "Lay" and a zero.
    // With a size of 0 nothing is written, since size - 1 would wrap to a huge number.
    if (size > 0) buffer[text.copy(buffer, size - 1)] = '\0';
  });
}

Error getObject(ActionDescriptor handle, TypeId key, TypeId* classId, ActionDescriptor* fields) {
  return get<Object>("GetValue", handle, key, [&](const Object& object) {
    *classId = object.classId;
    *fields = ledger().descriptors.add(object.fields);
  });
}

Error getEnumerated(ActionDescriptor handle, TypeId key, TypeId* type, TypeId* choice) {
  return get<Enumerated>("GetValue", handle, key, [&](const Enumerated& value) {
    *type = value.type;
    *choice = value.value;
  });
}

Error getClass(ActionDescriptor handle, TypeId key, TypeId* classId) {
  return get<Class>("GetValue", handle, key, [&](const Class& value) { *classId = value.id; });
}

// Adds the closing zero that putAlias strips, so a path survives the round trip.
Error getAlias(ActionDescriptor handle, TypeId key, Handle* out) {
  return get<Alias>("GetValue", handle, key,
                    [&](auto& alias) { *out = makeHandle(alias.path + '\0'); });
}

Error getDataLength(ActionDescriptor handle, TypeId key, int32_t* length) {
  return get<Data>("GetLength", handle, key, [&](auto& data) { *length = data.bytes.size(); });
}

// No size is passed, so the buffer must hold as many bytes as getDataLength reports for the key.
Error getData(ActionDescriptor handle, TypeId key, void* buffer) {
  return get<Data>("GetData", handle, key, [&](const Data& data) {
    std::memcpy(buffer, data.bytes.data(), data.bytes.size());
  });
}

Error putForm(ActionReference handle, const Form& form) {
  return with(
      "Put", [&](Reference& to) { to.forms.push_back(form); }, handle);
}

// The kind is a template argument because the slots for index, identifier and offset take the same
// parameters and could not tell it otherwise.
template <Form::Kind kind>
Error putNumberedForm(ActionReference handle, TypeId classId, int32_t number) {
  return putForm(handle, {kind, classId, number});
}

Error appendInteger(ActionList handle, int32_t value) {
  return with(
      "Put", [&](List& to) { to.items.emplace_back(value); }, handle);
}

Error appendObject(ActionList handle, TypeId classId, ActionDescriptor source) {
  const auto copy = [&](List& to, Descriptor& fields) {
    to.items.emplace_back(Object{classId, fields});
  };
  return with("Put", copy, handle, source);
}

Error appendReference(ActionList handle, ActionReference source) {
  return with(
      "Put", [](List& to, Reference& item) { to.items.emplace_back(item); }, handle, source);
}

// A refusal has no result and gives a null handle. An answer with an empty descriptor still gives
// a real handle, which the plug-in has to free.
Error deliver(const Answer& answer, ActionDescriptor* result) {
  *result = answer.result ? ledger().descriptors.add(*answer.result) : nullptr;
  return answer.error;
}

// A canned answer goes before everything else, so neither the filter nor the application sees the
// event.
Answer act(Host& host, TypeId event, const Descriptor& arguments) {
  if (host.cannedAnswer) return *host.cannedAnswer;
  if (event == stringId(CompanionFilter::kEvent)) {
    return host.filter.answer(arguments, host.application.current());
  }
  return playEvent(host.application, event, arguments);
}

Error play(ActionDescriptor* result, TypeId event, ActionDescriptor handle, int32_t dialogOption) {
  Host& host = Host::current();
  if (ledger().fails("Play")) return kInjectedFailure;
  const Descriptor* arguments = ledger().descriptors.find(handle);
  // A null handle is allowed and stands for no arguments. Only a handle that is not null and not
  // in the store is a misuse.
  if (handle && !arguments) return ledger().misuse();
  if (dialogOption != kNeverShowDialogs) return ledger().misuse();  // easel has none to show.
  // Logged after the checks and before the event is acted on, so an event that is then refused is
  // in the log too.
  if (host.logEvent) host.logEvent(describeEvent(event, arguments));
  return deliver(act(host, event, arguments ? *arguments : Descriptor{}), result);
}

Error getObjectProperties(ActionDescriptor* result, ActionReference handle) {
  const auto action = [&](const Reference& reference) {
    Host& host = Host::current();
    return deliver(host.cannedAnswer.value_or(getProperties(host.application, reference)), result);
  };
  return with("Get", action, handle);
}

Error stringIdToTypeId(const char* identifier, TypeId* typeId) {
  // Passes no handles, so the frame adds only the injected failure.
  return with("StringIDToTypeID", [&] { *typeId = stringId(identifier); });
}

}  // namespace

// Built at compile time, so the table is complete before any code can run. A slot that is not
// assigned here stays null.
constinit const DescriptorSuite kDescriptorSuite = [] {
  DescriptorSuite suite = {};
  suite.Make = make;
  suite.Free = release;
  suite.GetType = getType;
  suite.GetKey = getKey;
  suite.HasKey = hasKey;
  suite.GetCount = getCount;
  suite.PutInteger = putValue<int32_t>;
  suite.PutFloat = putValue<double>;
  suite.PutUnitFloat = putValue<UnitFloat>;
  suite.PutString = putValue<std::string>;
  suite.PutBoolean = [](ActionDescriptor to, TypeId key, Boolean on) {
    // Any value but 0 becomes true. The comparison yields a real bool, so the variant holds its
    // bool alternative, which GetBoolean looks for.
    return put(to, key, on != 0);
  };
  suite.PutList = putCopy;
  suite.PutObject = putObject;
  suite.PutEnumerated = putValue<Enumerated>;
  suite.PutReference = putCopy;
  suite.PutClass = putValue<Class>;
  suite.PutAlias = putAlias;
  suite.PutData = putData;
  suite.GetInteger = getValue<int32_t>;
  suite.GetFloat = getValue<double>;
  suite.GetUnitFloat = getUnitFloat;
  suite.GetStringLength = getStringLength;
  suite.GetString = getString;
  suite.GetBoolean = getValue<bool>;
  suite.GetList = getCopy<List>;
  suite.GetObject = getObject;
  suite.GetGlobalObject = getObject;
  suite.GetEnumerated = getEnumerated;
  suite.GetReference = getCopy<Reference>;
  suite.GetClass = getClass;
  suite.GetAlias = getAlias;
  suite.GetDataLength = getDataLength;
  suite.GetData = getData;
  return suite;
}();

constinit const ReferenceSuite kReferenceSuite = [] {
  using Kind = Form::Kind;
  ReferenceSuite suite = {};
  suite.Make = make;
  suite.Free = release;
  suite.PutIndex = putNumberedForm<Kind::kIndex>;
  suite.PutIdentifier = putNumberedForm<Kind::kIdentifier>;
  suite.PutOffset = putNumberedForm<Kind::kOffset>;
  // The form keeps the name as a std::string, so the plug-in's buffer need not outlive the call.
  suite.PutName = [](ActionReference to, TypeId classId, const char* name) {
    return putForm(to, {.kind = Kind::kName, .classId = classId, .name = name});
  };
  suite.PutEnumerated = [](ActionReference to, TypeId classId, TypeId type, TypeId value) {
    return putForm(to,
                   {.kind = Kind::kEnumerated, .classId = classId, .type = type, .code = value});
  };
  suite.PutProperty = [](ActionReference to, TypeId classId, TypeId key) {
    // The key goes into code, the field that an enumerated form uses for its value. The kind tells
    // which it is.
    return putForm(to, {.kind = Kind::kProperty, .classId = classId, .code = key});
  };
  suite.PutClass = [](ActionReference to, TypeId classId) {
    return putForm(to, {Kind::kClass, classId});
  };
  return suite;
}();

// The entries go by position, and empty braces leave a slot null. A routine added here has to go
// exactly where the table declares it.
constinit const ListSuite kListSuite = {make, release,      {}, appendInteger,
                                        {},   appendObject, {}, appendReference};

constinit const ControlSuite kControlSuite = {play, getObjectProperties, {}, stringIdToTypeId};

}  // namespace easel
