// What the host can say about itself, the current document and the selected layer.
// An output that the host does not supply is left as the caller set it.
#pragma once

#include <string>

#include "psbridge/workers/status.h"

struct HostVersion {
  int32_t major = 0;
  int32_t minor = 0;
  int32_t fix = 0;
};

PsStatus psGetHostVersion(HostVersion& version);

// These two give 0 when the host supplies no count.
PsStatus psGetDocumentCount(int32_t& count);
PsStatus psGetLayerCount(int32_t& count);

PsStatus psIsDocumentDirty(bool& dirty);

// In whatever unit the host chooses.
PsStatus psGetSelectedDocDimensions(double& width, double& height);

// A path of more than 399 bytes gives kPsDoesNotFit.
PsStatus psGetSelectedDocPathname(std::string& path);

// By the identifier or, if that is negative, by an ordinal such as 'Frst'.
PsStatus psGetDocPathname(std::string& path, int32_t identifier, host::TypeId ordinal);

// A name of more than 199 bytes gives kPsDoesNotFit.
PsStatus psGetSelectedLayerName(std::string& name);
PsStatus psGetSelectedLayerId(int32_t& identifier);
PsStatus psGetSelectedLayerIndex(int32_t& index);
