// The glyph pictures with what the note control draws over them at its
// fixed places: the accidental sign at (0, 6) and the velocity digit at
// (7, 27). The sign never falls on the glyph, the head is a staff space
// high, dots stay clear of the digit, and the palette's 24 px buttons show
// every note value and rest apart. Screenshots at 200 % go to the build's
// screenshots folder.
#include <QDir>
#include <QPainter>
#include <set>

#include "note_fixture.h"

namespace {

using namespace notetest;

using Getter = fw::PictureRef (*)();
const Getter kN[16] = {Picturen0, Picturen1, Picturen2, Picturen3, Picturen4, Picturen5, Picturen6, Picturen7,
                       Picturen8, Picturen9, PicturenA, PicturenB, PicturenC, PicturenD, PicturenE, PicturenF};
const Getter kU[16] = {Pictureu0, Pictureu1, Pictureu2, Pictureu3, Pictureu4, Pictureu5, Pictureu6, Pictureu7,
                       Pictureu8, Pictureu9, PictureuA, PictureuB, PictureuC, PictureuD, PictureuE, PictureuF};
const Getter kR[16] = {Picturer0, Picturer1, Picturer2, Picturer3, Picturer4, Picturer5, Picturer6, Picturer7,
                       Picturer8, Picturer9, PicturerA, PicturerB, PicturerC, PicturerD, PicturerE, PicturerF};

// The dark pixels of a picture as the control shows it (white clear).
std::set<std::pair<int, int>> Ink(const QImage& shown, int dx = 0, int dy = 0) {
  std::set<std::pair<int, int>> out;
  const QImage img = shown.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.alpha() > 100 && qGray(c.rgb()) < 160) out.insert({x + dx, y + dy});
    }
  return out;
}

// The ink of the velocity digit drawn as the note control draws it.
std::set<std::pair<int, int>> DigitInk(const QString& ve) {
  QImage img(15, 35, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    fw::Graphics g(&img);
    DrawNoteMarks(g, fw::PictureRef(), ve);
  }
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < 35; ++y)
    for (int x = 0; x < 15; ++x)
      if (qAlpha(img.pixel(x, y)) > 40) out.insert({x, y});
  return out;
}

size_t Common(const std::set<std::pair<int, int>>& a, const std::set<std::pair<int, int>>& b) {
  size_t n = 0;
  for (const auto& p : a) n += b.count(p);
  return n;
}

QString Hex(int code) { return QString::number(code, 16).toUpper(); }

TEST(NoteGlyphs, SignsNeverFallOnTheGlyphAndHeadsBeginRightOfThem) {
  const Getter signs[3] = {PictureSh, PictureFl, PictureNt};
  for (const Getter sign : signs) {
    const auto signInk = Ink(sign()->Shown(), 0, 6);
    ASSERT_GT(signInk.size(), 20u);
    for (const auto& [x, y] : signInk) EXPECT_LT(x, 5) << "the sign keeps to its five columns";
    for (int code = 0; code < 16; ++code)
      for (const Getter* set : {kN, kU}) {
        const auto glyph = Ink(set[code]()->Shown());
        EXPECT_EQ(Common(signInk, glyph), 0u) << (set == kN ? "n" : "u") << Hex(code).toStdString();
      }
  }
  for (int code = 0; code < 16; ++code)
    for (const Getter* set : {kN, kU})
      for (const auto& [x, y] : Ink(set[code]()->Shown()))
        EXPECT_GE(x, 5) << (set == kN ? "n" : "u") << Hex(code).toStdString() << " at " << x << "," << y;
}

TEST(NoteGlyphs, HeadsAreAStaffSpaceHigh) {
  // The whole, half and quarter notes show the three heads: through the
  // head's middle column its ink spans five to seven rows around row 18.5
  // (a staff space is 6 px), and it is at least six columns wide there.
  for (int code : {0, 2, 4})
    for (const Getter* set : {kN, kU}) {
      SCOPED_TRACE((set == kN ? "n" : "u") + Hex(code).toStdString());
      const auto ink = Ink(set[code]()->Shown());
      const int mid = code == 0 ? 9 : 8;
      int top = 99, bottom = -1;
      for (int y = 10; y <= 27; ++y)
        if (ink.count({mid, y})) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      EXPECT_LE(top, 16);
      EXPECT_GE(bottom, 20);
      EXPECT_LE(bottom - top + 1, 7);
      int cols = 0;
      for (int x = 5; x < 15; ++x) cols += ink.count({x, 18}) || ink.count({x, 17}) || ink.count({x, 19});
      EXPECT_GE(cols, 6);
    }
}

