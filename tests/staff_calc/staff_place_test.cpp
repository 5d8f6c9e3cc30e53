// The calculations of note entry: the clicked place, the double-click
// window, the pitch fields of written notes and the collision shift as note
// entry applies it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "notes/StaffCoords.h"
#include "staff/Placement.h"
#include "test_support.h"

namespace {

using staff::Spelling;

void ExpectSpelling(const Spelling& s, int32_t nline, int32_t sib, int32_t sf, int32_t ks, int32_t noteNo) {
  EXPECT_EQ(s.nline, nline);
  EXPECT_EQ(s.sib, sib);
  EXPECT_EQ(s.sf, sf);
  EXPECT_EQ(s.ks, ks);
  EXPECT_EQ(s.noteNo, noteNo);
}

TEST(StaffPlaceCalc, ClickedPlaceSnapsAndFindsTheBar) {
  struct Case {
    int32_t x, y, left, top, bar;
  } cases[] = {
      {4, 102, 120, 144, 0},   {300, 102, 416, 144, 2}, {143, 0, 256, 42, 0}, {144, 0, 264, 42, 1},
      {148, 102, 264, 144, 1}, {867, 187, 984, 228, 6}, {0, 1, 120, 42, 0},   {1, 2, 120, 45, 0},
  };
  for (const Case& c : cases) {
    const staff::CanvasClick p = staff::ClickedPlace(c.x, c.y);
    EXPECT_EQ(p.left, c.left) << c.x;
    EXPECT_EQ(p.top, c.top) << c.y;
    EXPECT_EQ(p.bar, c.bar) << c.x;
  }
}

TEST(StaffPlaceCalc, SecondClickWritesWithin24Ticks) {
  EXPECT_TRUE(staff::ClickWrites(1000, 1000));
  EXPECT_TRUE(staff::ClickWrites(1024, 1000));
  EXPECT_FALSE(staff::ClickWrites(1025, 1000));
  // dCT 0 at start: a first click long after start writes nothing.
  EXPECT_FALSE(staff::ClickWrites(60, 0));
}

TEST(StaffPlaceCalc, AccidentalUnderTheKeySignature) {
  struct Case {
    int32_t nline, accidental, keyN;
    int32_t row, sib, sf, ks, noteNo;  // row: the natural note of the row written on
  } cases[] = {
      {60, 0, 0, 60, 0, 0, 0, 60},    // plain C4
      {65, 0, 1, 65, 3, -1, 1, 65},   // F in G major: natural sign
      {65, 1, 1, 65, 0, 0, 1, 66},    // F sharp in G major: the key gives it
      {71, 2, 0, 71, 2, -1, 0, 70},   // B flat in C major
      {71, 0, 8, 71, 3, 1, -1, 71},   // B in F major: natural sign
      {71, 2, 8, 71, 0, 0, -1, 70},   // B flat in F major: the key gives it
      {62, 1, 1, 62, 1, 1, 0, 63},    // D sharp in G major: D is not covered
      {64, 0, 99, 64, 0, 0, 0, 64},   // an unknown key covers nothing
      // An accidental against the key's own on its row: the pitch goes to
      // the neighbouring row, spelled as the key spells it there.
      {67, 2, 3, 65, 0, 0, 1, 66},    // G flat in A major is the key's F sharp
      {62, 1, 12, 64, 0, 0, -1, 63},  // D sharp in D flat major is the key's E flat
      {71, 2, 7, 69, 0, 0, 1, 70},    // B flat in C sharp major is A sharp
      {60, 1, 13, 62, 0, 0, -1, 61},  // C sharp in G flat major is D flat
      {71, 1, 8, 72, 0, 0, 0, 72},    // B sharp in F major is C
      {65, 2, 1, 64, 0, 0, 0, 64},    // F flat in G major is E
      {64, 1, 14, 65, 3, 1, -1, 65},  // E sharp in C flat major: F with a natural sign
      {65, 2, 7, 64, 3, -1, 1, 64},   // F flat in C sharp major: E with a natural sign
  };
  for (const Case& c : cases) {
    const int32_t t = c.nline % 12;
    const Spelling s = staff::WithKeySignature(c.nline, c.accidental, t, c.keyN);
    SCOPED_TRACE(testing::Message() << c.nline << "/" << c.accidental << " key " << c.keyN);
    ExpectSpelling(s, c.row, c.sib, c.sf, c.ks, c.noteNo);
    EXPECT_LE(std::abs(s.sf), 1);
    EXPECT_EQ(s.ks, notes::KeySignatureOffset(c.keyN, s.nline)) << "the row's own key offset";
  }
}

TEST(StaffPlaceCalc, PitchOfAClickedRow) {
  ExpectSpelling(staff::OfClickedRow(144, 0), 60, 0, 0, 0, 60);
  ExpectSpelling(staff::OfClickedRow(135, 1), 65, 0, 0, 1, 66);
  ExpectSpelling(staff::OfClickedRow(126, 9), 71, 0, 0, -1, 70);
  ExpectSpelling(staff::OfClickedRow(60, 0), 108, 0, 0, 0, 108);
  ExpectSpelling(staff::OfClickedRow(213, 0), 21, 0, 0, 0, 21);
}

TEST(StaffPlaceCalc, PositionedEntrySpellsBlackKeysByTheKey) {
  struct Case {
    int32_t note, keyN;
    int32_t nline, sib, sf, ks, noteNo;
  } cases[] = {
      {66, 2, 65, 1, 1, 0, 66},   // F sharp in D major keeps its written sharp
      {65, 2, 65, 3, -1, 1, 65},  // F in D major: natural sign
      {70, 8, 71, 2, -1, 0, 70},  // B flat in F major keeps its written flat
      {61, 0, 60, 1, 1, 0, 61},   // C sharp in C major
      {61, 8, 62, 2, -1, 0, 61},  // D flat in the flat keys
      {60, 0, 60, 0, 0, 0, 60},
      {71, 8, 71, 3, 1, -1, 71},  // B natural in F major
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.note << " key " << c.keyN);
    ExpectSpelling(staff::SpellPositioned(c.note, c.keyN), c.nline, c.sib, c.sf, c.ks, c.noteNo);
  }
}

