/*
 * Saves workspaces as images and restores them, whole or damaged. The Images tests save to one
 * scratch file, edit its bytes and check both the report and that the running workspace is
 * untouched. The ImageShapes test damages live cells instead, so that the file is well formed but
 * its contents are not. Some tests also look at the bytes themselves and at starting an engine
 * from a file.
 */
#include "lisp/persist/image.h"

#include <gmock/gmock.h>

#include "lisp/embed/engine.h"
#include "lisp/embed/entries.h"
#include "platform/os/files.h"
#include "tests/lisp/support/lisp_session.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kSave = R"((save (string-append *scratch* "image")))";
constexpr const char* kRestore = R"((restore (string-append *scratch* "image")))";

class Images : public testing::Test {
 protected:
  std::string path() const { return lisp.scratch().path("image"); }

  std::string saved() {
    EXPECT_EQ(lisp.eval(kSave), "#t");
    return os::readFile(path()).value_or("");
  }

  // What restoring it reports, having left the workspace alone.
  std::string refusalOf(std::string_view image) {
    // Defined after the image was saved, so the image does not contain it. Had the restore
    // replaced the workspace before refusing, witness would be unbound.
    lisp.eval("(define witness 'alive)");
    EXPECT_TRUE(os::writeFile(path(), image));
    const std::string report = lisp.eval(kRestore);
    EXPECT_EQ(lisp.eval("witness"), "alive");
    return report;
  }

  LispSession lisp;
};

TEST_F(Images, HeaderAndRecordsAreTheSameOnEveryBuild) {
  using namespace std::string_literals;
  // One value for each kind of record looked for below. 2000000000 is there because it is too
  // large to be held in a reference, and so has a record of its own.
  lisp.eval(R"((define kept (list (cons -1 '()) "four" 1.5 2000000000 (vector 1 2) #\a)))");
  const std::string image = saved();
  EXPECT_THAT(image, StartsWith("\xff\xff\0\0"s));
  // The s suffix keeps the zero bytes inside these strings. Numbers are stored low byte first, and
  // a small integer n as 2n + 1: the vector of 1 and 2 has a count of 2 and then 3 and 5, and -1
  // becomes four ff bytes.
  for (const std::string& record :
       {"\1\xff\xff\xff\xff\0\0\0\0"s, "\5\4\0\0\0four"s, "\4\0\0\0\0\0\0\xf8\x3f"s,
        "\3\0\x94\x35\x77\0\0\0\0"s, "\x9\2\0\0\0\3\0\0\0\5\0\0\0"s, "\17a\0\0\0\0\0\0\0"s,
        "\14CONS\0"s, "\15APPLY\0"s}) {
    EXPECT_NE(image.find(record), image.npos) << testing::PrintToString(record);
  }
  EXPECT_THAT(image, testing::EndsWith("\0\0\0\0\0"s));
}

TEST_F(Images, TheEngineStartsOnAnImageOrElseAfresh) {
  static const lhHostHooks hooks;
  lisp.eval("(define kept 42)");
  const std::string image = saved();
  ASSERT_TRUE(lhStartEngine(&hooks, {}, path().c_str()));
  EXPECT_EQ(lisp.eval("kept"), "42");

  // Half an image and a missing file are treated alike: the start succeeds, with a fresh workspace
  // in which kept is not bound.
  ASSERT_TRUE(os::writeFile(path(), image.substr(0, image.size() / 2)));
  for (const std::string& unusable : {path(), path() + ".missing"}) {
    ASSERT_TRUE(lhStartEngine(&hooks, {}, unusable.c_str()));
    EXPECT_EQ(lisp.eval("(bound? 'kept)"), "()");
  }
}

TEST_F(Images, AFailedSaveLeavesTheEarlierFile) {
  const std::string image = saved();
  // A continuation cannot be saved. The save fails on reaching it, and the earlier file must still
  // be there byte for byte.
  lisp.eval("(define k (call/cc identity))");
  EXPECT_THAT(lisp.eval(kSave), StartsWith("!! bad pointer found during image save"));
  EXPECT_EQ(os::readFile(path()), image);
}

