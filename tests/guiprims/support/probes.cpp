#include "tests/guiprims/support/probes.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>

#include "guiprims/toolkit/arguments.h"
#include "lisp/embed/entries.h"
#include "tests/guiprims/support/toolkit_session.h"

namespace {

constexpr int kSettleRounds = 15;
constexpr int kRoundMilliseconds = 10;
constexpr int kPatienceMilliseconds = 20'000;

void runEventsBriefly() {
  wxMilliSleep(kRoundMilliseconds);
  const wxEventLoopGuarantor loop;
  wxTheApp->Yield(true);
}

// (test-settle): lets the toolkit catch up with the desktop. Drawing runs on a clock of its own.
lhRef settle() {
  for (int i = 0; i < kSettleRounds; ++i) runEventsBriefly();
  return kNil;
}

// (test-until thunk): runs events until it answers true; NIL if it never does.
lhRef until() {
  const lhRef thunk = onlyArg(&Args::closure);
  std::array<lhRef, 1> answer{};
  for (const wxStopWatch clock; clock.Time() < kPatienceMilliseconds; runEventsBriefly()) {
    if (lhInvokeProcedure(answer, thunk) <= 0) break;
    if (answer[0]) return answer[0];
  }
  return kNil;
}

// window id, where -1 is the window itself.
wxWindow& targetArgs(Args& args) {
  auto& window = gui::objectArg<wxWindow>(args);
  wxWindow* const target = gui::windowOrControl(&window, args.fixnum());
  if (!target) lhSignalError("no such window");
  return *target;
}

// window id [x y]: a point of the screen, by default the middle of the window.
wxPoint pointArgs(Args& args) {
  const wxWindow& target = targetArgs(args);
  settle();
  const int x = gui::leadingFixnumOr(args, target.GetSize().x / 2);
  const int y = gui::leadingFixnumOr(args, target.GetSize().y / 2);
  return target.GetScreenPosition() + wxPoint(x, y);
}

// (test-null): a foreign pointer with a null address.
lhRef null() { return gui::wrap("null", nullptr); }

// (test-dialog): a dialog of 600 by 500 pixels, on show.
lhRef dialog() {
  auto made = std::make_unique<wxDialog>(nullptr, wxID_ANY, "Test", wxPoint(0, 0), wxSize(600, 500),
                                         wxCAPTION | wxRESIZE_BORDER);
  made->SetSizer(new wxBoxSizer(wxVERTICAL));
  made->Show();
  settle();
  return gui::wrapOwned("wxDialog", std::move(made));
}

// (test-click window id [x y] [right])
lhRef click() {
  Args args;
  const wxPoint point = pointArgs(args);
  const auto button = args.flagOr(false) ? Desktop::Button::kRight : Desktop::Button::kLeft;
  testDesktop().movePointer(point.x, point.y);
  runEventsBriefly();
  testDesktop().click(point.x, point.y, button);
  return settle();
}

// (test-key name): presses it. (test-key name down): holds it down, or lets it go.
lhRef key() {
  Args args;
  const std::string name = args.text();
  args.more() ? testDesktop().setKey(name, args.flag()) : testDesktop().pressKey(name);
  return settle();
}

// (test-type text)
lhRef type() {
  testDesktop().type(onlyArg(&Args::text));
  return settle();
}

// Not through wxScreenDC, which under GTK goes on showing what it saw first.
wxImage capture(const wxRect& area) {
  const std::vector<uint8_t> bytes =
      testDesktop().readScreen(area.x, area.y, area.width, area.height);
  const wxImage image(area.GetSize());
  std::copy(bytes.begin(), bytes.end(), image.GetData());
  return image;
}

// (test-pixel window id [x y]): the colour on the screen.
lhRef pixel() {
  Args args;
  const wxImage image = capture({pointArgs(args), wxSize(1, 1)});
  return lhList(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
}

// (test-screenshot window id path)
lhRef screenshot() {
  Args args;
  const wxWindow& target = targetArgs(args);
  settle();
  return toLisp(capture(target.GetScreenRect()).SaveFile(gui::textArg(args)));
}

// (test-state window id): whether it is shown and enabled, and its tool tip.
lhRef state() {
  Args args;
  const wxWindow& target = targetArgs(args);
  return lhList(target.IsShown(), target.IsEnabled(), gui::lispString(target.GetToolTipText()));
}

// (test-cell grid row column): the middle of the cell's left edge, within the grid.
lhRef cell() {
  Args args;
  const auto& grid = gui::objectArg<wxGrid>(args);
  const int row = args.fixnum();
  const wxRect area = grid.CellToRect(row, args.fixnum());
  return lhList(grid.GetRowLabelSize() + area.x, grid.GetColLabelSize() + area.y + area.height / 2);
}

constexpr lhPrimitive kProbes[] = {
    {"TEST-CELL", cell},     {"TEST-SETTLE", settle},
    {"TEST-UNTIL", until},   {"TEST-NULL", null},
    {"TEST-DIALOG", dialog}, {"TEST-CLICK", click},
    {"TEST-KEY", key},       {"TEST-TYPE", type},
    {"TEST-PIXEL", pixel},   {"TEST-SCREENSHOT", screenshot},
    {"TEST-STATE", state},
};

}  // namespace

void registerProbes() { lhDefinePrimitives(kProbes); }
