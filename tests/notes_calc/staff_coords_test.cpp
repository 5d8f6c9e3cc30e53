// The staff coordinate system: pitch classes and black keys, snapping, the bar-line table and the clamps,
// rest heights, the collision shift, rows and pitches, glyph bands and the
// note pictures.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <climits>

#include "app/Pictures.h"
#include "framework/Picture.h"
#include "framework/Text.h"
#include "notes/NoteToken.h"
#include "notes/PitchClass.h"
#include "notes/StaffCoords.h"
#include "test_support.h"

using namespace notes;

namespace {
#include "Fixtures.inc"

// Checks the arithmetic that ties window positions to notes: columns snap to steps of 8 and rows
// to steps of 3, bar lines and page ends push a column away, and a taken place moves a note down.
// Rows are then turned into pitches and back, with key signature and accidental added, and the
// last tests choose the picture for a code. Expected rows come from the helpers here, which walk
// the white keys themselves and don't ask the code under test.
bool IsWhite(int n) { const int c = n % 12; return !(c == 1 || c == 3 || c == 6 || c == 8 || c == 10); }

// Rows 60, 63, … 213 paired with the white keys 108 down to 21.
std::vector<std::pair<int, int>> RowsAndWhiteKeys() {
  std::vector<std::pair<int, int>> out;
  int row = 60;
  // Only white keys take a row, so the row moves on inside the condition. The 52 white keys end at
  // 60 + 51 * 3 = 213.
  for (int n = 108; n >= 21; --n)
    if (IsWhite(n)) { out.push_back({row, n}); row += 3; }
  return out;
}

int RowOfWhiteKey(int n) {
  for (auto [row, key] : RowsAndWhiteKeys())
    if (key == n) return row;
  // A black key has no row of its own, so callers pass the white key next to it.
  return -1;
}

int PitchClassOfLetter(QChar c) {
  switch (c.toLatin1()) {
    case 'C': return 0; case 'D': return 2; case 'E': return 4; case 'F': return 5;
    case 'G': return 7; case 'A': return 9; case 'B': return 11;
  }
  // The -1 for other characters lets the key signature test count letters and pass over anything
  // else in the text.
  return -1;
}

}  // namespace

// With no picture files every chooser answers nil and nothing crashes. The
// pictures are kept once opened, so this runs in a fresh process of this
// binary, before anything has opened them.
TEST(PitchClasses, EveryNoteNumberFallsOnItsKey) {
  // C D E F G A B are white whatever the octave, below 0 too.
  const bool black[12] = {false, true, false, true, false, false, true, false, true, false, true, false};
  // Octaves below 0 matter because the remainder of a negative number is negative in C++: -35 % 12
  // is -11, while its pitch class is 1.
  for (int32_t octave : {-3, -1, 0, 4, 8, 100}) {
    for (int32_t pc = 0; pc < 12; ++pc) {
      const int32_t note = 12 * octave + pc;
      EXPECT_EQ(PitchClass(note), pc) << note;
      EXPECT_EQ(IsBlackKey(note), black[pc]) << note;
      EXPECT_NE(IsWhiteKey(note), black[pc]) << note;
    }
  }
  EXPECT_EQ(PitchClass(INT32_MIN), 4);  // -2^31 is 4 above a multiple of 12
  // 2^31 is 8 above a multiple of 12, so one less gives 7.
  EXPECT_EQ(PitchClass(INT32_MAX), 7);
}

TEST(NotePictures, DISABLED_MissingFilesGiveNilPicturesInAFreshProcess) {
  QTemporaryDir empty;
  // An empty folder stands in for missing files. It has to be set before the first picture is
  // asked for, since an opened picture is kept.
  fw::SetResourcesFolder(empty.path());
  for (int h = 0; h < 16; ++h) {
    EXPECT_EQ(GlyphPicture(GlyphSet::N, CodeDigit(h)).get(), nullptr);
    EXPECT_EQ(GlyphPicture(GlyphSet::U, CodeDigit(h)).get(), nullptr);
    EXPECT_EQ(RestGlyph(CodeDigit(h)).get(), nullptr);
    EXPECT_EQ(NoteGlyph(true, CodeDigit(h)).get(), nullptr);
  }
  for (int sib = 0; sib <= 3; ++sib) EXPECT_EQ(AccidentalPicture(sib).get(), nullptr);
  fw::SetResourcesFolder(testsupport::ResourcesDir());
  // A failed open is tried again once the files are there.
  EXPECT_NE(GlyphPicture(GlyphSet::N, "4").get(), nullptr);
}

