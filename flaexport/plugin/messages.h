// The message boxes.
#pragma once

#include <functional>

#include "flaexport/errors.h"

namespace kestrow {

constexpr const char* kVersionText = "1.0.1 r019";
constexpr const char* kErrorCaption = "Oops!";

void errorBox(const char* text, const char* caption) noexcept;

// What the user is told of a failure. A lack of memory has words of its own.
const char* userMessage(const Error& error);

void aboutBox();

// Runs the action and, if it throws, tells the user why.
void showingFailure(const std::function<void()>& action);

}  // namespace kestrow
