// Compiling, matching and replacing with regular expressions.

#include "guiprims/families.h"
#include "guiprims/system/expression.h"
#include "guiprims/toolkit/objects.h"
#include "guiprims/toolkit/results.h"

namespace gui {
namespace {

int32_t lastFixnumOrZero(Args& args) {
  const int32_t number = args.fixnumOr(0);
  args.end();
  return number;
}

// (wx-new-regex pattern [flags])
lhRef newRegex() {
  Args args;
  const std::string pattern = args.text();
  const int32_t flags = lastFixnumOrZero(args);
  auto expression = std::make_unique<Expression>();
  if (!expression->compile(pattern, flags)) return kNil;
  return wrapOwned("wxRegEx " + pattern, std::move(expression));
}

// (wx-regex-compile expression pattern [flags]), (wx-regex-matches expression text [flags])
template <bool (Expression::*Operation)(const std::string&, int32_t)>
lhRef withText() {
  Args args;
  auto* const expression = objectOrNullArg<Expression>(args);
  const std::string text = args.text();
  const int32_t flags = lastFixnumOrZero(args);
  return oneOrNil(expression && (expression->*Operation)(text, flags));
}

// (wx-regex-get-match-info expression [index]) => start length
void getMatchInfo() {
  Args args;
  const auto* const expression = objectOrNullArg<Expression>(args);
  const int32_t index = lastFixnumOrZero(args);
  const auto span = expression ? expression->found(index) : std::nullopt;
  span ? lhReturnValues(span->start, span->length) : lhReturnValues();
}

// (wx-regex-get-match expression text [index])
lhRef getMatch() {
  Args args;
  const auto* const expression = objectOrNullArg<Expression>(args);
  const std::string text = args.text();
  const int32_t index = lastFixnumOrZero(args);
  if (!expression) return kNil;
  const auto span = expression->found(index);
  return toLisp(span && span->start < text.size() ? text.substr(span->start, span->length) : "");
}

// (wx-regex-replace expression text replacement [maximum]) => text count
void replaceMatches() {
  Args args;
  auto* const expression = objectOrNullArg<Expression>(args);
  const lhRef text = args.string();
  const std::string replacement = args.text();
  const int32_t maximum = lastFixnumOrZero(args);
  if (!expression) return lhReturnValues(text, 0);
  const auto replaced = expression->replace(std::string(stringText(text)), replacement, maximum);
  lhReturnValues(replaced.count > 0 ? toLisp(replaced.text) : text, replaced.count);
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-NEW-REGEX", newRegex},
    {"WX-DELETE-REGEX", deleteObjectArg<Expression>},
    {"WX-REGEX-COMPILE", withText<&Expression::compile>},
    {"WX-REGEX-MATCHES", withText<&Expression::matches>},
    {"WX-REGEX-GET-MATCH-INFO", getMatchInfo},
    {"WX-REGEX-GET-MATCH", getMatch},
    {"WX-REGEX-REPLACE", replaceMatches},
};

}  // namespace

constinit const lhPrimitiveTable kRegexPrimitives = kPrimitives;

}  // namespace gui
