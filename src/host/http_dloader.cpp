/*
 * Hands a callback the version text, from an override file in the persistent data directory or
 * else from the patch server. HttpDowdloader builds the address and starts GetUrlText as a
 * coroutine, which reports through the callback.
 */
#include "host/http_dloader.h"

#include "base/describe.h"
#include "base/files.h"
#include "core/global.h"
#include "engine/console.h"
#include "engine/platform/application.h"
#include "launch/init_conf.h"
#include "updater/http_request.h"
#include "updater/update_documents.h"

namespace kest {

void HttpDLoader::HttpDowdloader(Callback func) {
  if (!func) throw ArgumentError("the callback is missing");
  const std::string url = VersionInfo::url(InitConf::patch_addr(), static_cast<std::uint32_t>(InitConf::patch_port()));
  engine::Console::log("proUrl_ = " + url);
  Global::StartCoroutine(GetUrlText(url, std::move(func)));
}

// Both parameters are taken by value because the coroutine runs on after its caller has returned.
Routine HttpDLoader::GetUrlText(std::string url, Callback func) {
  if (const auto text = CheckExternalPath()) {
    func(true, *text);
    co_return;
  }
  const TextFetch fetch(url);
  // Waits at least one frame, even if the fetch is done at once.
  do {
    co_await next_frame();
  } while (!fetch.done());
  func(fetch.ok(), fetch.text());
}

std::optional<std::string> HttpDLoader::CheckExternalPath() const {
  const auto path = std::filesystem::path(engine::Application::persistent_data_path()) / VersionInfo::kOverrideFile;
  std::optional<std::string> text;
  engine::guarded([&] {
    if (exists(path)) text = read_file(path);
  });
  return text;
}

void HttpDLoader::describe(Class<HttpDLoader>& c) { KEST_OPERATIONS(c, HttpDowdloader, GetUrlText, CheckExternalPath); }

}  // namespace kest
