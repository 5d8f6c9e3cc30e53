// Staff sheets, signatures, note and rest glyphs, the print page and the
// pictures of the accompaniment patterns.
//
// The staff grid: a note control's head stands 18.5 px below its top, three
// pixels per diatonic step, so on the score canvas the treble lines lie on
// rows 72, 78, 84, 90, 96 (F5 down to E4) and the bass lines on rows 108 to
// 132 (A3 down to G2), with middle C at 102. Bars are 144 px wide; the bar
// lines stand between the last note slot of one bar and the first of the
// next, at sheet x 144 k - 2.
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QStringList>
#include <QtMath>
#include <cmath>
#include <vector>

#include "Draw.h"
#include "PatternFigures.h"

namespace pics {

namespace {

const QColor kInk(24, 23, 22);
const QColor kLine(70, 66, 60);
constexpr int kTrebleTop = 72;
constexpr int kBassTop = 108;
constexpr double kSpace = 6.0;
constexpr double kHeadY = 18.5;  // note head centre inside a note control
constexpr double kRestMid = 8.5; // middle staff line inside a rest control

void PaperFill(QPainter& p, int w, int h) {
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, Paper(0));
  g.setColorAt(1, Paper(1));
  p.fillRect(0, 0, w, h, g);
}

void StaffLines(QPainter& p, int x0, int x1, int trebleTop, int bassTop, QColor c) {
  for (int i = 0; i < 5; ++i) {
    p.fillRect(x0, trebleTop + 6 * i, x1 - x0, 1, c);
    p.fillRect(x0, bassTop + 6 * i, x1 - x0, 1, c);
  }
}

void SystemBar(QPainter& p, double x, double w, int trebleTop, int bassTop, QColor c) {
  p.fillRect(QRectF(x, trebleTop, w, bassTop + 24 - trebleTop + 1), c);
}

QImage White(int w, int h) { return Blank(w, h, Qt::white); }

}  // namespace

// ---------------------------------------------------------------- sheets

QImage StaffSheet(int variant) {
  const int w = 10374, h = 188;
  QImage img = Blank(w, h, Paper());
  QPainter p(&img);
  PaperFill(p, w, h);
  StaffLines(p, 0, w, kTrebleTop, kBassTop, kLine);
  QFont num(QStringLiteral("C059"));
  num.setPixelSize(9);
  num.setItalic(true);
  p.setFont(num);
  for (int k = 0; k < 72; ++k) {
    const int start = 144 * k;
    // Bar number above the treble staff.
    p.setPen(QColor(150, 138, 120));
    p.drawText(start + 4, kTrebleTop - 5, QString::number(k + 1));
    // Beat guides on the middle-C row: four beats of 32 px for duple and
    // quadruple metres, three of 48 px for triple ones.
    const int beat = variant == 2 ? 48 : 32;
    const int beats = variant == 2 ? 3 : 4;
    Smooth(p);
    p.setPen(Qt::NoPen);
    for (int b = 0; b < beats; ++b) {
      p.setBrush(b == 0 ? QColor(196, 182, 160) : QColor(222, 212, 196));
      p.drawEllipse(QPointF(start + 8.5 + beat * b, 102.5), b == 0 ? 1.4 : 1.0, b == 0 ? 1.4 : 1.0);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    if (k > 0) SystemBar(p, start - 2, 1, kTrebleTop, kBassTop, kInk);
  }
  // The final double bar at the end of the last bar.
  SystemBar(p, 144 * 72 - 7, 1, kTrebleTop, kBassTop, kInk);
  SystemBar(p, 144 * 72 - 4, 3, kTrebleTop, kBassTop, kInk);
  return img;
}

QImage HeaderSheet() {
  const int w = 76, h = 198;
  QImage img = Blank(w, h, Paper());
  QPainter p(&img);
  PaperFill(p, w, h);
  Smooth(p);
  // The tempo display at the top: name, mark and number stand on it.
  QRectF plate(1.5, 1.5, w - 3, 50);
  QLinearGradient g(0, plate.top(), 0, plate.bottom());
  g.setColorAt(0, QColor(22, 34, 44));
  g.setColorAt(1, QColor(10, 16, 22));
  p.setPen(QPen(QColor(120, 110, 90), 1));
  p.setBrush(g);
  p.drawRoundedRect(plate, 4, 4);
  p.setPen(QPen(QColor(0, 200, 220, 60), 1));
  p.drawLine(QPointF(6, 26.5), QPointF(w - 6, 26.5));
  p.setRenderHint(QPainter::Antialiasing, false);
  StaffLines(p, 0, w, kTrebleTop, kBassTop, kLine);
  SystemBar(p, 3, 1.5, kTrebleTop, kBassTop, kInk);
  Smooth(p);
  // The brace of the grand staff.
  QPainterPath brace;
  const double top = kTrebleTop, bot = kBassTop + 24, mid = (top + bot) / 2;
  brace.moveTo(2.6, top);
  brace.cubicTo(-0.5, top + 12, 3.0, mid - 10, 0.2, mid);
  brace.cubicTo(3.0, mid + 10, -0.5, bot - 12, 2.6, bot);
  brace.cubicTo(1.0, bot - 12, 2.0, mid + 8, 0.9, mid);
  brace.cubicTo(2.0, mid - 8, 1.0, top + 12, 2.6, top);
  p.fillPath(brace, kInk);
  TrebleClef(p, 6, kTrebleTop, kSpace, kInk);
  BassClef(p, 6, kBassTop, kSpace, kInk);
  return img;
}

QImage EndMarker() {
  const int w = 10, h = 198;
  QImage img = Blank(w, h, Paper());
  QPainter p(&img);
  PaperFill(p, w, h);
  StaffLines(p, 0, 6, kTrebleTop, kBassTop, kLine);
  SystemBar(p, 3, 1, kTrebleTop, kBassTop, kInk);
  SystemBar(p, 5, 3, kTrebleTop, kBassTop, kInk);
  Smooth(p);
  for (int top : {kTrebleTop, kBassTop}) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(1.3, top + 9.5), 1.1, 1.1);
    p.drawEllipse(QPointF(1.3, top + 15.5), 1.1, 1.1);
  }
  return img;
}