TEST(NotePictures, MissingFilesGiveNilPictures) {
  QProcess child;
  child.setProcessChannelMode(QProcess::MergedChannels);
  // Starts this same program again with only the disabled test selected. Without the first
  // argument the child would skip it.
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests",
               "--gtest_filter=NotePictures.DISABLED_MissingFilesGiveNilPicturesInAFreshProcess"});
  // Without a finished child there is no exit status or full output to judge, so the test stops
  // here.
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString out = QString::fromUtf8(child.readAll());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
  // The exit code alone isn't enough: a filter that matches no test also ends with 0. This line
  // shows that one test really ran.
  EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST(StaffGrid, Snapping) {
  struct Case { int32_t in; int32_t out; };
  // A column goes to the nearest multiple of 8, and a half step moves away from zero: 4 gives 8
  // and -4 gives -8. 116 is 14.5 steps, so it goes up to 120.
  const Case lefts[] = {{0, 0}, {3, 0}, {4, 8}, {5, 8}, {116, 120}, {123, 120}, {124, 128},
                        {-4, -8}, {-3, 0}, {963, 960}, {964, 968}};
  for (const auto& c : lefts) EXPECT_EQ(SnapLeft(c.in), c.out) << c.in;
  // Rows go to the nearest multiple of 3, also below zero: 62 goes up to 63 and -2 goes down to
  // -3. Whole numbers never fall halfway here.
  const Case tops[] = {{60, 60}, {61, 60}, {62, 63}, {145, 144}, {146, 147}, {214, 213},
                       {215, 216}, {0, 0}, {-2, -3}, {-1, 0}};
  for (const auto& c : tops) EXPECT_EQ(SnapTop(c.in), c.out) << c.in;
  // Canvas points map to window positions by fixed offsets.
  EXPECT_EQ(LeftOfCanvasX(4), 120);
  // The row offset is 42, so canvas height 18 is the top staff row, 60.
  EXPECT_EQ(TopOfCanvasY(18), 60);
}

TEST(StaffGrid, BarLinesAndPageClamp) {
  struct Case { int32_t in; int32_t out; };
  const Case cases[] = {
      {248, 240}, {256, 264}, {264, 264}, {240, 240}, {112, 120}, {119, 120}, {120, 120},
      {0, 120},   {-500, 120}, {960, 960}, {968, 960}, {976, 960}, {984, 960}, {961, 960},
      {INT32_MIN, 120}, {INT32_MAX, 960}, {832, 840}, {824, 816}, {840, 840},
  };
  for (const auto& c : cases) EXPECT_EQ(ClampPage(c.in), c.out) << c.in;
  // The zone of bars 0 to 4 moves back / forward; the page's last zone is
  // left to the clamp.
  for (int b = 0; b < 5; ++b) {
    // For b = 1 the bar starts at 264, so 392 goes back to 384 and 400 goes on to 408.
    const int start = 120 + 144 * b;
    EXPECT_EQ(AvoidBarLine(start + 128), start + 120) << b;
    EXPECT_EQ(AvoidBarLine(start + 136), start + 144) << b;
    // The 16 columns of a bar must stay put under both functions, or a note already in place would
    // wander.
    for (int x = start; x <= start + 120; x += 8) {
      EXPECT_EQ(AvoidBarLine(x), x);
      EXPECT_EQ(ClampPage(x), x);
    }
  }
  EXPECT_EQ(AvoidBarLine(968), 968);
  EXPECT_EQ(AvoidBarLine(976), 976);
  int moved = 0;
  for (int x = -16; x <= 1100; ++x) if (AvoidBarLine(x) != x) ++moved;
  // Five bars with two columns each. The loop tries every whole number, so this also shows that
  // only those exact columns move; a position has to be snapped to the grid of 8 before it gets
  // here.
  EXPECT_EQ(moved, 10);
}

