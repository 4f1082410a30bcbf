// kest-pack: turns content sources into a package.
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

#include "app/classes.h"
#include "pack/package.h"
#include "pack/patch.h"

// The try covers the whole function, so a failure in reading, building or writing ends as one line
// on stderr and exit code 1.
int main(int argc, char** argv) try {
  CLI::App app("Packs Kest's content.");
  app.require_subcommand(1);
  std::string source;
  std::string out;

  CLI::App* build = app.add_subcommand("build", "Pack a source folder into a package");
  build->add_option("SOURCE", source, "The content's source folder")->required();
  build->add_option("OUT", out, "The package folder to write")->required();

  std::string installed;
  std::string version;
  std::string url;
  std::string login_server;
  // Both subcommands fill the same source and out variables, which works because exactly one of
  // them can be given.
  CLI::App* patch = app.add_subcommand("patch", "Write the update server's folder for a changed source");
  patch->add_option("SOURCE", source, "The content's source folder")->required();
  patch->add_option("PACKAGE", installed, "The package that players have installed")->required();
  patch->add_option("OUT", out, "The server's folder")->required();
  patch->add_option("--version", version, "The new resource version, such as 1.0.7")->required();
  patch->add_option("--url", url, "The address at which OUT will be served")->required();
  patch->add_option("--login-server", login_server, "Send clients to this HOST:PORT instead of the configured one");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with code 0. The other codes become 2,
    // which keeps a wrong command line apart from a failed build.
    return app.exit(error) == 0 ? 0 : 2;
  }
  kest::register_all_classes();
  using namespace kest::pack;
  const Files files = read_source_tree(source);
  if (*patch) {
    // Taken from the source as it was read; build_package() converts a copy of its own.
    PatchSettings settings = patch_settings(files, version, url);
    settings.login_server = login_server;
    write_patch(build_package(files), installed, settings, out);
  } else {
    // One subcommand is required, so without patch it must be build.
    write_package(build_package(files), out);
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "kest-pack: " << error.what() << '\n';
  return 1;
}