QImage PrintPage() {
  const int w = 855, h = 1210;
  QImage img = Blank(w, h, Qt::white);
  QPainter p(&img);
  // Title rules.
  p.fillRect(20, 52, w - 40, 1, QColor(150, 150, 150));
  p.fillRect(20, 55, w - 40, 1, QColor(200, 200, 200));
  // Rows of 720 px of score, 108 px apart, where the screen staff lies moved
  // 43 px left and 20 px up.
  for (int row = 0; row < 10; ++row) {
    const int dy = 108 * row;
    const int treble = kTrebleTop + 60 - 20 + dy;
    const int bass = kBassTop + 60 - 20 + dy;
    const int x0 = 6, x1 = 795;
    StaffLines(p, x0, x1, treble, bass, QColor(60, 60, 60));
    SystemBar(p, x0, 1.5, treble, bass, kInk);
    for (int b = 1; b <= 5; ++b) {
      const int x = 261 - 43 + 144 * (b - 1);
      SystemBar(p, b == 5 ? x - 1 : x, b == 5 ? 2 : 1, treble, bass, kInk);
    }
    p.save();
    Smooth(p);
    TrebleClef(p, x0 + 4, treble, kSpace, kInk);
    BassClef(p, x0 + 4, bass, kSpace, kInk);
    QFont f(QStringLiteral("C059"));
    f.setPixelSize(9);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(120, 120, 120));
    if (row > 0) p.drawText(x0, treble - 6, QString::number(row * 5 + 1));
    p.restore();
  }
  QFont foot(QStringLiteral("C059"));
  foot.setPixelSize(11);
  foot.setItalic(true);
  p.setFont(foot);
  p.setPen(QColor(140, 140, 140));
  p.drawText(QRect(0, h - 28, w, 16), Qt::AlignCenter, QStringLiteral("Chordwell"));
  return img;
}

QImage ListBackground() {
  const int w = 200, h = 1600;
  QImage img = White(w, h);
  QPainter p(&img);
  Smooth(p);
  // A faint watermark: a treble clef and a few notes, repeated down the list.
  const QColor mark(226, 232, 242);
  for (int y = 20; y < h; y += 400) {
    GlyphInBox(p, QStringLiteral("Symbola"), QString::fromUcs4(U"\U0001D11E"), QRectF(w - 80, y, 60, 150), mark);
    GlyphInBox(p, QStringLiteral("Symbola"), QString::fromUcs4(U"\U0001D161"), QRectF(40, y + 190, 40, 80), mark);
    GlyphInBox(p, QStringLiteral("Symbola"), QString::fromUcs4(U"\U0001D160"), QRectF(100, y + 230, 40, 90), mark);
  }
  return img;
}

