// Lets the scripts fetch the update server's program version file as text.
#pragma once

#include <optional>
#include <string>

#include "base/delegate.h"
#include "base/fields.h"
#include "core/systems/core_system.h"
#include "engine/routine.h"

namespace kest {

class HttpDLoader : public TCoreSystem<HttpDLoader> {
 public:
  // Gets the text, or else the reason why there is none.
  using Callback = Delegate<void(bool ok, std::string text)>;

  std::string programStr;
  KEST_FIELDS(programStr);

  void HttpDowdloader(Callback func);
  // The override file, where there is one, stands in for any address.
  Routine GetUrlText(std::string url, Callback func);
  std::optional<std::string> CheckExternalPath() const;

  static void describe(Class<HttpDLoader>& c);
};

}  // namespace kest
