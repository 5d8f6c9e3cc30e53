// Native window services: what the program asks of the windowing system
// beyond the framework's windows, and the wait between two playback passes.
//
// On this platform the native window behind a framework window is its Qt
// top-level widget; a handle is that widget, taken as an opaque value and
// never stored. A nil handle makes every routine do nothing.
//
//  - SetWindowClearBackground: the window's background colour becomes white
//    at full transparency and the window is no longer opaque (Qt's
//    translucent top-level background, no system background), so only its
//    body picture and its controls are seen.
//  - SetWindowAlpha: the window's opacity (1.0 fully opaque).
//  - MiniaturizeMainWindow: minimises the main window. Each request is also
//    counted, so that the effect can be observed where the platform has no
//    window manager (the offscreen platform).
//  - SetMovableByWindowBackground: a press on the window's body that the
//    window's own mouse-down handler does not claim drags the window.
//  - CocoaClass: there are no native classes to look up by name here; the
//    table knows no name and every lookup gives null. Callers send nothing
//    to a null class, as they would for an unknown name.
//  - DelaySeconds: waits until seconds × 60 ticks of the framework's clock
//    have passed. It does not spin: it lets the event loop run in between
//    (other timers, input and repaints go on; a timer never re-enters its
//    own running action) and reads the clock again after each pass, so a
//    replaced clock that a test advances from a timer ends the wait too. It
//    returns early when the application is quitting. Zero or a negative
//    number of seconds returns at once.
//
// A failure of the windowing system is raised as fw::ObjCException.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace fw {
class Window;
}

using NativeWindowHandle = QWidget*;
using NativeClassHandle = const void*;

// The native window of a framework window (nil for nil).
NativeWindowHandle NativeHandleOf(fw::Window* window);

void SetWindowClearBackground(NativeWindowHandle window);
void SetWindowAlpha(NativeWindowHandle window, float alpha);
void MiniaturizeMainWindow();
void SetMovableByWindowBackground(NativeWindowHandle window);
NativeClassHandle CocoaClass(const QString& name);
void DelaySeconds(int32_t seconds);

// Whether the window's background is drawn clear (after
// SetWindowClearBackground).
bool WindowIsOpaque(NativeWindowHandle window);
// How many times MiniaturizeMainWindow has minimised the main window.
int MiniaturizeRequestCount();

// The page-setup string: the printer and page settings as one program-wide
// text, empty at start. Only the page setup, printing and the preferences
// read and write it.
QString& PageSetupString();
