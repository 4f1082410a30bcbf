/*
 * Registers the updater's classes by type, three of them with void and VantorApp with
 * engine::Behaviour.
 */
#include "updater/classes.h"

#include "base/describe.h"
#include "updater/launch_text.h"
#include "updater/update_documents.h"
#include "updater/vantor_app.h"

namespace kest {

void register_updater_classes() {
  register_classes<void, LaunchText, VersionInfo, FileListInfo>();
  register_class<VantorApp, engine::Behaviour>();
}

}  // namespace kest