TEST(StaffGrid, RowClampAndRestHeights) {
  struct Case { int32_t in; int32_t out; };
  const Case rows[] = {{59, 60}, {60, 60}, {213, 213}, {214, 213}, {216, 213}, {0, 60},
                       {INT32_MIN, 60}, {INT32_MAX, 213}, {144, 144}};
  for (const auto& c : rows) EXPECT_EQ(ClampRow(c.in), c.out) << c.in;
  // There are just two rest heights, and the change comes between 146 and 147. Both heights map to
  // themselves, so applying the function again changes nothing.
  const Case rests[] = {{144, 136}, {146, 136}, {147, 172}, {60, 136}, {213, 172}, {136, 136}, {172, 172}};
  for (const auto& c : rests) EXPECT_EQ(RestHeight(c.in), c.out) << c.in;
}

TEST(CollisionShift, MovesUntilFree) {
  const std::vector<Place> none;
  EXPECT_EQ(CollisionShift(200, 144, 6, PastLowest::Hold, none).top, 144);
  // Only an exact match of both values counts.
  const std::vector<Place> near = {{192, 144}, {208, 144}, {200, 141}, {200, 147}};
  auto r = CollisionShift(200, 144, 6, PastLowest::Wrap, near);
  EXPECT_EQ(r.top, 144);
  EXPECT_TRUE(r.free);
  // 144 and 150 are taken, so the walk settles on 156. The place at 162 plays no part, since the
  // first free row ends the walk.
  const std::vector<Place> chain = {{200, 144}, {200, 150}, {200, 162}};
  r = CollisionShift(200, 144, kNoteShiftStep, PastLowest::Wrap, chain);
  EXPECT_EQ(r.top, 156);
  EXPECT_TRUE(r.free);
}

TEST(CollisionShift, PastTheLowestRow) {
  // A placed note on 213 with 213 taken goes to 171.
  const std::vector<Place> low = {{200, 213}};
  // The next step, 219, is below the lowest row, so the walk starts again at 171.
  auto r = CollisionShift(200, 213, 6, PastLowest::Wrap, low);
  EXPECT_EQ(r.top, 171);
  EXPECT_TRUE(r.free);
  // A dropped note is held at 213.
  const std::vector<Place> at210 = {{200, 210}};
  // The step from 210 leads to 216, which is cut back to 213. That row is free, so the result
  // counts as free.
  r = CollisionShift(200, 210, 6, PastLowest::Hold, at210);
  EXPECT_EQ(r.top, 213);
  EXPECT_TRUE(r.free);
  // A rest goes on down with no bound.
  const std::vector<Place> rests = {{200, 136}, {200, 154}, {200, 172}, {200, 190}, {200, 208}, {200, 226}};
  // Each step is 18, so the six taken heights from 136 to 226 lead to 244, well below the lowest
  // note row.
  r = CollisionShift(200, 136, kRestShiftStep, PastLowest::Unbounded, rests);
  EXPECT_EQ(r.top, 244);
  EXPECT_TRUE(r.free);
  const std::vector<Place> rest136 = {{200, 136}};
  EXPECT_EQ(CollisionShift(200, 136, 18, PastLowest::Unbounded, rest136).top, 154);
  const std::vector<Place> rest154 = {{200, 136}, {200, 154}};
  EXPECT_EQ(CollisionShift(200, 136, 18, PastLowest::Unbounded, rest154).top, 172);
}

