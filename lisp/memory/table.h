// Hash tables: a fixed number of buckets, each a list of (key . value), keys compared by EQV?.
#pragma once

#include <cstdint>

#include "lisp/memory/value.h"

// Asking for no buckets gives one.
lhRef lhNewTable(int32_t buckets);

int32_t lhTableHash(lhRef key, int32_t buckets);

// The entry (key . value), or NIL.
lhRef lhTableGet(lhRef table, lhRef key);
void lhTablePut(lhRef table, lhRef key, lhRef value);
// The entry that was removed, or NIL.
lhRef lhTableRemove(lhRef table, lhRef key);
