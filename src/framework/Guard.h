// The one way into the program's code from the event loop.
//
// Every event, menu command and timer tick is run through Dispatch(): an
// exception that escapes the program's handler is reported on stderr with
// the handler's name, and the event loop goes on as if the handler had
// returned its default result.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace fw {

// The framework's own exceptions.
class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const std::string& what) : std::runtime_error(what) {}
};
class NilObjectException : public RuntimeException {
 public:
  NilObjectException() : RuntimeException("NilObjectException") {}
  explicit NilObjectException(const std::string& what) : RuntimeException("NilObjectException: " + what) {}
};
class IllegalCastException : public RuntimeException {
 public:
  IllegalCastException() : RuntimeException("IllegalCastException") {}
};
class OutOfBoundsException : public RuntimeException {
 public:
  OutOfBoundsException() : RuntimeException("OutOfBoundsException") {}
};
class UnsupportedFormatException : public RuntimeException {
 public:
  explicit UnsupportedFormatException(const std::string& what) : RuntimeException("UnsupportedFormatException: " + what) {}
};
// Raised where a native window service fails.
class ObjCException : public RuntimeException {
 public:
  explicit ObjCException(const std::string& what) : RuntimeException("ObjCException: " + what) {}
};

// Writes the report of an exception that escaped a handler.
void ReportException(const QString& handler, const char* what);

// Writes one line on stderr about a problem that the program goes on
// after, with nobody to answer it: "chordwell: " and the text.
void ReportProblem(const QString& text);

// Counts the exceptions reported so far (tests read it).
int ReportedExceptionCount();

// Dispatches nest (a handler may run others through the guard). When the
// outermost one on a thread returns, the listeners added here are called on
// that thread: work that one event asked for is done once, after all of the
// event's handlers (the note sink starts the sound of all the notes an
// event played together). A listener must not throw.
int AddDispatchEndListener(std::function<void()> listener);
void RemoveDispatchEndListener(int id);
// Dispatches running on the calling thread.
int DispatchDepth();

class DispatchScope {
 public:
  DispatchScope();
  ~DispatchScope();
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;
};

// A dispatch that keeps time with the ones before it: a timer's tick (other
// than one that follows the key state, which answers a key at once). Sound
// that such a tick starts keeps the steady latency of the sound before it,
// so that what a timer plays keeps its rhythm (FluidSynthSink).
class TimedDispatchScope {
 public:
  // Timed or not, as the dispatch it covers is.
  explicit TimedDispatchScope(bool timed = true);
  ~TimedDispatchScope();
  TimedDispatchScope(const TimedDispatchScope&) = delete;
  TimedDispatchScope& operator=(const TimedDispatchScope&) = delete;

 private:
  bool timed_;
};
// Whether the calling thread runs inside such a dispatch.
bool InTimedDispatch();

// Runs fn inside the guard. The result of fn, or fallback when it threw.
template <class R, class F>
R Dispatch(const QString& handler, F&& fn, R fallback) {
  DispatchScope scope;
  try {
    return fn();
  } catch (const std::exception& e) {
    ReportException(handler, e.what());
  } catch (...) {
    ReportException(handler, "unknown exception");
  }
  return fallback;
}

template <class F>
void Dispatch(const QString& handler, F&& fn) {
  DispatchScope scope;
  try {
    fn();
  } catch (const std::exception& e) {
    ReportException(handler, e.what());
  } catch (...) {
    ReportException(handler, "unknown exception");
  }
}

}  // namespace fw
