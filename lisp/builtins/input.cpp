// Reading characters, lines and data.

#include "lisp/builtins/builtins.h"
#include "lisp/ports/port.h"
#include "lisp/syntax/reader.h"

namespace {

lhRef characterOrEof(int character) {
  return character == kEndOfInput ? lhEofObject : lhNewCharacter(character);
}

// (read [port])
lhRef readDatum() { return lhReadDatum(lhLastInputPortArg()).value_or(lhEofObject); }

// (read-delimited-list character [port])
lhRef readDelimitedList() {
  Args args;
  const int delimiter = args.character();
  return lhReadDelimitedList(lhLastInputPortArg(args), delimiter);
}

// (read-line [port]): NIL at the end of input.
lhRef readLine() {
  const Root port = lhLastInputPortArg();
  int character = lhGetC(port);
  if (character == kEndOfInput) return kNil;
  std::string line;
  for (; character != '\n' && character != kEndOfInput; character = lhGetC(port)) {
    line += static_cast<char>(character);
  }
  return toLisp(line);
}

// (read-char [port])
lhRef readChar() { return characterOrEof(lhGetC(lhLastInputPortArg())); }

// (peek-char [port])
lhRef peekChar() { return characterOrEof(lhPeek(lhLastInputPortArg())); }

// (unread-char character [port])
lhRef unreadChar() {
  Args args;
  const int character = args.character();
  lhUngetC(lhLastInputPortArg(args), character);
  return lhTrueObject;
}

// (char-ready? [port])
lhRef isCharReady() { return lhBoolean(lhInputReadyP(lhLastInputPortArg())); }

// (clear-input [port])
lhRef clearInput() {
  lhFlushInput(lhLastInputPortArg());
  return kNil;
}

// (eof-object? value)
lhRef isEofObject() { return lhBoolean(onlyArg() == lhEofObject); }

constexpr lhPrimitive kPrimitives[] = {
    {"READ", readDatum},
    {"READ-DELIMITED-LIST", readDelimitedList},
    {"READ-LINE", readLine},
    {"READ-CHAR", readChar},
    {"PEEK-CHAR", peekChar},
    {"UNREAD-CHAR", unreadChar},
    {"CHAR-READY?", isCharReady},
    {"CLEAR-INPUT", clearInput},
    {"EOF-OBJECT?", isEofObject},
    {"%RM-QUOTE", lhQuoteMacro},
    {"%RM-DOUBLE-QUOTE", lhDoubleQuoteMacro},
    {"%RM-BACKQUOTE", lhBackquoteMacro},
    {"%RM-COMMA", lhCommaMacro},
    {"%RM-LEFT-PAREN", lhLeftParenMacro},
    {"%RM-RIGHT-PAREN", lhRightParenMacro},
    {"%RM-SEMICOLON", lhSemicolonMacro},
    {"%RM-HASH", lhHashMacro},
};

}  // namespace

constinit const lhPrimitiveTable lhInputPrimitives = kPrimitives;
