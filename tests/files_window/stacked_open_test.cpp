// Opening a score whose notes stand one over the other: the work grows
// with the notes, not with their square. Each note of the opened score is
// painted once, when the opening returns to the event loop (an immediate
// repaint of each would repaint every note beneath it), and the notes that
// appear under the pointer do not each make Qt look for the widget under
// it (a walk over every widget of the window per note, seen as an entry
// into each new top note).
#include <QApplication>
#include <QCursor>
#include <QEvent>

#include "files_fixture.h"

namespace {

// Counts paints and pointer entries of the note widgets ("ICV(…)").
class NoteEvents : public QObject {
 public:
  int paints = 0, entries = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if ((e->type() == QEvent::Paint || e->type() == QEvent::Enter) && o->isWidgetType() &&
        o->objectName().startsWith(QLatin1String("ICV("))) {
      if (e->type() == QEvent::Paint) ++paints;
      else ++entries;
    }
    return false;
  }
};

class StackedOpen : public FilesWindow {};

TEST_F(StackedOpen, TwoThousandNotesOnOnePlacePaintOnceEachAndLookForThePointerNever) {
  constexpr int kNotes = 2000;
  QString line;
  for (int i = 0; i < kNotes; ++i) line += QStringLiteral("136,117,0,60,60,0,0,0,9,4,C494 ");
  line += QStringLiteral(";t;;0;0;0;0;0;;0");

  // The pointer rests where the notes will stand.
  testsupport::SystemMouse mouse;
  QCursor::setPos(w->Body()->mapToGlobal(QPoint(143, 134)));
  mouse.Move(w->Body(), QPoint(143, 134));
  QApplication::processEvents();

  NoteEvents seen;
  qApp->installEventFilter(&seen);
  w->OpenFile1(line);
  QCoreApplication::sendPostedEvents();
  QApplication::processEvents();
  qApp->removeEventFilter(&seen);

  ASSERT_EQ(Notes().size(), size_t(kNotes));
  // Every note is painted, once (a few passes at most), not once for each
  // note written over it.
  EXPECT_GE(seen.paints, kNotes);
  EXPECT_LE(seen.paints, 3 * kNotes);
  EXPECT_EQ(seen.entries, 0);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);  // the pointer is free again

  // The pointer's next move finds the top note, which sounds as ever.
  mouse.Move(w->Body(), QPoint(144, 135));
  QApplication::processEvents();
  EXPECT_TRUE(w->ICV(kNotes)->HoverSounding());
}

}  // namespace
