/*
 * Builds Lisp data from characters without native recursion for the built-in forms. `readItem`
 * looks a character up in the readtable and either gets a datum from the `Scanner` or runs a read
 * macro, which may push a form onto `open_`. `finish` then loops: a datum in hand goes to `add`,
 * and with none `advance` reads the next item, until closing the last form yields the result. The
 * macros are also Lisp primitives, and `lhFunctionReg` is switched along the way so that errors
 * name the right one.
 */
#include "lisp/syntax/reader.h"

#include <array>
#include <vector>

#include "lisp/machine/execute.h"
#include "lisp/machine/primitive.h"
#include "lisp/syntax/ascii.h"
#include "lisp/syntax/readtable.h"
#include "lisp/syntax/scanner.h"

namespace {

// What a step of reading yields: nothing after a comment, and while a form is still open.
using Item = std::optional<lhRef>;

// Built-in read macros are not called through the machine but carried out here, and the forms that
// they open wait on a stack of the reader's own. So data may nest as deep as memory allows.
class Reader {
 public:
  using Macro = Item (Reader::*)(int character);

  explicit Reader(lhRef port) : in_(port) {}

  Item readDatum();
  lhRef readDelimitedList(int delimiter) {
    return finish(open(Kind::kDelimitedList, delimiter)).value_or(kNil);
  }
  Item readWith(Macro macro, int character) { return finish((this->*macro)(character)); }

  Item quote(int) { return readQuoted(lhSymbols.quote); }
  Item doubleQuote(int) { return in_.readString(); }
  Item backquote(int) { return readQuoted(lhSymbols.quasiquote); }
  Item comma(int);
  Item leftParen(int) { return open(Kind::kList, ')'); }
  Item rightParen(int) { lhSignalError("misplaced right paren"); }
  Item semicolon(int);
  Item hash(int character);

 private:
  // A kList becomes kDottedTail after its dot. That kind and kQuoted end after one more datum, the
  // others at their closer.
  enum class Kind { kList, kDottedTail, kVector, kDelimitedList, kQuoted };
  struct Form {
    Kind kind;
    std::optional<int> closer;
    ListBuilder items;
    Root function;  // the primitive that reads it, for error reports
  };

  Item readItem(int character);
  Item callMacro(lhRef procedure, int character);
  Item readQuoted(lhRef symbol);

  Item open(Kind kind, std::optional<int> closer);
  Item finish(Item item);
  Item advance();
  Item add(const Root& datum);
  Item addDot();
  void requireRightParen();
  lhRef close();

