// Effects from their stored blocks to their pixels.
#include "flaexport/effects/renderer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "flaexport/psd/effect_blocks.h"
#include "samples/builder/effect_descriptors.h"
#include "samples/builder/legacy_effects.h"
#include "tests/flaexport/support/error_of.h"
#include "tests/flaexport/support/images.h"

namespace kestrow {
namespace {

using namespace builder;

// Differs from the 120 and 25 degrees of usual(), so an effect that takes its angle from the wrong
// place gives another picture.
constexpr int32_t kGlobalAngle = 77;
constexpr int kFullTurn = 360;
// 20 by 15 pixels, away from the origin and partly at negative x, so that a position taken
// relative to the wrong corner shows.
constexpr Rect kBounds{-3, 5, 17, 20};

// Every channel varies, and the alpha has a soft side, a hard side and a hole.
LayerImage subject() {
  // Along y = 5 the alpha formula gives -95 at x = -3, clamped to 0, then 40 at x = 0 and 265 at x
  // = 5, clamped to 255. The hole covers x from 9 to 11 and y from 9 to 12.
  return painted(kBounds, [](int32_t x, int32_t y) {
    const bool inHole = x > 8 && x < 12 && y > 8 && y < 13;
    return Pixel{clampToByte(40 + 12 * x), clampToByte(12 * y), clampToByte(250 - 7 * (x + y)),
                 clampToByte(inHole ? 0 : 45 * x + 20 * y - 60)};
  });
}

// Answers every name with the same opaque tile. Its sides differ, 5 by 3, so swapped axes would
// show.
std::shared_ptr<const LayerImage> findTile(const std::string&) {
  return std::make_shared<LayerImage>(painted({0, 0, 5, 3}, [](int32_t x, int32_t y) {
    return Pixel{clampToByte(60 * x), clampToByte(100 * y), 200, kOpaque};
  }));
}

// Encodes the effects as a stored block and reads them back, so each test that uses this exercises
// the descriptor reader as well as the renderer.
EffectList modern(std::vector<std::pair<std::string, Items>> effects) {
  PsdStream stream = PsdStream::fromBytes(effectsBlock(std::move(effects)));
  EffectList list;
  readDescriptorEffects(stream, kGlobalAngle, findTile, list);
  return list;
}

// The same round trip for the older records, whose reader takes no tile lookup.
EffectList older(const std::vector<std::string>& records) {
  PsdStream stream = PsdStream::fromBytes(legacyBlock(records));
  EffectList list;
  readLegacyEffects(stream, kGlobalAngle, list);
  return list;
}

// Of two items with one key the first counts, so these only fill in what `items` leaves open.
Items usual(Items items = {}) {
  // Appended, never put in front: usual({{"Opct", percent(0)}}) holds two opacities, and the 0
  // comes before the 80.
  items.insert(items.end(), {{"Clr ", color(rgb(0xE02060))},
                             {"Opct", percent(80)},
                             {"blur", pixels(3)},
                             {"Dstn", pixels(5)},
                             {"lagl", degrees(120)},
                             {"Sz  ", pixels(5)},
                             {"Angl", degrees(25)}});
  return items;
}

std::string rainbow() {
  // Stops lie on a scale of 0 to 4096. The middle stops of colour and opacity are at different
  // places, 1600 and 2900, so the two have to be interpolated separately.
  return gradient(
      {colorStop(rgb(0xFF0000), 0), colorStop(rgb(0x10F040), 1600), colorStop(rgb(0x2000FF), 4096)},
      {opacityStop(100, 0), opacityStop(20, 2900), opacityStop(70, 4096)});
}

Items contoured(const std::string& key, int range) {
  // The curve rises to 240 at 100 and falls back to 90, so a table that assumed a steady rise
  // would differ.
  return usual({{"Inpr", percent(range)}, {key, contour({{0, 10}, {100, 240}, {255, 90}})}});
}

Items gradientFill(const std::string& type, int angle = 25) {
  return usual({{"Type", enumerated("GrdT", type)}, {"Angl", degrees(angle)}, {"Grad", rainbow()}});
}

Items stroke(const std::string& position, const std::string& paint, int angle = 25) {
  // Carries what a plain, a gradient and a pattern stroke need all at once; `paint` alone says
  // which is meant.
  return usual({{"Styl", enumerated("FStl", position)},
                {"PntT", enumerated("FrFl", paint)},
                {"Type", enumerated("GrdT", "Lnr ")},
                {"Angl", degrees(angle)},
                {"Grad", rainbow()},
                {"Ptrn", patternNamed("tile")}});
}

Items bevel(const std::string& style, const std::string& direction = "In  ") {
  return usual({{"bvlS", enumerated("BESl", style)},
                {"bvlD", enumerated("BESs", direction)},
                {"hglC", color(rgb(0xFFF0D0))},
                {"hglO", percent(90)},
                {"sdwC", color(rgb(0x102040))},
                {"sdwO", percent(60)}});
}

Items tiles() { return usual({{"Ptrn", patternNamed("tile")}, {"phase", point({2, -4})}}); }

std::string oldBevel(uint8_t style, int32_t depth, bool down = false) {
  // By the order of LegacyBevel's members, -50 is the angle and 3 the blur. The opacities, 230 and
  // 150, travel inside the two colours.
  return legacyBevel({style, rgb(0xFFF0D0, 230), rgb(0x102040, 150), -50, depth, 3, down});
}

// The words of an effect in reference/cases.txt, taken in turn.
class Words {
 public:
  explicit Words(const std::string& text) {
    std::istringstream words(text);
    for (std::string word; words >> word;) words_.push_back(word);
  }

