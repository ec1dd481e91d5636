#include "easel/host/document.h"

namespace easel {

// The layered document reader has not landed yet.
std::optional<Document> readDocument(const std::string&) { return std::nullopt; }

}  // namespace easel
