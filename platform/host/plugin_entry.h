// What marks a function that the host, or the system on its behalf, finds in a plug-in by its name.
#pragma once

#ifdef _WIN32
#define PLUGIN_ENTRY extern "C" __declspec(dllexport)
#else
#define PLUGIN_ENTRY extern "C" __attribute__((visibility("default")))
#endif
