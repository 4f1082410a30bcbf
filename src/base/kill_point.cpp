/*
 * Reads the chosen step and its count from the environment once, at the first call, then counts
 * arrivals at that step under a mutex and kills the process at the chosen one.
 */
#include "base/kill_point.h"

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>

namespace kest {
namespace {

struct Chosen {
  std::string name;
  long count = 0;  // 0 when no step is chosen
};

Chosen read_choice() {
  const char* text = std::getenv("KEST_KILL_AT");
  if (!text || !*text) return {};
  const std::string_view choice = text;
  const auto colon = choice.rfind(':');
  if (colon == choice.npos) return {std::string(choice), 1};
  // A count that is zero, negative or unreadable becomes 1: "save:x" kills at the first arrival.
  const long count = std::strtol(std::string(choice.substr(colon + 1)).c_str(), nullptr, 10);
  return {std::string(choice.substr(0, colon)), count > 0 ? count : 1};
}

}  // namespace

void kill_point(std::string_view name) {
  static const Chosen chosen = read_choice();
  if (chosen.count == 0 || name != chosen.name) return;
  static std::mutex mutex;
  static long reached = 0;
  const std::scoped_lock lock(mutex);
  if (++reached == chosen.count) std::raise(SIGKILL);
}

}  // namespace kest
