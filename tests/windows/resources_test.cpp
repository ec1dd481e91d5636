// What the host reads from the plug-ins' files before it calls them.

#include <gmock/gmock.h>
#include <windows.h>

#include "easel/plugins.h"
#include "easel/property_list.h"
#include "platform/host/counted_string.h"
#include "platform/os/win32/window_dialog.h"

namespace {

using easel::PropertyList;
using testing::ElementsAre;

constexpr const char* kLoomhall = BIN_FOLDER "/Loomhall.8li";
constexpr const char* kKestrow = BIN_FOLDER "/Kestrow.8be";

std::vector<std::string_view> resources(const char* plugin, const char* type) {
  return easel::loadPlugin(plugin).resources(type).value();
}

// The codes lie in the resources with their bytes back to front: ZIL8 there reads as 8LIZ here.
std::string reversed(std::string_view code) { return {code.rbegin(), code.rend()}; }
// Stops at the first zero byte, or takes all the bytes where there is none.
std::string cText(std::string_view bytes) { return std::string(bytes.substr(0, bytes.find('\0'))); }

// Kind, name, entry, enabling rule, and the class and event for scripts.
std::vector<std::string> commandsOf(const char* plugin) {
  std::vector<std::string> commands;
  for (const std::string_view bytes : resources(plugin, PropertyList::kResourceType)) {
    const PropertyList list(bytes);
    // The class and the event are four bytes each, at offsets 4 and 8 of this value, and are
    // reversed like the kind.
    const std::string_view scripting = list.value("hstm"_id);
    commands.push_back(reversed(list.value("kind"_id)) + "|" + list.name() + "|" +
                       list.entryName() + "|" + cText(list.value("enbl"_id)) + "|" +
                       reversed(scripting.substr(4, 4)) + "|" + reversed(scripting.substr(8, 4)));
    // A list that lacks just its last byte must be refused, not read as if it were whole.
    EXPECT_THROW(PropertyList(bytes.substr(0, bytes.size() - 1)), std::runtime_error);
  }
  return commands;
}

TEST(Resources, EachCommandHasItsPropertyList) {
  EXPECT_THAT(commandsOf(kLoomhall),
              ElementsAre("8LIZ|Tessaly 2|PluginMain||TsLy|TsLy",
                          "8LIZ|Tessaly 2 Tools|PluginMainTools|true|TsLT|TsLT"));
  EXPECT_THAT(commandsOf(kKestrow),
              ElementsAre("8BEM|KESTROW...|PluginMain|in (PSHOP_ImageMode, RGBMode)|ktrw|null"));
}

// Walks a terminology by its layout (w a word, c a code, t a counted text), which must use it up.
// Gives its codes and texts, but for the first two texts, which are settings.
std::string walk(std::string_view bytes, std::string_view layout) {
  std::string seen;
  int texts = 0;
  for (const char field : layout) {
    if (field == ' ') continue;
    // A counted text takes its length byte and that many more: 8 bytes for KESTROW, whose count is
    // 7.
    const size_t size = field == 'w' ? 2 : field == 'c' ? 4 : 1 + static_cast<uint8_t>(bytes.at(0));
    if (field == 'c') seen += reversed(bytes.substr(0, size)) + "|";
    if (field == 't' && ++texts > 2) seen += std::string(bytes.substr(1, size - 1)) + "|";
    // Throws if the field is larger than what is left, so a layout too long for the bytes fails
    // here, and one too short fails at the check after the loop.
    bytes = bytes.substr(size);
  }
  EXPECT_EQ(bytes, "");
  return seen;
}

TEST(Resources, EachCommandHasItsTerminology) {
  // The spaces only group the fields. For the first command, ttc covers the two settings and TsLy,
  // ttcc gives Tessaly 2, No comment and TsLy twice, and each ctw gives a code and an empty text.
  const std::string toParameters = "wwww w ttcww w ttcc ctw ctw w";
  const auto loomhall = resources(kLoomhall, "AETE");
  EXPECT_EQ(walk(loomhall.at(0), toParameters + "www"),
            "TsLy|Tessaly 2|No comment|TsLy|TsLy|null||#ImR||");
  EXPECT_EQ(walk(loomhall.at(1), toParameters + "www"),
            "TsLT|Tessaly 2 Tools|No comment|TsLT|TsLT|null||#ImR||");
  // Here tcctw stands for one parameter, whose fields give in, In, Pth and file path. The three
  // words that end the layout are the same as above.
  EXPECT_EQ(walk(resources(kKestrow, "AETE").at(0), toParameters + "tcctw www"),
            "ktrw|KESTROW||ktrw|null|null||null||in|In  |Pth |file path|");
}

TEST(Resources, TheExportedProcedureRunsTheFileNameDialog) {
  // DLGPROC is itself a pointer type, while find is given the type of the function, so the pointer
  // is taken off.
  auto* procedure = easel::loadPlugin(kKestrow).find<std::remove_pointer_t<DLGPROC>>("ExportProc");
  const host::CountedString name = host::toPString("poster");
  // GetModuleHandleA finds only a module that is already loaded, so the plug-in has to be loaded
  // first. The dialog is modeless: the call returns at once, and the contents can be checked
  // without a message loop. The name goes in with its count, and item 4 must show the text alone.
  const HWND dialog = CreateDialogParamA(GetModuleHandleA("Kestrow.8be"), "EXPORTPARAM", nullptr,
                                         procedure, reinterpret_cast<LPARAM>(&name));
  EXPECT_EQ(os::windowText(dialog), "KESTROW");
  EXPECT_EQ(os::WindowDialog(dialog).text(4), "poster");
  DestroyWindow(dialog);
}

}  // namespace
