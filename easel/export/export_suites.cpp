/*
 * Supplies the buffer and descriptor routines of the export record, all built on the handle
 * routines. Reading works on a private copy of the descriptor: open, get the key, get the alias,
 * close. Writing builds up a handle that closing hands over as the finished descriptor. The bytes
 * are the four characters of a key followed by those of the alias, and both directions rely on
 * that layout.
 */
#include "easel/export/export_suites.h"

#include <algorithm>

#include "easel/host/suites.h"
#include "platform/host/handles.h"

namespace easel {
namespace {

using namespace host;

// Buffers and tokens are handles underneath, so the ledger sees their leaks and misuses too.
template <typename Opaque>
Handle asHandle(Opaque* opaque) {
  return reinterpret_cast<Handle>(opaque);
}

std::string contents(Handle handle) { return handleToBytes(&kHandleProcs, handle); }

// A failed allocation also writes null to the caller's buffer.
Error allocateBuffer(int32_t size, BufferId* buffer) {
  *buffer = reinterpret_cast<BufferId>(kHandleProcs.New(size));
  return *buffer ? kNoError : kOutOfMemory;
}

char* lockBuffer(BufferId buffer, Boolean moveHigh) {
  return kHandleProcs.Lock(asHandle(buffer), moveHigh);
}

void unlockBuffer(BufferId buffer) { kHandleProcs.Unlock(asHandle(buffer)); }

void freeBuffer(BufferId buffer) { kHandleProcs.Dispose(asHandle(buffer)); }

int32_t bufferSpace() { return INT32_MAX; }

// A read token is a copy of the descriptor, whose key is zeroed once it has been read.
ReadToken openReader(Handle descriptor, TypeId*) {
  // Without a descriptor there is no token. An empty descriptor still gives one, which holds no
  // bytes and yields no key.
  return descriptor ? reinterpret_cast<ReadToken>(makeHandle(contents(descriptor))) : nullptr;
}

Error closeReadToken(ReadToken token) {
  // The size has to be read before the handle goes. Reading the key zeroes bytes but removes none,
  // so only a token that was empty from the start reports a missing parameter.
  const bool hadKey = kHandleProcs.GetSize(asHandle(token)) > 0;
  kHandleProcs.Dispose(asHandle(token));
  return hadKey ? kNoError : kMissingParameter;
}

// Gives the one key on the first call and false on the next, which ends a plug-in's loop over the
// keys. A first byte of zero marks the key as read.
Boolean getKey(ReadToken token, TypeId* key, TypeId* type, int32_t* flags) {
  MovableBlock* block = findBlock(asHandle(token));
  if (!block || block->bytes.size() < sizeof(TypeId) || block->bytes.front() == 0) return false;
  *key = textToCode({block->data, sizeof(TypeId)});
  *type = "alis"_id;
  *flags = 0;
  // Only the key is overwritten. Its four bytes stay in place, so getAlias can still skip them.
  std::fill_n(block->data, sizeof(TypeId), 0);
  return true;
}

Error getAlias(ReadToken token, Handle* alias) {
  const std::string descriptor = contents(asHandle(token));
  if (descriptor.size() < sizeof(TypeId)) return ledger().misuse();
  *alias = makeHandle(descriptor.substr(sizeof(TypeId)));
  return kNoError;
}

// A write token is the descriptor in the making.
WriteToken openWriter() { return reinterpret_cast<WriteToken>(makeHandle("")); }

// The token itself becomes the descriptor. Nothing is copied or disposed of, so the caller now
// owns the handle.
Error closeWriteToken(WriteToken token, Handle* descriptor) {
  *descriptor = asHandle(token);
  return kNoError;
}

Error putAlias(WriteToken token, TypeId key, Handle alias) {
  MovableBlock* block = findBlock(asHandle(token));
  if (!block) return kBadHandle;
  const std::string descriptor = codeToText(key) + contents(alias);
  // Replaces whatever was put before, so a second alias drops the first.
  block->bytes.assign(descriptor.begin(), descriptor.end());
  // Assigning may move the bytes, so the pointer that the handle exposes has to be set again.
  block->data = block->bytes.data();
  return kNoError;
}

// An export's descriptor holds nothing but an alias.
Error refuseObject(WriteToken, TypeId, TypeId, Handle) { return kBadParameter; }

// Plug-ins check that every routine is there before they use any.
template <typename Procs, typename... Gaps>
constexpr Procs withGapsFilled(Procs procs, Gaps... gaps) {
  (std::fill(
       std::begin(procs.*gaps), std::end(procs.*gaps), +[] { ledger().misuse(); }),
   ...);
  // Each gap is an array of function pointers, named by a pointer to member. The plus sign turns
  // the lambda into a plain function pointer that std::fill can copy.
  return procs;
}

template <typename Procs>
constexpr TableHeader kHeaderOf{Procs::kVersion, Procs::kRoutineCount};

}  // namespace

const BufferProcs kBufferProcs = {kHeaderOf<BufferProcs>, allocateBuffer, lockBuffer,
                                  unlockBuffer,           freeBuffer,     bufferSpace};

// The entries follow the order of the table's fields. The empty braces are the gaps, which are
// filled before the table is stored.
const ReadDescriptorProcs kReadDescriptorProcs = withGapsFilled(
    ReadDescriptorProcs{
        kHeaderOf<ReadDescriptorProcs>, openReader, closeReadToken, getKey, {}, getAlias, {}},
    &ReadDescriptorProcs::unused3, &ReadDescriptorProcs::unused9);

const WriteDescriptorProcs kWriteDescriptorProcs =
    withGapsFilled(WriteDescriptorProcs{kHeaderOf<WriteDescriptorProcs>,
                                        openWriter,
                                        closeWriteToken,
                                        {},
                                        putAlias,
                                        {},
                                        refuseObject,
                                        {}},
                   &WriteDescriptorProcs::unused2, &WriteDescriptorProcs::unused8,
                   &WriteDescriptorProcs::unused12);

}  // namespace easel
