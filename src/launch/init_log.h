// Writes each error, assertion and exception of the main thread to a log file in the data folder. Nothing is written
// until someone, such as a script, opens one of the two files; opening one replaces the older file of its name.
#pragma once

#include <string>

#include "base/delegate.h"

namespace kest {

class InitLog {
 public:
  using Forward = Delegate<void(const std::string& entry)>;

  // "launch.log"
  static void init_launch_log();
  // "runtime.log". `send_log`, which may be empty, also gets the entries of errors and exceptions.
  static void init_runtime_log(Forward send_log);
  // Stops the writing for the rest of the run.
  static void destroy();

  static void describe(Class<InitLog>& c);
};

}  // namespace kest
