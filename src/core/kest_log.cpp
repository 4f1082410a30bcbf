/*
 * Connects the static outputs to the engine console through delegates. A call on an output runs
 * its delegate, which ends in one of the underscore functions; the format variants first build one
 * text with `format_values` and then use the plain function of their severity. `init` assigns four
 * outputs anew, so a replacement made earlier for one of them is lost, while replaced error
 * outputs stay.
 */
#include "core/kest_log.h"

#include "base/describe.h"
#include "engine/console.h"

namespace kest {
namespace {

using engine::Console;

// Lets a function that takes a format and a span serve as a `Callable`, whose arguments come as
// one flat list.
class FormatOutput final : public Callable {
 public:
  using Write = void (*)(std::string_view, Arguments);
  explicit FormatOutput(Write write) : write_(write) {}

  Value call(Arguments arguments) override {
    // The format is element 0 and the rest are its values: from {"no row {0}", 7} the function
    // gets the format and a span with just 7. The checked access comes first because `subspan(1)`
    // needs at least one element.
    const auto format = checked_at(arguments, 0).as<std::string_view>();
    write_(format, arguments.subspan(1));
    return {};
  }

 private:
  Write write_;
};

AnyDelegate plain(void (*write)(std::string_view)) { return Delegate<void(std::string_view)>(write); }
AnyDelegate formatted(FormatOutput::Write write) { return AnyDelegate(std::make_shared<FormatOutput>(write)); }
// Not empty, so that a script can call it.
AnyDelegate silent() {
  return Action([] {});
}

}  // namespace

// Puts the format in front of the arguments, the layout that `FormatOutput::call` takes apart
// again.
void log_fmt_func::write(std::string_view format, Arguments arguments) const {
  ValueList all{format};
  all.insert(all.end(), arguments.begin(), arguments.end());
  if (*this) call(all);
}

log_func KestLog::log = silent();
log_fmt_func KestLog::log_format = silent();
log_func KestLog::log_warning = silent();
log_fmt_func KestLog::log_warning_format = silent();
log_func KestLog::log_error = plain(&_log_error);
log_fmt_func KestLog::err_format = formatted(&_err_format);

void KestLog::init() {
  log = plain(&_log);
  log_format = formatted(&_log_format);
  log_warning = plain(&_log_warning_);
  log_warning_format = formatted(&_warning_format);
}

void KestLog::_log(std::string_view text) { Console::log(text); }
void KestLog::_log_warning_(std::string_view text) { Console::warning(text); }
void KestLog::_log_error(std::string_view text) { Console::error(text); }
void KestLog::_log_format(std::string_view format, Arguments arguments) { _log(format_values(format, arguments)); }
void KestLog::_warning_format(std::string_view format, Arguments arguments) {
  _log_warning_(format_values(format, arguments));
}
void KestLog::_err_format(std::string_view format, Arguments arguments) {
  _log_error(format_values(format, arguments));
}

void KestLog::describe(Class<KestLog>& c) {
  KEST_MEMBERS(c, log, log_format, log_warning, log_warning_format, log_error, err_format);
  KEST_OPERATIONS(c, init, _log, _log_format, _log_warning_, _warning_format, _log_error, _err_format);
}

}  // namespace kest
