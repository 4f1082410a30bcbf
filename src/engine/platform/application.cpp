/*
 * Keeps the application's folders and its requested exit status in one lasting Run, and hands
 * addresses to an outside program. set_folders has to come before the folder getters, which
 * otherwise throw a StateError. Quit and fail do not stop the process; they only record a status
 * for exit_status to report.
 */
#include "engine/platform/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "base/describe.h"
#include "base/lasting.h"
#include "base/pattern.h"
#include "engine/console.h"

namespace kest::engine {
namespace {

struct Run {
  std::string package;
  std::string data;
  std::optional<int> exit_status;
};

Run& run() { return lasting<Run>(); }

std::string full_folder(std::string_view folder) {
  const auto path = std::filesystem::absolute(folder).lexically_normal();
  // A trailing slash leaves an empty file name, so "/data/app/" becomes "/data/app" and "/assets"
  // can be appended without doubling the slash.
  return path.has_filename() ? path : path.parent_path();
}

const std::string& known(const std::string& folder) {
  if (folder.empty()) throw StateError("the application's folders have not been set");
  return folder;
}

}  // namespace

void Application::set_folders(std::string_view package, std::string_view data) {
  run().package = full_folder(package);
  run().data = full_folder(data);
}

bool Application::has_folders() { return !run().data.empty(); }
std::string Application::package_folder() { return known(run().package); }
std::string Application::data_path() { return package_folder() + "/assets"; }
std::string Application::persistent_data_path() { return known(run().data); }
std::string Application::streaming_assets_path() { return "jar:file://" + data_path() + "!/assets"; }

std::string Application::resolve(std::string_view path_or_url) {
  std::string_view path = path_or_url;
  for (const std::string_view scheme : {"jar:file://", "file://"}) {
    if (path.starts_with(scheme)) path.remove_prefix(scheme.size());
  }
  const std::string inside_package = run().package + "/assets!/assets";
  if (path.starts_with(inside_package)) return data_path().append(path.substr(inside_package.size()));
  return std::string(path);
}

std::string Application::version() { return "1.0"; }

// A status that is already set wins, so Quit after fail still leaves 1.
void Application::Quit() { run().exit_status = run().exit_status.value_or(0); }

void Application::fail(std::string_view reason) {
  // Overrides a 0 from Quit, and logs only the first failure.
  if (std::exchange(run().exit_status, 1) != 1) Console::error(std::string("cannot start: ").append(reason));
}

std::optional<int> Application::exit_status() { return run().exit_status; }

bool Application::open_url(const std::string& url) {
  // With a scheme in front, the opener cannot take it for an option.
  if (!Pattern(R"(^[A-Za-z][A-Za-z0-9+.-]*:[^\x00-\x1f]*\z)").find(url)) {
    Console::error("not an address that can be opened: " + url);
    return false;
  }
  Console::log("open " + url);
  if (url_opener.empty()) return true;
  const std::array<char*, 3> arguments = {url_opener.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t opener = 0;
  // posix_spawnp runs no shell, so the address stays one argument, and it returns the error number
  // instead of setting errno.
  if (const int failure = posix_spawnp(&opener, url_opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    Console::error("cannot start " + url_opener + ": " + std::generic_category().message(failure));
    return false;
  }
  // An ended child stays a zombie until it is waited for. The thread does that without holding up
  // the caller, so true means started, not opened.
  std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
  return true;
}

void Application::describe(Class<Application>& c) {
  KEST_GETTERS(c, data_path, persistent_data_path, streaming_assets_path, version);
  KEST_MEMBERS(c, is_development_build, target_frame_rate);
  KEST_OPERATIONS(c, Quit, open_url);
}

}  // namespace kest::engine
