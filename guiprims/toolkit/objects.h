// The table of the toolkit objects that Lisp can name.
//
// A foreign pointer holds a number from this table in place of an address. No number is used
// twice, so a pointer that has outlived its object never comes to name another. The tag is only
// for Lisp to read: the object itself says what class it has.
#pragma once

#include <wx/object.h>

#include <memory>
#include <string_view>

#include "lisp/machine/primitive.h"

namespace gui {

// Lets the table hold a class from outside the toolkit's tree, such as a date. The object is taken
// from the arguments as a plain `T`.
template <typename T>
struct Boxed : wxObject, T {
  using T::T;
};

// A new foreign pointer to a window, a sizer or an object that is in the table already; a null
// pointer for anything else. The table notices when a window or a sizer is deleted.
lhRef wrap(std::string_view tag, const wxObject* object);

// Makes the object Lisp's own: it is deleted at the end of the run if it is still there.
void giveToLisp(std::unique_ptr<wxObject> object);
// Both of the above.
lhRef wrapOwned(std::string_view tag, std::unique_ptr<wxObject> object);

bool isOwnedByLisp(const wxObject& object);
// For an object that the toolkit is about to adopt.
void takeFromLisp(const wxObject& object);
// Does nothing to an object that has another owner.
void deleteOwned(wxObject* object);

// Keeps a short-lived object, such as an event, in the table for the length of a scope.
class Loan {
 public:
  explicit Loan(const wxObject* object);
  ~Loan();
  Loan(const Loan&) = delete;
  Loan& operator=(const Loan&) = delete;

 private:
  const wxObject* entered_ = nullptr;
};

// Deletes what Lisp still owns, and makes every foreign pointer stale.
void forgetAllObjects();

// Which pointers without an object a primitive accepts. Any other is an "incorrect type".
enum class Absent { kRefused, kIfNull, kIfNullOrStale };

wxObject* findObject(lhRef pointer, Absent absent);

// An object of another class is an "incorrect type" too.
template <typename T>
T* unwrap(lhRef pointer, Absent absent) {
  wxObject* const object = findObject(pointer, absent);
  T* const typed = dynamic_cast<T*>(object);
  if (object && !typed) lhIncorrectType(pointer);
  return typed;
}

template <typename T>
T& objectArg(Args& args) {
  return *unwrap<T>(args.foreignPtr(), Absent::kRefused);
}

template <typename T>
T& onlyObjectArg() {
  return *unwrap<T>(onlyArg(&Args::foreignPtr), Absent::kRefused);
}

// For a primitive that has a failure result to give for a null pointer.
template <typename T>
T* objectOrNullArg(Args& args) {
  return unwrap<T>(args.foreignPtr(), Absent::kIfNull);
}

// The whole of a primitive that deletes its one argument, which may have been deleted before.
template <typename T>
void deleteObjectArg() {
  const lhRef pointer = onlyArg(&Args::foreignPtr);
  if (unwrap<T>(pointer, Absent::kIfNullOrStale))
    deleteOwned(findObject(pointer, Absent::kRefused));
  lhReturnValues();
}

}  // namespace gui
