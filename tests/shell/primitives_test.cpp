/*
 * Checks the primitives that registerAllPrimitives puts into a live Lisp engine against a fixed
 * total and against the documents in docs/primitives/. The total comes from a walk over the heap's
 * cells, the names from a walk over the packages' symbols. A small reader of Markdown gathers the
 * documented names, and both sides are put in lower case so that they can be compared. The engine
 * is started once for the whole suite, and the tests only read from it.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lisp/embed/engine.h"
#include "lisp/machine/execute.h"
#include "lisp/memory/heap.h"
#include "lisp/memory/lists.h"
#include "lisp/memory/packages.h"
#include "platform/os/files.h"
#include "shell/lisp_host.h"

namespace shell {
namespace {

class DefinitionChain : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Being static, the hooks stay valid after this function returns, for as long as the engine
    // may use the pointer.
    static const lhHostHooks none;
    ASSERT_TRUE(lhStartEngine(&none) && lhWithErrorTarget(registerAllPrimitives));
    // A primitive whose name was defined again is garbage by now. Without this collection its cell
    // would still be counted, and the clash would go unnoticed.
    lhCollectGarbage();
  }
};

// A name that two families both define would leave one cell fewer.
TEST_F(DefinitionChain, DefinesEveryPrimitiveOnce) {
  int primitives = 0;
  for (const std::span<lhCell> segment : lhNodeSegments()) {
    for (const lhCell& cell : segment) {
      if (cell.type == lhType::kSubr || cell.type == lhType::kXSubr) ++primitives;
    }
  }
  // The heap must hold 715 cells of the two types, since 715 - 12 = 703.
  constexpr int kNativeMethods = 12;
  EXPECT_EQ(primitives - kNativeMethods, 703)
      << "This counts the rows of all the primitive tables that registerAllPrimitives defines, the "
         "engine's and the host's. A row added or removed changes it by one: change the number "
         "here by as many. One short of what you expect means that two rows give the same name.";
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& character : lower) {
    // std::tolower is undefined for negative values, which a plain char can have outside ASCII,
    // hence the cast.
    character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  }
  return lower;
}

// The names in code in the first column of a document's tables, as "| `wx-show`, `wx-hide`
// (`wx-raise`) | ...", and those that begin a paragraph as a call, as "`(dump-jpeg-data path)`
// ...".
std::set<std::string> documentedNames(const std::filesystem::path& document) {
  std::set<std::string> names;
  // A document that cannot be read counts as empty, so its primitives are then reported as
  // missing.
  std::istringstream text(os::readFile(document.string()).value_or(""));
  for (std::string line; std::getline(text, line);) {
    // In the example above, the name starts at 2 and the space is found at 16, which leaves the 14
    // letters of dump-jpeg-data.
    if (line.starts_with("`("))
      names.insert(lowerCase(line.substr(2, line.find_first_of(" )") - 2)));
    if (!line.starts_with('|')) continue;
    // Takes what lies between the first two bars. In a row without a second bar the length is cut
    // to the rest of the line.
    const std::string_view cell = std::string_view(line).substr(1, line.find('|', 1) - 1);
    for (size_t open = cell.find('`'); open != cell.npos; open = cell.find('`', open)) {
      const size_t close = cell.find('`', open + 1);
      // A backtick without a partner ends the search of this cell, and the names found before it
      // are kept.
      if (close == cell.npos) break;
      names.insert(lowerCase(cell.substr(open + 1, close - open - 1)));
      open = close + 1;
    }
  }
  return names;
}

std::set<std::string> documentedNames() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(DOCS_FOLDER "/primitives")) {
    names.merge(documentedNames(entry.path()));
  }
  return names;
}

// The primitives by their names with their packages.
std::set<std::string> definedPrimitives() {
  std::set<std::string> names;
  // Only symbols among a package's externals are seen here, whereas the count over the heap takes
  // in a primitive wherever it is bound.
  for (lhRef package = lhPackageList; package; package = nextPackage(package)) {
    const std::string packageName = lowerCase(stringView(car(packageNames(package))));
    for (const lhRef bucket : elements(packageExternals(package))) {
      for (const lhRef symbol : ListElements(bucket)) {
        const lhRef value = symbolValue(symbol);
        if (hasType(value, lhType::kSubr) || hasType(value, lhType::kXSubr)) {
          names.insert(packageName + ":" + lowerCase(stringView(symbolName(symbol))));
        }
      }
    }
  }
  return names;
}

// A primitive p:wx-show is found either as p:wx-show or as wx-show, the part after the first
// colon.
bool isDocumented(const std::string& primitive, const std::set<std::string>& documented) {
  return documented.contains(primitive) ||
         documented.contains(primitive.substr(primitive.find(':') + 1));
}

// Each primitive has its line in docs/primitives/, under its name with or without its package.
TEST_F(DefinitionChain, DocumentsEveryPrimitive) {
  const std::set<std::string> documented = documentedNames();
  // Gathers all the missing names, so that one failure lists everything there is to document.
  std::string missing;
  for (const std::string& primitive : definedPrimitives()) {
    if (!isDocumented(primitive, documented)) missing += " " + primitive;
  }
  EXPECT_TRUE(missing.empty()) << "give each a line in a table of docs/primitives/:" << missing;
}

// The number that a document states between `before` and `after`, or -1.
int statedCount(const std::string& document, std::string_view before, std::string_view after) {
  const std::string text = os::readFile(document).value_or("");
  // The words in `before` may also occur without a number. With "These " and " primitives", the
  // text "These names" is passed over and a later "These 40 primitives" gives 40. The -1 matches
  // no real count, so a missing statement or document fails the test.
  for (size_t at = text.find(before); at != text.npos; at = text.find(before, at + 1)) {
    const char* const digits = text.data() + at + before.size();
    int count = 0;
    const auto [end, error] = std::from_chars(digits, text.data() + text.size(), count);
    if (error == std::errc() &&
        std::string_view(end, text.data() + text.size()).starts_with(after)) {
      return count;
    }
  }
  return -1;
}

// How many primitives these documents of docs/primitives/ give a line to.
int documentedPrimitives(std::initializer_list<const char*> documents) {
  // As a set, this counts a name once even if several documents list it.
  std::set<std::string> documented;
  for (const char* document : documents) {
    documented.merge(documentedNames(DOCS_FOLDER "/primitives/" + std::string(document)));
  }
  int count = 0;
  for (const std::string& primitive : definedPrimitives()) {
    // Goes through the defined primitives, so a documented name that is no primitive adds nothing,
    // while one listed without its package counts for each package that has it.
    count += isDocumented(primitive, documented) ? 1 : 0;
  }
  return count;
}

// A primitive added to a document of docs/primitives/ changes these.
TEST_F(DefinitionChain, TheDocumentsCountThePrimitivesTheyList) {
  EXPECT_EQ(statedCount(DOCS_FOLDER "/primitives/photoshop.md", "These ", " primitives"),
            documentedPrimitives({"photoshop.md"}));
  // The README's figure covers both documents, so a primitive added to photoshop.md can change two
  // stated numbers.
  EXPECT_EQ(statedCount(DOCS_FOLDER "/../README.md", "program ", " primitives"),
            documentedPrimitives({"photoshop.md", "toolkit.md"}));
}

}  // namespace
}  // namespace shell
