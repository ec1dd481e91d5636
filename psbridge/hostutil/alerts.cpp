/*
 * Shows message boxes and the About box, with texts from the string resources, or built-in ones
 * where those come back empty. `showAlert` finds a template by the alert's number, `fillTemplate`
 * puts the texts in, and the result goes to a message box. `showAboutBox` runs a dialog whose
 * events reach `AboutBox`.
 */
#include "psbridge/hostutil/alerts.h"

#include "platform/host/auto_suite.h"
#include "platform/host/plugin_suites.h"
#include "platform/os/resources.h"

namespace hostutil {
namespace {

constexpr const char* kCaption = "Tessaly";
constexpr int kAboutResource = 16000;

std::string stringOr(int id, const char* builtIn) {
  const std::string text = os::loadString(id);
  return text.empty() ? builtIn : text;
}

const char* builtInTemplate(Alert alert) {
  switch (alert) {
    case Alert::kHostTooOld: return "This plug-in needs Photoshop ^0 or later.";
    case Alert::kOutOfRange: return "Enter a number between ^0 and ^1.";
    case Alert::kNotANumber: break;
  }
  return "That is not a number.";
}

class AboutBox final : public os::DialogHandler {
 public:
  void onInit(os::Dialog& dialog) override {
    dialog.setText(kTextItem, stringOr(kAboutResource, kCaption));
    dialog.center();
  }

  bool onCommand(os::Dialog& dialog, int item) override {
    // The text of a link item serves as its address, so it must not carry a scheme of its own. Any
    // other item closes the dialog.
    if (item == kFirstLinkItem || item == kSecondLinkItem) {
      browse("http://" + dialog.text(item));
    } else {
      dialog.end(item);
    }
    return true;
  }

  void onBackgroundClick(os::Dialog& dialog) override { dialog.end(os::kOkItem); }

 private:
  enum Item { kTextItem = 3, kFirstLinkItem, kSecondLinkItem };

  static void browse(const std::string& address) {
    host::AutoSuite<host::FileListSuite> suite;
    if (suite.acquire()) suite->BrowseUrl(address.c_str());
  }
};

}  // namespace

std::string fillTemplate(std::string_view pattern, std::initializer_list<std::string_view> texts) {
  std::string filled;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // With the texts "1" and "100", "^0 to ^1" becomes "1 to 100". "^3" and a "^" at the end are
    // copied as they stand, and inserted texts are not searched for markers.
    if (pattern[i] == '^' && next >= '0' && next <= '2') {
      if (const size_t index = next - '0'; index < texts.size()) filled += texts.begin()[index];
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

void showAlert(Alert alert, std::initializer_list<std::string_view> texts, os::MessageIcon icon) {
  const std::string pattern = stringOr(static_cast<int>(alert), builtInTemplate(alert));
  os::messageBox(fillTemplate(pattern, texts).c_str(), kCaption, icon);
}

void showAboutBox() {
  AboutBox box;
  os::runDialog(kAboutResource, box);
}

}  // namespace hostutil
