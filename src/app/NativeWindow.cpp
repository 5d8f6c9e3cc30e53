/*
 * Carries out window requests directly on the Qt widget behind each handle and provides the wait
 * used in playback. MiniaturizeMainWindow raises a counter that MiniaturizeRequestCount reads
 * back. DelaySeconds alternates between reading the framework clock and running a pass of the
 * event loop.
 */
#include "app/NativeWindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "app/MW.h"
#include "framework/Application.h"
#include "framework/Clock.h"
#include "framework/Window.h"

namespace {
int g_miniaturizeRequests = 0;
}  // namespace

NativeWindowHandle NativeHandleOf(fw::Window* window) { return window; }

void SetWindowClearBackground(NativeWindowHandle window) {
  if (!window) return;
  window->setAttribute(Qt::WA_TranslucentBackground, true);
  window->setAttribute(Qt::WA_NoSystemBackground, true);
  window->setAutoFillBackground(false);
  // The window's own background colour: white, fully clear.
  if (auto* w = dynamic_cast<fw::Window*>(window)) w->BackColor = fw::RGB(255, 255, 255, 255);
  window->update();
}

void SetWindowAlpha(NativeWindowHandle window, float alpha) {
  if (!window) return;
  window->setWindowOpacity(double(alpha));
}

void MiniaturizeMainWindow() {
  MW_MW& w = MW();
  ++g_miniaturizeRequests;
  w.showMinimized();
}

void SetMovableByWindowBackground(NativeWindowHandle window) {
  if (!window) return;
  if (auto* w = dynamic_cast<fw::Window*>(window)) w->SetMovableByBackground(true);
}

NativeClassHandle CocoaClass(const QString&) { return nullptr; }

// With seconds 2 the limit is 120 ticks: at 100 elapsed, 333 ms remain and the timer is set to 20;
// at 119, 16.7 ms remain and it is set to 16. Other code runs during the wait, so callers must
// expect state to have changed on return.
void DelaySeconds(int32_t seconds) {
  if (seconds <= 0) return;
  const double start = double(fw::Ticks());
  const double limit = double(int64_t(seconds) * 60);
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  for (;;) {
    const double elapsed = double(fw::Ticks()) - start;
    if (!(elapsed < limit)) return;
    if (auto* app = fw::CurrentApplication(); app && app->IsQuitting()) return;
    // Wake at least every 20 ms to read the clock again.
    const double remainingMs = (limit - elapsed) * 1000.0 / 60.0;
    // WaitForMoreEvents blocks until an event arrives, so this timer is what brings an otherwise
    // idle loop back to the clock.
    wake.start(int(std::clamp(remainingMs, 1.0, 20.0)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

bool WindowIsOpaque(NativeWindowHandle window) {
  return window && !window->testAttribute(Qt::WA_TranslucentBackground);
}

int MiniaturizeRequestCount() { return g_miniaturizeRequests; }

QString& PageSetupString() {
  static QString text;
  return text;
}
