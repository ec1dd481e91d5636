// Compiled files depend on the exact bytes, so they are pinned here. What the code does is tested
// in cases/compiler.lsp.

#include "lisp/compiler/compiler.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "lisp/compiler/decoder.h"
#include "lisp/embed/entries.h"
#include "lisp/machine/verifier.h"
#include "lisp/memory/makers.h"
#include "lisp/memory/packages.h"
#include "lisp/ports/port.h"
#include "tests/lisp/support/lisp_session.h"

namespace {

// The bytes, then each literal after a bar. Nested code is shown in brackets.
std::string describe(lhRef code) {
  // Every piece of code described here, nested ones included, must also pass the verifier.
  EXPECT_TRUE(lhVerifyCode(code));
  std::ostringstream text;
  for (const char byte : stringView(codeBytecode(code))) {
    if (text.tellp() > 0) text << ' ';
    // The cast to uint8_t keeps a byte above 7f from being sign-extended into eight hex digits.
    // The width lasts for one number only, so it is set again for each byte.
    text << std::hex << std::setw(2) << std::setfill('0') << int{static_cast<uint8_t>(byte)};
  }
  // Literals are numbered from kFirstLiteral, since the slots below it hold such things as the
  // byte string and the name. The first one listed is therefore the one that an operand of 03
  // refers to.
  for (int32_t i = kFirstLiteral; i < elementCount(code); ++i) {
    const lhRef literal = elements(code)[i];
    text << " | " << (isCode(literal) ? "[" + describe(literal) + "]" : *lhWriteToBuffer(literal));
  }
  return text.str();
}

// Holds a session that collects at every allocation, so a reference the compiler fails to keep
// rooted is likely to show up as wrong output.
class Compiler : public testing::Test {
 protected:
  // The debug flag is global and would otherwise change the bytes expected by later tests.
  ~Compiler() override { lhDebugMode = false; }

  static std::string compiled(std::string_view source) {
    lhRef expression = kNil;
    EXPECT_EQ(lhReadText(source, expression), 0);
    // The code is rooted because describing it prints literals, which may allocate and so collect.
    const Root code = lhCompileExpression(expression, kNil);
    return describe(code);
  }