  bool empty() const { return next_ == words_.size(); }

  std::string word() {
    // Thrown rather than returning an empty word, so that a case cut short is reported by name in
    // cases().
    if (empty()) throw std::invalid_argument("a word is missing");
    return words_[next_++];
  }

  // A code of fewer than four letters is written without its blanks.
  std::string code() {
    std::string code = word();
    if (code.size() < 4) code.resize(4, ' ');
    return code;
  }

  int number() { return std::stoi(word()); }
  // The default stands in only for a word that is not there. One that is there but is no number
  // still throws.
  int numberOr(int otherwise) { return empty() ? otherwise : number(); }

  bool flag(const std::string& expected) {
    // A word that does not match is not consumed, so it stays for the next reader, or for end() to
    // complain of.
    const bool taken = !empty() && words_[next_] == expected;
    next_ += taken ? 1 : 0;
    return taken;
  }

  // Passes the value through once every word is used up. The argument is evaluated before the
  // call, so in words.end(legacyRecord(key, words)) the recipe has taken its words by the time
  // they are checked.
  template <typename Value>
  Value end(Value value) const {
    if (!empty()) throw std::invalid_argument("\"" + words_[next_] + "\" is left over");
    return value;
  }

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

// What each recipe of the descriptor form makes of the words that follow it.
const std::map<std::string, std::function<Items(Words&)>> kRecipes = {
    {"usual", [](Words&) { return usual(); }},
    {"tiles", [](Words&) { return tiles(); }},
    {"gradient",
     [](Words& words) {
       const std::string type = words.code();
       return gradientFill(type, words.numberOr(25));
     }},
    {"stroke",
     [](Words& words) {
       // Each code is read in a statement of its own, because C++ leaves the order in which
       // arguments are evaluated open and the two could change places.
       const std::string position = words.code();
       const std::string paint = words.code();
       return stroke(position, paint, words.numberOr(25));
     }},
    {"contoured",
     [](Words& words) {
       const std::string key = words.code();
       return contoured(key, words.number());
     }},
    {"inverted",
     [](Words&) {
       return usual({{"Invr", boolean(true)}});
     }},
    {"edge",
     [](Words&) {
       return usual({{"glwS", enumerated("IGSr", "SrcE")}});
     }},
    {"bevel",
     [](Words& words) {
       // Read first for the same reason: the next argument both tests and takes the words that
       // follow.
       const std::string style = words.code();
       return bevel(style, words.empty() ? "In  " : words.code());
     }},
    {"rainbow",
     [](Words&) {
       return usual({{"Grad", rainbow()}});
     }},
    {"global",
     [](Words&) {
       return usual({{"uglg", boolean(true)}});
     }},
    {"distant",
     [](Words&) {
       return usual({{"Dstn", pixels(9)}, {"Clr ", color(rgb(0x004000))}});
     }},
};

// The older records' recipes: a fill, a bevel's style and depth, or the colours of a glow or a
// shadow.
std::string legacyRecord(const std::string& key, Words& words) {
  // Only "halo" sets an intensity; "green" keeps the default of LegacyHalo.
  const std::map<std::string, LegacyHalo> colors = {
      {"halo", {.color = rgb(0xE02060, 200), .blur = 3, .intensity = 250}},
      {"green", {.color = rgb(0x20C040, 140), .blur = 2}}};
  const std::map<std::string, bool> fromEdge = {{"edge", true}, {"centre", false}};
  if (key == "sofi") {
    if (words.word() != "fill") throw std::invalid_argument("no such fill");
    return legacyFill(rgb(0x3050F0, 128));
  }
  if (key == "bevl") {
    const int style = words.number();
    const int depth = words.number();
    return oldBevel(static_cast<uint8_t>(style), depth, words.flag("down"));
  }
  // An unknown colour makes at() throw, as an unknown "edge" or "centre" does below. cases() turns
  // either into a message that names the case. The colour is looked up before the key, so a bad
  // colour is reported first.
  const LegacyHalo& halo = colors.at(words.word());
  if (key == "isdw" || key == "dsdw") {
    // The angle comes before the distance in the file, so it is taken before the call that reads
    // the other.
    const int angle = words.number();
    return legacyShadow(key, halo, angle, words.number());
  }
  if (key == "iglw") return legacyInnerGlow(halo, fromEdge.at(words.word()));
  if (key == "oglw") return legacyOuterGlow(halo);
  throw std::invalid_argument("no record " + key);
}

struct Case {
  std::string name;
  EffectList effects;
};

// The cases of reference/cases.txt: a name, its effects and the reference's checksum, parted by
// tabs.
std::vector<Case> cases() {
  std::vector<Case> read;
  std::ifstream file(EFFECTS_CASES);
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream fields(line);
    std::string name;
    std::string effects;
    std::getline(fields, name, '\t');
    // The checksum behind the second tab is left unread; the pictures themselves are compared.
    std::getline(fields, effects, '\t');
    std::vector<std::pair<std::string, Items>> modernEffects;
    std::vector<std::string> records;
    // The test is <= so that an empty field still goes round once and fails for want of a word,
    // instead of passing as a case without effects. The same catches a trailing " + ".
    for (size_t start = 0; start <= effects.size();) {
      // For "DrSh usual + SoFi usual" the first end is 10 and the next start 13. The second search
      // finds nothing, end becomes the size, 23, and a start of 26 stops the loop.
      const size_t end = std::min(effects.find(" + ", start), effects.size());
      try {
        Words words(effects.substr(start, end - start));
        const std::string key = words.word();
        // The prefix of the name settles the form for the whole case, so one case cannot mix
        // descriptors and older records.
        if (name.starts_with("legacy: ")) {
          records.push_back(words.end(legacyRecord(key, words)));
        } else {
          const auto recipe = kRecipes.find(words.word());
          if (recipe == kRecipes.end()) throw std::invalid_argument("no such recipe");
          modernEffects.emplace_back(key, words.end(recipe->second(words)));
        }
      } catch (const std::exception& fault) {
        // Adds the case and the text of the effect, since a message such as that of std::stoi
        // names neither.
        throw std::invalid_argument(name + ": " + effects.substr(start, end - start) + ": " +
                                    fault.what());
      }
      start = end + 3;
    }
    // Each effect was either stored or threw, so exactly one of the two lists has entries here.
    read.push_back({name, records.empty() ? modern(modernEffects) : older(records)});
  }
  return read;
}

// What the reference in reference/ draws for a case: it is written apart from the renderer, from
// the plain definitions of the effects, and its own table pins a checksum on each picture.
struct Drawing {
  Rect bounds;
  // Row by row from the top left, four bytes a pixel in the order of Pixel's members.
  std::vector<uint8_t> bytes;
};

const std::map<std::string, Drawing>& referenceDrawings() {
  // Read and decoded once, on the first call; later calls share the map.
  static const std::map<std::string, Drawing> drawings = [] {
    std::map<std::string, Drawing> read;
    std::ifstream file(EFFECTS_EXPECTED);
    for (std::string line; std::getline(file, line);) {
      std::istringstream fields(line);
      std::string name;
      std::string hex;
      Drawing drawing;
      std::getline(fields, name, '\t');
      fields >> drawing.bounds.left >> drawing.bounds.top >> drawing.bounds.right >>
          drawing.bounds.bottom >> hex;
      // Two digits make a byte: "7f" becomes 127.
      for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        drawing.bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
      }
      read.emplace(name, std::move(drawing));
    }
    return read;
  }();
  return drawings;
}

std::string described(const Rect& bounds) {
  return "(" + std::to_string(bounds.left) + ", " + std::to_string(bounds.top) + ", " +
         std::to_string(bounds.right) + ", " + std::to_string(bounds.bottom) + ")";
}

std::string described(const Pixel& pixel) {
  return "blue " + std::to_string(pixel.blue) + " green " + std::to_string(pixel.green) + " red " +
         std::to_string(pixel.red) + " alpha " + std::to_string(pixel.alpha);
}

// Returns its verdict instead of asserting, so a case that fails gives one message and the
// caller's loop goes on to the next.
testing::AssertionResult drawsAsTheReference(const std::string& name, const LayerImage& result) {
  const auto found = referenceDrawings().find(name);
  if (found == referenceDrawings().end()) {
    return testing::AssertionFailure() << "no case \"" << name << "\" in " << EFFECTS_EXPECTED;
  }
  const Drawing& expected = found->second;
  // Checked before any pixel, because the loops below use the reference's bounds to read the
  // result.
  if (result.bounds() != expected.bounds) {
    return testing::AssertionFailure() << name << ": bounds " << described(result.bounds())
                                       << ", the reference's " << described(expected.bounds);
  }
  const auto pixelAt = [&](int32_t x, int32_t y) {
    // In a drawing 20 pixels wide, the pixel one row down and two to the right starts at byte (1 *
    // 20 + 2) * 4 = 88.
    const size_t index = static_cast<size_t>((y - expected.bounds.top) * expected.bounds.width() +
                                             (x - expected.bounds.left)) *
                         sizeof(Pixel);
    // at() throws if the drawing holds too few bytes for its bounds, where [] would read past the
    // end.
    return Pixel{expected.bytes.at(index), expected.bytes.at(index + 1),
                 expected.bytes.at(index + 2), expected.bytes.at(index + 3)};
  };
  int differing = 0;
  std::string first;
  for (int32_t y = expected.bounds.top; y < expected.bounds.bottom; ++y) {
    for (int32_t x = expected.bounds.left; x < expected.bounds.right; ++x) {
      // Equality is exact in all four channels; a difference of one unit counts.
      if (result.at(x, y) == pixelAt(x, y)) continue;
      // All differences are counted but only the first is described, which keeps the message
      // short.
      if (differing++ == 0) {
        first = "at " + std::to_string(x) + ", " + std::to_string(y) + " " +
                described(result.at(x, y)) + ", the reference's " + described(pixelAt(x, y));
      }
    }
  }
  if (differing > 0) {
    return testing::AssertionFailure() << name << " in " << described(expected.bounds) << ": "
                                       << differing << " pixels differ, the first " << first;
  }
  return testing::AssertionSuccess();
}

// The reference reads the same cases, so that neither draws one that the other does not know.
TEST(Renderer, DrawsEveryCaseToTheUnitAsTheReference) {
  std::vector<Case> known;
  try {
    // An exception is caught here so that the failure also names the file of cases.
    known = cases();
  } catch (const std::exception& fault) {
    FAIL() << EFFECTS_CASES << ": " << fault.what();
  }
  std::set<std::string> names;
  for (const Case& drawn : known) {
    names.insert(drawn.name);
    EXPECT_TRUE(drawsAsTheReference(drawn.name, renderLayerEffects(subject(), drawn.effects)));
  }
  // The other direction: the loop above finds cases without a drawing, this one drawings without a
  // case.
  for (const auto& [name, drawing] : referenceDrawings()) {
    EXPECT_TRUE(names.contains(name))
        << "the reference draws \"" << name << "\", which " << EFFECTS_CASES << " does not hold";
  }
  // A repeated name enters the set once, which leaves it smaller than the list.
  EXPECT_EQ(names.size(), known.size()) << "two cases have one name";
}

// Whatever the sign, below a turn or beyond it.
TEST(Renderer, DrawsAGradientAlikeAtAnAngleAndThatPlusWholeTurns) {
  const auto drawn = [](const std::string& type, int angle) {
    return renderLayerEffects(subject(), modern({{"GrFl", gradientFill(type, angle)}}));
  };
  for (const char* type : {"Lnr ", "Rflc", "Angl", "Dmnd"}) {
    // -180 is drawn as stored, and so is the angle a turn below 180.
    for (const int angle : {-160, -90, 0, 25, 90, 180}) {
      const LayerImage once = drawn(type, angle);
      for (const int turns : {-2, -1, 1, 2}) {
        // Among these angles only 180 less one turn comes to -180.
        if (angle + turns * kFullTurn == -180) continue;
        const LayerImage turned = drawn(type, angle + turns * kFullTurn);
        // Stops the test on a mismatch, since the loops read both pictures within the bounds of
        // the first.
        ASSERT_EQ(turned.bounds(), once.bounds());
        int differing = 0;
        for (int32_t y = once.bounds().top; y < once.bounds().bottom; ++y) {
          for (int32_t x = once.bounds().left; x < once.bounds().right; ++x) {
            differing += turned.at(x, y) == once.at(x, y) ? 0 : 1;
          }
        }
        EXPECT_EQ(differing, 0) << type << " at " << angle << " and " << turns << " turns";
      }
    }
  }
}

TEST(Renderer, AGlowTakesItsRoomEvenIfItCannotBeSeen) {
  // A blur of 45 adds 30 pixels a side, while the blur of 3 in usual() adds 3. The bounds grow
  // although the opacity is 0.
  const Items unseen = usual({{"blur", pixels(45)}, {"Opct", percent(0)}});
  EXPECT_EQ(renderLayerEffects(subject(), modern({{"OrGl", unseen}})).bounds(),
            kBounds.grownBy(30));
}

// Whichever composite draws it, an effect that cannot be seen leaves the layer as it was.
TEST(Renderer, AnEffectOfNoOpacityLeavesTheLayerAsItWas) {
  const auto clear = [](Items items) {
    // Put in front so that the zeros win over whatever `items` or usual() holds. All three keys
    // are needed, as a bevel has separate opacities for highlight and shadow.
    items.insert(items.begin(), {{"Opct", percent(0)}, {"hglO", percent(0)}, {"sdwO", percent(0)}});
    return usual(items);
  };
  const auto bevelOf = [&](const std::string& style) {
    return modern({{"ebbl", clear({{"bvlS", enumerated("BESl", style)}})}});
  };
  const LegacyHalo unseen{.color = rgb(0xE02060, 0), .blur = 3, .intensity = 250};
  // Style 5 is drawn without complaint, whereas style 0 is refused in
  // RefusesAnEffectThatLacksWhatItNeeds.
  const LegacyBevel unknown{
      .style = 5, .highlight = rgb(0xFFF0D0, 0), .shadow = {}, .angle = 30, .depth = 5, .blur = 3};
  const LayerImage layer = subject();
  for (const EffectList& effects :
       {modern({{"OrGl", clear({})}}), modern({{"SoFi", clear({})}}),
        modern({{"GrFl", clear({{"Type", enumerated("GrdT", "Lnr ")}, {"Grad", rainbow()}})}}),
        modern({{"IrGl", clear({})}}), modern({{"IrSh", clear({})}}), modern({{"DrSh", clear({})}}),
        bevelOf("InrB"), bevelOf("strokeEmboss"), older({legacyOuterGlow(unseen)}),
        older({legacyInnerGlow(unseen, true)}), older({legacyFill(rgb(0x3050F0, 0))}),
        older({legacyBevel(unknown)})}) {
    const LayerImage result = renderLayerEffects(layer, effects);
    // Effects may enlarge the picture but not shrink it; otherwise the loops could miss part of
    // the layer.
    ASSERT_TRUE(result.bounds().contains(kBounds));
    for (int32_t y = result.bounds().top; y < result.bounds().bottom; ++y) {
      for (int32_t x = result.bounds().left; x < result.bounds().right; ++x) {
        // Inside the layer the whole pixel must match. Outside, only the alpha matters, because
        // the colour of a clear pixel does not show.
        if (kBounds.contains(x, y)) {
          ASSERT_EQ(result.at(x, y), layer.at(x, y)) << x << ", " << y;
        } else {
          ASSERT_EQ(result.at(x, y).alpha, 0) << x << ", " << y;
        }
      }
    }
  }
}

// Lit from straight above, a bevel's outer slope above the layer faces the light, and the one below
// faces away.
TEST(Renderer, LightsTheOuterSlopesFromTheAngle) {
  // Mid grey, so that neither the white highlight nor the black shadow can be mistaken for the
  // layer itself.
  const LayerImage square = painted({0, 0, 12, 12}, solid(rgb(0x808080)));
  const auto legacyOf = [](uint8_t style) {
    return older({legacyBevel({style, rgb(0xFFFFFF), rgb(0x000000), 90, 5, 3})});
  };
  const auto modernOf = [](const std::string& style) {
    return modern({{"ebbl", usual({{"bvlS", enumerated("BESl", style)},
                                   {"bvlD", enumerated("BESs", "In  ")},
                                   {"lagl", degrees(90)},
                                   {"hglC", color(rgb(0xFFFFFF))},
                                   {"hglO", percent(100)},
                                   {"sdwC", color(rgb(0x000000))},
                                   {"sdwO", percent(100)}})}});
  };
  for (const EffectList& effects : {legacyOf(1), legacyOf(3), modernOf("OtrB"), modernOf("Embs")}) {
    const LayerImage result = renderLayerEffects(square, effects);
    // The square covers rows 0 to 11, so -1 and 12 are the rows just outside it, read at a middle
    // column. Red can speak for all channels, as every colour here is a grey.
    EXPECT_GT(result.at(6, -1).red, 250);
    EXPECT_EQ(result.at(6, 12).red, 0);
  }
}

TEST(Renderer, DoesWithoutEmptyCurvesAndGradients) {
  const auto alphas = [](const EffectList& effects) {
    return rowsOf(renderLayerEffects(subject(), effects));
  };
  // A contour without points must draw just what a shadow with no contour draws, even with a range
  // set.
  EXPECT_EQ(alphas(modern({{"DrSh", usual({{"Inpr", percent(50)}, {"TrnS", contour({})}})}})),
            alphas(modern({{"DrSh", usual()}})));

  const LayerImage dot = painted({0, 0, 1, 1}, solid(rgb(0xFFFFFF)));
  const Items empty = usual({{"Type", enumerated("GrdT", "Lnr ")}, {"Grad", gradient({}, {})}});
  // A gradient without stops paints nothing, so the dot stays white.
  EXPECT_EQ(renderLayerEffects(dot, modern({{"GrFl", empty}})).at(0, 0), rgb(0xFFFFFF));
  // No room for a ramp: its first stop, red at 80 percent.
  EXPECT_EQ(renderLayerEffects(dot, modern({{"GrFl", gradientFill("Rdl ")}})).at(0, 0),
            rgb(0xFE3232));
}

TEST(Renderer, RefusesAnEffectThatLacksWhatItNeeds) {
  // In turn: a bevel without a style, a pattern fill without a pattern, a stroke at an unknown
  // position, an effect of unknown kind, and an older bevel of style 0.
  for (const EffectList& effects : {modern({{"ebbl", usual()}}), modern({{"patternFill", usual()}}),
                                    modern({{"FrFX", stroke("????", "SClr")}}),
                                    modern({{"????", usual()}}), older({oldBevel(0, 5)})}) {
    // Shows that the reader kept the effect, so the error below comes from drawing it and not from
    // an empty list.
    ASSERT_TRUE(effects.hasEffects());
    EXPECT_EQ(errorOf([&] { renderLayerEffects(subject(), effects); }), ErrorCode::kBadEffect);
  }
}

TEST(Renderer, RefusesAnOversizedEffectBeforeAllocatingIt) {
  // Refuses every request. A size check made before allocating therefore gives kTooLarge, and one
  // made too late would give kNoMemory. The using declaration keeps the base's other overloads
  // visible, which the override would hide.
  struct NoMemory : TaggedAllocator {
    using TaggedAllocator::allocate;
    void* allocate(size_t) override { return nullptr; }
    void release(void*) override {}
  } allocator;
  const auto failure = [&](const Rect& bounds, const EffectList& effects) {
    // Made before the scope swaps the allocator, because the layer itself needs real memory.
    const LayerImage layer = LayerImage::blank(bounds);
    const AllocatorScope scope(allocator);
    return errorOf([&] { renderLayerEffects(layer, effects); });
  };
  const auto shadow = [](double angle, double distance) {
    // Leaves out usual(), so nothing but the angle and the distance is set. At 135 degrees, 20000
    // pixels are about 14142 along each axis.
    return modern({{"DrSh", {{"lagl", degrees(angle)}, {"Dstn", pixels(distance)}}}});
  };

  // Too wide, too high, within 16 bits but vast, and beyond any integer.
  for (const EffectList& effects :
       {shadow(180, 17000), shadow(90, 66000), shadow(135, 20000), shadow(30, 1e300)}) {
    EXPECT_EQ(failure(kBounds, effects), ErrorCode::kTooLarge);
  }
  // Each of these adds three pixels on every side.
  for (const EffectList& effects :
       {modern({{"OrGl", usual()}}), modern({{"ebbl", bevel("PlEb")}}),
        modern({{"FrFX", {{"Styl", enumerated("FStl", "OutF")}, {"Sz  ", pixels(3)}}}}),
        modern({{"FrFX", {{"Styl", enumerated("FStl", "CtrF")}, {"Sz  ", pixels(7)}}}}),
        older({legacyOuterGlow({.color = {}, .blur = 3})})}) {
    // Three pixels a side add 6: a width of kMaxImageWidth - 5 ends one over the limit, while
    // kMaxImageWidth - 6 just reaches it, passes the check and fails only at the allocation. The
    // centred stroke of 7 adds half its size, cut to 3.
    EXPECT_EQ(failure({0, 0, kMaxImageWidth - 5, 1}, effects), ErrorCode::kTooLarge);
    EXPECT_EQ(failure({0, 0, kMaxImageWidth - 6, 1}, effects), ErrorCode::kNoMemory);
  }
}

}  // namespace
}  // namespace kestrow
