// Workspace images: every live cell in one binary file.
#pragma once

#include <string>

// Replaces the workspace by the image's. False if the file cannot be opened. No run of the machine
// may be under way.
bool lhReadWorkspace(const std::string& path);
