// The builder in which a worker writes down the event that it plays.
#pragma once

#include <string_view>

#include "psbridge/workers/form.h"
#include "psbridge/workers/request.h"

class Descriptor;
class List;

// Makes a Descriptor or a List, has it filled, and gives its handle.
template <typename Container, typename Fill, typename... Existing>
auto buildContainer(Request& request, Fill fill, Existing... existing) {
  Container container(request, existing...);
  fill(container);
  return container.handle();
}

// Puts keys in the order of the calls. `Self` is what a call gives back for the next one.
template <typename Self>
class Fields {
 public:
  Self& integer(Id key, int32_t value) { return put(&Suite::PutInteger, key, value); }
  Self& real(Id key, double value) { return put(&Suite::PutFloat, key, value); }
  Self& boolean(Id key, bool value) { return put(&Suite::PutBoolean, key, value); }
  Self& text(Id key, const char* value) { return put(&Suite::PutString, key, value); }
  Self& enumerated(Id key, Id type, Id value) {
    return put(&Suite::PutEnumerated, key, type, value);
  }
  Self& classId(Id key, Id value) { return put(&Suite::PutClass, key, value); }

  Self& unitFloat(Id key, Id unit, double value) {
    return put(&Suite::PutUnitFloat, key, unit, value);
  }
  Self& pixels(Id key, double value) { return unitFloat(key, "#Pxl"_id, value); }
  Self& percent(Id key, double value) { return unitFloat(key, "#Prc"_id, value); }
  Self& distance(Id key, double value) { return unitFloat(key, "#Rlt"_id, value); }
  Self& points(Id key, double value) { return unitFloat(key, "pointsUnit", value); }

  Self& alias(Id key, const char* path) {
    return put(&Suite::PutAlias, key, request_.makeAlias(path));
  }

  Self& data(Id key, std::string_view bytes) {
    return put(&Suite::PutData, key, static_cast<int32_t>(bytes.size()), bytes.data());
  }

  template <typename... Forms>
  Self& reference(Id key, const Forms&... forms) {
    return put(&Suite::PutReference, key, request_.makeReference({forms...}));
  }

  // `fill` is called with the Descriptor of the new object.
  template <typename Fill>
  Self& object(Id key, Id classOfObject, Fill fill) {
    return put(&Suite::PutObject, key, classOfObject, buildContainer<Descriptor>(request_, fill));
  }

  // The same for an object that exists already, and stays its owner's.
  template <typename Fill>
  Self& amendedObject(Id key, Id classOfObject, host::ActionDescriptor existing, Fill fill) {
    return put(&Suite::PutObject, key, classOfObject,
               buildContainer<Descriptor>(request_, fill, existing));
  }

  // `fill` is called with the new List.
  template <typename Fill>
  Self& list(Id key, Fill fill) {
    return put(&Suite::PutList, key, buildContainer<List>(request_, fill));
  }

  Self& rgbColor(Id key, double red, double green, double blue) {
    return object(key, "RGBC"_id, [&](auto& color) {
      color.real("Rd  "_id, red).real("Grn "_id, green).real("Bl  "_id, blue);
    });
  }

  host::ActionDescriptor handle() const { return handle_; }

 protected:
  Fields(Request& request, host::ActionDescriptor handle) : request_(request), handle_(handle) {}

 private:
  using Suite = host::DescriptorSuite;

  template <typename Routine, typename... Values>
  Self& put(Routine Suite::*routine, Id key, Values... values) {
    request_.call(ActionDescriptorSuite->*routine, handle_, key, values...);
    return static_cast<Self&>(*this);
  }

  Request& request_;
  host::ActionDescriptor handle_;
};

class Descriptor : public Fields<Descriptor> {
 public:
  explicit Descriptor(Request& request) : Fields(request, request.makeDescriptor()) {}

  Descriptor(Request& request, host::ActionDescriptor existing) : Fields(request, existing) {}
};

class List {
 public:
  explicit List(Request& request) : request_(request), handle_(request.makeList()) {}

  List& integer(int32_t value) { return put(ActionListSuite->PutInteger, value); }

  List& reference(const Form& form) {
    return put(ActionListSuite->PutReference, request_.makeReference({form}));
  }

  template <typename Fill>
  List& object(Id classId, Fill fill) {
    return put(ActionListSuite->PutObject, classId, buildContainer<Descriptor>(request_, fill));
  }

  host::ActionList handle() const { return handle_; }

 private:
  template <typename Routine, typename... Values>
  List& put(Routine routine, Values... values) {
    request_.call(routine, handle_, values...);
    return *this;
  }

  Request& request_;
  host::ActionList handle_;
};

// The Request is a base rather than a member so that it exists before the Fields that use it.
class Event : private Request, public Fields<Event> {
 public:
  explicit Event(Id event) : Fields(*this, makeDescriptor()), event_(event) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  PsStatus play() {
    OwnedDescriptor ignored;
    return play(ignored);
  }

  // The answer is null if the event failed or the host gave none.
  PsStatus play(OwnedDescriptor& answer) {
    answer = Request::play(event_, handle());
    if (status() != kPsOk) answer.reset();
    return status();
  }

  // Plays an event that has no descriptor at all, which the host tells from an empty one.
  static PsStatus playBare(Id event) {
    Request request;
    request.play(event, nullptr);
    return request.status();
  }

 private:
  Id event_;
};
