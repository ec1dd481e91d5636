/*
 * Writes zip archives into the scratch folder and reads their members back through Lisp's
 * `wx-get-url-as-string`. Failed reads are expected to give "() -2".
 */
#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <map>

#include "tests/guiprims/support/toolkit_session.h"

namespace {

// The map sorts the members by name, which sets their order in the archive.
std::string zip(const std::map<std::string, std::string>& members) {
  wxMemoryOutputStream memory;
  wxZipOutputStream archive(memory);
  for (const auto& [name, bytes] : members) {
    archive.PutNextEntry(name);
    archive.Write(bytes.data(), bytes.size());
  }
  // Writes the central directory, so it must precede taking the size.
  archive.Close();
  std::string bytes(memory.GetSize(), '\0');
  memory.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

class Archive : public testing::Test {
 protected:
  // `location` goes in as it is: the caller escapes it.
  std::string read(const std::string& location) {
    return "(wx-get-url-as-string \"file://" + session.scratch().path() + "/" + location + "\")";
  }

  ToolkitSession session{Collection::kAtEveryAllocation};
};

TEST_F(Archive, GivesEveryByteOfAMember) {
  std::string bytes;
  // The first three bytes are 0, so text cut at a null would come out empty.
  for (uint32_t i = 0; i < 100'000; ++i) bytes += static_cast<char>(i * i >> 3);
  session.scratch().write("a.zip", zip({{"dir/all.bin", bytes}, {"empty", ""}}));
  EXPECT_TRUE(session.run("(display " + read("a.zip#zip:dir/all.bin") + ")").output == bytes);
  // An empty member, a name without its folder, and no archive.
  for (const char* nothing : {"a.zip#zip:empty", "a.zip#zip:all.bin", "b.zip#zip:empty"}) {
    EXPECT_EQ(session.eval(read(nothing)), "() -2") << nothing;
  }
}

TEST_F(Archive, IsFoundThroughAnEscapedPath) {
  session.scratch().write("x #1 %41/a.zip", zip({{"m", "wanted"}}));
  session.scratch().write("x #1 A/a.zip", zip({{"m", "decoy"}}));
  // Decoded once, `%2541` is `%41`, the wanted folder; decoded twice it is `A`, the decoy.
  EXPECT_EQ(session.eval(read("x %231 %2541/a.zip#zip:m")), "\"wanted\" 0");
}

TEST_F(Archive, IsReadAfreshAtEachCall) {
  session.scratch().write("a.zip", zip({{"m", "old"}}));
  EXPECT_EQ(session.eval(read("a.zip#zip:m")), "\"old\" 0");
  // "first" sorts before "m", so the member's offset changes too.
  session.scratch().write("a.zip", zip({{"first", "moves the rest"}, {"m", "new"}}));
  EXPECT_EQ(session.eval(read("a.zip#zip:m")), "\"new\" 0");
}

TEST_F(Archive, RefusesADamagedMember) {
  std::string archive = zip({{"m", "abc"}});
  session.scratch().write("a.zip", archive);
  EXPECT_EQ(session.eval(read("a.zip#zip:m")), "\"abc\" 0");
  // The length stays, but the checksum no longer matches.
  archive.at(archive.find("abc")) = 'x';
  session.scratch().write("a.zip", archive);
  EXPECT_EQ(session.eval(read("a.zip#zip:m")), "() -2");
}

}  // namespace
