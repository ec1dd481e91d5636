// The clock's milliseconds, and parsing and formatting dates and times.

#include <wx/datetime.h>

#include <string_view>

#include "guiprims/families.h"
#include "guiprims/toolkit/objects.h"
#include "guiprims/toolkit/text.h"

namespace gui {
namespace {

// (wx-get-milliseconds)
lhRef milliseconds() {
  Args().end();
  return toLisp(wxDateTime::UNow().GetMillisecond());
}

// A format whose last specifier is missing, as in "%Y %" or "%Y %4", which the toolkit takes
// for a mistake in the program and not for a text that does not fit.
bool endsInsideSpecifier(std::string_view format) {
  auto at = format.rbegin();
  while (at != format.rend() && *at >= '0' && *at <= '9') ++at;  // a width
  size_t percents = 0;
  for (; at != format.rend() && *at == '%'; ++at) ++percents;
  return percents % 2 == 1;  // "%%" is a percent sign
}

// (wx-parse-date-time text format)
lhRef parseDateTime() {
  Args args;
  const std::string bytes = args.text();
  const std::string format = args.text();
  args.end();
  const wxString text = toToolkit(bytes);
  auto date = std::make_unique<Boxed<wxDateTime>>();
  wxString::const_iterator rest;
  if (format.empty() || endsInsideSpecifier(format) ||
      !date->ParseFormat(text, toToolkit(format), &rest) || !date->IsValid())
    return kNil;
  return wrapOwned("wxDateTime " + bytes, std::move(date));
}

lhRef formatDateArg(const char* format) {
  const auto* const date = unwrap<wxDateTime>(onlyArg(&Args::foreignPtr), Absent::kIfNull);
  return date ? lispString(date->Format(format)) : kNil;
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-GET-MILLISECONDS", milliseconds},
    {"WX-PARSE-DATE-TIME", parseDateTime},
    {"WX-DELETE-DATETIME-OBJ", deleteObjectArg<wxDateTime>},
    {"WX-FORMAT-DATE", +[] { return formatDateArg("%x"); }},
    {"WX-FORMAT-ISO-DATE", +[] { return formatDateArg("%Y-%m-%d"); }},
    {"WX-FORMAT-TIME", +[] { return formatDateArg("%X"); }},
    {"WX-FORMAT-ISO-TIME", +[] { return formatDateArg("%H:%M:%S"); }},
};

}  // namespace

constinit const lhPrimitiveTable kDatePrimitives = kPrimitives;

}  // namespace gui