// ------------------------------------------------------------ signatures

QImage TimeSignature(int number) {
  static const char* const kMetres[] = {"2/2", "2/4", "3/4", "4/4", "5/4", "3/8", "6/8", "9/8", "12/8"};
  const QStringList parts = QString::fromLatin1(kMetres[number - 1]).split(QLatin1Char('/'));
  QImage img = White(12, 61);
  QPainter p(&img);
  Smooth(p);
  const double rows[2][2] = {{1.5, 13.5}, {37.5, 49.5}};
  for (const auto& staff : rows) {
    for (int i = 0; i < 2; ++i) {
      const double top = staff[i];
      const double bottom = i == 0 ? staff[1] : top + 12;
      QRectF box(0.2, top + 0.3, 11.6, bottom - top - 0.6);
      GlyphInBox(p, QStringLiteral("C059"), parts[i], box, kInk, true, true);
    }
  }
  return img;
}

QImage KeySignature(int sharps, int flats) {
  QImage img = White(30, 76);
  QPainter p(&img);
  Smooth(p);
  // Rows inside the key canvas: F5 on 10.5, three pixels per step.
  auto y = [](int stepsBelowF5, bool bass) { return 10.5 + 3 * stepsBelowF5 + (bass ? 42 : 0); };
  // Sharps F C G D A E B; flats B E A D G C F, as steps below the top line.
  static const int kSharpTreble[] = {0, 3, -1, 2, 5, 1, 4};
  static const int kFlatTreble[] = {4, 1, 5, 2, 6, 3, 7};
  const int count = sharps > 0 ? sharps : flats;
  for (int i = 0; i < count; ++i) {
    const double x = 3.2 + 3.9 * i;
    for (bool bass : {false, true}) {
      if (sharps > 0) Sharp(p, x, y(kSharpTreble[i], bass), 5.4, kInk);
      else Flat(p, x + 0.4, y(kFlatTreble[i], bass), 5.6, kInk);
    }
  }
  return img;
}

QImage TempoMark() {
  QImage img = White(18, 18);
  QPainter p(&img);
  Smooth(p);
  const QColor c(0, 205, 228);
  NoteHead(p, 4.6, 13.6, 4.8, 0, c);
  p.fillRect(QRectF(6.9, 2.0, 1.1, 11.2), c);
  p.fillRect(QRectF(10.5, 7.6, 6.0, 1.4), c);
  p.fillRect(QRectF(10.5, 11.0, 6.0, 1.4), c);
  return img;
}

// ---------------------------------------------------------------- glyphs
//
// A note or rest control is 15 x 35 px. What the program draws over a
// glyph stands at fixed places: the accidental sign (5 px wide) at (0, 6),
// its centre on the head's row, and the velocity digit in blue, its ink
// about x 7..14, y 18..26. So the head, one staff space high, begins right
// of the sign's columns; dots stand right of the head above the digit; the
// triplet's 3 above the head. The same pictures are the palette's icons:
// a 24 px button shows rows 7..27 of them, so the stems of the n set
// (stems up) end at row 7 with their flags below, and the rests, whose
// staff reference is the middle line at row 8.5, are drawn in the lower
// half of the staff, rows 7..27.

