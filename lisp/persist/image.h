// Workspace images: every live cell in one file, which is the same bytes on every build.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The image of the running workspace. A live continuation is an error.
std::string lhWorkspaceImage();

// Checks all of an image, and answers the work of putting it in the running workspace's place. That
// work must be done outside any run of the machine. A damaged image is an error here, when nothing
// has been given up yet.
std::function<void()> lhPrepareRestore(std::string_view image);

// False if the file cannot be written, and an earlier one is then as it was.
bool lhWriteWorkspace(const std::string& path);

// Outside any run of the machine. False if the file cannot be read.
bool lhReadWorkspace(const std::string& path);
