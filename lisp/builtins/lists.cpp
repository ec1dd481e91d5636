// Pairs and lists. Only the first word of a list is ever tested: a walk ends quietly at whatever
// is not a pair.

#include <algorithm>
#include <bit>

#include "lisp/builtins/builtins.h"
#include "lisp/memory/equality.h"

namespace {

// (cons a b)
lhRef cons() {
  Args args;
  const lhRef a = args.any();
  const lhRef b = args.any();
  args.end();
  return lhNewCons(a, b);
}

// (acons key value alist)
lhRef acons() {
  Args args;
  const lhRef key = args.any();
  const lhRef value = args.any();
  const lhRef alist = args.list();
  args.end();
  return lhNewCons(lhNewCons(key, value), alist);
}

lhRef prepend(std::span<const lhRef> values, lhRef tail) {
  for (size_t i = values.size(); i > 0; --i) tail = lhNewCons(values[i - 1], tail);
  return tail;
}

// (list element...)
lhRef makeList() { return prepend(Args().rest(), kNil); }

// (list* element... tail)
lhRef listStar() {
  const auto values = Args().rest();
  return values.empty() ? kNil : prepend(values.first(values.size() - 1), values.back());
}

// (pairlis keys values [alist])
lhRef pairlis() {
  Args args;
  lhRef keys = args.list();
  lhRef values = args.list();
  Root alist = args.more() ? args.list() : kNil;
  args.end();
  for (; isCons(keys) && isCons(values); keys = cdr(keys), values = cdr(values)) {
    const lhRef entry = lhNewCons(car(keys), car(values));
    alist = lhNewCons(entry, alist);
  }
  return alist;
}

// The name of an accessor such as CADDR, which spells its steps from the last to the first.
template <size_t Size>
struct AccessorName {
  constexpr AccessorName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
  constexpr std::string_view steps() const { return {text + 1, Size - sizeof "CR"}; }
  char text[Size];
};

lhRef followSteps(std::string_view steps) {
  lhRef value = onlyArg(&Args::list);
  for (; value && !steps.empty(); steps.remove_suffix(1)) {
    if (!isCons(value)) lhIncorrectType(value);
    value = steps.back() == 'A' ? car(value) : cdr(value);
  }
  return value;
}

template <AccessorName Name>
constexpr lhPrimitive accessor(const char* name = Name.text) {
  return {name, lhSubr([] { return followSteps(Name.steps()); })};
}

// Closures and promises can be read like pairs, but not changed: the machine trusts their parts.
bool hasTwoParts(lhRef value) {
  return hasAnyType<lhType::kCons, lhType::kClosure, lhType::kPromise>(value);
}

// (%car cell)
template <lhRef& (*Part)(lhRef)>
lhRef getPart() {
  return Part(onlyArgThat(hasTwoParts));
}

// (set-car! pair value)
template <lhRef& (*Part)(lhRef)>
lhRef setPart() {
  Args args;
  const lhRef pair = args.cons();
  const lhRef value = args.any();
  args.end();
  Part(pair) = value;
  return pair;
}

// (last-pair list)
lhRef lastPair() { return lhLastPair(onlyArg(&Args::list)); }

// (list-tail list index)
lhRef listTail() {
  Args args;
  lhRef list = args.list();
  int32_t index = args.fixnum();
  args.end();
  if (index < 0) lhSignalError("bad argument");
  for (; index > 0 && isCons(list); --index) list = cdr(list);
  return list;
}

// (list-ref list index)
lhRef listRef() {
  const lhRef tail = listTail();
  return isCons(tail) ? car(tail) : kNil;
}

// (length list)
lhRef length() { return lhNewFixnum(lhListLength(onlyArg(&Args::list))); }

// (copy-list list)
lhRef copyList() { return lhCopyList(onlyArg(&Args::list)); }

lhRef copyIfPair(lhRef value) { return isCons(value) ? lhNewCons(car(value), cdr(value)) : value; }

// (copy-alist alist)
lhRef copyAlist() {
  ListBuilder copy;
  for (const lhRef entry : ListElements(onlyArg(&Args::list))) copy.add(copyIfPair(entry));
  return copy.list();
}

// (copy-tree list). A pair that contains itself would need a stack without end, and is reported so.
lhRef copyTree() {
  struct Unfinished {
    lhRef copy;      // its car and cdr are still those of the source
    lhRef ancestor;  // the source's, at the last depth that was a power of two
    size_t depth;
  };
  const Root tree = copyIfPair(onlyArg(&Args::list));
  std::vector<Unfinished> pending;
  if (tree) pending.push_back({tree, kNil, 1});
  while (!pending.empty()) {
    const auto [copy, ancestor, depth] = pending.back();
    pending.pop_back();
    for (lhRef* part : {&cdr(copy), &car(copy)}) {
      const lhRef source = *part;
      if (!isCons(source)) continue;
      if (source == ancestor) lhValueStackOverflow();
      *part = copyIfPair(source);
      pending.push_back({*part, std::has_single_bit(depth) ? source : ancestor, depth + 1});
    }
  }
  return tree;
}

// (append list... tail)
lhRef append() {
  Args args;
  ListBuilder result;
  while (args.remaining() > 1) {
    for (const lhRef element : ListElements(args.list())) result.add(element);
  }
  result.endWith(args.anyOr(kNil));
  return result.list();
}

// (append! list... tail)
lhRef appendInPlace() {
  Args args;
  lhRef result = kNil;
  lhRef* end = &result;
  while (args.remaining() > 1) {
    const lhRef list = args.any();
    if (!isCons(list)) continue;
    // Found before linking, since the same list may be given twice.
    const lhRef last = lhLastPair(list);
    *end = list;
    end = &cdr(last);
  }
  *end = args.anyOr(kNil);
  return result;
}

// (reverse list)
lhRef reverse() {
  lhRef result = kNil;
  for (const lhRef element : ListElements(onlyArg(&Args::list))) {
    result = lhNewCons(element, result);
  }
  return result;
}

// (member item list)
template <bool (*IsSame)(lhRef, lhRef)>
lhRef member() {
  Args args;
  const lhRef item = args.any();
  lhRef list = args.list();
  args.end();
  for (; isCons(list); list = cdr(list)) {
    if (IsSame(item, car(list))) return list;
  }
  return kNil;
}

// (assoc key alist)
template <bool (*IsSame)(lhRef, lhRef)>
lhRef assoc() {
  Args args;
  const lhRef key = args.any();
  const lhRef alist = args.list();
  args.end();
  for (const lhRef entry : ListElements(alist)) {
    if (isCons(entry) && IsSame(key, car(entry))) return entry;
  }
  return kNil;
}

constexpr lhPrimitive kPrimitives[] = {
    {"CONS", cons},
    {"ACONS", acons},
    {"LIST", makeList},
    {"LIST*", listStar},
    {"PAIRLIS", pairlis},
    accessor<"CAR">(),
    accessor<"CDR">(),
    accessor<"CAAR">(),
    accessor<"CADR">(),
    accessor<"CDAR">(),
    accessor<"CDDR">(),
    accessor<"CAAAR">(),
    accessor<"CAADR">(),
    accessor<"CADAR">(),
    accessor<"CADDR">(),
    accessor<"CDAAR">(),
    accessor<"CDADR">(),
    accessor<"CDDAR">(),
    accessor<"CDDDR">(),
    accessor<"CAAAAR">(),
    accessor<"CAAADR">(),
    accessor<"CAADAR">(),
    accessor<"CAADDR">(),
    accessor<"CADAAR">(),
    accessor<"CADADR">(),
    accessor<"CADDAR">(),
    accessor<"CADDDR">(),
    accessor<"CDAAAR">(),
    accessor<"CDAADR">(),
    accessor<"CDADAR">(),
    accessor<"CDADDR">(),
    accessor<"CDDAAR">(),
    accessor<"CDDADR">(),
    accessor<"CDDDAR">(),
    accessor<"CDDDDR">(),
    accessor<"CAR">("FIRST"),
    accessor<"CADR">("SECOND"),
    accessor<"CADDR">("THIRD"),
    accessor<"CADDDR">("FOURTH"),
    accessor<"CDR">("REST"),
    {"%CAR", getPart<car>},
    {"%CDR", getPart<cdr>},
    {"SET-CAR!", setPart<car>},
    {"SET-CDR!", setPart<cdr>},
    {"%SET-CAR!", setPart<car>},
    {"%SET-CDR!", setPart<cdr>},
    {"LAST-PAIR", lastPair},
    {"LIST-REF", listRef},
    {"LIST-TAIL", listTail},
    {"LENGTH", length},
    {"COPY-LIST", copyList},
    {"COPY-ALIST", copyAlist},
    {"COPY-TREE", copyTree},
    {"APPEND", append},
    {"APPEND!", appendInPlace},
    {"REVERSE", reverse},
    {"MEMBER", member<lhEqual>},
    {"MEMV", member<lhEqv>},
    {"MEMQ", member<lhEq>},
    {"ASSOC", assoc<lhEqual>},
    {"ASSV", assoc<lhEqv>},
    {"ASSQ", assoc<lhEq>},
};

}  // namespace

constinit const lhPrimitiveTable lhListPrimitives = kPrimitives;
