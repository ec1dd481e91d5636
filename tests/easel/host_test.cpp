/*
 * Drives the host through its suite tables and checks what it counts, how it fails a save and what
 * it reads from a layered file. The first two tests create a Host before they call a suite, then
 * compare its state with what the calls should have left.
 */
#include "easel/host/host.h"

#include <gtest/gtest.h>

#include "easel/host/suites.h"
#include "samples/builder/document.h"
#include "tests/support/scratch_folder.h"

namespace easel {
namespace {

// The leak checks of every other test rest on this.
TEST(Host, CountsWhatIsHeldAndWhatIsMisused) {
  const Host easel;
  host::ActionDescriptor descriptor = nullptr;
  host::ActionReference reference = nullptr;
  host::ActionList list = nullptr;
  kDescriptorSuite.Make(&descriptor);
  kReferenceSuite.Make(&reference);
  kListSuite.Make(&list);
  const host::Handle handle = kHandleSuite.New(1);
  EXPECT_EQ(easel.live(),
            (LiveCounts{.descriptors = 1, .references = 1, .lists = 1, .handles = 1}));

  // The first pass frees the four objects; the second frees them again, which makes four misuses.
  for (int i = 0; i < 2; ++i) {
    kDescriptorSuite.Free(descriptor);
    kReferenceSuite.Free(reference);
    kListSuite.Free(list);
    kHandleSuite.Dispose(handle);
  }
  // A write to a freed descriptor and the release of a suite not acquired here bring the misuses
  // to six.
  kDescriptorSuite.PutInteger(descriptor, 0, 0);
  kBasicSuite.ReleaseSuite(host::ListSuite::kName, host::ListSuite::kVersion);
  EXPECT_EQ(easel.live(), LiveCounts{.misuses = 6});
}

TEST(Host, ASaveThatFailsLeavesTheDocumentUnsaved) {
  Host easel;
  easel.application.open(defaultDocument()).unsaved = true;
  easel.application.savingFails = true;
  host::ActionDescriptor result = nullptr;
  EXPECT_EQ(kControlSuite.Play(&result, "save"_id, nullptr, host::kNeverShowDialogs), kWriteFailed);
  EXPECT_TRUE(easel.application.current()->unsaved);
}

TEST(Host, ReadsTheLayersOfAFile) {
  const auto layer = [](const char* name) {
    return builder::paintedLayer(name, {0, 0, 1, 1}, builder::solid(builder::rgb(0)));
  };
  // Layers are listed from the bottom up. The block's length is given because the literal starts
  // with zero bytes; its four bytes, high byte first, are the id 7.
  const builder::Document file = {
      30,
      20,
      {layer("Low").withOpacity(51), layer("High").hidden().withBlock("lyid", {"\0\0\0\7", 4})}};
  const ScratchFolder folder;
  const std::optional<Document> document = readDocument(folder.write("a.psd", file.bytes()));
  ASSERT_TRUE(document);
  EXPECT_EQ(document->title(), "a.psd");
  const Artwork& artwork = document->artwork;
  EXPECT_EQ(std::pair(artwork.width, artwork.height), std::pair(30.0, 20.0));
  ASSERT_EQ(artwork.layers.size(), 2u);
  const auto fields = [](const Layer& l) { return std::tuple(l.name, l.id, l.visible, l.opacity); };
  EXPECT_EQ(fields(artwork.layers[0]), fields({"Low", 0, true, 51}));
  EXPECT_EQ(fields(artwork.layers[1]), fields({"High", 7, false, 255}));

  // A file cut off after 40 bytes yields no document at all, not a partial one.
  EXPECT_FALSE(readDocument(folder.write("cut.psd", file.bytes().substr(0, 40))));
}

}  // namespace
}  // namespace easel
