/*
 * Builds JPEG files from nested pieces, writes them to a scratch folder and compares what the Lisp
 * primitive dump-jpeg-data prints for them. Datasets go into a resource, resources into an APP13
 * section, and sections between the start marker and the scan. Beyond the well-formed case, the
 * tests damage or cut single pieces and expect what was read earlier to survive.
 */
#include <gtest/gtest.h>

#include <string>

#include "guiprims/registration.h"
#include "tests/lisp/support/lisp_session.h"

namespace {

using namespace std::string_literals;

std::string be16(size_t n) { return {static_cast<char>(n >> 8), static_cast<char>(n)}; }
std::string be32(size_t n) { return be16(n >> 16) + be16(n); }
std::string padded(const std::string& bytes) { return bytes + std::string(bytes.size() % 2, '\0'); }

std::string section(char marker, const std::string& payload) {
  // The length field counts its own two bytes but not the marker.
  return "\xFF"s + marker + be16(payload.size() + 2) + payload;
}
std::string jpeg(const std::string& sections) {
  return "\xFF\xD8" + section('\xE0', "JFIF") + sections + section('\xDA', "scan") +
         "pixels\xFF\xD9";
}

std::string dataset(char number, const std::string& value, char record = 2) {
  return "\x1C"s + record + number + be16(value.size()) + value;
}
std::string resource(size_t id, const std::string& name, const std::string& data) {
  // The name is padded together with its length byte, "ab" taking 4 bytes, while the stored data
  // size leaves the padding out: 3 for "odd", which occupies 4.
  return "8BIM" + be16(id) + padded(static_cast<char>(name.size()) + name) + be32(data.size()) +
         padded(data);
}
std::string app13(const std::string& resources) {
  return section('\xED', "Photoshop 3.0\0"s + resources);
}
std::string iptc(const std::string& datasets) { return resource(0x0404, "", datasets); }

// IFD 0 holds a make and a model, and points to a GPS directory that holds one entry.
std::string exif() {
  // The value sits inside the entry's 4 bytes, so at most three letters fit with their closing
  // zero.
  const auto text = [](size_t tag, const std::string& letters) {
    return be16(tag) + be16(2) + be32(letters.size() + 1) + letters +
           std::string(4 - letters.size(), '\0');
  };
  // The offset counts from "MM": 8 bytes of header, 2 of count, 3 * 12 of entries and 4 of next
  // pointer make 50.
  const std::string gpsPointer = be16(0x8825) + be16(4) + be32(1) + be32(50);
  return section('\xE1', "Exif\0\0MM\0*"s + be32(8) + be16(3) + text(0x10F, "Own") +
                             text(0x110, "M1") + gpsPointer + be32(0) + be16(1) + text(1, "N") +
                             be32(0));
}

const std::string kCity = dataset(90, "Ely");
const std::string kCityOnly = R"(((("city" "Ascii" "Ely"))))";

class JpegMetadata : public testing::Test {
 protected:
  std::string dump(const std::string& bytes) {
    return lisp_.eval("(dump-jpeg-data \"" + lisp_.scratch().write("a.jpg", bytes) + "\")");
  }

  LispSession lisp_{Collection::kAtEveryAllocation, gui::registerJpegDataPrimitive};
};

TEST_F(JpegMetadata, ListsEverythingInReverseAndInventsNothing) {
  // Longer than 255, so both bytes of the dataset's length matter.
  const std::string caption(300, 'c');
  const std::string fields = dataset(0, "skipped") + dataset(25, "a") + dataset(105, "News") +
                             dataset(25, "b") + dataset(120, caption);
  EXPECT_EQ(dump(jpeg(exif() +
                      app13(resource(0x03ED, "ab", "odd") + resource(1, "c", "") + iptc(fields)))),
            R"(((("keywords" "list" ("b" "a")) ("description" "Ascii" ")" + caption +
                R"(") ("headline" "Ascii" "News")) ((("GPSLatitudeRef" "Ascii" "N")))" +
                R"( (("Model" "Ascii" "M1") ("Make" "Ascii" "Own")))))");
}

TEST_F(JpegMetadata, FindsNothingWhereThereIsNothing) {
  EXPECT_EQ(dump(jpeg("")), "()");
  EXPECT_EQ(dump(jpeg(section('\xED', "") + section('\xED', "no end") + app13(iptc("")))), "()");
  EXPECT_EQ(dump(jpeg(section('\xE1', "not Exif") + section('\xE1', ""))), "(() ())");
  // The scan marker ends the search, so the valid section after it is not reported.
  EXPECT_EQ(dump(section('\xDA', "") + app13(iptc(kCity))), "()");
  EXPECT_EQ(lisp_.eval("(dump-jpeg-data \"" + lisp_.scratch().path("none") + "\")"), "()");
  EXPECT_EQ(lisp_.eval("(dump-jpeg-data \"" + lisp_.scratch().path() + "\")"), "()");
  EXPECT_EQ(lisp_.eval("(dump-jpeg-data 1)"), "!! incorrect type - 1");
}

TEST_F(JpegMetadata, PassesOverSevenFillBytesButNotEight) {
  // The section's own marker begins with one more FF, so 6 here make 7 in a row, and 7 make 8.
  EXPECT_EQ(dump(jpeg(std::string(6, '\xFF') + app13(iptc(kCity)))), kCityOnly);
  EXPECT_EQ(dump(jpeg(std::string(7, '\xFF') + app13(iptc(kCity)))), "()");
}

TEST_F(JpegMetadata, KeepsWhatCameBeforeTheDamage) {
  const std::string state = dataset(95, "lost");
  // In order: a section length below its own 2 bytes, one past the end of the file, a dataset of
  // another record, a value cut off by its resource, a resource size that is too large, a second
  // IPTC resource, and an oversized foreign resource that hides one. Only the city may be
  // reported, so "lost" must never appear.
  const std::string damaged[] = {
      app13(iptc(kCity)) + "\xFF\xE2" + be16(1) + exif(),
      app13(iptc(kCity)) + "\xFF\xE1" + be16(0xFFFF),
      app13(iptc(kCity + dataset(90, "other record", 1) + state)),
      app13(iptc(kCity + state.substr(0, 6)) + "beyond the resource"),
      app13("8BIM\4\4\0\0"s + be32(0xFFFFFFFF) + kCity),
      app13(iptc(kCity) + iptc(state)),
      app13(iptc(kCity)) + app13("8BIM\0\1\0\0"s + be32(0xFFFFFFFF) + iptc(state)),
  };
  for (const std::string& sections : damaged) EXPECT_EQ(dump(jpeg(sections)), kCityOnly);
}

TEST_F(JpegMetadata, SurvivesAFileCutAnywhere) {
  const std::string last = app13(iptc(kCity));
  for (size_t size = 0; size < last.size(); ++size) {
    // The second section is never complete, so it must neither add an entry nor spoil the first.
    EXPECT_EQ(dump(last + last.substr(0, size)), kCityOnly) << size;
  }
}

}  // namespace
