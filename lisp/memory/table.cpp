/*
 * Maps keys to values through buckets of entry lists, where keys that are EQV? must hash alike.
 * Getting, putting and removing all go through one search that returns the link to an entry.
 */
#include "lisp/memory/table.h"

#include "lisp/memory/equality.h"
#include "lisp/memory/makers.h"
#include "lisp/memory/packages.h"

namespace {

uint32_t hashOf(lhRef key) {
  if (!key) return 0;
  switch (typeOf(key)) {
    case lhType::kFixnum: return fixnumValue(key);
    case lhType::kFlonum: {
      // Only a flonum in this range can be EQV? to a fixnum, and must share its bucket.
      const double x = flonumValue(key);
      // 3.0 hashes to 3, like the fixnum 3; 3.7 merely shares that bucket. NaN fails both
      // comparisons and takes the fixed value.
      return x >= INT32_MIN && x <= INT32_MAX ? static_cast<int32_t>(x) : INT32_MIN;
    }
    case lhType::kString: return lhNameHash(stringView(key));
    case lhType::kCharacter: return characterCode(key);
    // Cells never move, so a collection leaves this hash unchanged.
    default: return static_cast<uint32_t>(wordOf(key));
  }
}

lhRef& bucketFor(lhRef table, lhRef key) {
  return elements(table)[lhTableHash(key, elementCount(table))];
}

// The link that leads to the key's entry, or null.
lhRef* findEntry(lhRef table, lhRef key) {
  for (lhRef* link = &bucketFor(table, key); isCons(*link); link = &cdr(*link)) {
    const lhRef entry = car(*link);
    if (isCons(entry) && lhEqv(car(entry), key)) return link;
  }
  return nullptr;
}

}  // namespace

lhRef lhNewTable(int32_t buckets) {
  return lhNewVectorCell(lhType::kTable, buckets == 0 ? 1 : buckets);
}

int32_t lhTableHash(lhRef key, int32_t buckets) {
  // Unsigned, so negative fixnums give a valid index: -1 with 10 buckets gives 4294967295 % 10 =
  // 5. The bucket count must not be zero.
  return static_cast<int32_t>(hashOf(key) % static_cast<uint32_t>(buckets));
}

lhRef lhTableGet(lhRef table, lhRef key) {
  const lhRef* link = findEntry(table, key);
  return link ? car(*link) : kNil;
}

void lhTablePut(lhRef table, lhRef key, lhRef value) {
  if (const lhRef entry = lhTableGet(table, key)) {
    cdr(entry) = value;
    return;
  }
  const Root kept = table;
  const lhRef entry = lhNewCons(key, value);
  const lhRef entries = lhNewCons(entry, bucketFor(table, key));
  // Looked up again, because the allocations may have moved the buckets.
  bucketFor(table, key) = entries;
}

lhRef lhTableRemove(lhRef table, lhRef key) {
  lhRef* link = findEntry(table, key);
  if (!link) return kNil;
  const lhRef entry = car(*link);
  *link = cdr(*link);
  return entry;
}
