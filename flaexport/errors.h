// What can go wrong in reading and rendering a document, and the exception that says so.
#pragma once

#include <cstdint>
#include <exception>

namespace kestrow {

enum class ErrorCode : int32_t {
  kNotAPhotoshopFile = -2,
  kBadVersion = -3,
  kBadFile = -4,
  kBadDepth = -5,
  kUnsupportedMode = -6,
  kBadResource = -7,
  kBadBitmapSignature = -8,
  kCancelled = -9,
  kBadPrefs = -10,
  kBadChannelId = -20,
  kMissingColorChannel = -50,
  kEmptyLayer = -53,
  kNoTransparency = -54,
  // An effect lacks something that it cannot be drawn without.
  kBadEffect = -60,
  // An image is larger than a Flash bitmap can be.
  kTooLarge = -61,
  kNoMemory = -100,
  // Effect data that the reader does not understand. It ends a layer's effects, not the export.
  kUnrecognised = 32001,
  kBadItemType = 34500,
};

// The message for the user, or null for a code that has none.
const char* errorName(ErrorCode code);

class Error : public std::exception {
 public:
  explicit Error(ErrorCode code) : code_(code) {}

  ErrorCode code() const { return code_; }

  // The code's message, or "error".
  const char* what() const noexcept override;

 private:
  ErrorCode code_;
};

inline void require(bool condition, ErrorCode otherwise) {
  if (!condition) throw Error(otherwise);
}

}  // namespace kestrow
