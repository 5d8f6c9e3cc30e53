// The main window's note token and staff methods on a real window.
#include <gtest/gtest.h>

#include <memory>

#include "app/MW.h"
#include "app/Pictures.h"
#include "main_window_fixture.h"
#include "test_support.h"

namespace {

// Calls the window's duration, naming, staff and glyph methods on a window that is built but not
// shown, and compares the answers with fixed values. Durations and names also depend on the
// window's own fields d and preKNBB, so a test sets those before the calls that read them.
class NoteMethods : public testsupport::BuiltWindowTest {};

}  // namespace

TEST_F(NoteMethods, DurationFollowsTheTempoFactor) {
  struct Case { float d; const char* code; int32_t micros; };
  // The product is cut, not rounded: 1.4f lies just below 1.4, so 480000 times it gives 671999.
  const Case cases[] = {{1.0f, "4", 480000}, {1.5f, "4", 720000}, {1.25f, "0", 2400000},
                        {0.75f, "4", 360000}, {1.4f, "4", 671999}, {1.0f, "10", 0}, {1.0f, "", 1920000}};
  for (const auto& c : cases) {
    w->d = c.d;
    EXPECT_EQ(w->NoteDur(QString::fromUtf8(c.code)), c.micros) << c.d << " " << c.code;
  }
}

TEST_F(NoteMethods, NamesAndCodes) {
  EXPECT_EQ(w->NotePit("c4"), 60);
  EXPECT_EQ(w->NotePit("00"), 60);
  EXPECT_EQ(w->NotePit("D4b"), 0);
  EXPECT_EQ(w->NoteSf("D4b"), -1);
  EXPECT_EQ(w->NoteSib("C4#"), 1);
  EXPECT_EQ(w->NoteVel("f"), 127);
  EXPECT_EQ(w->NoteVel("10"), 0);
  EXPECT_EQ(w->ScoreChange("4", "3"), "D4#");
  EXPECT_EQ(w->NoteLine(61), 144);
  EXPECT_EQ(w->NotePosition(61), 141);
  // Note 109 lies above the top key, yet it lands on 213, the lowest row, and not on the nearest
  // one.
  EXPECT_EQ(w->NotePosition(109), 213);
  w->preKNBB = 0;
  EXPECT_EQ(w->NoteStr(61), "C4#");
  w->preKNBB = 2;
  EXPECT_EQ(w->NoteStr(61), "D4b");
  EXPECT_EQ(w->NoteStr(109), "");
}

TEST_F(NoteMethods, GlyphPictures) {
  EXPECT_EQ(w->nNotePicture("a").get(), PicturenA().get());
  EXPECT_EQ(w->uNotePicture("4").get(), Pictureu4().get());
  EXPECT_EQ(w->rNotePicture("8").get(), Picturer8().get());
  EXPECT_NE(w->nNotePicture("0").get(), nullptr);
  for (const char* odd : {"G", "", "10"}) {
    EXPECT_EQ(w->nNotePicture(odd).get(), nullptr) << odd;
    EXPECT_EQ(w->uNotePicture(odd).get(), nullptr) << odd;
    EXPECT_EQ(w->rNotePicture(odd).get(), nullptr) << odd;
  }
}
