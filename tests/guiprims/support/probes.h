// The TEST- primitives, with which a case file plays the user and looks at the result.
#pragma once

void registerProbes();
