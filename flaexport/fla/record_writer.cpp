/*
 * Writes one stream of the storage and turns a failed write or commit into a FlashError that names
 * the stream's role. The constructor creates the stream, the writes follow, and commit comes last.
 */
#include "flaexport/fla/record_writer.h"

#include <cassert>
#include <cstdio>

namespace kestrow {

std::string counted(std::string_view text) {
  assert(text.size() <= UINT8_MAX);
  // "abc" becomes the byte 3 and then the three letters.
  return static_cast<char>(text.size()) + std::string(text);
}

RecordWriter::RecordWriter(os::CompoundFile& storage, const std::string& name,
                           const std::string& role, ResourceSource& templates)
    : role_(role), templates_(templates) {
  os::CompoundFile::Status status = 0;
  stream_ = storage.createStream(name, status);
  if (stream_) return;
  std::fprintf(stderr, "unable to open or create contents stream: %s  hr = %08x \n", name.c_str(),
               static_cast<unsigned>(status));
  throw FlashError("unable to create " + role + " stream");
}

std::string RecordWriter::load(int id) const {
  // Copied before releaseAll, so the caller's record does not depend on what the source still
  // holds.
  std::string record(templates_.load("FLAS"_id, id));
  templates_.releaseAll();
  if (record.empty()) throw FlashError("unable to load record template " + std::to_string(id));
  return record;
}

void RecordWriter::write(std::span<const uint8_t> bytes) { check(stream_->write(bytes)); }

void RecordWriter::write(std::string_view record) {
  write({reinterpret_cast<const uint8_t*>(record.data()), record.size()});
}

void RecordWriter::commit() { check(stream_->commit()); }

void RecordWriter::check(bool written) const {
  if (!written) throw FlashError("unable to write " + role_ + " stream");
}

}  // namespace kestrow
