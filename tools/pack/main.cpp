// kest-pack: turns content sources into a package.
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

#include "app/classes.h"
#include "pack/package.h"

int main(int argc, char** argv) try {
  CLI::App app("Packs Kest's content.");
  app.require_subcommand(1);
  std::string source;
  std::string out;

  CLI::App* build = app.add_subcommand("build", "Pack a source folder into a package");
  build->add_option("SOURCE", source, "The content's source folder")->required();
  build->add_option("OUT", out, "The package folder to write")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  }
  kest::register_all_classes();
  kest::pack::write_package(kest::pack::build_package(kest::pack::read_source_tree(source)), out);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "kest-pack: " << error.what() << '\n';
  return 1;
}