TEST_F(Images, ATruncatedImageIsRefused) {
  const std::string image = saved();
  // Covers an empty file, a cut near the start, a cut in the middle and the loss of just the last
  // byte.
  for (const size_t length : {size_t{0}, size_t{16}, image.size() / 2, image.size() - 1}) {
    EXPECT_EQ(refusalOf(image.substr(0, length)), "!! damaged image: it ends too soon");
  }
}

TEST_F(Images, DamagedBytesAreRefused) {
  using namespace std::string_literals;
  // Gives the image a record that is easy to find: a count of 3, followed by 7 stored as 15, which
  // is octal 17.
  lisp.eval("(define kept (vector 7 7 7))");
  const std::string image = saved();
  // Both halves of these eight bytes are damaged in turn by the first two cases.
  const std::string header = image.substr(0, 8);
  const struct {
    std::string sound, damaged, report;
  } kCases[] = {
      {header, "\xff\xff\xff\x7f" + header.substr(4), "bad header"},
      {header, header.substr(0, 4) + "\0\0\0\0"s, "bad header"},
      {"\x9\3\0\0\0\17"s, "\x9\xff\xff\xff\xff\17"s, "it ends too soon"},
      {"\x9\3\0\0\0\17"s, "\x9\3\0\0\0\4"s, "bad offset"},
      {"\x9\3\0\0\0\17"s, "\22\3\0\0\0\17"s, "bad cell type"},
      {"\x9\3\0\0\0\17"s, "\2\3\0\0\0\17"s, "bad cell at"},
      {"\x9\3\0\0\0\17"s, "\0\2\0\0\0\x9\3\0\0\0\17"s, "bad position"},
      {"\14CONS\0"s, "\14C~NS\0"s, "no definition for subr: CNS"},
      {"\14CONS\0"s, "\15CONS\0"s, "no definition for xsubr: CONS"},
      {"\5\4\0\0\0LOOM"s, "\5\4\0\0\0DOOM"s, "missing package: LOOM"},
      {"\x12\1\7\0\2\x10\5\3"s, "\x12\1\7\0\2\x10\5\x40"s, "bad cell at"},
  };
  for (const auto& [sound, damaged, report] : kCases) {
    std::string edited = image;
    // Every occurrence is replaced, and the search goes on behind the replacement. In the bad
    // position case the damaged text contains the sound text five bytes in, so searching from the
    // same place again would never end.
    for (size_t at = 0; (at = edited.find(sound, at)) != edited.npos; at += damaged.size()) {
      edited.replace(at, sound.size(), damaged);
    }
    // A pattern that was not found would leave the image sound, and the missing report would then
    // fail the test.
    EXPECT_THAT(refusalOf(edited), HasSubstr(report));
  }
}

// Each line of damage puts a value where the engine expects another kind or shape, such as a
// circular list as a property list or a frame that is its own parent. Saving accepts such cells,
// and restoring has to refuse them.
TEST(ImageShapes, WhatWouldCrashOrHangTheEngineIsRefused) {
  // A cell, an index and a value, stored from here since Lisp is not allowed all of them.
  for (const char* damage : {
           "victim 1 5",
           "victim 2 ring",
           "package 1 (vector)",
           "package 3 '(5)",
           "package 5 package",
           "table 0 ring",
           "frame 0 frame",
           "(%car closure) 0 'bytes",
           "object 2 ring",
       }) {
    SCOPED_TRACE(damage);
    // A new session for each case, since the previous workspace is left damaged.
    LispSession lisp;
    // Ring is a list of two elements whose last pair leads back to the first, so walking it would
    // never reach an end.
    ASSERT_EQ(lisp.eval(R"((begin (define victim (gensym))
                                  (define ring (list '(1) '(2)))
                                  (set-cdr! (cdr ring) ring)
                                  (define package (make-package 'damaged))
                                  (define table (make-table))
                                  (define closure (let ((x 1)) (lambda () x)))
                                  (define frame (procedure-environment closure))
                                  'ready))"),
              "ready");
    // These references are not rooted. That is sound only because nothing is allocated before they
    // are used.
    lhRef store[3];
    ASSERT_EQ(lhEvalText(store, std::string("(values ") + damage + ")"), 3);
    const auto [cell, index, value] = store;
    elements(cell)[fixnumValue(index)] = value;
    ASSERT_EQ(lisp.eval(kSave), "#t");
    EXPECT_THAT(lisp.eval(kRestore), StartsWith("!! damaged image: bad cell at"));
  }
}

}  // namespace