  LispSession session_{Collection::kAtEveryAllocation};
};

TEST_F(Compiler, EmitsTheExactBytes) {
  // Arguments are compiled last to first: in (+ 1 2) the 2 becomes literal 3 and the 1 literal 4.
  // In the call of f both 1s share literal 3, while the two equal strings keep slots 4 and 5. Jump
  // operands are absolute offsets, high byte first: in (if #f 1) the operand 00 09 leads to the
  // final 0d, at offset 9.
  const std::pair<const char*, const char*> cases[] = {
      {"(define pp-top (named-lambda pp-top (*stack) (car *stack)))",
       "12 00 04 03 11 06 04 04 04 0d | [12 01 07 00 02 1c 0d] | pp-top"},
      {"(named-lambda gcd integers (fold-left gcd2 0 integers))",
       "12 00 04 03 11 0d | [13 00 28 00 03 03 16 02 02 07 00 02 10 04 04 10 05 05 10 05 06 0c 03"
       " | (integers) | 0 | gcd2 | fold-left]"},
      {"(lambda (x #!optional env) (if (f env) (h (g x)) (h (g x) env)))",
       "12 00 04 03 11 0d | [14 01 02 28 00 03 03 15 03 02 01 00 12 04 04 09 00 02 07 00 02 10 05 "
       "05 0b 01 02 00 2a 07 01 02 10 05 06 0b 01 10 05 07 0c 01 07 00 02 10 07 01 02 10 05 06 0b "
       "01 10 05 07 0c 02 | (env) | (**default**) | f | g | h]"},
      {"(lambda (&rest r &key (k 1 k?) &aux (a 2)) a)",
       "12 00 04 03 11 0d | [13 00 28 00 06 03 17 04 02 03 09 00 04 01 00 15 04 05 09 00 03 04 06 "
       "09 00 05 16 02 02 07 00 05 0d | (r k k? a) | :k | 1 | 2]"},
      {"(f 1 \"s\" \"s\" 1 #t ())",
       "12 00 0f 10 0e 10 04 03 10 04 04 10 04 05 10 04 03 10 05 06 0c 06 | 1 | \"s\" | \"s\" | f"},
      {"(+ 1 2)", "12 00 04 03 10 04 04 21 0d | 2 | 1"},
      {"(+ 1)", "12 00 04 03 10 05 04 0c 01 | 1 | +"},
      {"(if #f 1)", "12 00 0f 02 00 09 04 03 0d 0d | 1"},
      {"(not (if #t () #t))", "12 00 0e 02 00 0a 0f 03 00 0b 0e 1a 0d"},
      {"(not (cond (#t) (() #t)))", "12 00 0e 02 00 09 03 00 11 0f 02 00 11 0e 03 00 11 1a 0d"},
      {"(and #t #t ())", "12 00 0e 02 00 0c 0e 02 00 0c 0f 0d 0d"},
      {"(while #t)", "12 00 03 00 06 0f 0e 01 00 05 0d"},
      {"(catch #t ())", "12 00 0e 30 00 08 0f 31 0d"},
      {"(unwind-protect #t ())", "12 00 04 03 11 32 0e 2c 33 0b 00 2f 0d | [12 00 0f 0d]"},
      {"(delay #t)", "12 00 04 03 20 0d | [12 00 0e 0d]"},
      {"(not (let ((a #t) b) b))", "12 00 0f 10 0e 10 28 02 02 03 07 00 03 29 1a 0d | (a b)"},
      {"(let* (a b) a)", "12 00 0f 10 28 01 02 03 0f 10 28 01 02 04 07 01 02 0d | (a) | (b)"},
      {"(letrec (a (b #t)) a)", "12 00 0f 10 10 28 02 02 03 0e 09 00 03 07 00 02 0d | (a b)"},
      {"(let f ((a #t)) f)",
       "12 00 0f 10 28 01 02 03 0e 10 04 04 11 09 00 02 0c 01 | (f) | [12 01 07 01 02 0d]"},
      {"(not (multiple-value-bind (a) #t))",
       "12 00 0e 2b 03 03 04 15 02 02 0f 29 29 1a 0d | (a) | (a)"},
      {"(multiple-value-call f #t)", "12 00 0e 2c 05 03 2e | f"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(compiled(source), expected) << source;
}

// With the flag set, car is fetched as a literal and called through 0b 01, followed by a separate
// 0d. Without it, the first case above has car as the single byte 1c, and calls in last position
// use 0c, with no 0d after them.
TEST_F(Compiler, LeavesEveryCallAFrameInDebugMode) {
  lhDebugMode = true;
  EXPECT_EQ(compiled("(lambda () (car (the-environment)))"),
            "12 00 04 03 11 0d | [12 00 34 10 05 03 0b 01 0d | car]");
}

TEST_F(Compiler, ListsDamagedCodeWithoutTrustingIt) {
  // Allocates no literal slots at all, so every literal number in the bytes below is out of range.
  const Root code = lhNewCode(kFirstLiteral);
  // The length is given because the text starts with a zero byte, which would end an ordinary C
  // string at once.
  const Root bytes = lhNewStringFromBytes({"\x00\x35\x04\x09\x29\x29\x08\x01\x01\x28\x01", 11});
  const lhRef name = lhInternName("X");
  codeBytecode(code) = bytes;
  codeName(code) = name;
  // Unknown bytes are listed singly and decoding resumes at the next one. LIT 09 names a missing
  // literal and shows (). At offset 9 the byte 28 has too few bytes left for its operands, so it
  // is listed as unknown, and then the 01 after it is tried as an instruction of its own and fails
  // in the same way.
  lhDecodeProcedure(lhStandardOutputPort(), code, kNil);
  EXPECT_EQ(session_.takeOutput(),
            "\nX:0000 00       <UNKNOWN>"
            "\nX:0001 35       <UNKNOWN>"
            "\nX:0002 04 09       LIT 09 ; ()"
            "\nX:0004 29          UNFRAME"
            "\nX:0005 29          UNFRAME"
            "\nX:0006 08 01 01    IREF 01 01 ; ()"
            "\nX:0009 28       <UNKNOWN>"
            "\nX:000a 01       <UNKNOWN>");
}

}  // namespace
