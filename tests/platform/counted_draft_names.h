// Drafts named from 1 on, ~00000001.tmp first, for as long as it lives.
#pragma once

#include <cstdint>

#include "platform/os/files.h"

class CountedDraftNames {
 public:
  CountedDraftNames() {
    drawn = 0;
    os::FileReplacement::nameSource = [] { return ++drawn; };
  }
  ~CountedDraftNames() { os::FileReplacement::nameSource = kept_; }
  CountedDraftNames(const CountedDraftNames&) = delete;
  CountedDraftNames& operator=(const CountedDraftNames&) = delete;

  static inline uint32_t drawn = 0;

 private:
  uint32_t (*const kept_)() = os::FileReplacement::nameSource;
};
