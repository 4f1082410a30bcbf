// The running client with a few more models, scenes and effects, for tests that are written as scripts.
//
// A script runs over several frames: `frames(n)` and `wait(condition)` let the client go on. It finds the systems in
// the globals `objects`, `instances`, `effects` and `audio`, compares with `near`, and gets a loaded object from
// `spawn`.
#pragma once

#include "support/client_test.h"
#include "support/packed_content.h"

namespace kest::test {

class WorldTest : public ClientTest {
 protected:
  WorldTest();

  void SetUp() override { start_world(); }
  void start_world();
  // Runs the script to its end; a `check` that fails in it fails the test with its line.
  void play(std::string_view script);

 private:
  PackedContent content_;
};

}  // namespace kest::test
