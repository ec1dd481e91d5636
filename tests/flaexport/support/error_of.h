#pragma once

#include <optional>

#include "flaexport/errors.h"

namespace kestrow {

// The code that an action fails with, if it does.
template <typename Action>
std::optional<ErrorCode> errorOf(Action action) {
  try {
    action();
  } catch (const Error& error) {
    return error.code();
  }
  return std::nullopt;
}

}  // namespace kestrow