  Scanner in_;
  // Put back by `finish`, as reading overwrites the register.
  Root caller_ = lhFunctionReg;
  std::vector<Form> open_;
};

// `callMacro` finds the method for a primitive here. A primitive missing from the table would be
// called through the machine, with a new `Reader` for each level of nesting.
constexpr struct {
  lhXSubr primitive;
  Reader::Macro macro;
} kBuiltInMacros[] = {
    {lhLeftParenMacro, &Reader::leftParen},
    {lhQuoteMacro, &Reader::quote},
    {lhDoubleQuoteMacro, &Reader::doubleQuote},
    {lhHashMacro, &Reader::hash},
    {lhSemicolonMacro, &Reader::semicolon},
    {lhBackquoteMacro, &Reader::backquote},
    {lhCommaMacro, &Reader::comma},
    {lhRightParenMacro, &Reader::rightParen},
};

Item Reader::readDatum() {
  for (int first = in_.skipWhiteSpace(); first != kEndOfInput; first = in_.skipWhiteSpace()) {
    // After a comment there is no item and no open form, so the search goes on.
    if (const Item item = finish(readItem(first))) {
      const Root datum = *item;
      in_.skipAvailableBlanks();
      return datum;
    }
  }
  return std::nullopt;
}

Item Reader::comma(int) {
  const int next = in_.get();
  if (next == '@') return readQuoted(lhSymbols.unquoteSplicing);
  in_.unget(next);
  return readQuoted(lhSymbols.unquote);
}

Item Reader::semicolon(int) {
  in_.skipLineComment();
  return std::nullopt;
}

Item Reader::hash(int character) {
  switch (upperCase(character)) {
    case '!': return in_.readMarker();
    case '\'': return readQuoted(lhSymbols.function);
    case '(': return open(Kind::kVector, ')');
    case ':': return in_.readUninternedSymbol();
    case 'B': return in_.readRadixNumber(2);
    case 'O': return in_.readRadixNumber(8);
    case 'D': return in_.readRadixNumber(10);
    case 'X': return in_.readRadixNumber(16);
    case '\\': return in_.readCharacter();
    case '|': in_.skipBlockComment(); return std::nullopt;
    default: return in_.readBoolean(character);
  }
}

// Reads what begins with this character, or opens it if it is a form.
Item Reader::readItem(int character) {
  const lhRef entry = readtableEntry(character);
  if (entry == lhSymbols.constituent) {
    in_.unget(character);
    return in_.readSymbolOrNumber();
  }
  if (!isCons(entry)) lhSignalError("unknown character ~S", {lhNewCharacter(character)});
  if (!isVector(cdr(entry))) return callMacro(cdr(entry), character);

  const Root dispatch = cdr(entry);
  // The character after "#" picks the macro and is also what the macro gets: for "#x1F", `hash`
  // sees the x.
  const int next = in_.get();
  if (next == kEndOfInput) lhSignalError("unexpected end of file");
  if (next < 0 || next >= elementCount(dispatch)) {
    lhSignalError("character out of bounds ~S", {lhNewCharacter(next)});
  }
  return callMacro(elements(dispatch)[next], next);
}

Item Reader::callMacro(lhRef procedure, int character) {
  if (hasType(procedure, lhType::kXSubr)) {
    for (const auto& builtIn : kBuiltInMacros) {
      if (builtIn.primitive != procedure->primitive.xsubr) continue;
      // `open` copies this register into the form, so it must be set before the macro runs.
      lhFunctionReg = procedure;
      return (this->*builtIn.macro)(character);
    }
  }
  const Root keep = procedure;
  const std::array arguments = {in_.port(), lhNewCharacter(character)};
  lhRef datum = kNil;
  // A macro that returns no values counts as a comment.
  return lhInvokeUntrapped({&datum, 1}, procedure, arguments) > 0 ? Item(datum) : std::nullopt;
}

Item Reader::readQuoted(lhRef symbol) {
  // 'x opens a form that holds the symbol, and the next datum completes it as (quote x).
  open(Kind::kQuoted, std::nullopt);
  open_.back().items.add(symbol);
  return std::nullopt;
}

Item Reader::open(Kind kind, std::optional<int> closer) {
  open_.push_back({kind, closer, {}, lhFunctionReg});
  return std::nullopt;
}

// Reads on until no form is open.
Item Reader::finish(Item item) {
  while (!open_.empty()) {
    // An inner form may have left its own primitive here.
    lhFunctionReg = open_.back().function;
    // For '(a), the quote and the list are opened in turn, a is added, the paren closes (a), and
    // adding that to the quote closes (quote (a)).
    item = item ? add(*item) : advance();
  }
  lhFunctionReg = caller_;
  return item;
}

Item Reader::advance() {
  const int character = in_.skipWhiteSpace();
  if (character == kEndOfInput) lhUnexpectedEof();
  // The closer wins over its readtable entry. A form without a closer matches no character, so
  // with the standard readtable a right paren straight after a quote reaches `rightParen` and is
  // an error.
  return character == open_.back().closer ? close() : readItem(character);
}

// Puts a datum into the innermost form, and yields that form if it is thereby complete.
Item Reader::add(const Root& datum) {
  Form& form = open_.back();
  if (form.kind == Kind::kDottedTail) {
    form.items.endWith(datum);
    requireRightParen();
    return close();
  }
  // In a vector or after a quote a dot is plain data, so #(a . b) has three elements.
  const bool heedsDots = form.kind == Kind::kList || form.kind == Kind::kDelimitedList;
  if (heedsDots && datum == lhSymbols.dot) return addDot();
  form.items.add(datum);
  if (form.kind != Kind::kQuoted) return std::nullopt;
  in_.skipAvailableBlanks();
  return close();
}

Item Reader::addDot() {
  Form& form = open_.back();
  // A dot needs a datum before it, and a delimited list accepts no dot at all.
  if (form.kind != Kind::kList || !form.items.list()) lhSignalError("misplaced dot");
  form.kind = Kind::kDottedTail;
  // With the closer gone, "(a . )" is an error and not a list that ends early.
  form.closer.reset();
  return std::nullopt;
}

void Reader::requireRightParen() {
  in_.skipAvailableBlanks();
  int character = in_.skipWhiteSpace();
  // Comments are known by the semicolon itself here, not by the readtable.
  for (; character == ';'; character = in_.skipWhiteSpace()) in_.skipLineComment();
  if (character != ')') lhSignalError("missing right paren");
}

lhRef Reader::close() {
  const Form& form = open_.back();
  lhRef datum = form.items.list();
  // `form` refers into `open_`, so it must not be used after the pop.
  if (form.kind == Kind::kVector) datum = lhListToVector(datum);
  open_.pop_back();
  return datum;
}

// (%rm-... port character)
void runAsPrimitive(Reader::Macro macro) {
  Args args;
  const lhRef port = lhNextInputPortArg(args);
  const int character = args.character();
  args.end();
  // No item means a comment, which becomes no values, the very thing `callMacro` tests for.
  const Item item = Reader(port).readWith(macro, character);
  item ? lhReturnValues(*item) : lhReturnValues();
}

}  // namespace

std::optional<lhRef> lhReadDatum(lhRef port) { return Reader(port).readDatum(); }

lhRef lhReadDelimitedList(lhRef port, int delimiter) {
  return Reader(port).readDelimitedList(delimiter);
}

void lhQuoteMacro() { runAsPrimitive(&Reader::quote); }
void lhDoubleQuoteMacro() { runAsPrimitive(&Reader::doubleQuote); }
void lhBackquoteMacro() { runAsPrimitive(&Reader::backquote); }
void lhCommaMacro() { runAsPrimitive(&Reader::comma); }
void lhLeftParenMacro() { runAsPrimitive(&Reader::leftParen); }
void lhRightParenMacro() { runAsPrimitive(&Reader::rightParen); }
void lhSemicolonMacro() { runAsPrimitive(&Reader::semicolon); }
void lhHashMacro() { runAsPrimitive(&Reader::hash); }