TEST(CollisionShift, EndsWhenNoRowIsFree) {
  // Every row a wrapping note can reach (171 … 213) is taken.
  std::vector<Place> full;
  // Steps of 6 from 171 reach 213 exactly, so a walk that has wrapped goes round these eight rows.
  for (int t = 171; t <= 213; t += 6) full.push_back({400, t});
  // A walk that starts at 144 meets a different set of rows before it wraps: 144, 150 and so on to
  // 210. They must be taken too, or it would find a free place early.
  for (int t = 144; t <= 210; t += 6) full.push_back({400, t});
  // The walk stops on the last row it tried before it would come back to a
  // row already tried.
  struct Case { int32_t start; int32_t top; };
  // From 144 the walk goes down to 210, wraps to 171 and ends on 213, as the next row would be 171
  // again. From 213 it wraps at once and ends on 207, just before its own start.
  const Case cases[] = {{171, 213}, {144, 213}, {213, 207}, {207, 201}};
  for (const auto& c : cases) {
    const auto r = CollisionShift(400, c.start, 6, PastLowest::Wrap, full);
    EXPECT_FALSE(r.free) << c.start;
    EXPECT_EQ(r.top, c.top) << c.start;
  }
  // Held at 213 with 213 taken: stays there, on top of the other.
  const std::vector<Place> low = {{400, 213}, {400, 207}};
  // From 207 the walk moves to 213, and every further step is held there. Coming back to the same
  // row ends it, with free left false.
  auto r = CollisionShift(400, 207, 6, PastLowest::Hold, low);
  EXPECT_FALSE(r.free);
  EXPECT_EQ(r.top, 213);
  // A step that makes no progress ends at once.
  const std::vector<Place> one = {{400, 144}};
  // With a step of 0 the next row is the one just tried, so the walk ends there even without a
  // lower bound.
  r = CollisionShift(400, 144, 0, PastLowest::Unbounded, one);
  EXPECT_FALSE(r.free);
  EXPECT_EQ(r.top, 144);
  // Many duplicates of the same place change nothing.
  std::vector<Place> many(500, Place{400, 213});
  EXPECT_EQ(CollisionShift(400, 213, 6, PastLowest::Hold, many).top, 213);
}

TEST(StaffRows, NaturalNoteOfEveryRow) {
  EXPECT_EQ(fw::CountFields(WhiteKeyRowTable(), ","), 52);
  const auto rows = RowsAndWhiteKeys();
  ASSERT_EQ(rows.size(), 52u);
  for (auto [row, key] : rows) EXPECT_EQ(NaturalNoteOfRow(row), key) << row;
  EXPECT_EQ(NaturalNoteOfRow(60), 108);
  EXPECT_EQ(NaturalNoteOfRow(144), 60);
  EXPECT_EQ(NaturalNoteOfRow(213), 21);
  // Between rows the field number drops its fraction; off the staff there is none.
  EXPECT_EQ(NaturalNoteOfRow(61), 108);
  // Row 62 is two thirds of the way to the next row and still reads as 108: the fraction is
  // dropped, not rounded. Snapping with SnapTop first would give 63 and so B7.
  EXPECT_EQ(NaturalNoteOfRow(62), 108);
  // Row 59 works out at field 0.67, which drops to 0, and there is no such field.
  EXPECT_EQ(NaturalNoteOfRow(59), 0);
  EXPECT_EQ(NaturalNoteOfRow(57), 0);
  // Row 216 would be field 53, one past the 52 white keys.
  EXPECT_EQ(NaturalNoteOfRow(216), 0);
  EXPECT_EQ(NaturalNoteOfRow(INT32_MIN), 0);
  EXPECT_EQ(NaturalNoteOfRow(INT32_MAX), 0);
}