TEST(StaffPlaceCalc, DirectedSpellingKeepsTheNotePassedIn) {
  struct Case {
    int32_t note, keySF, keyN;
    int32_t nline, sf, ks;
  } cases[] = {
      {61, 1, 0, 60, 1, 0},    // C sharp from below
      {61, -1, 0, 62, -1, 0},  // D flat from above
      {64, -1, 0, 64, 0, 0},   // white keys stand on their own row
      {66, 1, 1, 65, 0, 1},    // G major gives the F sharp
      {70, -1, 8, 71, 0, -1},  // F major gives the B flat
      {68, -1, 3, 69, -1, 0},  // A is not covered in A major: A flat keeps its own offset
      // A key that moves the row the other way: the neighbouring row, as the
      // key spells the note there.
      {70, 1, 10, 71, 0, -1},  // A sharp in E flat major is the key's B flat
      {66, -1, 3, 65, 0, 1},   // G flat in A major is the key's F sharp
      {63, 1, 12, 64, 0, -1},  // D sharp in D flat major is the key's E flat
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.note << " dir " << c.keySF << " key " << c.keyN);
    const Spelling s = staff::SpellByDirection(c.note, c.keySF, c.keyN);
    EXPECT_EQ(s.nline, c.nline);
    EXPECT_EQ(s.sf, c.sf);
    EXPECT_EQ(s.ks, c.ks);
    EXPECT_EQ(s.sib, 0);
    EXPECT_EQ(s.noteNo, c.note);
    EXPECT_EQ(s.nline + s.sf + s.ks, c.note);
  }
}

TEST(StaffPlaceCalc, CollisionShiftOfPlacedNotesAndRests) {
  using P = notes::Place;
  EXPECT_EQ(staff::ShiftedTop(264, 144, false, {}), 144);
  EXPECT_EQ(staff::ShiftedTop(264, 144, false, {P{264, 144}}), 150);
  EXPECT_EQ(staff::ShiftedTop(264, 144, false, {P{264, 150}, P{264, 144}}), 156);
  // One slot or one row apart is no collision.
  EXPECT_EQ(staff::ShiftedTop(264, 144, false, {P{272, 144}, P{264, 147}}), 144);
  // Past the lowest row a note starts again at 171.
  EXPECT_EQ(staff::ShiftedTop(400, 213, false, {P{400, 213}}), 171);
  // Rests move 18 px with no bound.
  EXPECT_EQ(staff::ShiftedTop(400, 136, true, {P{400, 136}}), 154);
  EXPECT_EQ(staff::ShiftedTop(400, 136, true, {P{400, 136}, P{400, 154}}), 172);
  EXPECT_EQ(staff::ShiftedTop(400, 208, true, {P{400, 208}}), 226);
}

TEST(StaffPlaceCalc, CollisionShiftEndsWhenEveryRowIsTaken) {
  std::vector<notes::Place> full;
  for (int32_t top = 171; top <= 213; top += 6) full.push_back({400, top});
  const int32_t top = staff::ShiftedTop(400, 213, false, full);
  EXPECT_GE(top, 171);
  EXPECT_LE(top, 213);
}

TEST(StaffPlaceCalc, InsertionPointAfterEntry) {
  EXPECT_EQ(staff::InsertionAfterEntry(136, false, 8), 168);
  EXPECT_EQ(staff::InsertionAfterEntry(136, false, 48), 168);
  EXPECT_EQ(staff::InsertionAfterEntry(136, true, 48), 184);
  EXPECT_EQ(staff::InsertionAfterEntry(960, true, 8), 968);
  EXPECT_EQ(staff::PlacedLeft(992), 960);
  EXPECT_EQ(staff::PlacedLeft(248), 240);
  EXPECT_EQ(staff::PlacedLeft(256), 264);
  EXPECT_EQ(staff::PlacedLeft(112), 120);
}

}  // namespace
