#include "lisp/persist/fasl.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "lisp/embed/entries.h"
#include "lisp/machine/verifier.h"
#include "lisp/memory/makers.h"
#include "lisp/syntax/ascii.h"
#include "lisp/syntax/printer.h"
#include "lisp/syntax/reader.h"

namespace {

constexpr char kCodeTag = 'C';
constexpr char kDatumTag = 'D';
constexpr int kHex = 16;
constexpr size_t kBytesPerLine = 16;

std::string hexLines(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  size_t count = 0;
  for (const unsigned char byte : bytes) {
    text += {kDigits[byte / kHex], kDigits[byte % kHex], ' '};
    if (++count % kBytesPerLine == 0 || count == bytes.size()) text += '\n';
  }
  return text;
}

// All of a record but its literals.
void writeHead(lhRef port, lhRef code) {
  lhPutString(port, std::string{kCodeTag, ' '});
  lhWriteExactly(codeName(code), port);
  lhPutC(port, ' ');
  lhWriteExactly(codeArgumentNames(code), port);
  const lhRef bytecode = codeBytecode(code);
  lhPutString(port, "\n" + std::to_string(elementCount(code) - kFirstLiteral) + " " +
                        std::to_string(stringLength(bytecode)) + "\n" +
                        hexLines(stringView(bytecode)));
}

void writeDatum(lhRef port, lhRef datum) {
  lhPutString(port, std::string{kDatumTag, ' '});
  lhWriteExactly(datum, port);
  lhNewline(port);
}

[[noreturn]] void badText(lhRef culprit) { lhSignalError("bad fasl file ~A", {culprit}); }
[[noreturn]] void textCutShort() { lhSignalError("unexpected eof in fasl file"); }

int skipBlanks(lhRef port) {
  int character = lhGetC(port);
  while (isBlank(character)) character = lhGetC(port);
  return character;
}

lhRef readDatum(lhRef port) {
  const auto datum = lhReadDatum(port);
  if (!datum) textCutShort();
  return *datum;
}

size_t readCount(lhRef port) {
  const lhRef count = readDatum(port);
  if (!isImmediate(count) || immediateValue(count) < 0) badText(count);
  return static_cast<size_t>(immediateValue(count));
}

int hexDigit(int character) {
  if (character == kEndOfInput) textCutShort();
  const auto value = digitValue(character, kHex);
  if (!value) badText(lhNewCharacter(character));
  return *value;
}

// The default object is known by its identity, which its printed form does not carry.
lhRef withDefaultObject(lhRef literal) {
  if (!isCons(literal) || cdr(literal) || !isSymbol(car(literal))) return literal;
  return stringView(symbolName(car(literal))) == "**DEFAULT**" ? lhDefaultObject : literal;
}

// A record that is being read. It grows with what the text holds, never by what the text claims.
class Record {
 public:
  // Reads up to the literals.
  explicit Record(lhRef port) : elements_(kFirstLiteral) {
    elements_[kName] = readDatum(port);
    elements_[kArguments] = readDatum(port);
    size_ = kFirstLiteral + readCount(port);
    std::string bytes;
    for (size_t left = readCount(port); left > 0; --left) {
      const int high = hexDigit(skipBlanks(port));
      bytes += static_cast<char>(high * kHex + hexDigit(lhGetC(port)));
    }
    elements_[kBytecode] = toLisp(bytes);
  }

  bool isComplete() const { return elements_.size() == size_; }
  void addLiteral(lhRef literal) { elements_.push_back(literal); }

  lhRef toCode() const {
    // Before the rest, since a code object with any other name could not even be reported.
    if (elements_[kName] && !isSymbol(elements_[kName])) badText(elements_[kName]);
    const lhRef code = lhNewCode(static_cast<int32_t>(size_));
    std::copy(elements_.begin(), elements_.end(), elements(code).begin());
    if (!lhVerifyCode(code)) badText(code);
    return code;
  }

 private:
  enum { kBytecode, kName, kArguments };

  RootedVector elements_;
  size_t size_;
};

// Reads a record whose tag has been read.
lhRef lhFaslReadCode(lhRef port) {
  std::deque<Record> open;
  open.emplace_back(port);
  while (true) {
    if (open.back().isComplete()) {
      const lhRef code = open.back().toCode();
      open.pop_back();
      if (open.empty()) return code;
      open.back().addLiteral(code);
    } else if (const int tag = skipBlanks(port); tag == kCodeTag) {
      open.emplace_back(port);
    } else if (tag == kDatumTag) {
      open.back().addLiteral(withDefaultObject(readDatum(port)));
    } else {
      lhSignalError("unknown fasl expression type ~A", {lhNewCharacter(tag)});
    }
  }
}

}  // namespace

void lhFaslWriteCode(lhRef port, lhRef code) {
  const Root keep = port;
  RootedVector pending{code};
  while (!pending.empty()) {
    const Root item = pending.back();
    pending.pop_back();
    if (isCode(item)) {
      writeHead(port, item);
      const auto literals = elements(item).subspan(kFirstLiteral);
      pending.insert(pending.end(), literals.rbegin(), literals.rend());
    } else {
      writeDatum(port, item);
    }
  }
}

lhRef lhFaslReadProcedure(lhRef port) {
  const Root keep = port;
  const int tag = skipBlanks(port);
  if (tag == kEndOfInput) return lhEofObject;
  if (tag != kCodeTag) badText(lhNewCharacter(tag));
  return lhNewClosure(lhFaslReadCode(port), kNil);
}

void lhRunFaslProcedures(lhRef port) {
  const Root keep = port;
  for (lhRef procedure = lhFaslReadProcedure(port); procedure != lhEofObject;
       procedure = lhFaslReadProcedure(port)) {
    lhInvokeProcedure({}, procedure);
  }
}

lhRef lhLoadFaslText(std::string_view text) {
  lhRunFaslProcedures(lhNewStringStreamFromText(text));
  return lhEofObject;
}
