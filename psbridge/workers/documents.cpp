#include "psbridge/workers/documents.h"

#include "psbridge/workers/event.h"

PsStatus psOpenDocument(const char* path) {
  if (!ActionDescriptorSuite) return kPsNoDescriptorSuite;
  return Event("Opn "_id).alias("null"_id, path).play();
}

PsStatus psNewDocument(int32_t width, int32_t height, int32_t resolution) {
  if (!ActionDescriptorSuite) return kPsNoDescriptorSuite;
  const auto describe = [&](Descriptor& document) {
    document.classId("Md  "_id, "RGBM"_id)
        .pixels("Wdth"_id, width)
        .pixels("Hght"_id, height)
        .unitFloat("Rslt"_id, "#Rsl"_id, resolution)
        .enumerated("Fl  "_id, "Fl  "_id, "Trns"_id);
  };
  return Event("Mk  "_id).object("Nw  "_id, "Dcmn"_id, describe).play();
}

PsStatus psSaveDocument() { return Event::playBare("save"_id); }

PsStatus psSaveDocumentAs(const char* path, bool asCopy) {
  Event save("save"_id);
  save.classId("As  "_id, "Pht3"_id).alias("In  "_id, path);
  if (asCopy) save.boolean("Cpy "_id, true);
  return save.play();
}

PsStatus psSaveDocumentAsPng(const char* path) {
  const auto adaptiveWithoutInterlace = [](Descriptor& png) {
    png.enumerated("PGIT"_id, "PGIT"_id, "PGIN"_id).enumerated("PNGf"_id, "PNGf"_id, "PGAd"_id);
  };
  return Event("save"_id)
      .object("As  "_id, "PNGF"_id, adaptiveWithoutInterlace)
      .alias("In  "_id, path)
      .play();
}

PsStatus psRevertDocument() { return Event::playBare("Rvrt"_id); }

PsStatus psSelectDocByOffset(int32_t offset) {
  return Event("slct"_id).reference("null"_id, Form::offset("Dcmn"_id, offset)).play();
}

PsStatus psAssignProfile(const char* name) {
  return Event("assignProfile").reference("null"_id, kCurrentDocument).text("profile", name).play();
}

PsStatus psCloseDocument() {
  return Event("Cls "_id).enumerated("Svng"_id, "YsN "_id, "N   "_id).play();
}

PsStatus psStandardEditMode() {
  return Event("Cler"_id).reference("null"_id, Form::property("QucM"_id), kCurrentDocument).play();
}
