// The steps that references are made of. A form borrows its name.
#pragma once

#include "psbridge/workers/request.h"

class Form {
 public:
  static constexpr Form named(Id classId, const char* name) {
    return {Kind::kName, classId, 0, name};
  }
  static constexpr Form indexed(Id classId, int32_t index) {
    return {Kind::kIndex, classId, index};
  }
  static constexpr Form identified(Id classId, int32_t identifier) {
    return {Kind::kIdentifier, classId, identifier};
  }
  // Counted from the current object of the class.
  static constexpr Form offset(Id classId, int32_t offset) {
    return {Kind::kOffset, classId, offset};
  }
  static constexpr Form enumerated(Id classId, host::TypeId type, host::TypeId value) {
    return {Kind::kEnumerated, classId, 0, nullptr, type, value};
  }
  static constexpr Form target(Id classId) { return enumerated(classId, "Ordn"_id, "Trgt"_id); }
  static constexpr Form property(Id classId, host::TypeId key) {
    return {Kind::kProperty, classId, 0, nullptr, 0, key};
  }
  // Of the object that the following forms name.
  static constexpr Form property(host::TypeId key) { return property("Prpr"_id, key); }
  // The class as such, for making a new object of it.
  static constexpr Form any(Id classId) { return {Kind::kClass, classId}; }

  void putInto(host::ActionReference reference, Request& request) const;

 private:
  enum class Kind { kName, kIndex, kIdentifier, kOffset, kEnumerated, kProperty, kClass };

  constexpr Form(Kind kind, Id classId, int32_t number = 0, const char* name = nullptr,
                 host::TypeId type = 0, host::TypeId code = 0)
      : kind_(kind), classId_(classId), number_(number), name_(name), type_(type), code_(code) {}

  Kind kind_;
  Id classId_;
  int32_t number_;
  const char* name_;
  host::TypeId type_;
  host::TypeId code_;
};

constexpr Form kApplication = Form::target("capp"_id);
constexpr Form kCurrentDocument = Form::target("Dcmn"_id);
constexpr Form kSelectedLayer = Form::target("Lyr "_id);

// A layer of the current document, by its name or by its identifier.
struct LayerRef : Form {
  LayerRef(const char* name) : Form(named("Lyr "_id, name)) {}
  LayerRef(int32_t identifier) : Form(identified("Lyr "_id, identifier)) {}
};
