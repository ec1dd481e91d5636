// The part of reading in which nothing nests: atoms, white space and comments.
#pragma once

#include <string>

#include "lisp/memory/root.h"
#include "lisp/ports/port.h"

[[noreturn]] void lhUnexpectedEof();

class Scanner {
 public:
  explicit Scanner(lhRef port) : port_(port) {}

  lhRef port() const { return port_; }
  int get() { return lhGetC(port_); }
  void unget(int character) { lhUngetC(port_, character); }

  // Takes and returns the first character that is not white space.
  int skipWhiteSpace();
  void skipLineComment();
  void skipBlockComment();
  // Takes the blanks that can be had without waiting, up to and including a newline.
  void skipAvailableBlanks();

  lhRef readSymbolOrNumber();

  // Each of these starts after the characters that announce it.
  lhRef readString();
  lhRef readCharacter();
  lhRef readRadixNumber(int radix);
  lhRef readUninternedSymbol();
  lhRef readMarker();  // after #!

  // #T or #F, whose first letter has been read.
  lhRef readBoolean(int first);

 private:
  int readCharOrFail();
  int readEscape();
  // In upper case; empty if the next character belongs to none.
  std::string readToken();

  Root port_;
};