TEST(StaffRows, NoteLineAndNotePosition) {
  struct Case { int32_t note; int32_t line; int32_t position; };
  // NoteLine puts a black key on the row of the white key below it, NotePosition on the row of the
  // one above: 61 gives 144 (C4) and 141 (D4). Off the piano NoteLine goes on counting rows, so
  // 120 gives 39, while NotePosition answers 213 at either end.
  const Case cases[] = {
      {108, 60, 60}, {60, 144, 144}, {21, 213, 213}, {61, 144, 141}, {69, 129, 129},
      {71, 126, 126}, {84, 102, 102}, {20, 216, 213}, {19, 216, 213}, {109, 60, 213},
      {0, 249, 213}, {120, 39, 213}, {22, 213, 210}, {106, 66, 63}, {-1, 252, 213},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NoteLine(c.note), c.line) << c.note;
    EXPECT_EQ(NotePosition(c.note), c.position) << c.note;
  }
  EXPECT_EQ(NotePosition(INT32_MAX), 213);
  EXPECT_EQ(NotePosition(INT32_MIN), 213);
  for (int n = 21; n <= 108; ++n) {
    if (IsWhite(n)) {
      EXPECT_EQ(NoteLine(n), RowOfWhiteKey(n)) << n;
      EXPECT_EQ(NotePosition(n), RowOfWhiteKey(n)) << n;
    } else {
      EXPECT_EQ(NoteLine(n), RowOfWhiteKey(n - 1)) << n;
      EXPECT_EQ(NotePosition(n), RowOfWhiteKey(n + 1)) << n;
    }
    // Both spellings read back through the row and the accidental.
    EXPECT_EQ(NaturalNoteOfRow(NoteLine(n)) + (IsWhite(n) ? 0 : 1), n);
    // NotePosition spells a black key as a flat, so its row reads one semitone too high and the
    // accidental takes that off. For 61, row 141 reads as 62, and 62 - 1 is 61.
    EXPECT_EQ(NaturalNoteOfRow(NotePosition(n)) - (IsWhite(n) ? 0 : 1), n);
  }
}

TEST(StaffRows, KeySignatureOffsetsOfAllFifteenKeys) {
  ASSERT_EQ(std::size(kKeySigCases), 15u);
  for (const auto& k : kKeySigCases) {
    const QString up = QString::fromUtf8(k.up), down = QString::fromUtf8(k.down);
    for (auto [row, n] : RowsAndWhiteKeys()) {
      // The rows hold white keys only, so the first character of the name is the whole pitch
      // class.
      const QString letter = SharpName(n).left(1);
      const int expected = up.contains(letter) ? 1 : down.contains(letter) ? -1 : 0;
      EXPECT_EQ(KeySignatureOffset(k.keyN, n), expected) << k.keyN << " " << n;
      EXPECT_EQ(PitchOfRow(row, 0, k.keyN).noteNo, n + expected) << k.keyN << " " << row;
    }
    int sharps = 0, flats = 0;
    for (QChar c : up) sharps += PitchClassOfLetter(c) >= 0;
    for (QChar c : down) flats += PitchClassOfLetter(c) >= 0;
    // Numbers 1 to 7 are the keys with that many sharps, and 8 to 14 have 1 to 7 flats. Checking
    // the counts guards the table of cases itself.
    EXPECT_EQ(sharps, k.keyN >= 1 && k.keyN <= 7 ? k.keyN : 0);
    EXPECT_EQ(flats, k.keyN >= 8 ? k.keyN - 7 : 0);
  }
  for (int keyN : {-1, 15, 100, INT32_MIN})
    for (int n : {60, 65, 71}) EXPECT_EQ(KeySignatureOffset(keyN, n), 0) << keyN;
  // The examples: D major raises F, B-flat major lowers B.
  RowPitch p = PitchOfRow(135, 0, 2);
  // Row 135 is 25 white keys below C8, which is F4, note 65.
  EXPECT_EQ(p.nline, 65);
  EXPECT_EQ(p.ks, 1);
  EXPECT_EQ(p.noteNo, 66);
  p = PitchOfRow(126, 0, 9);
  EXPECT_EQ(p.ks, -1);
  EXPECT_EQ(p.noteNo, 70);
  // An accidental of -1 in the key without signs reaches the same 70 as the B-flat major signature
  // did.
  EXPECT_EQ(PitchOfRow(126, -1, 0).noteNo, 70);
  for (auto [row, n] : RowsAndWhiteKeys()) EXPECT_EQ(PitchOfRow(row, 1, 0).noteNo, n + 1);
}

