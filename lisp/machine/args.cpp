#include "lisp/machine/args.h"

#include "lisp/memory/symbols.h"

lhRef lhNextEnvironmentArg(Args& args) {
  const lhRef value = args.any();
  if (isClosure(value)) return closureEnvironment(value);
  if (value && !isEnvironment(value)) lhIncorrectType(value);
  return value;
}

const lhRef* lhLocateKeywordArg(const Args& args, lhRef keyword) {
  const std::span<const lhRef> rest = args.rest();
  for (size_t i = 0; i + 1 < rest.size(); i += 2) {
    if (rest[i] == keyword) return &rest[i + 1];
  }
  return nullptr;
}

lhRef lhFindKeywordArg(const Args& args, lhRef keyword, lhRef otherwise) {
  const lhRef* value = lhLocateKeywordArg(args, keyword);
  return value ? *value : otherwise;
}

int32_t lhFindFixnumKeywordArg(const Args& args, lhRef keyword, int32_t otherwise) {
  const lhRef* value = lhLocateKeywordArg(args, keyword);
  if (!value) return otherwise;
  if (!isFixnum(*value)) lhIncorrectType(*value);
  return fixnumValue(*value);
}

lhRef lhFindStringKeywordArg(const Args& args, lhRef keyword, lhRef otherwise) {
  const lhRef* value = lhLocateKeywordArg(args, keyword);
  if (!value) return otherwise;
  if (!isString(*value)) lhIncorrectType(*value);
  return *value;
}

lhTest lhFindTestKeywordArgs(const Args& args, lhRef otherwise) {
  if (const lhRef* test = lhLocateKeywordArg(args, lhKeywords.test)) return {*test, true};
  if (const lhRef* test = lhLocateKeywordArg(args, lhKeywords.testNot)) return {*test, false};
  return {otherwise, true};
}
