// Message boxes made from templates, and the About box.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/os/dialogs.h"

namespace hostutil {

// The numbers are those in the string table, whose texts replace the built-in ones.
enum class Alert { kHostTooOld = 16990, kOutOfRange = 16991, kNotANumber = 16992 };

// Replaces ^0, ^1 and ^2. A marker without a text vanishes.
std::string fillTemplate(std::string_view pattern, std::initializer_list<std::string_view> texts);

void showAlert(Alert alert, std::initializer_list<std::string_view> texts = {},
               os::MessageIcon icon = os::MessageIcon::kWarning);

// Runs the dialog resource 16000.
void showAboutBox();

}  // namespace hostutil
