#include "flaexport/fla/contents_stream.h"

#include "resources/kestrow/ids.h"

namespace kestrow {
namespace {

using namespace std::string_view_literals;

constexpr auto kMediaClass =
    "\x00\xFF\xFF\x01\x00\x0A\x00"
    "CMediaBits\x05"sv;
constexpr auto kMediaClassReference = "\x03\x80\x05"sv;
constexpr auto kNoMedia = "\x00"sv;

// A library item claims to have been imported from a file of the layer's name in this folder.
constexpr auto kFolder = ".\\"sv;
constexpr auto kExtension = ".png"sv;
constexpr size_t kMaxStemLength = UINT8_MAX - kFolder.size() - kExtension.size();

constexpr Field kItemStamp{28, 1};

// In the tail.
constexpr Field kNextMediaNumber{2, 1};
constexpr Field kStageWidth{11, 4};
constexpr Field kStageHeight{19, 4};
constexpr Field kBackgroundRed{60, 1};
constexpr Field kBackgroundGreen{61, 1};
constexpr Field kBackgroundBlue{62, 1};
constexpr Field kColorClassReferences[] = {{177, 1}, {195, 1}};

void writeLibraryItem(RecordWriter& stream, const FlashLayer& layer, size_t index) {
  const int number = static_cast<int>(index) + 1;
  const std::string fileName = layer.name.substr(0, kMaxStemLength).append(kExtension);
  stream.write(index == 0 ? kMediaClass : kMediaClassReference);
  stream.write(counted(mediaStreamName(index)));
  stream.write(counted(fileName));
  stream.write(std::string{static_cast<char>(number), '\0'});
  stream.write(counted(std::string(kFolder) + fileName));

  std::string rest = stream.load(IDR_CONTENTS_BITMAP);
  writeLittleEndian(rest, kItemStamp, number * 4 + 1);
  stream.write(rest);
}

// Classes and objects are numbered together as they occur. The page's class and the page come
// first, then the bitmaps' class and the bitmaps, if there are any.
int colorClassNumber(int bitmapCount) { return bitmapCount > 0 ? bitmapCount + 4 : 3; }

void writeStage(RecordWriter& stream, const FlashFile& file) {
  const int bitmapCount = static_cast<int>(file.layers().size());
  std::string tail = stream.load(IDR_CONTENTS_TAIL);
  writeLittleEndian(tail, kNextMediaNumber, bitmapCount + 1);
  writeLittleEndian(tail, kStageWidth, twips(file.width()));
  writeLittleEndian(tail, kStageHeight, twips(file.height()));
  writeLittleEndian(tail, kBackgroundRed, file.background().red);
  writeLittleEndian(tail, kBackgroundGreen, file.background().green);
  writeLittleEndian(tail, kBackgroundBlue, file.background().blue);
  for (const Field field : kColorClassReferences) {
    writeLittleEndian(tail, field, colorClassNumber(bitmapCount));
  }
  stream.write(tail);
}

}  // namespace

void writeContents(RecordWriter& stream, const FlashFile& file) {
  stream.write(stream.load(IDR_CONTENTS_HEAD));
  for (size_t i = 0; i < file.layers().size(); ++i) writeLibraryItem(stream, file.layers()[i], i);
  if (file.layers().empty()) stream.write(kNoMedia);
  writeStage(stream, file);
}

}  // namespace kestrow