TEST(NotePictures, GlyphBands) {
  ASSERT_EQ(std::size(kBandCases), 7u);
  for (const auto& b : kBandCases)
    for (int top = b.from; top <= b.to; ++top) {
      EXPECT_EQ(UsesUGlyphs(top, GlyphBands::Pointer), b.pointerU) << top;
      EXPECT_EQ(UsesUGlyphs(top, GlyphBands::Entry), b.entryU) << top;
    }
  // The outer bands have no end: any height above the staff takes the U pictures and any height
  // below it does not, so an extreme value needs no clamp first.
  EXPECT_TRUE(UsesUGlyphs(INT32_MIN, GlyphBands::Pointer));
  EXPECT_FALSE(UsesUGlyphs(INT32_MAX, GlyphBands::Entry));
}

TEST(NotePictures, PictureOfEachCode) {
  struct Case { GlyphSet set; const char* dur; const char* file; };
  const Case cases[] = {
      {GlyphSet::N, "a", "nA.png"}, {GlyphSet::N, "A", "nA.png"}, {GlyphSet::U, "0", "u0.png"},
      {GlyphSet::Rest, "f", "rF.png"}, {GlyphSet::N, "G", ""}, {GlyphSet::N, "", ""},
      {GlyphSet::N, "10", ""}, {GlyphSet::U, " 4", ""}, {GlyphSet::Rest, "&h4", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GlyphPictureName(c.set, QString::fromUtf8(c.dur)), QString::fromUtf8(c.file)) << c.dur;

  struct SetGetters { GlyphSet set; fw::PictureRef (*first)(); fw::PictureRef (*last)(); };
  // These are the getters and not the pictures, so nothing is opened until the loop calls them.
  const SetGetters sets[] = {{GlyphSet::N, Picturen0, PicturenF},
                             {GlyphSet::U, Pictureu0, PictureuF},
                             {GlyphSet::Rest, Picturer0, PicturerF}};
  for (const auto& s : sets) {
    for (int h = 0; h < 16; ++h) {
      const auto pic = GlyphPicture(s.set, CodeDigit(h));
      ASSERT_NE(pic.get(), nullptr) << h;
      // Comparing addresses shows that both cases of a code share one picture and that no second
      // copy is opened.
      EXPECT_EQ(pic.get(), GlyphPicture(s.set, CodeDigit(h).toLower()).get());
      EXPECT_EQ(pic->Transparent(), 1);
    }
    // The first and last picture are checked against their getters, so a set that is shifted by
    // one or mixed up with another shows here.
    EXPECT_EQ(GlyphPicture(s.set, "0").get(), s.first().get());
    EXPECT_EQ(GlyphPicture(s.set, "F").get(), s.last().get());
    for (const char* odd : {"G", "", "10", "-1"}) EXPECT_EQ(GlyphPicture(s.set, odd).get(), nullptr) << odd;
  }
  EXPECT_EQ(NoteGlyph(true, "4").get(), Pictureu4().get());
  EXPECT_EQ(NoteGlyph(false, "4").get(), Picturen4().get());
  EXPECT_EQ(RestGlyph("8").get(), Picturer8().get());

  EXPECT_EQ(AccidentalPictureName(1), "Sh.png");
  EXPECT_EQ(AccidentalPictureName(2), "Fl.png");
  EXPECT_EQ(AccidentalPictureName(3), "Nt.png");
  EXPECT_EQ(AccidentalPicture(1).get(), PictureSh().get());
  EXPECT_EQ(AccidentalPicture(2).get(), PictureFl().get());
  EXPECT_EQ(AccidentalPicture(3).get(), PictureNt().get());
  // Kind 0 means no accidental and has no picture, the same answer as for numbers out of range.
  for (int sib : {0, 4, -1}) {
    EXPECT_EQ(AccidentalPictureName(sib), "");
    EXPECT_EQ(AccidentalPicture(sib).get(), nullptr);
  }
}
