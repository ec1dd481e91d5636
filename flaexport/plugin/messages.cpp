/*
 * Builds the message boxes and turns failures into them. aboutBox joins its text from string
 * resources, each with a built-in text to fall back on. showingFailure runs an action and ends
 * whatever std::exception it throws in a box, so its caller learns of a failure only by what the
 * action left undone.
 */
#include "flaexport/plugin/messages.h"

#include <new>

#include "flaexport/errors.h"
#include "platform/os/dialogs.h"
#include "platform/os/resources.h"
#include "resources/kestrow/about.h"
#include "resources/kestrow/ids.h"

namespace kestrow {
namespace {

constexpr const char* kNoMemoryText = "There is not enough memory to export this document.";

constexpr size_t kMaxTitleLength = 20;
constexpr size_t kMaxAboutLength = 355;

std::string stringOr(int id, size_t maxLength, const char* fallback) {
  // The limit cuts a loaded text alone. A fallback is returned whole.
  const std::string text = os::loadString(id);
  return text.empty() ? fallback : text.substr(0, maxLength);
}

}  // namespace

void errorBox(const char* text, const char* caption) noexcept {
  os::messageBox(text, caption, os::MessageIcon::kError);
}

const char* userMessage(const Error& error) {
  return error.code() == ErrorCode::kNoMemory ? kNoMemoryText : error.what();
}

void aboutBox() {
  const std::string text = stringOr(IDS_PRODUCT_NAME, kMaxTitleLength, KESTROW_PRODUCT_NAME) + " " +
                           kVersionText +
                           stringOr(IDS_ABOUT_TEXT, kMaxAboutLength, KESTROW_ABOUT_TEXT);
  errorBox(text.c_str(),
           stringOr(IDS_ABOUT_CAPTION, kMaxTitleLength, KESTROW_ABOUT_CAPTION).c_str());
}

void showingFailure(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    errorBox(userMessage(error), kErrorCaption);
  } catch (const std::bad_alloc&) {
    // std::bad_alloc is itself a std::exception, so this handler must stay ahead of the general
    // one, or the user would read the library's wording.
    errorBox(kNoMemoryText, kErrorCaption);
  } catch (const std::exception& error) {
    errorBox(error.what(), kErrorCaption);
  }
}

}  // namespace kestrow
