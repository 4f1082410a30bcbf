/*
 * Raises a chosen kind of error by name. run turns the kind into its enumerator's name, finds the
 * method of that name among those registered in describe, and calls it. Many probes write a line
 * to standard output and then throw; others run an inner probe, catch its error and put its text
 * into their own. Enumerators, methods and the list in describe must therefore keep the same
 * names.
 */
#include "host/crash/exception_probe.h"

#include <iostream>

#include "base/describe.h"
#include "base/format.h"

namespace kest {
namespace {

using Probe = CrashReportSystem::ExceptionProbe;
using Kind = Probe::ExceptionType;

constexpr const char* kNoFile = "Could not find file none.txt";

// Flushes at once, because the throw that usually follows may end the process with the line still
// in the buffer.
void write(std::string_view line) { std::cout << line << '\n' << std::flush; }

[[noreturn]] void write_and_raise(std::string_view line, Kind kind, const std::string& message) {
  write(line);
  throw Probe::Failure(kind, message);
}

// Runs a probe for the text of its error alone. Whatever the probe writes still appears, an
// exception not derived from Error passes through, and a probe that returns normally gives an
// empty text.
std::string message_of(void (*probe)()) {
  try {
    probe();
  } catch (const Error& failure) {
    // The text is copied into the result while the caught error still exists.
    return failure.what();
  }
  return {};
}

// The inner error is caught before the outer one is thrown. ArithmeticException, for one, writes
// the line of DivideByZero and then throws "ArithmeticException,Attempted to divide by zero." The
// prefix must bring its own separator.
[[noreturn]] void wrap(Kind kind, const std::string& prefix, void (*inner)()) {
  throw Probe::Failure(kind, prefix + message_of(inner));
}

// The same message fills the placeholder of the written line and becomes the error's text. For
// AField the line is "Unable to access the AField field: ExceptionProbe has no member AField", and
// the error carries the part after the colon.
[[noreturn]] void miss(Kind kind, const std::string& member, std::string_view complaint) {
  const std::string message = "ExceptionProbe has no member " + member;
  write_and_raise(format_text(complaint, message), kind, message);
}

}  // namespace

// A kind without a registered method does nothing and reports nothing.
void Probe::run(ExceptionType type) {
  if (const Method* probe = type_of<Probe>().find_method(enum_name(type))) probe->call({});
}

void Probe::NormalException() { wrap(Kind::NormalException, "Exception, ", DivideByZero); }

void Probe::NormalSystemException() { wrap(Kind::NormalSystemException, "SystemException,", DivideByZero); }

void Probe::ApplicationException() { wrap(Kind::ApplicationException, "ApplicationException,", DivideByZero); }

void Probe::ArithmeticException() { wrap(Kind::ArithmeticException, "ArithmeticException,", DivideByZero); }

void Probe::NotFiniteNumberException() {
  wrap(Kind::NotFiniteNumberException, "NotFiniteNumberException,", DivideByZero);
}

void Probe::MemberAccessException() {
  wrap(Kind::MemberAccessException, "MemberAccessException,", MissingMemberException);
}

void Probe::MethodAccessException() {
  wrap(Kind::MethodAccessException, "MethodAccessException,", MissingMethodException);
}

void Probe::FieldAccessException() { wrap(Kind::FieldAccessException, "FieldAccessException,", MissingFieldException); }

// Writes "IO" on the way and throws "DirectoryNotFoundException, Could not find file none.txt".
// The next four probes wrap the same inner error and differ in kind and prefix.
void Probe::DirectoryNotFoundException() {
  wrap(Kind::DirectoryNotFoundException, "DirectoryNotFoundException, ", IOException);
}

void Probe::DriveNotFoundException() { wrap(Kind::DriveNotFoundException, "DriveNotFoundException, ", IOException); }

void Probe::EndOfStreamException() { wrap(Kind::EndOfStreamException, "EndOfStreamException, ", IOException); }

void Probe::FileLoadException() { wrap(Kind::FileLoadException, "FileLoadException, ", IOException); }

void Probe::PathTooLongException() { wrap(Kind::PathTooLongException, "PathTooLongException, ", IOException); }

// The lambda is there because message_of takes a function without parameters. Having no captures,
// it converts to such a pointer. The error's text is "ArgumentException,Value cannot be null."
void Probe::ArgumentException() {
  throw ArgumentError("ArgumentException," + message_of([] { NullArgument(std::nullopt); }));
}

// Only a missing text is an error. One that is present, even if empty, returns normally after the
// line is written.
void Probe::NullArgument(const std::optional<std::string>& text) {
  write("There is null argument exception");
  if (!text) throw ArgumentError("Value cannot be null.");
}

void Probe::FormatException() { write(format_text("The cost is {0:Q2}.", 169.32)); }

void Probe::MissingMemberException() {
  miss(Kind::MissingMemberException, "AnotherField", "Unable to access the AnotherField field: {0}");
}

void Probe::MissingMethodException() {
  miss(Kind::MissingMethodException, "DoSomething", "Unable to call the DoSomething method: {0}");
}

void Probe::MissingFieldException() {
  miss(Kind::MissingFieldException, "AField", "Unable to access the AField field: {0}");
}

void Probe::IndexOutOfRangeException() {
  // Index 0 is the only valid one, so the checked access at 4 fails before write has anything to
  // put out.
  const std::vector<std::string> list = {"array"};
  write(checked_at(list, 4));
}

void Probe::ArrayTypeMismatchException() {
  write_and_raise("Dog\nCat\nMouse\nException Thrown.", Kind::ArrayTypeMismatchException,
                  "A list of texts cannot hold a number.");
}

void Probe::RankException() { throw Failure(Kind::RankException, "This is RankException"); }

void Probe::IOException() {
  write("IO");
  throw IoError(kNoFile);
}

// Throws the same error type and text as IOException; only the written line tells the two apart.
void Probe::FileNotFoundException() {
  write("Not found");
  throw IoError(kNoFile);
}

// Also the inner probe of five wrappers above, so a change to its message shows up in theirs.
void Probe::DivideByZero() {
  write_and_raise("There is divide by zero exception", Kind::DivideByZero, "Attempted to divide by zero.");
}

// The figures are fixed text: 780000000 squared is 6.084E+17, while a signed 32-bit number ends at
// 2147483647.
void Probe::OverflowException() {
  write_and_raise("Exception: 6.084E+17 > 2.147484E+009.", Kind::OverflowException,
                  "780000000 squared does not fit in 32 bits.");
}

// Appends seven names to the list. NRE passes the null from GetData, which require turns into an
// error before any name is added.
void Probe::PopulateNames(std::vector<std::string>* names) {
  for (const char* name : {"Ada", "Bo", "Cai", "Dov", "Eli", "Fay", "Gus"}) require(names).emplace_back(name);
}

void Probe::InvalidCastException() {
  write("Cannot convert a Boolean to a Char.");
  throw_mismatch("a character", true);
}

void Probe::InvalidOperationException() {
  write("1^1\nAdding 1 to the collection...\n");
  throw StateError("The list changed during the walk.");
}

void Probe::OutOfMemory() { write_and_raise("There is OOM exception", Kind::OutOfMemory, "Out of memory."); }

void Probe::StackOverflow() {
  write_and_raise("There is StackOverflow exception", Kind::StackOverflow, "Stack overflow.");
}

// run can reach only what is listed here, so a new kind needs its method added too. PopulateNames
// and GetData are left out, as no kind bears their names.
void Probe::describe(Class<Probe>& c) {
  KEST_OPERATIONS(c, NormalException, NormalSystemException, ApplicationException, ArgumentException, FormatException,
                  MemberAccessException, MethodAccessException, FieldAccessException, MissingMethodException,
                  MissingMemberException, MissingFieldException, IndexOutOfRangeException, ArrayTypeMismatchException,
                  RankException, IOException, DirectoryNotFoundException, DriveNotFoundException, EndOfStreamException,
                  FileLoadException, FileNotFoundException, PathTooLongException, PipeException, ArithmeticException,
                  NotFiniteNumberException, DivideByZero, OverflowException, NRE, InvalidCastException,
                  InvalidOperationException, OutOfMemory, StackOverflow, NullArgument);
}

}  // namespace kest