namespace {

struct NoteShape {
  int head;   // 0 filled, 1 hollow, 2 whole
  bool stem;
  int flags;
  int dots;
  bool triplet;
};

NoteShape ShapeOf(int code) {
  static const NoteShape kShapes[16] = {
      {2, false, 0, 0, false}, {1, true, 0, 1, false}, {1, true, 0, 0, false}, {0, true, 0, 1, false},
      {0, true, 0, 0, false},  {0, true, 1, 2, false}, {0, true, 1, 1, false}, {1, true, 0, 0, true},
      {0, true, 1, 0, false},  {0, true, 2, 1, false}, {0, true, 0, 0, true},  {0, true, 2, 0, false},
      {0, true, 1, 0, true},   {0, true, 3, 0, false}, {0, true, 2, 0, true},  {0, true, 4, 0, false}};
  return kShapes[code & 15];
}

constexpr double kHeadX = 8.25;     // centre of a stemmed head
constexpr double kWholeX = 9.5;     // centre of a whole note
constexpr double kHeadHalfW = 3.3;  // half the width of a stemmed head (tilted)
constexpr double kStemTop = 7.0;    // top of an upward stem (the palette shows it)
constexpr double kDotY = 16.4;      // dots: above the digit, beside the head

// A head one staff space high, tilted as engraved heads are.
void GlyphHead(QPainter& p, double cx, double cy, int kind, QColor c) {
  const QPainterPath head = kind == 2   ? OvalHead(4.35, 2.95, 1.35, 2.2, 0, -40)
                            : kind == 1 ? OvalHead(3.35, 2.72, 2.0, 0.85, -22, 0)
                                        : OvalHead(3.35, 2.72, 0, 0, -22, 0);
  QTransform t;
  t.translate(cx, cy);
  p.fillPath(t.map(head), c);
}

// A flag hanging from the top of an upward stem whose column is x, from
// row y0 down, or rising from the bottom of a downward one: drawn in crisp
// pixels, four columns wide, so that up to four flags stay apart at this
// size (each starts three rows after the one before).
void Flag(QPainter& p, int x, int y0, bool down, QColor c) {
  static const char* const kRows[7] = {"#   ", "##  ", " ## ", "  # ", "  ##", "   #", "  # "};
  for (int r = 0; r < 7; ++r)
    for (int k = 0; k < 4; ++k)
      if (kRows[r][k] == '#') p.fillRect(QRect(x + 1 + k, down ? y0 - r : y0 + r, 1, 1), c);
}

void Dots(QPainter& p, double x, double y, int n, double step, double r, QColor c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  for (int i = 0; i < n; ++i) p.drawEllipse(QPointF(x + step * i, y), r, r);
}

// The triplet's 3 in crisp pixels, three wide and five high, at (x, y).
void Three(QPainter& p, int x, int y, QColor c) {
  static const char* const kRows[5] = {"###", "  #", " ##", "  #", "###"};
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 3; ++k)
      if (kRows[r][k] == '#') p.fillRect(QRect(x + k, y + r, 1, 1), c);
}

}  // namespace

QImage NoteGlyph(int code, bool stemDown) {
  const NoteShape s = ShapeOf(code);
  QImage img = White(15, 35);
  QPainter p(&img);
  Smooth(p);
  const double cx = s.head == 2 ? kWholeX : kHeadX;
  GlyphHead(p, cx, kHeadY, s.head, kInk);
  if (s.stem) {
    // Stems sit on whole pixel columns so that they stay sharp.
    if (!stemDown) {
      const double x = std::floor(cx + kHeadHalfW - 1.0);  // column 10
      p.fillRect(QRectF(x, kStemTop, 1.0, kHeadY - 0.6 - kStemTop), kInk);
      for (int i = 0; i < s.flags; ++i) Flag(p, int(x), int(kStemTop) + 3 * i, false, kInk);
      if (s.triplet) Three(p, 6, 8, kInk);
    } else {
      const double x = std::floor(cx - kHeadHalfW + 0.2);  // column 5
      p.fillRect(QRectF(x, kHeadY + 0.6, 1.0, 35 - kHeadY - 0.6), kInk);
      // Flags keep below the digit as far as they can.
      for (int i = 0; i < s.flags; ++i) Flag(p, int(x), 34 - 3 * i, true, kInk);
      if (s.triplet) Three(p, 7, 8, kInk);
    }
  }
  // A single dot is a crisp 2 x 2 square; two dots share the last four
  // columns.
  if (s.dots == 1) p.fillRect(QRect(13, 15, 2, 2), kInk);
  if (s.dots == 2) Dots(p, 12.55, kDotY, 2, 1.85, 0.95, kInk);
  return img;
}

