// The name of the stream that a Flash document is written with last. Only a header, so that easel,
// which tells from that stream whether an export was written whole, links nothing of the writer.
#pragma once

namespace kestrow {

inline constexpr char kContentsStreamName[] = "Contents";

}  // namespace kestrow
