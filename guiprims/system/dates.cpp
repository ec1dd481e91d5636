// The clock's milliseconds, and parsing and formatting dates and times.

#include <wx/datetime.h>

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

// (wx-parse-date-time text format)
lhRef parseDateTime() {
  Args args;
  const std::string bytes = args.text();
  const wxString format = textArg(args);
  args.end();
  const wxString text = toToolkit(bytes);
  auto date = std::make_unique<Boxed<wxDateTime>>();
  wxString::const_iterator rest;
  if (format.empty() || !date->ParseFormat(text, format, &rest) || !date->IsValid()) return kNil;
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
