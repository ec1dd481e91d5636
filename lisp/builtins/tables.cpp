// Hash tables.

#include <algorithm>

#include "lisp/builtins/builtins.h"
#include "lisp/machine/execute.h"
#include "lisp/memory/table.h"

namespace {

constexpr int32_t kDefaultBuckets = 199;

// (make-table [buckets])
lhRef makeTable() {
  Args args;
  const int32_t buckets = args.fixnumOr(kDefaultBuckets);
  args.end();
  return lhNewTable(buckets);
}

// (table-ref table key) and (table-remove! table key)
template <lhRef (*FindEntry)(lhRef table, lhRef key)>
lhRef valueOfEntry() {
  Args args;
  const lhRef table = args.ofType(lhType::kTable);
  const lhRef key = args.any();
  args.end();
  // An entry is a pair of key and value, or null if the key is not there. TABLE-REMOVE! thus
  // returns the value it removed. A missing key and a stored NIL give the same result.
  const lhRef entry = FindEntry(table, key);
  return entry ? cdr(entry) : kNil;
}

// (table-set! table key value)
lhRef tableSet() {
  Args args;
  const lhRef table = args.ofType(lhType::kTable);
  const lhRef key = args.any();
  const lhRef value = args.any();
  args.end();
  lhTablePut(table, key, value);
  return table;
}

// (empty-table! table)
lhRef emptyTable() {
  const lhRef table = onlyArgThat(hasAnyType<lhType::kTable>);
  // Each bucket loses its whole chain, while the number of buckets stays the same.
  std::fill(elements(table).begin(), elements(table).end(), kNil);
  return table;
}

// (map-over-table-entries table procedure). The procedure may change the table.
lhRef mapOverTableEntries() {
  Args args;
  const lhRef table = args.ofType(lhType::kTable);
  const lhRef procedure = args.any();
  args.end();
  ListBuilder results;
  for (int32_t bucket = 0; bucket < elementCount(table); ++bucket) {
    // `rest` is a `Root` because the procedure can run arbitrary Lisp code between two steps, and
    // the remaining chain must outlive that even if the table drops it. A bucket's chain is picked
    // up only when the loop reaches it, so later buckets show changes made by earlier calls.
    for (Root rest = elements(table)[bucket]; isCons(rest); rest = cdr(rest)) {
      const lhRef entry = car(rest);
      // The procedure gets key and value as two arguments, and its results are collected in the
      // order of the walk.
      if (isCons(entry)) results.add(lhInvokeUntrapped(procedure, {car(entry), cdr(entry)}));
    }
  }
  return results.list();
}

constexpr lhPrimitive kPrimitives[] = {
    {"MAKE-TABLE", makeTable},    {"TABLE-REF", valueOfEntry<lhTableGet>},
    {"TABLE-SET!", tableSet},     {"TABLE-REMOVE!", valueOfEntry<lhTableRemove>},
    {"EMPTY-TABLE!", emptyTable}, {"MAP-OVER-TABLE-ENTRIES", mapOverTableEntries},
};

}  // namespace

constinit const lhPrimitiveTable lhTablePrimitives = kPrimitives;
