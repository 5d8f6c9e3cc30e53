// The preferences window's class: its design, the creation of its six
// controls and its accessors.
#include "files/PrefWindow.h"

#include <QPointer>

#include "files/Toolbar1.h"

namespace {

// The open preferences window; a closed one is let go at the next use of
// the accessor.
QPointer<PrefWindow_PrefWindow> g_window;

// The temporary reference ends with this statement, so the bare pointer is good only while the
// window itself keeps the control.
template <class C>
C* Find(PrefWindow_PrefWindow* w, const char* name) {
  return w->ControlByName(QString::fromLatin1(name)).As<C>().operator->();
}

// Finds the control by name, so AddControl must already have run with the same name; the record is
// then picked by control and name.
template <class C>
void Design(PrefWindow_PrefWindow* w, const char* name) {
  C* c = Find<C>(w, name);
  fw::RuntimeMassPropertySetter(c, PrefWindow_PrefWindow::ControlDesignRecord(*c, QString::fromLatin1(name)));
}

}  // namespace

// A new window has no controls yet; PrefWindow() calls Build() to finish it.
PrefWindow_PrefWindow::PrefWindow_PrefWindow() = default;
PrefWindow_PrefWindow::~PrefWindow_PrefWindow() = default;

void PrefWindow_PrefWindow::Layout() { fw::RuntimeMassPropertySetter(this, WindowDesignRecord()); }

void PrefWindow_PrefWindow::CreateControls() { CreateControls0(); }

// Each control is added first, then designed, then bound, because Design and Find look it up by
// name. The handlers are bound last, so a change raised while the design is applied does not reach
// them.
void PrefWindow_PrefWindow::CreateControls0() {
  AddControl(QStringLiteral("CloseButton"), New<fw::PushButton>());
  Design<fw::PushButton>(this, "CloseButton");
  fw::Bind(Find<fw::PushButton>(this, "CloseButton")->OnAction, QStringLiteral("PrefWindow.CloseButton_Action"), this,
           &PrefWindow_PrefWindow::CloseButton_Action);

  // The toolbar's constructor appends its three tool buttons before the bar
  // joins the window.
  Toolbar1* bar = New<Toolbar1>();
  bar->Constructor();
  AddControl(QStringLiteral("Toolbar11"), bar);
  Design<Toolbar1>(this, "Toolbar11");

  AddControl(QStringLiteral("keybordPM"), New<fw::PopupMenu>());
  Design<fw::PopupMenu>(this, "keybordPM");
  fw::Bind(Find<fw::PopupMenu>(this, "keybordPM")->OnChange, QStringLiteral("PrefWindow.keybordPM_Change"), this,
           &PrefWindow_PrefWindow::keybordPM_Change);

  AddControl(QStringLiteral("backPM"), New<fw::PopupMenu>());
  Design<fw::PopupMenu>(this, "backPM");
  fw::Bind(Find<fw::PopupMenu>(this, "backPM")->OnChange, QStringLiteral("PrefWindow.backPM_Change"), this,
           &PrefWindow_PrefWindow::backPM_Change);

  AddControl(QStringLiteral("Label2"), New<fw::Label>());
  Design<fw::Label>(this, "Label2");

  AddControl(QStringLiteral("Label3"), New<fw::Label>());
  Design<fw::Label>(this, "Label3");
}

fw::Ref<fw::PushButton> PrefWindow_PrefWindow::CloseButton() {
  return ControlByName(QStringLiteral("CloseButton")).As<fw::PushButton>();
}
fw::Ref<Toolbar1> PrefWindow_PrefWindow::Toolbar11() {
  return ControlByName(QStringLiteral("Toolbar11")).As<Toolbar1>();
}
fw::Ref<fw::PopupMenu> PrefWindow_PrefWindow::keybordPM() {
  return ControlByName(QStringLiteral("keybordPM")).As<fw::PopupMenu>();
}
fw::Ref<fw::PopupMenu> PrefWindow_PrefWindow::backPM() {
  return ControlByName(QStringLiteral("backPM")).As<fw::PopupMenu>();
}
fw::Ref<fw::Label> PrefWindow_PrefWindow::Label2() { return ControlByName(QStringLiteral("Label2")).As<fw::Label>(); }
fw::Ref<fw::Label> PrefWindow_PrefWindow::Label3() { return ControlByName(QStringLiteral("Label3")).As<fw::Label>(); }

// Gives back the open window, or replaces a closed or deleted one. The QPointer turns null by
// itself when the window object is deleted, so the tests here never touch a dead object.
PrefWindow_PrefWindow& PrefWindow() {
  if (g_window && !g_window->IsClosed()) return *g_window;
  // A closed window still exists as an object. Deleting it later, from the event loop, lets a
  // handler of that window that is still running finish first.
  if (g_window) g_window->deleteLater();
  auto* w = new PrefWindow_PrefWindow();
  // Recorded before Build(), so that code run during the build finds this window in g_window and
  // not the closed one.
  g_window = w;
  w->Build();
  return *w;
}

// Unlike PrefWindow(), this never builds a window. Ask again at each use instead of keeping the
// pointer, since a closed window is deleted after the next PrefWindow() call.
PrefWindow_PrefWindow* PrefWindowIfOpen() { return g_window && !g_window->IsClosed() ? g_window.data() : nullptr; }