QImage RestGlyph(int code) {
  const NoteShape s = ShapeOf(code);
  QImage img = White(15, 35);
  QPainter p(&img);
  Smooth(p);
  // The rest stands left of centre when a dot or a 3 needs the right.
  const double cx = (s.dots || s.triplet) ? 6.3 : 7.5;
  const QString sym = QStringLiteral("Symbola");
  auto glyph = [&](char32_t u, double top, double bottom, double width) {
    const char32_t str[2] = {u, 0};
    GlyphInBox(p, sym, QString::fromUcs4(str), QRectF(cx - width / 2, top, width, bottom - top), kInk);
  };
  // Staff lines inside the control: the middle line at 8.5, the second at
  // 14.5, the bottom line at 20.5. The whole rest hangs from the middle
  // line and the half rest sits on the bottom line, so that the two stand
  // apart in the palette too; a short line shows which line each takes.
  const double mid = kRestMid, bottomLine = kRestMid + 2 * kSpace;
  double dotY = mid + 3.0;
  if (s.head == 2) {  // whole rest: hangs from the middle line
    p.fillRect(QRectF(cx - 4.5, mid - 0.5, 9.0, 1.0), kLine);
    p.fillRect(QRectF(cx - 3.3, mid + 0.5, 6.6, 3.2), kInk);
    dotY = mid + 3.0;
  } else if (s.head == 1) {  // half rest: sits on the bottom line
    p.fillRect(QRectF(cx - 4.5, bottomLine - 0.5, 9.0, 1.0), kLine);
    p.fillRect(QRectF(cx - 3.3, bottomLine - 3.7, 6.6, 3.2), kInk);
    dotY = bottomLine - 3.0;
  } else if (s.flags == 0) {
    glyph(U'\U0001D13D', 7.5, 22.0, 7.0);
    dotY = mid + 3.0;
  } else if (s.flags == 1) {
    glyph(U'\U0001D13E', 9.0, 19.5, 7.0);
    dotY = mid + 3.0;
  } else if (s.flags == 2) {
    glyph(U'\U0001D13F', 8.0, 23.5, 8.0);
    dotY = mid + 3.0;
  } else if (s.flags == 3) {
    glyph(U'\U0001D140', 7.5, 26.0, 9.0);
  } else {
    glyph(U'\U0001D141', 7.2, 27.5, 10.0);
  }
  if (s.dots == 1) Dots(p, cx + 5.2, dotY, 1, 0, 1.1, kInk);
  if (s.dots == 2) Dots(p, cx + 4.8, dotY, 2, 2.2, 1.0, kInk);
  if (s.triplet) Three(p, 11, 21, kInk);
  return img;
}

QImage Accidental(char kind) {
  QImage img = White(5, 24);
  QPainter p(&img);
  Smooth(p);
  // The note head's centre lies 12.5 px below the sign's top; the sign
  // keeps to the picture's first four and a half columns, a hair left of
  // the head.
  if (kind == 's') Sharp(p, 2.3, 12.5, 4.1, kInk);
  else if (kind == 'f') Flat(p, 1.9, 12.5, 5.0, kInk);
  else Natural(p, 2.2, 12.5, 5.2, kInk);
  return img;
}

QImage PlaybackHighlight() {
  QImage img = White(15, 35);
  QPainter p(&img);
  Smooth(p);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 110, 20), 1.8));
  p.drawEllipse(QPointF(kHeadX, kHeadY), 5.6, 4.8);
  p.setPen(QPen(QColor(255, 190, 40), 1.0));
  p.drawLine(QPointF(3.0, 27.5), QPointF(12.2, 27.5));
  return img;
}

// -------------------------------------------------------------- patterns

namespace {

struct PatNote {
  int step;  // diatonic steps above G2
  bool rest;
  bool folded;
};

struct PatColumn {
  int dx;
  int code;
  std::vector<PatNote> notes;
};

std::vector<PatColumn> ParseFigure(const char* text) {
  // The chord tones of C major: G2, C3, E3, G3, C4, E4, G4 as steps above G2;
  // twelve semitones up are seven steps.
  static const int kToneStep[7] = {0, 3, 5, 7, 10, 12, 14};
  std::vector<PatColumn> cols;
  static const QRegularExpression colRe(QStringLiteral("^\\s*(-?\\d+) \\(([^)]*)\\) ([0-9A-F])\\s*$"));
  static const QRegularExpression noteRe(QStringLiteral("(rest )?(\\d)(?:\\+(\\d+))?"));
  for (const QString& c : QString::fromLatin1(text).split(QLatin1Char(';'))) {
    const QRegularExpressionMatch m = colRe.match(c);
    if (!m.hasMatch()) continue;
    PatColumn col;
    col.dx = m.captured(1).toInt();
    col.code = m.captured(3).toInt(nullptr, 16);
    auto it = noteRe.globalMatch(m.captured(2));
    while (it.hasNext()) {
      const QRegularExpressionMatch n = it.next();
      PatNote note;
      note.rest = !n.captured(1).isEmpty();
      note.step = kToneStep[n.captured(2).toInt()] + 7 * (n.captured(3).toInt() / 12);
      note.folded = false;
      while (note.step > 22) {
        note.step -= 7;
        note.folded = true;
      }
      col.notes.push_back(note);
    }
    cols.push_back(col);
  }
  return cols;
}

const char* MetreOf(int n) {
  if (n <= 4) return "2/2";
  if (n <= 11) return "4/4";
  if (n <= 26) return "8/8";
  if (n <= 29) return "3/4";
  if (n <= 34) return "6/8";
  if (n == 35) return "9/8";
  if (n == 36) return "5/4";
  if (n == 37) return "12/16";
  if (n == 38) return "16/16";
  return "4/4";
}

int GroupSize(int n, int code) {
  if (code == 0xA) return 3;
  if (code == 0xB) return (n == 37) ? 3 : 4;
  if ((n >= 30 && n <= 35)) return 3;
  if ((n >= 12 && n <= 26) || n == 39) return 4;
  return 2;
}

bool Beamable(int code) { return code == 8 || code == 0xA || code == 0xB; }

}  // namespace

