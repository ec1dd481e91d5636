// The companion filter's answers as Lisp values.

#include "psbridge/workers/companion_filter.h"

#include "psbridge/bindings/bindings.h"
#include "psbridge/bindings/signature.h"

namespace binding {
namespace {

using namespace arg;

lhRef listOfAll(const FilterNumbers& n) { return lhList(n[0], n[1], n[2], n[3]); }

lhRef listOfRgb(const FilterNumbers& n) { return lhList(n[0], n[1], n[2]); }

// Up to four integers. Those that are missing are 0.
struct Color {
  static FilterNumbers take(Args& args) {
    const lhRef list = args.cons();
    FilterNumbers color = {};
    size_t count = 0;
    for (const lhRef element : ListElements(list)) {
      if (count == color.size()) lhTooManyArguments();
      if (!isFixnum(element)) lhIncorrectType(element);
      color[count++] = fixnumValue(element);
    }
    return color;
  }
};

}  // namespace

// (hf-confirm text), where the text goes nowhere.
lhRef confirmFilter() {
  takeArguments<Text>();
  return toLisp(psFilterConfirm());
}

// The left edge, and no status.
lhRef callInvertFilter() {
  takeArguments();
  int32_t left = 0;
  psCallInvertFilter(left);
  return toLisp(left);
}

// (left top right bottom)
void callFilter() {
  takeArguments();
  FilterNumbers edges = {};
  const PsStatus status = psFilterCall(edges);
  lhReturnValues(status == kPsOk ? listOfAll(edges) : kNil, status);
}

// (red green blue alpha), or NIL if the filter finds none.
void backgroundColor() {
  takeArguments();
  bool found = false;
  FilterNumbers color = {};
  const PsStatus status = psFilterGetBackgroundColor(found, color);
  lhReturnValues(found ? listOfAll(color) : kNil, status);
}

// (radius (red green blue))
void roundRectInfo() {
  takeArguments();
  FilterNumbers info = {};
  const PsStatus status = psFilterGetRoundRectInfo(info);
  lhReturnValues(status == kPsOk ? lhList(info.back(), listOfRgb(info)) : kNil, status);
}

// (count-resources kind)
void countResources() {
  const auto [kind] = takeArguments<Integer>();
  int32_t count = 0;
  const PsStatus status = psFilterCountResources(kind, count);
  lhReturnValues(count, status);
}

// (get-resource kind number): the data up to its first NUL, or NIL.
void getResource() {
  const auto [kind, number] = takeArguments<Integer, Integer>();
  std::optional<std::string> data;
  const PsStatus status = psFilterGetResource(kind, number, data);
  lhReturnValues(data ? lhNewStringFromText(data->c_str()) : kNil, status);
}

// (convert-color-to-rgb mode (cyan yellow magenta black)): (red green blue), and no status. Without
// an answer the first three numbers come back as they are.
lhRef convertColorToRgb() {
  auto [mode, color] = takeArguments<Integer, Color>();
  psFilterConvertColorToRgb(static_cast<int16_t>(mode), color);
  return listOfRgb(color);
}

}  // namespace binding
