// Finding, removing and counting the elements of a list that pass a test.
//
// The whole state of a walk is in a frame, and each call of the key or the test goes through the
// machine's loop. So throws pass through a walk, and a continuation can come back into one.

#include "lisp/builtins/builtins.h"
#include "lisp/machine/calls.h"
#include "lisp/memory/equality.h"
#include "lisp/memory/symbols.h"

namespace {

enum class Action { kMember, kAssoc, kRassoc, kFind, kPosition, kCount, kRemove, kDelete };

// What the first argument is: an item to compare with, or a predicate that must hold or must fail.
enum class Criterion { kItem, kIf, kIfNot };

struct SearchFrame {
  lhRef item;
  lhRef list;  // from the current element on
  lhRef key;
  lhRef test;
  lhRef wanted;  // the truth of a test's result that is a match
  lhRef count;   // of matches still to be removed; NIL for all
  lhRef index;
  lhRef end;
  lhRef result;
  lhRef last;  // pair of a result that is a list
  lhRef actionWord;
  lhRef hasItem;

  Action action() const { return static_cast<Action>(immediateValue(actionWord)); }
  bool isFiltering() const { return action() == Action::kRemove || action() == Action::kDelete; }
};

SearchFrame& search() { return lhTopFrame().as<SearchFrame>(); }

void examineElement();
void applyTest(lhRef key);
void decide(lhRef outcome);

// The frame's kind tells what it is waiting for, if anything.
constexpr lhFrameKind kWorking = {
    "SeqDummy:x,list,keyfcn,testfcn,tresult,count,index,end,value,work", kFrameWords<SearchFrame>,
    [] { lhSignalError("shouldn't happen -- seqdummy_restore"); }};
constexpr lhFrameKind kAwaitingKey = {
    "SeqKey:x,list,keyfcn,testfcn,tresult,count,index,end,value,work", kFrameWords<SearchFrame>,
    [] { applyTest(lhValueReg); }};
constexpr lhFrameKind kAwaitingTest = {
    "SeqTest:x,list,keyfcn,testfcn,tresult,count,index,end,value,work", kFrameWords<SearchFrame>,
    [] { decide(lhValueReg); }};

void finish() { lhFinishWith(lhPopFrame<SearchFrame>().result); }

lhRef partToTest(Action action, lhRef element) {
  if (action != Action::kAssoc && action != Action::kRassoc) return element;
  if (!isCons(element)) lhSignalErrorValue("bad association list entry", element);
  return action == Action::kAssoc ? car(element) : cdr(element);
}

void filter(SearchFrame& frame, bool matches) {
  if (matches && (!frame.count || fixnumValue(frame.count) > 0)) {
    if (frame.count) frame.count = lhNewFixnum(fixnumValue(frame.count) - 1);
    if (frame.last) cdr(frame.last) = kNil;
    return;
  }
  const lhRef kept =
      frame.action() == Action::kDelete ? frame.list : lhNewCons(car(frame.list), kNil);
  (frame.last ? cdr(frame.last) : frame.result) = kept;
  frame.last = kept;
}

// Takes the verdict on the current element and moves on. False if the result is now known.
bool record(SearchFrame& frame, bool matches) {
  if (frame.isFiltering()) {
    filter(frame, matches);
  } else if (matches) {
    switch (frame.action()) {
      case Action::kCount: frame.result = lhNewFixnum(fixnumValue(frame.result) + 1); break;
      case Action::kMember: frame.result = frame.list; return false;
      case Action::kPosition: frame.result = frame.index; return false;
      default: frame.result = car(frame.list); return false;
    }
  }
  frame.list = cdr(frame.list);
  frame.index = toLisp(int64_t{fixnumValue(frame.index)} + 1);
  return true;
}

void passOverElementsBefore(int32_t index) {
  SearchFrame& frame = search();
  while (isCons(frame.list) && fixnumValue(frame.index) < index) record(frame, false);
}

void examineElement() {
  const SearchFrame& frame = search();
  if (frame.end && fixnumValue(frame.index) >= fixnumValue(frame.end)) {
    if (frame.isFiltering()) passOverElementsBefore(INT32_MAX);
    return finish();
  }
  if (!isCons(frame.list)) return finish();

  const lhRef part = partToTest(frame.action(), car(frame.list));
  if (!frame.key) return applyTest(part);
  lhChangeTopFrameKind(kAwaitingKey);
  lhCallNext(frame.key, {part});
}

void applyTest(lhRef key) {
  const SearchFrame& frame = search();
  lhChangeTopFrameKind(kAwaitingTest);
  if (!frame.hasItem) return lhCallNext(frame.test, {key});
  if (frame.test) return lhCallNext(frame.test, {frame.item, key});
  decide(lhBoolean(lhEqv(frame.item, key)));
}

void decide(lhRef outcome) {
  SearchFrame& frame = search();
  lhChangeTopFrameKind(kWorking);
  if (!record(frame, !outcome == !frame.wanted)) return finish();
  lhNextStep = examineElement;
}

lhRef fixnumOrNilKeywordArg(const Args& args, lhRef keyword) {
  const lhRef value = lhFindKeywordArg(args, keyword);
  if (value && !isFixnum(value)) lhIncorrectType(value);
  return value;
}

// (name item list [:key f] [:test f] [:test-not f] ...) or (name predicate list [:key f] ...)
// From FIND on, they also take :count, :start and :end.
void beginSearch(Action action, Criterion criterion) {
  Args args;
  const lhRef first = args.any();
  SearchFrame frame = {};
  frame.list = args.list();
  frame.key = lhFindKeywordArg(args, lhKeywords.key);
  frame.index = immediate(0);
  frame.result = action == Action::kCount ? immediate(0) : kNil;
  frame.actionWord = immediate(static_cast<int>(action));

  lhTest test = {first, criterion == Criterion::kIf};
  if (criterion == Criterion::kItem) {
    test = lhFindTestKeywordArgs(args);
    frame.item = first;
    frame.hasItem = lhTrueObject;
  }
  frame.test = test.procedure;
  frame.wanted = lhBoolean(test.sense);

  lhRef start = kNil;
  if (action >= Action::kFind) {
    frame.count = fixnumOrNilKeywordArg(args, lhKeywords.count);
    start = fixnumOrNilKeywordArg(args, lhKeywords.start);
    frame.end = fixnumOrNilKeywordArg(args, lhKeywords.end);
  }

  lhDropArguments();
  lhPushFrame(kWorking, frame);
  if (start) passOverElementsBefore(fixnumValue(start));
  examineElement();
}

template <Action A, Criterion C = Criterion::kItem>
void primitive() {
  beginSearch(A, C);
}

using enum Action;
using enum Criterion;

constexpr lhPrimitive kPrimitives[] = {
    {"FIND", primitive<kFind>},
    {"FIND-IF", primitive<kFind, kIf>},
    {"FIND-IF-NOT", primitive<kFind, kIfNot>},
    {"LOOM:MEMBER", primitive<kMember>},
    {"MEMBER-IF", primitive<kMember, kIf>},
    {"MEMBER-IF-NOT", primitive<kMember, kIfNot>},
    {"LOOM:ASSOC", primitive<kAssoc>},
    {"ASSOC-IF", primitive<kAssoc, kIf>},
    {"ASSOC-IF-NOT", primitive<kAssoc, kIfNot>},
    {"RASSOC", primitive<kRassoc>},
    {"RASSOC-IF", primitive<kRassoc, kIf>},
    {"RASSOC-IF-NOT", primitive<kRassoc, kIfNot>},
    {"REMOVE", primitive<kRemove>},
    {"REMOVE-IF", primitive<kRemove, kIf>},
    {"REMOVE-IF-NOT", primitive<kRemove, kIfNot>},
    {"DELETE", primitive<kDelete>},
    {"DELETE-IF", primitive<kDelete, kIf>},
    {"DELETE-IF-NOT", primitive<kDelete, kIfNot>},
    {"COUNT", primitive<kCount>},
    {"COUNT-IF", primitive<kCount, kIf>},
    {"COUNT-IF-NOT", primitive<kCount, kIfNot>},
    {"POSITION", primitive<kPosition>},
    {"POSITION-IF", primitive<kPosition, kIf>},
    {"POSITION-IF-NOT", primitive<kPosition, kIfNot>},
};

}  // namespace

constinit const lhPrimitiveTable lhSearchingPrimitives = kPrimitives;