QImage PatternPicture(int number) {
  const int w = 105, h = 52;
  QImage img = White(w, h);
  QPainter p(&img);
  const QColor line(90, 90, 96);
  const double sp = 4.0;
  // Two pixels per diatonic step; staff lines on whole pixel rows.
  auto yOf = [&](int step) { return 46.5 - step * sp / 2; };
  // A small grand staff: treble lines F5..E4, bass lines A3..G2.
  for (int i = 0; i < 5; ++i) {
    p.fillRect(QRect(1, 6 + 4 * i, w - 2, 1), line);
    p.fillRect(QRect(1, 30 + 4 * i, w - 2, 1), line);
  }
  p.fillRect(QRect(1, 6, 1, 41), line);
  p.fillRect(QRect(w - 2, 6, 1, 41), line);
  Smooth(p);
  TrebleClef(p, 2.5, yOf(20), sp, kInk);
  BassClef(p, 2.5, yOf(8), sp, kInk);
  const QStringList metre = QString::fromLatin1(MetreOf(number)).split(QLatin1Char('/'));
  for (int top : {20, 8}) {
    GlyphInBox(p, QStringLiteral("C059"), metre[0], QRectF(13, yOf(top) - 0.2, 7.5, sp * 2 - 0.3), kInk, true, true);
    GlyphInBox(p, QStringLiteral("C059"), metre[1], QRectF(13, yOf(top) + sp * 2 + 0.2, 7.5, sp * 2 - 0.3), kInk, true, true);
  }
  // The pattern's number in the corner.
  QFont nf(QStringLiteral("DejaVu Sans"));
  nf.setPixelSize(7);
  nf.setBold(true);
  p.setFont(nf);
  p.setPen(QColor(40, 80, 150));
  p.drawText(QRectF(w - 18, -1, 17, 8), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')));

  const std::vector<PatColumn> cols = ParseFigure(kPatternFigures[number]);
  auto xOf = [&](int dx) { return 27.0 + (dx + 8) * 0.62; };
  const double headHalf = 0.62 * sp;
  // Stem tops (all stems up) and which columns are beamed together.
  std::vector<double> stemTop(cols.size(), 0), stemX(cols.size(), 0);
  std::vector<int> group(cols.size(), -1);
  int groupId = 0;
  for (size_t i = 0; i < cols.size();) {
    if (!Beamable(cols[i].code) || cols[i].notes.front().rest) {
      ++i;
      continue;
    }
    const int size = GroupSize(number, cols[i].code);
    size_t j = i;
    while (j < cols.size() && j - i < size_t(size) && Beamable(cols[j].code) && !cols[j].notes.front().rest &&
           (cols[j].code == 0xA) == (cols[i].code == 0xA))
      ++j;
    if (j - i >= 2) {
      for (size_t k = i; k < j; ++k) group[k] = groupId;
      ++groupId;
    }
    i = j;
  }
  for (size_t i = 0; i < cols.size(); ++i) {
    const PatColumn& c = cols[i];
    const double x = xOf(c.dx);
    if (c.notes.front().rest) {
      const char32_t sym[2] = {c.code == 8 ? U'\U0001D13E' : U'\U0001D13D', 0};
      const double hgt = c.code == 8 ? 7 : 10;
      GlyphInBox(p, QStringLiteral("Symbola"), QString::fromUcs4(sym), QRectF(x - 3, yOf(4) - hgt / 2, 6, hgt), kInk);
      continue;
    }
    int lo = 99, hi = -99;
    bool folded = false;
    for (const PatNote& n : c.notes) {
      lo = qMin(lo, n.step);
      hi = qMax(hi, n.step);
      folded = folded || n.folded;
    }
    const int kind = c.code == 0 ? 2 : (c.code == 1 || c.code == 2) ? 1 : 0;
    for (const PatNote& n : c.notes) {
      const double y = yOf(n.step);
      // Ledger lines: middle C and above the treble staff.
      auto ledger = [&](int st) {
        p.fillRect(QRectF(x - headHalf - 1.2, yOf(st) - 0.5, 2 * headHalf + 2.4, 1.0), line);
      };
      if (n.step == 10) ledger(10);
      for (int st = 22; st <= n.step; st += 2) ledger(st);
      NoteHead(p, x, y, sp, kind, kInk);
      if (c.code == 1 || c.code == 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(x + headHalf + 1.4, y - ((n.step % 2 == 0) ? 0.9 : 0)), 0.7, 0.7);
      }
    }
    if (folded) {
      QFont f(QStringLiteral("C059"));
      f.setPixelSize(5);
      f.setItalic(true);
      p.setFont(f);
      p.setPen(kInk);
      p.drawText(QPointF(x - 3, 5), QStringLiteral("8va"));
    }
    if (c.code != 0) {
      stemX[i] = x + headHalf - 0.45;
      stemTop[i] = yOf(hi) - 11.5;
    }
    (void)lo;
  }
  // Beams level with the highest stem of their group.
  for (int g = 0; g < groupId; ++g) {
    double top = 1e9;
    size_t first = cols.size(), last = 0;
    for (size_t i = 0; i < cols.size(); ++i)
      if (group[i] == g) {
        top = qMin(top, stemTop[i]);
        first = qMin(first, i);
        last = qMax(last, i);
      }
    top = qMax(top, 3.0);
    for (size_t i = first; i <= last; ++i) stemTop[i] = top;
    p.fillRect(QRectF(stemX[first] - 0.4, top, stemX[last] - stemX[first] + 0.9, 1.5), kInk);
    for (size_t i = first; i < last; ++i) {
      if (cols[i].code == 0xB && cols[i + 1].code == 0xB)
        p.fillRect(QRectF(stemX[i] - 0.4, top + 2.4, stemX[i + 1] - stemX[i] + 0.9, 1.5), kInk);
    }
    for (size_t i = first; i <= last; ++i) {
      if (cols[i].code == 0xB && !(i > first && cols[i - 1].code == 0xB) && !(i < last && cols[i + 1].code == 0xB)) {
        const double x0 = i == last ? stemX[i] - 3 : stemX[i];
        p.fillRect(QRectF(x0, top + 2.4, 3.4, 1.5), kInk);
      }
    }
    if (cols[first].code == 0xA) {
      QFont f(QStringLiteral("C059"));
      f.setPixelSize(6);
      f.setItalic(true);
      p.setFont(f);
      p.setPen(kInk);
      p.drawText(QPointF((stemX[first] + stemX[last]) / 2 - 1.5, top - 1.2), QStringLiteral("3"));
    }
  }
  for (size_t i = 0; i < cols.size(); ++i) {
    if (cols[i].code == 0 || cols[i].notes.front().rest) continue;
    int lo = 99;
    for (const PatNote& n : cols[i].notes) lo = qMin(lo, n.step);
    p.fillRect(QRectF(stemX[i] - 0.45, stemTop[i], 0.9, yOf(lo) - stemTop[i] - 0.5), kInk);
    if (group[i] < 0 && Beamable(cols[i].code)) {
      const int flags = cols[i].code == 0xB ? 2 : 1;
      for (int f = 0; f < flags; ++f) {
        QPainterPath fl;
        const double x = stemX[i] + 0.3, y0 = stemTop[i] + 2.2 * f;
        fl.moveTo(x, y0);
        fl.cubicTo(x + 0.7, y0 + 2.2, x + 3.6, y0 + 2.8, x + 2.5, y0 + 6.0);
        fl.cubicTo(x + 2.9, y0 + 3.8, x + 1.4, y0 + 3.2, x, y0 + 2.4);
        fl.closeSubpath();
        p.fillPath(fl, kInk);
      }
    }
  }
  return img;
}

}  // namespace pics
