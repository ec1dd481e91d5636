/*
 * Gives Lisp numbers in place of addresses, so that a pointer kept too long is recognised instead
 * of followed. The numbers travel in the address field of foreign pointers, and findObject maps
 * them back. Windows and sizers are entered when first wrapped, and a Watcher drops the entry when
 * they die; other objects need a Loan or giveToLisp. Objects in owned are deleted by deleteOwned
 * or, at the end, by forgetAllObjects.
 */
#include "guiprims/toolkit/objects.h"

#include <wx/sizer.h>
#include <wx/window.h>

#include <cstdint>
#include <map>
#include <set>

#include "guiprims/toolkit/destruction.h"

namespace gui {
namespace {

using Number = uintptr_t;

// This map and the next mirror each other, so entries are added and removed in both together.
std::map<Number, wxObject*> objects;
std::map<const wxObject*, Number> numbers;
std::set<Number> owned;
// Never reset, so that a number from before forgetAllObjects cannot come to mean a new object. 0
// stands for null.
Number lastNumber = 0;  // runs on from one run to the next

Number numberOf(const wxObject* object) {
  const auto found = numbers.find(object);
  return found == numbers.end() ? 0 : found->second;
}

void forget(Number number) {
  // Does nothing for a number without an entry, which matters because deleteOwned forgets a window
  // before deleting it and its Watcher then forgets it again.
  if (const auto entry = objects.extract(number)) numbers.erase(entry.mapped());
  owned.erase(number);
}

// Goes with the window or the sizer that it is attached to, and takes the entry along.
class Watcher final : public wxTrackerNode, public wxClientData {
 public:
  explicit Watcher(Number number) : number_(number) {}
  ~Watcher() override { forget(number_); }

 private:
  void OnObjectDestroy() override { delete this; }

  Number number_;
};

Number enter(const wxObject& newcomer) {
  if (const Number known = numberOf(&newcomer)) return known;
  // Lisp has no constant objects, and no primitive changes one that the toolkit hands out as such.
  auto& object = const_cast<wxObject&>(newcomer);
  const Number number = ++lastNumber;
  objects[number] = &object;
  numbers[&object] = number;
  if (auto* const window = dynamic_cast<wxWindow*>(&object)) window->AddNode(new Watcher(number));
  if (auto* const sizer = dynamic_cast<wxSizer*>(&object)) {
    sizer->SetClientObject(new Watcher(number));
  }
  return number;
}

wxObject* liveObject(Number number) {
  const auto found = objects.find(number);
  if (found == objects.end()) return nullptr;
  const auto* const window = dynamic_cast<wxWindow*>(found->second);
  // A window awaiting deletion still has its entry, but is treated as if it had none.
  return window && isGone(*window) ? nullptr : found->second;
}

}  // namespace

lhRef wrap(std::string_view tag, const wxObject* object) {
  const bool watchable =
      dynamic_cast<const wxWindow*>(object) || dynamic_cast<const wxSizer*>(object);
  // Nothing would report the death of any other object, so it is not entered here; without an
  // entry it gets 0.
  const Number number = watchable ? enter(*object) : numberOf(object);
  return lhNewForeignPtr(lhNewStringFromBytes(tag), reinterpret_cast<void*>(number));
}

void giveToLisp(std::unique_ptr<wxObject> object) { owned.insert(enter(*object.release())); }

lhRef wrapOwned(std::string_view tag, std::unique_ptr<wxObject> object) {
  wxObject* const address = object.get();
  giveToLisp(std::move(object));
  return wrap(tag, address);
}

bool isOwnedByLisp(const wxObject& object) { return owned.contains(numberOf(&object)); }

void takeFromLisp(const wxObject& object) { owned.erase(numberOf(&object)); }

void deleteOwned(wxObject* object) {
  if (!isOwnedByLisp(*object)) return;
  forget(numberOf(object));
  delete object;
}

Loan::Loan(const wxObject* object) {
  // An object that already has an entry keeps it when the loan ends, since entered_ is set only
  // for an entry made here.
  if (!object || numberOf(object)) return;
  enter(*object);
  entered_ = object;
}

Loan::~Loan() { forget(numberOf(entered_)); }

// Numbers rise, so the newest goes first: of 3, 7 and 9, it is 9. The set is read afresh each
// time, because one deletion may remove several entries.
void forgetAllObjects() {
  // One at a time, since deleting a dialog deletes the dialogs whose parent it is.
  while (!owned.empty()) deleteOwned(objects.at(*owned.rbegin()));
  objects.clear();
  numbers.clear();
}

wxObject* findObject(lhRef pointer, Absent absent) {
  const auto number = reinterpret_cast<Number>(pointer->foreign.address);
  if (wxObject* const object = liveObject(number)) return object;
  // With lastNumber at 9, a dead 5 passes only under kIfNullOrStale, while 12 was never given out
  // and is refused under every setting.
  const bool accepted = number == 0 ? absent != Absent::kRefused
                                    : absent == Absent::kIfNullOrStale && number <= lastNumber;
  if (!accepted) lhIncorrectType(pointer);
  return nullptr;
}

}  // namespace gui
