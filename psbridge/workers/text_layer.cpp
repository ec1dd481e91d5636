/*
 * Makes a text layer by sending one make event with a complete description of it. psNewTextLayer
 * builds the nested descriptor from the put functions, each of which fills one part: warp, click
 * point, shape, character style and paragraph style. Only the text comes from the caller; font,
 * size, colour and position are constants here. Many keys are string identifiers, which the host
 * looks up at each use.
 */
#include "psbridge/workers/text_layer.h"

#include "psbridge/workers/event.h"

namespace {

// The style is "warpNone" and the amounts are 0, so the text is left straight; the rotation still
// names an axis.
void putWarp(Descriptor& warp) {
  warp.enumerated("warpStyle", "warpStyle", "warpNone")
      .real("warpValue", 0)
      .real("warpPerspective", 0)
      .real("warpPerspectiveOther", 0)
      .enumerated("warpRotate", "Ornt"_id, "Hrzn"_id);
}

// Percentages, not pixels: about 19 across and 18 down.
void putClickPoint(Descriptor& point) {
  point.percent("Hrzn"_id, 19.1919).percent("Vrtc"_id, 18.1395);
}

// One shape of kind 'Pnt ', the same code that psNewTextLayer gives as the class of the click
// point. Keep the two in step.
void putShapes(List& shapes) {
  shapes.object("textShape",
                [](Descriptor& shape) { shape.enumerated("TEXT"_id, "TEXT"_id, "Pnt "_id); });
}

// The font is named three times, by PostScript name, family and style. Change all three together,
// or they will describe different fonts. Sizes and shifts are in points, while the scales are
// whole percentages, so 100 means unscaled.
void putTextStyle(Descriptor& style) {
  style.text("fontPostScriptName", "TimesNewRomanPSMT")
      .text("FntN"_id, "Times New Roman PS MT")
      .text("FntS"_id, "Roman")
      .integer("Scrp"_id, 0)
      .integer("FntT"_id, 1)
      .points("Sz  "_id, 84)
      .boolean("syntheticBold", false)
      .boolean("syntheticItalic", false)
      .points("Ldng"_id, 9.8)
      .boolean("autoLeading", false)
      .integer("HrzS"_id, 100)
      .integer("VrtS"_id, 100)
      .integer("Trck"_id, 0)
      .boolean("AtKr"_id, false)
      .points("Bsln"_id, 0)
      .enumerated("fontCaps", "fontCaps", "Nrml"_id)
      .enumerated("baseline", "baseline", "Nrml"_id)
      .boolean("Undl"_id, false)
      .boolean("strikethrough", false)
      .boolean("ligature", true)
      .boolean("oldStyle", false)
      .boolean("proportionalNumbers", true)
      .boolean("Rtt "_id, true)
      .enumerated("baselineDirection", "baselineDirection", "withStream")
      .real("mojiZume", 0)
      .enumerated("gridAlignment", "gridAlignment", "roman")
      .enumerated("hyphenationLanguage", "hyphenationLanguage", "englishLanguage")
      .integer("wariChuCount", 1)
      .real("wariChuScale", 1)
      .integer("wariChuWidow", 25)
      .integer("wariChuOrphan", 25)
      .boolean("noBreak", false)
      .rgbColor("Clr "_id, 0, 131.996, 255)
      .boolean("Fl  "_id, true)
      .boolean("Strk"_id, false)
      .boolean("fillFirst", false)
      .enumerated("verticalUnderlinePosition", "verticalUnderlinePosition",
                  "verticalUnderlineLeft");
}

// Word spacing alone has room to vary, from 0.8 to 1.33 around a desired 1. The letter values are
// all 0 and the glyph values all 1, so minimum and maximum leave no play. Hyphenation asks for
// words of at least 8 letters, with 3 kept before and 3 after the break.
void putParagraphStyle(Descriptor& style) {
  style.enumerated("Algn"_id, "Alg "_id, "Left"_id)
      .points("firstLineIndent", 0)
      .points("startIndent", 0)
      .points("endIndent", 0)
      .points("spaceBefore", 0)
      .points("spaceAfter", 0)
      .boolean("hyphenate", true)
      .integer("hyphenateWordSize", 8)
      .integer("hyphenatePreLength", 3)
      .integer("hyphenatePostLength", 3)
      .integer("hyphenateLimit", 2)
      .real("hyphenationZone", 36)
      .boolean("hyphenateCapitalized", true)
      .real("justificationWordMinimum", 0.8)
      .real("justificationWordDesired", 1)
      .real("justificationWordMaximum", 1.33)
      .real("justificationLetterMinimum", 0)
      .real("justificationLetterDesired", 0)
      .real("justificationLetterMaximum", 0)
      .real("justificationGlyphMinimum", 1)
      .real("justificationGlyphDesired", 1)
      .real("justificationGlyphMaximum", 1)
      .boolean("hangingRoman", false)
      .boolean("burasagari", false)
      .enumerated("preferredKinsokuOrder", "preferredKinsokuOrder", "pushIn")
      .text("mojiKumiName", "None")
      .boolean("textEveryLineComposer", false)
      .real("autoLeadingPercentage", 1.2)
      .enumerated("leadingType", "leadingType", "leadingBelow");
}

// A list of one range, from the first character to `end`, whatever the length of the text.
void putRange(Descriptor& layer, Id rangeKind, int32_t end, Id styleKind,
              void (*putStyle)(Descriptor&)) {
  // Each kind serves twice: `rangeKind` as the key of the list and the class of its item,
  // `styleKind` as the key and the class of the style. The lambda holds references to the
  // parameters, so it must not be kept after putRange returns.
  const auto describe = [&](Descriptor& range) {
    range.integer("From"_id, 0).integer("T   "_id, end).object(styleKind, styleKind, putStyle);
  };
  layer.list(rangeKind, [&](List& ranges) { ranges.object(rangeKind, describe); });
}

}  // namespace

PsStatus psNewTextLayer(const char* text) {
  const auto describe = [&](Descriptor& layer) {
    layer.text("Txt "_id, text)
        .object("warp", "warp", putWarp)
        .object("TxtC"_id, "Pnt "_id, putClickPoint)
        .enumerated("textGridding", "textGridding", "None"_id)
        .enumerated("Ornt"_id, "Ornt"_id, "Hrzn"_id)
        .enumerated("AntA"_id, "Annt"_id, "Anno"_id)
        .list("textShape", putShapes);
    // Character and paragraph styles go into separate lists, each with its own range and its own
    // put function.
    putRange(layer, "Txtt"_id, /*end=*/0, "TxtS"_id, putTextStyle);
    putRange(layer, "paragraphStyleRange", /*end=*/5, "paragraphStyle", putParagraphStyle);
  };
  // The target names only the class, since the layer does not exist yet; its contents follow under
  // 'Usng'.
  return Event("Mk  "_id)
      .reference("null"_id, Form::any("TxLr"_id))
      .object("Usng"_id, "TxLr"_id, describe)
      .play();
}
