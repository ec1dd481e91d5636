// A suite that is needed only for a moment.
#pragma once

#include "platform/host/basic_suite.h"

namespace host {

// Acquires its suite on first use and releases it when destroyed.
template <typename Suite>
class AutoSuite {
 public:
  explicit AutoSuite(const char* name = Suite::kName, int32_t version = Suite::kVersion)
      : name_(name), version_(version) {}
  ~AutoSuite() {
    if (suite_ && basicSuite) basicSuite->ReleaseSuite(name_, version_);
  }
  AutoSuite(const AutoSuite&) = delete;
  AutoSuite& operator=(const AutoSuite&) = delete;

  // Whether the suite can be had.
  bool acquire() {
    if (suite_) return true;
    const void* suite = nullptr;
    error_ = basicSuite ? basicSuite->AcquireSuite(name_, version_, &suite) : kParameterError;
    if (error_ == kNoError) suite_ = static_cast<const Suite*>(suite);
    return suite_ != nullptr;
  }

  // Throws the SuiteError if the suite cannot be had.
  const Suite* operator->() {
    if (!acquire()) throw SuiteError{error_};
    return suite_;
  }

 private:
  const Suite* suite_ = nullptr;
  const char* name_;
  int32_t version_;
  SuiteError error_ = kNoError;
};

}  // namespace host
