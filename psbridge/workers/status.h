// What a worker answers: 0, the code of the first host routine that failed, or one of these.
#pragma once

#include "platform/host/types.h"

using PsStatus = int32_t;

constexpr PsStatus kPsOk = 0;
constexpr PsStatus kPsNothingSelected = -1;
constexpr PsStatus kPsNoProgressSuite = -1;
constexpr PsStatus kPsEvaluationFailed = -2;
constexpr PsStatus kPsNoDescriptorSuite = -5;
constexpr PsStatus kPsFilterSilent = -51;
constexpr PsStatus kPsOutOfMemory = host::kOutOfMemory;
constexpr PsStatus kPsUnknownHandle = host::kBadHandle;
constexpr PsStatus kPsDoesNotFit = host::kParameterError;
constexpr PsStatus kPsUnreadableType = "!IMP"_id;
