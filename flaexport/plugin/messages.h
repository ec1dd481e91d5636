// The message boxes.
#pragma once

#include <functional>

namespace kestrow {

constexpr const char* kVersionText = "1.0.1 r019";
constexpr const char* kErrorCaption = "Oops!";

void errorBox(const char* text, const char* caption) noexcept;

void aboutBox();

// Runs the action and, if it throws, tells the user why.
void showingFailure(const std::function<void()>& action);

}  // namespace kestrow
