// Calling a procedure on the elements of lists in step, until the shortest ends.
//
// As in searching.cpp, a frame holds the state. The lists stay where the arguments were, on the
// value stack, each replaced by its rest as the walk goes on.

#include <algorithm>

#include "lisp/builtins/builtins.h"
#include "lisp/machine/calls.h"

namespace {

// What is made of the procedure's results.
enum class Use { kCollect, kIgnore, kJoin, kSome, kEvery, kNotAny, kNotEvery };

// What it is called with.
enum class Pass { kElements, kTails };

struct MapFrame {
  lhRef procedure;
  lhRef listCount;
  lhRef result;
  lhRef last;  // pair of a result that is a list
  lhRef useWord;
  lhRef passesTails;

  Use use() const { return static_cast<Use>(immediateValue(useWord)); }
  bool isQuestion() const { return use() >= Use::kSome; }
};

MapFrame& mapping() { return lhTopFrame().as<MapFrame>(); }

void takeResult();

constexpr lhFrameKind kMapList = {"MapList:fcn,argc,value,work", kFrameWords<MapFrame>, takeResult};
constexpr lhFrameKind kMapSeq = {"MapSeq:fcn,argc,value,work", kFrameWords<MapFrame>, takeResult};

void finishWith(lhRef result) {
  lhValueStackPtr += immediateValue(lhPopFrame<MapFrame>().listCount);
  lhFinishWith(result);
}

void callWithNextElements() {
  const MapFrame& frame = mapping();
  const int32_t count = immediateValue(frame.listCount);
  const std::span lists(lhValueStackPtr, count);
  if (!std::all_of(lists.begin(), lists.end(), isCons)) return finishWith(frame.result);

  for (auto list = lists.rbegin(); list != lists.rend(); ++list) {
    lhPush(frame.passesTails ? *list : car(*list));
    *list = cdr(*list);
  }
  lhCallNextWithPushed(frame.procedure, count);
}

void join(MapFrame& frame, lhRef list) {
  if (!isCons(list)) return;
  // Found before linking, in case the list is one that the result already ends in.
  const lhRef last = lhLastPair(list);
  (frame.last ? cdr(frame.last) : frame.result) = list;
  frame.last = last;
}

void takeResult() {
  MapFrame& frame = mapping();
  const lhRef result = lhValueReg;
  switch (frame.use()) {
    case Use::kCollect: join(frame, lhNewCons(result, kNil)); break;
    case Use::kIgnore: break;
    case Use::kJoin: join(frame, result); break;
    case Use::kSome:
    case Use::kNotAny:
      if (result) return finishWith(frame.use() == Use::kSome ? result : kNil);
      break;
    case Use::kEvery:
    case Use::kNotEvery:
      if (!result) return finishWith(lhBoolean(frame.use() == Use::kNotEvery));
      break;
  }
  callWithNextElements();
}

// (name procedure list list...)
void beginMapping(Use use, Pass pass) {
  Args args;
  MapFrame frame = {};
  frame.procedure = args.any();
  const lhRef firstList = args.peek();
  frame.listCount = immediate(args.remaining());
  frame.result =
      use == Use::kIgnore ? firstList : lhBoolean(use == Use::kEvery || use == Use::kNotAny);
  frame.useWord = immediate(static_cast<int>(use));
  frame.passesTails = lhBoolean(pass == Pass::kTails);

  lhDropArguments(1);
  lhPushFrame(frame.isQuestion() ? kMapSeq : kMapList, frame);
  callWithNextElements();
}

template <Use U, Pass P = Pass::kElements>
void primitive() {
  beginMapping(U, P);
}

constexpr lhPrimitive kPrimitives[] = {
    {"MAPCAR", primitive<Use::kCollect>},
    {"MAP", primitive<Use::kCollect>},
    {"MAPC", primitive<Use::kIgnore>},
    {"FOR-EACH", primitive<Use::kIgnore>},
    {"MAPCAN", primitive<Use::kJoin>},
    {"MAPLIST", primitive<Use::kCollect, Pass::kTails>},
    {"MAPL", primitive<Use::kIgnore, Pass::kTails>},
    {"MAPCON", primitive<Use::kJoin, Pass::kTails>},
    {"SOME", primitive<Use::kSome>},
    {"EVERY", primitive<Use::kEvery>},
    {"NOTANY", primitive<Use::kNotAny>},
    {"NOTEVERY", primitive<Use::kNotEvery>},
};

}  // namespace

constinit const lhPrimitiveTable lhMappingPrimitives = kPrimitives;
