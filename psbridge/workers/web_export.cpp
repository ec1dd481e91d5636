/*
 * Exports the current document through the host's Save for Web and deletes slices. Both exports
 * send the same event and add the path as an alias under 'In  '; they differ in whether the
 * options come from the caller or from putTestOptions.
 */
#include "psbridge/workers/web_export.h"

#include "psbridge/workers/event.h"

namespace {

// Fixed choices: GIF with 128 colours and a white matte, given as three components of 255.
void putTestOptions(Descriptor& options) {
  options.enumerated("Op  "_id, "SWOp"_id, "OpSa"_id)
      .enumerated("Fmt "_id, "IRFm"_id, "GIFf"_id)
      .boolean("Intr"_id, false)
      .enumerated("RedA"_id, "IRRd"_id, "Sltv"_id)
      .boolean("AuRd"_id, false)
      .integer("NCol"_id, 128)
      .enumerated("Dthr"_id, "IRDt"_id, "Dfsn"_id)
      .integer("DthA"_id, 88)
      .integer("WebS"_id, 0)
      .integer("Loss"_id, 36)
      .boolean("Trns"_id, true)
      .boolean("Mtt "_id, true)
      .integer("MttR"_id, 255)
      .integer("MttG"_id, 255)
      .integer("MttB"_id, 255)
      .boolean("SHTM"_id, false)
      .boolean("SImg"_id, true);
}

}  // namespace

PsStatus psClearSlices() {
  return Event("Dlt "_id)
      .reference("null"_id, Form::enumerated("slice", "Ordn"_id, "Al  "_id))
      .play();
}

// Takes over `options`, which lives until the function returns and so outlasts the play; the
// caller's pointer is empty afterwards.
PsStatus psSaveForWeb(OwnedDescriptor options, const char* path) {
  return Event("Expr"_id)
      .amendedObject("Usng"_id, "SaveForWeb", options.get(),
                     [&](Descriptor& all) { all.alias("In  "_id, path); })
      .play();
}

PsStatus psSaveForWebTest(const char* path) {
  const auto putOptions = [&](Descriptor& options) {
    putTestOptions(options);
    options.alias("In  "_id, path);
  };
  return Event("Expr"_id).object("Usng"_id, "SaveForWeb", putOptions).play();
}
