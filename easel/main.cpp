// easel: a stand-in for Photoshop that loads the plug-ins and calls their entries.
#include <CLI/CLI.hpp>
#include <iostream>

#include "easel/export/export_command.h"
#include "easel/open/open_command.h"

namespace {

// Each command sets `succeeded` when it has run.
void addExport(CLI::App& app, bool& succeeded) {
  // Shared, because the options write into its fields and the callback reads them during parsing,
  // after this function has returned. The callback's copy of the pointer keeps it alive.
  const auto request = std::make_shared<easel::ExportRequest>();
  CLI::App* command =
      app.add_subcommand("export", "Export a layered document to Flash, with Kestrow");
  command->add_option("FILE", request->documentPath, "The saved document (.psd): RGB, 8 bits")
      ->required();
  command->add_flag("--skip-hidden", request->skipHidden, "Leave out hidden layers");
  command->add_flag("--open", request->open, "Open the result with its associated program");
  command->footer(
      "Writes FILE.fla beside the document, with one bitmap for each layer and its effects.\n"
      "The plug-in's messages go to standard error. The exit status is 0 if the file is\n"
      "known to be written whole: read back, or, where easel may not read it, named only\n"
      "once it was whole. Otherwise it is 1. Preferences are kept in $EASEL_HOME, or else\n"
      "in your configuration folder; on Windows, in the Windows directory.");
  // Runs inside app.parse, once the command's arguments are stored. An exception from the export
  // therefore leaves through parse and reaches the handlers in main, with `succeeded` still false.
  command->callback([request, &succeeded] { succeeded = easel::runExport(*request); });
}

void addOpen(CLI::App& app, bool& succeeded) {
  const auto request = std::make_shared<easel::OpenRequest>();
  CLI::App* command = app.add_subcommand("open", "Open a document and run Loomhall on it");
  // Not required, unlike the export's FILE: an empty path makes runOpen take the built-in
  // document.
  command->add_option("FILE", request->documentPath,
                      "The document (.psd); else a small built-in one");
  command->add_flag("--tools", request->tools, "Choose the Tools command, not the main one");
  command->add_option("--events", request->eventLogPath, "Write each action event to this file")
      ->type_name("LOG");
  command
      ->add_option("--script", request->scriptPath,
                   "Load this Lisp file once the dialog is up, then close the dialog")
      ->type_name("FILE.lsp");
  command->footer(
      "Needs a display. The document's file is never changed. What a script prints goes to\n"
      "standard output; after a Lisp error it goes to standard error with the error's report,\n"
      "and the exit status is 1.");
  command->callback([request, &succeeded] { succeeded = easel::runOpen(*request); });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("A stand-in for Photoshop that runs the plug-ins.", "easel");
  app.allow_windows_style_options(false);  // A path may start with a slash there too.
  // Without a command, parse throws a ParseError and neither callback runs.
  app.require_subcommand(1);
  // The callbacks hold a reference to this, so it has to live here, beyond the parsing. It starts
  // false so that a command that throws counts as failed.
  bool succeeded = false;
  addExport(app, succeeded);
  addOpen(app, succeeded);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError. For that, exit prints the text and returns
    // 0, so asking for help succeeds, while a mistaken argument gives a failure status.
    succeeded = app.exit(error) == 0;
  } catch (const std::exception& error) {
    // ParseError is a std::exception too, so its handler has to come first. What gets here is
    // trouble in a command itself, such as a document that cannot be read.
    std::cerr << "easel: " << error.what() << '\n';
  }
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
