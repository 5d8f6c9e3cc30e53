// A note's menu leaves nothing sounding: the pitch that the pointer sounded
// ends, and its piano key shows released, when the menu closes, whatever
// the choice changed, before any exit of the pointer from the note; also
// after a click quickly followed by a contextual click (which deletes the
// note or opens its menu).
#include "keyboard/PianoGeometry.h"
#include "note_fixture.h"

namespace {

using namespace notetest;

class NoteMenuSound : public NoteMenuTest {
 protected:
  // Whether the piano shows the key of note released: every opaque pixel of
  // its released picture is on the piano canvas's drawing surface.
  ::testing::AssertionResult KeyReleased(int note) {
    const keyboard::KeyDrawing d = keyboard::PianoDrawing(note, 0);
    if (!d.draws) return ::testing::AssertionFailure() << note << " has no key";
    const QImage key = keyboard::KeyPicture(d.shape, false)->Shown().convertToFormat(QImage::Format_ARGB32);
    const QImage shown = w->PianoCV()->Overlay().convertToFormat(QImage::Format_ARGB32);
    if (shown.isNull()) return ::testing::AssertionFailure() << "nothing drawn on the piano";
    for (int y = 0; y < key.height(); ++y)
      for (int x = 0; x < key.width(); ++x) {
        const QColor k = key.pixelColor(x, y);
        if (k.alpha() == 255 && shown.pixelColor(d.x + x, y) != k)
          return ::testing::AssertionFailure() << "key " << note << " is not drawn released at " << x << "," << y;
      }
    return ::testing::AssertionSuccess();
  }
  bool AnySounding() {
    const int ch = ScoreChannel();
    for (int n = 0; n < 128; ++n)
      if (Sounding(Sink(), ch, n)) return true;
    return false;
  }
  QPoint Away() { return w->Body()->mapToGlobal(QPoint(950, 100)); }
  // The pointer comes onto the note, which sounds.
  void Hover(NoteCV* n, int pitch) {
    mouse->Move(Away());
    w->PianoCV()->Refresh();
    fw::DefaultRecordingSink().Clear();
    mouse->Move(At(n));
    ASSERT_TRUE(Sounding(Sink(), ScoreChannel(), pitch));
    ASSERT_FALSE(KeyReleased(pitch));
  }
};

TEST_F(NoteMenuSound, ClosingTheMenuEndsThePitchWhateverItChanged) {
  // nullptr: the menu closed without a choice.
  const char* items[] = {nullptr, "nothing", "1:#", "2:b", "3:n", "0:休符", "音符/休符変換",
                         "D:ff",  "B:16音符"};
  for (const char* item : items) {
    SCOPED_TRACE(item ? item : "closed without a choice");
    NoteCV* n = Place(240, 129, 69);
    Hover(n, 69);
    fw::SetPopupMenuResponder([item](const fw::Shared<fw::MenuItem>& base) {
      return item ? FindItem(base, QString::fromUtf8(item)) : fw::Shared<fw::MenuItem>();
    });
    SetTick(Tick() + 100);
    mouse->Click(At(n), Qt::RightButton);
    fw::SetPopupMenuResponder(nullptr);
    // No exit has come from the window system: the pointer is still there.
    EXPECT_FALSE(AnySounding());
    EXPECT_TRUE(KeyReleased(69));
    mouse->Move(Away());
    EXPECT_FALSE(AnySounding());
    EXPECT_TRUE(KeyReleased(69));
    n->Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

TEST_F(NoteMenuSound, AClickQuicklyFollowedByAContextualClickLeavesNothingSounding) {
  for (int gap : {2, 10, 40}) {
    SCOPED_TRACE(gap);
    NoteCV* n = Place(304, 129, 69);
    QPointer<NoteCV> watch(n);
    Hover(n, 69);
    fw::SetPopupMenuResponder([](const fw::Shared<fw::MenuItem>& base) { return FindItem(base, QStringLiteral("1:#")); });
    SetTick(Tick() + 100);
    const int64_t t = Tick();
    const QPoint at = At(n);
    mouse->Click(at);
    SetTick(t + gap);
    mouse->Click(at, Qt::RightButton);
    fw::SetPopupMenuResponder(nullptr);
    EXPECT_FALSE(AnySounding());
    EXPECT_TRUE(KeyReleased(69));
    mouse->Move(Away());
    EXPECT_FALSE(AnySounding());
    if (watch) watch->Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(fw::ReportedExceptionCount(), handlerExceptions);
}

// After the menu the note sounds its new pitch under the pointer again, and
// leaving ends that one.
TEST_F(NoteMenuSound, TheNextHoverSoundsTheNewPitch) {
  NoteCV* n = Place(240, 129, 69);
  Hover(n, 69);
  Choose(n, QStringLiteral("1:#"));
  ASSERT_EQ(n->noteNo.get(), 70);
  EXPECT_FALSE(AnySounding());
  mouse->Move(Away());
  fw::DefaultRecordingSink().Clear();
  mouse->Move(At(n));
  EXPECT_TRUE(Sounding(Sink(), ScoreChannel(), 70));
  mouse->Move(Away());
  EXPECT_FALSE(AnySounding());
  EXPECT_TRUE(KeyReleased(70));
}

}  // namespace
