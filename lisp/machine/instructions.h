// What each instruction does.
#pragma once

#include <cstdint>

// Executes the instruction at the program counter, whatever it is and whatever it meets.
void lhExecuteInstruction();

// Steps left until the break keys are polled.
inline constexpr int32_t kPollInterval = 1000;
inline int32_t lhPollCounter = kPollInterval;

// Executes instructions for as long as they are the common cases of the common ones, and stops
// before the first that is not, or when a poll is due. It is only an accelerator: with
// `lhExecuteInstruction` alone, every program does the same.
void lhRunFastPath();