TEST(NoteGlyphs, DotsStandClearOfTheVelocityDigit) {
  // The dots are what the dotted glyph has beyond its plain value.
  const int dotted[][2] = {{1, 2}, {3, 4}, {5, 8}, {6, 8}, {9, 0xB}};
  for (const auto& pr : dotted)
    for (const Getter* set : {kN, kU}) {
      SCOPED_TRACE((set == kN ? "n" : "u") + Hex(pr[0]).toStdString());
      const auto withDots = Ink(set[pr[0]]()->Shown());
      const auto plain = Ink(set[pr[1]]()->Shown());
      std::set<std::pair<int, int>> dots;
      for (const auto& px : withDots)
        if (!plain.count(px) && px.first >= 12) dots.insert(px);
      ASSERT_GE(dots.size(), 2u);
      for (int v = 1; v < 16; ++v) EXPECT_EQ(Common(dots, DigitInk(Hex(v))), 0u) << "digit " << v;
    }
}

// What a 24 px high palette button shows of its 35 px icon: rows 7 to 27
// (the button centres it and its border takes the edge rows; pressed, it
// moves one row down).
QImage PaletteCrop(const QImage& glyph) { return glyph.copy(0, 7, 15, 21); }

TEST(NoteGlyphs, PaletteIconsShowEveryValueApart) {
  for (const Getter* set : {kN, kR}) {
    std::vector<QImage> crops;
    for (int code = 0; code < 16; ++code) {
      SCOPED_TRACE((set == kN ? "n" : "r") + Hex(code).toStdString());
      const QImage shown = set[code]()->Shown();
      const auto all = Ink(shown);
      const auto inBand = Ink(PaletteCrop(shown));
      EXPECT_GE(inBand.size(), 12u) << "the icon shows ink";
      EXPECT_EQ(inBand.size(), all.size()) << "nothing of the glyph lies outside the shown rows";
      crops.push_back(PaletteCrop(shown).convertToFormat(QImage::Format_ARGB32));
    }
    for (int a = 0; a < 16; ++a)
      for (int b = a + 1; b < 16; ++b) EXPECT_NE(crops[size_t(a)], crops[size_t(b)]) << a << " and " << b;
  }
}

// --------------------------------------------------------------- screenshots

class GlyphScreenshots : public NoteWidget {
 protected:
  // A region of the window, scaled to 200 %, written under name.
  QImage Shot(const QRect& area, const QString& name) {
    QApplication::processEvents();
    const QImage img = w->Body()->grab(area).toImage();
    const QImage big = img.scaled(img.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString dir = testsupport::BinaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(big.save(dir + QLatin1Char('/') + name));
    return img;
  }
  // The sixteen durations, four to a bar on the rows of the four names
  // (natural names in the third column get the natural sign), with velocity
  // codes 3 to F.
  void LoadEveryDuration(const char* const (&names)[4]) {
    QStringList notes;
    for (int code = 0; code < 16; ++code)
      notes << QString::fromLatin1(names[code % 4]) + Hex(3 + code % 13) + Hex(code);
    w->ChangeTavro(notes.join(QLatin1Char(' ')));
    for (int i = 1; auto n = w->ICV(i); ++i)
      if (i % 4 == 3) n->sib = 3;
  }
};

TEST_F(GlyphScreenshots, StaffAndPaletteAtTwiceTheSize) {
  w->NPP()->Visible = true;
  w->NPP()->Value = 0;
  // Every duration with a sharp, a flat and a natural, in both stem forms,
  // and every rest; velocity digits of several codes.
  LoadEveryDuration({"C5#", "E5b", "G4", "B4"});
  const QImage staffN = Shot(QRect(119, 60, 868, 188), QStringLiteral("staff-glyphs-stems-up.png"));
  LoadEveryDuration({"D6#", "A3b", "F3", "C3"});
  Shot(QRect(119, 60, 868, 188), QStringLiteral("staff-glyphs-stems-down.png"));
  QStringList notes;
  for (int code = 0; code < 16; ++code) notes << QStringLiteral("000") + Hex(code);
  w->ChangeTavro(notes.join(QLatin1Char(' ')));
  const QImage rests = Shot(QRect(119, 60, 868, 188), QStringLiteral("staff-rests.png"));
  const QImage palette = Shot(QRect(41, 275, 706, 90), QStringLiteral("palette.png"));
  // Not blank: the staff and the palette show ink.
  for (const QImage* img : {&staffN, &rests, &palette}) EXPECT_GT(Ink(*img).size(), 200u);
}

}  // namespace
