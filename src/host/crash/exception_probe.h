// Raises an error of each kind on purpose, so that crash reporting can be tried out. The errors are thrown, never
// provoked: nothing here divides by zero, follows a null pointer or exhausts anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "host/crash/crash_report_system.h"

namespace kest {

class CrashReportSystem::ExceptionProbe {
 public:
  KEST_MEMBER_ENUM(ExceptionType, std::int32_t, NormalException, NormalSystemException, ApplicationException,
                   ArgumentException, FormatException, MemberAccessException, MethodAccessException,
                   FieldAccessException, MissingMethodException, MissingMemberException, MissingFieldException,
                   IndexOutOfRangeException, ArrayTypeMismatchException, RankException, IOException,
                   DirectoryNotFoundException, DriveNotFoundException, EndOfStreamException, FileLoadException,
                   FileNotFoundException, PathTooLongException, PipeException, ArithmeticException,
                   NotFiniteNumberException, DivideByZero, OverflowException, NRE, InvalidCastException,
                   InvalidOperationException, OutOfMemory, StackOverflow, NullArgument);

  // For the kinds that have no counterpart in base/errors.h.
  struct Failure : Error {
    Failure(ExceptionType kind, const std::string& message) : Error(message), kind(kind) {}
    ExceptionType kind;
  };

  // Runs the probe of that name, if there is one.
  static void run(ExceptionType type);

  static void NormalException();
  static void NormalSystemException();
  static void ApplicationException();
  static void ArgumentException();
  static void FormatException();
  static void MemberAccessException();
  static void MethodAccessException();
  static void FieldAccessException();
  static void MissingMethodException();
  static void MissingMemberException();
  static void MissingFieldException();
  static void IndexOutOfRangeException();
  static void ArrayTypeMismatchException();
  static void RankException();
  static void IOException();
  static void DirectoryNotFoundException();
  static void DriveNotFoundException();
  static void EndOfStreamException();
  static void FileLoadException();
  static void FileNotFoundException();
  static void PathTooLongException();
  static void PipeException() { IOException(); }
  static void ArithmeticException();
  static void NotFiniteNumberException();
  static void DivideByZero();
  static void OverflowException();
  static void NRE() { PopulateNames(GetData()); }
  static void InvalidCastException();
  static void InvalidOperationException();
  static void OutOfMemory();
  static void StackOverflow();
  static void NullArgument(const std::optional<std::string>& text);

  static void PopulateNames(std::vector<std::string>* names);
  static std::vector<std::string>* GetData() { return nullptr; }

  static void describe(Class<ExceptionProbe>& c);
};

}  // namespace kest
