// A whole package in memory: built from a source tree, and written as the folder that the client is installed with.
// The game's classes must have been registered. docs/content.md describes the source.
#pragma once

#include "pack/source_tree.h"
#include "resources/loading/bundle_manifest.h"

namespace kest::pack {

struct Package {
  BundleManifest manifest;
  Files bundles;        // by bundle name, without the manifest's own
  std::string builtin;  // the bundle of built-in assets; empty if there are none
};

// An Error names the source file and the place in it.
Package build_package(Files source);
// The content of the manifest's bundle file.
std::string manifest_bundle(const BundleManifest& manifest);
// Also removes the bundles that an earlier build has left in the folder.
void write_package(const Package& package, const std::filesystem::path& folder);

}  // namespace kest::pack
