/*
 * Gives error codes their texts for the user. Codes without one yield null from errorName, which
 * what() replaces, so that its callers always get a string.
 */
#include "flaexport/errors.h"

namespace kestrow {

const char* errorName(ErrorCode code) {
  switch (code) {
    case ErrorCode::kNotAPhotoshopFile: return "Not A Photoshop File";
    case ErrorCode::kBadVersion: return "Bad Version Number";
    case ErrorCode::kBadFile: return "Bad File";
    case ErrorCode::kBadDepth: return "Bad Channel Depth";
    case ErrorCode::kUnsupportedMode: return "Unsupported Image Mode - RGB Mode Only";
    case ErrorCode::kBadResource: return "Photoshop Resource Parsing Error";
    case ErrorCode::kBadBitmapSignature: return "Bad BM Signature";
    case ErrorCode::kCancelled: return "Cancelled by User";
    case ErrorCode::kBadPrefs: return "Bad Prefs File";
    // kBadEffect, kTooLarge and kNoMemory are among the codes that end here, so callers must
    // expect null.
    default: return nullptr;
  }
}

const char* Error::what() const noexcept {
  const char* name = errorName(code_);
  return name ? name : "error";
}

}  // namespace kestrow
