// The eleven bodies of the main window (1580 x 670): style 0 is the plain
// keyboard body, styles 1 to 10 stand the same console in front of a famous
// building at dusk or by night. Every body carries the same furniture: the
// light palette plate under the note and chord pages, dark plates under the
// coloured labels, console-coloured plates under the small buttons, frames
// round the staff, the score list and the tuning table, and the key bed
// round the on-screen piano.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>
#include <functional>

#include "Draw.h"

namespace pics {

namespace {

// Paints a body in layers: a scene painter fills its own image, that image becomes the background,
// and the plates, frames and key bed go over it. The building styles then get a small framed crop
// of the same scene and a speaker grille. Coordinates are absolute pixels with y growing
// downwards, so a base has a larger y than a top. Later shapes cover earlier ones, and helpers may
// leave the painter's pen and brush changed, so the order of the calls is part of the picture.
// Random details use fixed seeds, which makes repeated runs draw the same image.
constexpr int W = 1580, H = 670;
// Sky lies above this row and ground below it, which leaves an 80-pixel strip of ground in a
// picture 670 high.
constexpr double kHorizon = 590;

// The scenes fill this by position in a braced list, so reordering the fields would silently swap
// colours.
struct Sky {
  // The first three run down the sky, at its top, at six tenths of its height and at the horizon;
  // the last one colours the strip below.
  QColor top, mid, horizon, ground;
  bool stars;
  QColor glow;  // light of the building
};

// Covers the whole picture with opaque colour, so it has to be the first call of a scene. The seed
// affects the stars alone and does nothing when they are switched off.
void PaintSky(QPainter& p, const Sky& s, quint32 seed) {
  QLinearGradient g(0, 0, 0, kHorizon);
  g.setColorAt(0, s.top);
  // The stop at 0.6 lies at y = 354, so the horizon colour gathers in the lower 236 pixels of the
  // sky.
  g.setColorAt(0.6, s.mid);
  g.setColorAt(1, s.horizon);
  p.fillRect(QRectF(0, 0, W, kHorizon), g);
  if (s.stars) {
    // A generator with a given seed repeats its sequence, so the stars stay put from run to run.
    // Adding, removing or reordering a draw inside the loop moves the stars that follow.
    QRandomGenerator rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
      // Stars keep to the upper 70 percent of the sky, about 413 pixels, clear of the bright band
      // at the horizon.
      const double x = rng.bounded(W), y = rng.bounded(int(kHorizon * 0.7));
      // Alpha runs from 60 to 219, so no star is fully opaque.
      const int a = 60 + rng.bounded(160);
      p.setBrush(QColor(255, 255, 240, a));
      // Eight of the ten possible values give the small radius, so about one star in five is
      // large.
      const double r = rng.bounded(10) < 8 ? 0.7 : 1.3;
      p.drawEllipse(QPointF(x, y), r, r);
    }
  }
  QLinearGradient ground(0, kHorizon, 0, H);
  ground.setColorAt(0, s.ground);
  // A factor of 250 divides the brightness by 2.5 towards the lower edge.
  ground.setColorAt(1, s.ground.darker(250));
  p.fillRect(QRectF(0, kHorizon, W, H - kHorizon), ground);
}

// The gradient is fixed to picture coordinates, not to the shape it fills. Callers pass the top
// and bottom of the stonework, and two shapes filled with the same brush match in shade wherever
// they are at the same height. Beyond either end the end colour continues.
QLinearGradient Lit(double top, double bottom, QColor c) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, c.lighter(125));
  g.setColorAt(1, c.darker(160));
  return g;
}

// Draws windows from x0 with their left edges one step apart, as long as a whole window still fits
// before x1. With x0 = 710, x1 = 890, w = 14 and step = 22, eight fit, the last from 864 to 878.
// The step must be positive or the loop would not end. The pen is left off and the brush in the
// light colour, so a caller has to set its brush again before drawing stone.
void Windows(QPainter& p, double x0, double x1, double y, double w, double h, double step, QColor light,
             bool arched = true) {
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  for (double x = x0; x + w <= x1; x += step) {
    if (arched) {
      QPainterPath a;
      a.moveTo(x, y + h);
      // The arch is a half circle as wide as the window, so the straight sides begin w / 2 below
      // the top. A window of 16 by 40 has sides of 32, and h has to be at least w / 2 for the
      // outline to hold together.
      a.lineTo(x, y + w / 2);
      // Qt counts angles anticlockwise from the right, so starting at 180 and sweeping by -180
      // goes from the left side over the top to the right. A positive sweep would sag into the
      // window.
      a.arcTo(QRectF(x, y, w, w), 180, -180);
      a.lineTo(x + w, y + h);
      a.closeSubpath();
      p.drawPath(a);
    } else {
      p.drawRect(QRectF(x, y, w, h));
    }
  }
}

// Builds one zigzag outline from left to right and keeps its peaks, so that snow can be laid on
// them after the range has been filled.
void Mountains(QPainter& p, QColor c, double base, double height, quint32 seed, bool snow) {
  QRandomGenerator rng(seed);
  QPainterPath m;
  m.moveTo(0, base);
  double x = 0;
  QVector<QPointF> peaks;
  // Each pass adds a peak and a valley and moves on by 120 to 358 pixels. The last points may fall
  // beyond the right edge, where the image cuts them off, so the range has no gap there.
  while (x < W) {
    const double px = x + 60 + rng.bounded(120);
    // Peaks reach 45 to 99 percent of the height and valleys 15 to 39 percent, so a valley is
    // always lower than a peak. For base 430 and height 160 the peaks lie between y = 358 and
    // about 272. The divisor has to be a floating-point number, since integer division would give
    // 0 each time.
    const double py = base - height * (0.45 + rng.bounded(55) / 100.0);
    m.lineTo(px, py);
    peaks.push_back(QPointF(px, py));
    x = px + 60 + rng.bounded(120);
    m.lineTo(x, base - height * (0.15 + rng.bounded(25) / 100.0));
  }
  m.lineTo(W, base);
  m.closeSubpath();
  p.fillPath(m, c);
  if (snow) {
    // The cap has a fixed size, about 42 wide and 22 deep, whatever the height of the peak. Its
    // ragged lower edge comes from the alternating depths 20, 16, 22 and 18, and its alpha lets
    // the rock show through.
    for (const QPointF& pk : peaks) {
      QPainterPath s;
      s.moveTo(pk);
      s.lineTo(pk + QPointF(-22, 20));
      s.lineTo(pk + QPointF(-8, 16));
      s.lineTo(pk + QPointF(4, 22));
      s.lineTo(pk + QPointF(20, 18));
      s.closeSubpath();
      p.fillPath(s, QColor(230, 232, 245, 170));
    }
  }
}

// The foot is 2 * r wide at y = base and the tip is at base - h. Control points at 1.25 * r make
// the sides swell slightly past the foot before they draw in to the tip. The second curve mirrors
// the first, so a change to one needs the same change in the other.
QPainterPath Onion(double cx, double base, double r, double h) {
  QPainterPath d;
  d.moveTo(cx - r, base);
  d.cubicTo(cx - r * 1.25, base - h * 0.45, cx - r * 0.2, base - h * 0.7, cx, base - h);
  d.cubicTo(cx + r * 0.2, base - h * 0.7, cx + r * 1.25, base - h * 0.45, cx + r, base);
  d.closeSubpath();
  return d;
}

QPainterPath Dome(double cx, double base, double rx, double ry) {
  QPainterPath d;
  d.moveTo(cx - rx, base);
  // The box is 2 * ry high and centred on the base line, so the sweep over its upper half rises
  // exactly ry. A dome with base 250 and ry 170 tops out at y = 80, which is where its caller
  // starts the gradient.
  d.arcTo(QRectF(cx - rx, base - ry, 2 * rx, 2 * ry), 180, -180);
  d.closeSubpath();
  return d;
}

// The width follows from the height, roughly a sixth of it, so a taller tree is also broader. The
// outline goes down the right side from the tip and back up the left. It is filled directly with
// the colour, leaving the painter's pen and brush alone.
void Cypress(QPainter& p, double x, double base, double h, QColor c) {
  QPainterPath t;
  t.moveTo(x, base - h);
  t.cubicTo(x + h * 0.12, base - h * 0.6, x + h * 0.1, base - h * 0.1, x, base);
  t.cubicTo(x - h * 0.1, base - h * 0.1, x - h * 0.12, base - h * 0.6, x, base - h);
  p.fillPath(t, c);
}

// 1: the Alhambra: towers and crenellated walls on a hill, the Sierra
// Nevada behind, cypresses in front.
void Alhambra(QPainter& p) {
  PaintSky(p, {QColor(40, 30, 80), QColor(170, 80, 90), QColor(250, 160, 90), QColor(40, 34, 30), false, {}}, 1);
  // The layers run from far to near: range, hill, wall, towers, windows and last the trees, which
  // may cover parts of the wall.
  Mountains(p, QColor(110, 80, 120), 430, 160, 11, true);
  QPainterPath hill;
  hill.moveTo(0, 560);
  hill.cubicTo(400, 470, 1100, 460, W, 540);
  hill.lineTo(W, H);
  hill.lineTo(0, H);
  hill.closeSubpath();
  p.fillPath(hill, QColor(70, 60, 40));
  const QColor stone(196, 110, 70);
  p.setPen(Qt::NoPen);
  p.setBrush(Lit(380, 520, stone));
  p.drawRect(QRectF(120, 430, 1340, 80));
  // The merlons start at 418 and are 14 high, so they reach 2 pixels into the wall that begins at
  // 430 and leave no seam.
  for (double x = 120; x < 1460; x += 22) p.drawRect(QRectF(x, 418, 12, 14));
  // Each entry is left edge, top and width. The height follows from the common foot at 510, the
  // lower edge of the wall: a top of 280 gives a tower 230 high.
  const double towers[][3] = {{160, 330, 90}, {520, 280, 140}, {760, 350, 80}, {1040, 300, 110}, {1330, 340, 90}};
  for (const auto& t : towers) {
    // Has to be set for each tower, because the windows of the previous one left their light
    // colour in the brush.
    p.setBrush(Lit(t[1], 510, stone));
    p.drawRect(QRectF(t[0], t[1], t[2], 510 - t[1]));
    for (double x = t[0]; x < t[0] + t[2]; x += 18) p.drawRect(QRectF(x, t[1] - 12, 10, 14));
    Windows(p, t[0] + 14, t[0] + t[2] - 10, t[1] + 30, 12, 28, 24, QColor(255, 210, 120));
  }
  Windows(p, 200, 1440, 452, 16, 40, 46, QColor(255, 200, 110));
  // The remainder varies the heights without a random generator: x = 60, 155 and 250 leave 0, 2
  // and 1, giving trees of 130, 170 and 150.
  for (double x = 60; x < W; x += 95) Cypress(p, x, 600, 130 + (int(x) % 3) * 20, QColor(20, 40, 25));
}

// 2: Versailles: the long garden front with its central pavilion and a
// gilded gate in front.
void Versailles(QPainter& p) {
  PaintSky(p, {QColor(8, 12, 40), QColor(30, 40, 90), QColor(90, 80, 120), QColor(30, 36, 30), true, {}}, 2);
  const QColor stone(230, 205, 160);
  p.setPen(Qt::NoPen);
  p.setBrush(Lit(330, 560, stone));
  p.drawRect(QRectF(40, 360, 1500, 200));
  // Uses the same brush as the long wing, so the stone of the pavilion continues the wing's
  // shading without a visible joint.
  p.drawRect(QRectF(620, 300, 340, 260));
  p.setBrush(QColor(80, 90, 110));
  p.drawRect(QRectF(40, 340, 1500, 22));
  p.drawRect(QRectF(620, 282, 340, 20));
  for (double x = 50; x < 1540; x += 34) p.drawRect(QRectF(x, 326, 8, 16));
  for (int row = 0; row < 2; ++row) Windows(p, 60, 1530, 380 + row * 90, 20, 56, 38, QColor(255, 214, 130));
  Windows(p, 640, 950, 316, 20, 40, 38, QColor(255, 214, 130));
  // The gilded gate.
  p.setBrush(QColor(214, 170, 60));
  // Drawn after the palace, so the bars stand in front of its lowest 40 pixels.
  for (double x = 0; x < W; x += 14) p.drawRect(QRectF(x, 520, 3, 80));
  p.drawRect(QRectF(0, 540, W, 4));
  p.drawRect(QRectF(0, 596, W, 6));
  // The offset of 1.5 centres each finial on its bar, which is 3 pixels wide.
  for (double x = 0; x < W; x += 14) p.drawEllipse(QPointF(x + 1.5, 518), 3, 5);
}

// 3: Schönbrunn: the long yellow palace with its green roof and the
// double stair in the middle; the Gloriette on the hill behind.
void Schoenbrunn(QPainter& p) {
  PaintSky(p, {QColor(20, 40, 90), QColor(90, 110, 170), QColor(240, 190, 150), QColor(40, 60, 40), false, {}}, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 80, 70));
  // Hill and Gloriette come first, so the palace and its roof cover the lower part of the hill.
  p.drawEllipse(QRectF(500, 230, 600, 200));
  p.setBrush(QColor(200, 200, 190));
  p.drawRect(QRectF(700, 250, 200, 40));
  Windows(p, 710, 890, 258, 14, 26, 22, QColor(250, 230, 170));
  const QColor yellow(236, 190, 70);
  p.setBrush(Lit(350, 570, yellow));
  p.drawRect(QRectF(30, 370, 1520, 200));
  p.drawRect(QRectF(600, 330, 380, 240));
  p.setBrush(QColor(70, 120, 100));
  QPainterPath roof;
  roof.moveTo(30, 372);
  roof.lineTo(60, 340);
  roof.lineTo(1520, 340);
  roof.lineTo(1550, 372);
  roof.closeSubpath();
  p.drawPath(roof);
  p.drawRect(QRectF(600, 312, 380, 20));
  // The rows start at 385, 445 and 505. The last argument is true for the first row alone, so the
  // two lower rows are rectangular.
  for (int row = 0; row < 3; ++row) Windows(p, 50, 1530, 385 + row * 60, 16, 36, 32, QColor(255, 236, 180), row == 0);
  p.setBrush(QColor(150, 120, 60));
  QPainterPath stairs;
  stairs.moveTo(640, 570);
  stairs.lineTo(760, 500);
  stairs.lineTo(820, 500);
  stairs.lineTo(940, 570);
  stairs.closeSubpath();
  p.drawPath(stairs);
}

// 4: Buckingham Palace: the east front with its portico, the balcony and
// the flag; the gilded memorial in front.
void Buckingham(QPainter& p) {
  PaintSky(p, {QColor(6, 10, 30), QColor(24, 34, 70), QColor(70, 70, 100), QColor(34, 40, 34), true, {}}, 4);
  const QColor stone(214, 210, 196);
  p.setPen(Qt::NoPen);
  p.setBrush(Lit(340, 580, stone));
  p.drawRect(QRectF(60, 360, 1460, 220));
  p.drawRect(QRectF(640, 320, 300, 260));
  p.setBrush(QColor(160, 156, 146));
  QPainterPath ped;
  ped.moveTo(640, 322);
  ped.lineTo(790, 270);
  ped.lineTo(940, 322);
  ped.closeSubpath();
  p.drawPath(ped);
  // Six columns, 48 apart, run from 660 to 914 and so stay within the portico, which spans 640 to
  // 940.
  for (int i = 0; i < 6; ++i) {
    p.setBrush(QColor(238, 234, 222));
    p.drawRect(QRectF(660 + i * 48, 340, 14, 200));
  }
  for (int row = 0; row < 3; ++row) Windows(p, 80, 1500, 380 + row * 64, 18, 34, 36, QColor(255, 226, 150), false);
  p.setBrush(QColor(120, 30, 40));
  p.drawRect(QRectF(700, 420, 180, 12));
  // The flag on its pole.
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(788, 200, 3, 75));
  p.setBrush(QColor(200, 40, 50));
  p.drawRect(QRectF(791, 202, 48, 28));
  p.setBrush(QColor(30, 60, 150));
  // The band covers 12 of the flag's 28 rows and leaves 8 rows of red above it and 8 below.
  p.drawRect(QRectF(791, 210, 48, 12));
  // The memorial.
  p.setBrush(QColor(230, 226, 214));
  p.drawRect(QRectF(740, 520, 100, 70));
  p.setBrush(QColor(230, 180, 60));
  p.drawEllipse(QRectF(772, 470, 36, 56));
}

// 5: the Sagrada Família: clusters of tall, pierced spires, lit orange.
void Sagrada(QPainter& p) {
  PaintSky(p, {QColor(10, 14, 40), QColor(40, 50, 110), QColor(120, 90, 130), QColor(30, 26, 30), true, {}}, 5);
  const QColor stone(220, 160, 100);
  // Takes centre, foot, width and height. The body is filled without touching the brush, while the
  // openings and the ball on top use the brush and the current pen.
  auto spire = [&](double cx, double base, double w, double h) {
    QPainterPath s;
    s.moveTo(cx - w / 2, base);
    s.cubicTo(cx - w / 2, base - h * 0.6, cx - w * 0.3, base - h * 0.92, cx, base - h);
    s.cubicTo(cx + w * 0.3, base - h * 0.92, cx + w / 2, base - h * 0.6, cx + w / 2, base);
    s.closeSubpath();
    p.fillPath(s, Lit(base - h, base, stone));
    p.setBrush(QColor(90, 50, 30));
    // The openings start at three quarters of the height and stop short of the last 10 pixels. A
    // spire of 260 on a foot at 470 gets eleven of them, from y = 275 to 455.
    for (double y = base - h * 0.75; y < base - 10; y += 18) p.drawEllipse(QPointF(cx, y), w * 0.12, 4);
    p.setBrush(QColor(240, 200, 80));
    p.drawEllipse(QPointF(cx, base - h - 6), w * 0.18, w * 0.18);
  };
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(200, 440, 1180, 160), Lit(440, 600, stone.darker(130)));
  // The feet at 470 reach 30 pixels into the facade, whose top is at 440, so the spires have to be
  // drawn after it and no sky shows between them.
  const double sp[][4] = {{330, 470, 60, 260}, {410, 470, 64, 320}, {500, 470, 64, 340}, {580, 470, 60, 280},
                          {760, 470, 90, 460}, {860, 470, 80, 420}, {990, 470, 60, 290}, {1070, 470, 64, 350},
                          {1160, 470, 64, 330}, {1240, 470, 60, 260}};
  for (const auto& s : sp) spire(s[0], s[1], s[2], s[3]);
  Windows(p, 230, 1360, 480, 22, 60, 52, QColor(255, 190, 110));
  // A crane, as ever.
  p.setBrush(QColor(200, 60, 50));
  p.drawRect(QRectF(1300, 120, 6, 360));
  p.drawRect(QRectF(1120, 120, 300, 5));
}

// 6: Hallgrímskirkja: stepped columns rising to the tower, under the
// northern lights.
void Hallgrims(QPainter& p) {
  PaintSky(p, {QColor(4, 10, 26), QColor(10, 30, 50), QColor(30, 60, 80), QColor(30, 34, 40), true, {}}, 6);
  p.setPen(Qt::NoPen);
  for (int band = 0; band < 3; ++band) {
    QPainterPath a;
    a.moveTo(0, 120 + band * 40);
    a.cubicTo(400, 40 + band * 50, 900, 260 - band * 30, W, 90 + band * 40);
    // The stroker turns the curve into a closed area that can be filled with a gradient. Each
    // further band is narrower and fainter: widths 60, 46 and 32 with peak alpha 70, 55 and 40.
    QPainterPathStroker st;
    st.setWidth(60 - band * 14);
    QLinearGradient g(0, 0, W, 0);
    g.setColorAt(0, QColor(40, 255, 160, 0));
    g.setColorAt(0.4, QColor(60, 255, 170, 70 - band * 15));
    g.setColorAt(1, QColor(120, 120, 255, 20));
    p.fillPath(st.createStroke(a), g);
  }
  const QColor concrete(206, 210, 214);
  const double cx = 790;
  for (int i = 0; i < 9; ++i) {
    const double wdt = 26;
    // Columns grow by 34 from the outside inwards, from 110 for the first to 382 for the ninth,
    // the one beside the tower.
    const double hgt = 110 + i * 34;
    for (int side : {-1, 1}) {
      // A rectangle is placed by its left edge, so the left side needs one more column width to
      // mirror the right. For the last i the columns start at 684 and 870, and their slots meet
      // the tower's sides at 710 and 870.
      const double x = cx + side * (80 + (8 - i) * wdt) - (side < 0 ? wdt : 0);
      p.fillRect(QRectF(x, 580 - hgt, wdt - 2, hgt), Lit(580 - hgt, 580, concrete));
    }
  }
  p.fillRect(QRectF(cx - 80, 150, 160, 430), Lit(150, 580, concrete));
  QPainterPath spire;
  spire.moveTo(cx - 40, 152);
  spire.lineTo(cx, 40);
  spire.lineTo(cx + 40, 152);
  spire.closeSubpath();
  p.fillPath(spire, Lit(40, 152, concrete));
  p.fillRect(QRectF(cx - 2, 20, 4, 24), QColor(220, 220, 220));
  p.setBrush(QColor(250, 230, 170));
  p.drawEllipse(QPointF(cx, 230), 18, 18);
  Windows(p, cx - 50, cx + 50, 300, 12, 150, 26, QColor(250, 220, 160));
}

// 7: St Peter's: the great dome over the façade, the colonnade and the
// obelisk.
void StPeters(QPainter& p) {
  PaintSky(p, {QColor(8, 12, 36), QColor(40, 46, 100), QColor(160, 100, 100), QColor(60, 50, 40), false, {}}, 7);
  const QColor stone(226, 200, 160);
  p.setPen(Qt::NoPen);
  // Dome, drum and facade are drawn from top to bottom, each overlapping the foot of the one
  // before by 10 pixels or meeting it exactly.
  p.fillPath(Dome(790, 250, 150, 170), Lit(80, 250, stone));
  p.fillRect(QRectF(630, 240, 320, 60), Lit(240, 300, stone));
  Windows(p, 650, 940, 252, 16, 36, 30, QColor(255, 220, 140));
  p.fillRect(QRectF(770, 60, 40, 30), stone);
  p.fillPath(Dome(790, 62, 22, 22), stone);
  p.fillRect(QRectF(788, 20, 4, 22), QColor(240, 210, 120));
  p.fillRect(QRectF(440, 300, 700, 230), Lit(300, 530, stone));
  p.fillRect(QRectF(440, 290, 700, 14), stone.darker(130));
  // Fourteen pillars stand 49 apart, the same step as the window row that follows. The windows
  // start 20 pixels after the first pillar, so each of the thirteen falls into a gap.
  for (int i = 0; i < 14; ++i) p.fillRect(QRectF(460 + i * 49, 320, 14, 200), stone.lighter(115));
  Windows(p, 480, 1120, 340, 18, 40, 49, QColor(255, 210, 130));
  for (int side : {-1, 1}) {
    for (int i = 0; i < 18; ++i) {
      // The count runs outwards on both sides, to x = 46 on the left and 1534 on the right. Each
      // column starts 3 lower and is 2 shorter than its neighbour, so the feet sink by one pixel
      // per column, which gives the row its perspective.
      const double x = side < 0 ? 420 - i * 22 : 1160 + i * 22;
      p.fillRect(QRectF(x, 470 + i * 3, 10, 90 - i * 2), stone.darker(110));
    }
    p.fillRect(QRectF(side < 0 ? 24 : 1160, 460, 396, 14), stone.darker(130));
  }
  QPainterPath ob;
  ob.moveTo(780, 600);
  ob.lineTo(786, 470);
  ob.lineTo(790, 455);
  ob.lineTo(794, 470);
  ob.lineTo(800, 600);
  ob.closeSubpath();
  p.fillPath(ob, QColor(200, 180, 150));
}

// 8: the Wieskirche: the white pilgrimage church with its tower in the
// meadow, the Alps behind.
void Wies(QPainter& p) {
  PaintSky(p, {QColor(30, 60, 130), QColor(110, 150, 210), QColor(240, 200, 170), QColor(60, 110, 50), false, {}}, 8);
  Mountains(p, QColor(90, 110, 150), 470, 240, 88, true);
  QPainterPath meadow;
  meadow.moveTo(0, 520);
  meadow.cubicTo(500, 470, 1100, 500, W, 480);
  meadow.lineTo(W, H);
  meadow.lineTo(0, H);
  meadow.closeSubpath();
  p.fillPath(meadow, QColor(70, 130, 60));
  const QColor white(240, 238, 230);
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(560, 380, 420, 160), Lit(380, 540, white));
  QPainterPath roof;
  roof.moveTo(550, 382);
  roof.lineTo(640, 300);
  roof.lineTo(990, 300);
  roof.lineTo(990, 382);
  roof.closeSubpath();
  p.fillPath(roof, QColor(150, 70, 60));
  p.fillRect(QRectF(990, 260, 70, 280), Lit(260, 540, white));
  // The foot at 262 lies 2 pixels inside the tower, whose top is at 260, so the two join without a
  // gap.
  p.fillPath(Onion(1025, 262, 36, 90), QColor(90, 130, 110));
  p.fillRect(QRectF(1023, 150, 4, 30), QColor(230, 200, 100));
  Windows(p, 590, 960, 410, 20, 60, 46, QColor(255, 230, 170));
  // One window fits here: a second would start at 1038 and end at 1054, beyond the limit of 1050.
  Windows(p, 1008, 1050, 300, 16, 40, 30, QColor(60, 60, 70));
}

// 9: Mont-Saint-Michel: the rock island crowned by the abbey and its
// spire, the sea at sunset.
void MontStMichel(QPainter& p) {
  PaintSky(p, {QColor(40, 40, 100), QColor(200, 110, 120), QColor(255, 190, 110), QColor(80, 90, 120), false, {}}, 9);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 150, 180));
  // The sun reaches down to y = 566 and the sea begins at 560, so it has to be drawn before the
  // sea for its lower rim to sink behind the water.
  p.drawEllipse(QPointF(1250, 520), 46, 46);
  // The sea with the evening light on it.
  QLinearGradient sea(0, 560, 0, H);
  sea.setColorAt(0, QColor(200, 140, 130));
  sea.setColorAt(1, QColor(40, 40, 80));
  // Starts 30 pixels above the general horizon and runs to the lower edge, covering the ground
  // that the sky painter laid down.
  p.fillRect(QRectF(0, 560, W, H - 560), sea);
  QPainterPath rock;
  rock.moveTo(420, 570);
  rock.cubicTo(560, 520, 640, 330, 780, 300);
  rock.cubicTo(900, 320, 1000, 520, 1160, 570);
  rock.closeSubpath();
  p.fillPath(rock, QColor(90, 70, 70));
  const QColor stone(190, 160, 140);
  p.fillRect(QRectF(440, 520, 700, 50), Lit(520, 570, stone));
  for (double x = 440; x < 1140; x += 20) p.fillRect(QRectF(x, 510, 12, 12), stone);
  p.fillRect(QRectF(660, 250, 240, 120), Lit(250, 370, stone));
  QPainterPath roof;
  roof.moveTo(650, 252);
  roof.lineTo(780, 200);
  roof.lineTo(910, 252);
  roof.closeSubpath();
  p.fillPath(roof, QColor(70, 70, 90));
  p.fillRect(QRectF(766, 140, 28, 70), stone);
  QPainterPath spire;
  spire.moveTo(764, 142);
  spire.lineTo(780, 40);
  spire.lineTo(796, 142);
  spire.closeSubpath();
  p.fillPath(spire, QColor(80, 80, 100));
  p.setBrush(QColor(250, 210, 90));
  p.drawEllipse(QPointF(780, 36), 4, 6);
  Windows(p, 680, 890, 280, 12, 30, 26, QColor(255, 220, 150));
  Windows(p, 480, 1120, 536, 10, 18, 34, QColor(255, 220, 150), false);
}

// 10: the Taj Mahal: the white dome and its four minarets over the long
// pool, at dawn.
void TajMahal(QPainter& p) {
  PaintSky(p, {QColor(60, 60, 120), QColor(220, 150, 170), QColor(255, 210, 170), QColor(60, 80, 60), false, {}}, 10);
  const QColor marble(246, 238, 232);
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(300, 500, 980, 40), Lit(500, 540, marble.darker(110)));
  p.fillRect(QRectF(560, 330, 460, 180), Lit(330, 510, marble));
  p.fillPath(Onion(790, 336, 130, 250), Lit(86, 336, marble));
  p.fillRect(QRectF(787, 50, 6, 40), QColor(230, 190, 100));
  // Both sides come from one set of offsets around the axis at 790: small domes at 620 and 960,
  // minarets at 370 and 1210. A change here keeps the building symmetrical.
  for (int side : {-1, 1}) {
    p.fillPath(Onion(790 + side * 170, 334, 40, 80), Lit(254, 334, marble));
    const double mx = 790 + side * 420;
    p.fillRect(QRectF(mx - 14, 250, 28, 260), Lit(250, 510, marble));
    p.fillPath(Dome(mx, 252, 22, 30), marble);
    for (double y = 300; y < 500; y += 70) p.fillRect(QRectF(mx - 20, y, 40, 6), marble.darker(115));
  }
  QPainterPath iwan;
  iwan.moveTo(730, 500);
  iwan.lineTo(730, 400);
  iwan.quadTo(790, 330, 850, 400);
  iwan.lineTo(850, 500);
  iwan.closeSubpath();
  p.fillPath(iwan, QColor(190, 170, 170));
  // The pool reflects the dome.
  p.fillRect(QRectF(0, 560, W, H - 560), QColor(60, 90, 70));
  p.fillRect(QRectF(700, 560, 180, H - 560), QColor(140, 150, 190));
  p.save();
  p.setOpacity(0.35);
  QTransform m;
  m.translate(0, 1100);
  m.scale(1, -1);
  p.setTransform(m);
  p.setClipRect(QRectF(700, 1100 - H, 180, 540));
  p.fillPath(Onion(790, 336, 130, 250), marble);
  p.restore();
  // Trees from x = 640 to 940 are left out, which keeps the pool and the view of the entrance
  // free.
  for (double x = 80; x < W; x += 140)
    if (x < 640 || x > 940) Cypress(p, x, 600, 110, QColor(30, 60, 40));
}

// 0: the plain keyboard body: black lacquer with a soft sheen and speaker
// grilles in the cheeks.
void Keyboard(QPainter& p) {
  QLinearGradient g(0, 0, 0, H);
  g.setColorAt(0, QColor(34, 34, 38));
  g.setColorAt(0.5, QColor(16, 16, 18));
  g.setColorAt(1, QColor(26, 26, 30));
  p.fillRect(QRect(0, 0, W, H), g);
  QLinearGradient sheen(0, 0, W, H);
  sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
  // The sheen is a diagonal streak: its alpha climbs to 18, drops back to 0 by the middle and
  // stays there, so the lower right half is unchanged.
  sheen.setColorAt(0.42, QColor(255, 255, 255, 18));
  sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
  p.fillRect(QRect(0, 0, W, H), sheen);
  p.setPen(Qt::NoPen);
  for (const QRectF& grille : {QRectF(18, 460, 150, 180), QRectF(1414, 460, 150, 180)}) {
    p.setBrush(QColor(10, 10, 12));
    p.drawRoundedRect(grille, 12, 12);
    p.setBrush(QColor(60, 62, 70));
    // Rows are 8 apart, so int(y) / 8 changes between even and odd at each row and shifts every
    // second row by 4. This staggers the holes: the row at 470 gives 58 and no shift, the one at
    // 478 gives 59 and a shift.
    for (double y = grille.top() + 10; y < grille.bottom() - 6; y += 8)
      for (double x = grille.left() + 10 + (int(y) / 8 % 2) * 4; x < grille.right() - 6; x += 8)
        p.drawEllipse(QPointF(x, y), 1.8, 1.8);
  }
}

// Sets both pen and brush itself, so it can be called in any painter state, but leaves them
// changed for whatever is drawn next.
void Plate(QPainter& p, const QRectF& r, QColor fill, QColor edge, double radius = 8) {
  p.setPen(QPen(edge, 1));
  p.setBrush(fill);
  p.drawRoundedRect(r, radius, radius);
}

// Works from fixed rectangles and does not read the window's layout, so moving a control in the
// window means moving its plate here by hand. The style decides nothing but the density of the
// dark plates.
void Furniture(QPainter& p, int style, QColor trim) {
  // The veil is more opaque over a building, 170 of 255, than over the plain body, 120.
  const QColor veil(10, 12, 18, style == 0 ? 120 : 170);
  const QColor edge(trim.red(), trim.green(), trim.blue(), 150);
  // The outline of the body.
  p.setPen(QPen(trim, 2));
  p.setBrush(Qt::NoBrush);
  // The inset of 3 keeps the full width of the 2-pixel pen inside the image.
  p.drawRoundedRect(QRectF(3, 3, W - 6, H - 6), 14, 14);
  // Title line and the two title fields.
  Plate(p, QRectF(48, 0, 962, 55), veil, edge);
  // Staff frame.
  Plate(p, QRectF(36, 55, 970, 210), QColor(14, 14, 18), edge, 6);
  // Score list, tuning table and displays.
  Plate(p, QRectF(1012, 24, 196, 348), veil, edge);
  Plate(p, QRectF(1214, 8, 358, 434), veil, edge);
  // Mode switch and instrument pickers.
  Plate(p, QRectF(198, 366, 96, 72), veil, edge);
  Plate(p, QRectF(296, 380, 466, 56), veil, edge);
  // The palette plate under the note and chord pages.
  QLinearGradient steel(0, 270, 0, 370);
  // The gradient's ends match the plate's top and bottom, 270 and 370, so moving the plate means
  // moving both.
  steel.setColorAt(0, QColor(214, 218, 224));
  steel.setColorAt(1, QColor(176, 182, 192));
  p.setPen(QPen(QColor(250, 250, 255), 1));
  p.setBrush(steel);
  p.drawRoundedRect(QRectF(36, 270, 716, 100), 7, 7);
  // The card under the pattern picture.
  p.setPen(QPen(QColor(150, 140, 120), 1));
  p.setBrush(Paper());
  // The half-pixel offsets put the centre of the 1-pixel pen in the middle of a pixel. On whole
  // coordinates an antialiased edge would spread over two pixels and look blurred.
  p.drawRoundedRect(QRectF(616.5, 305.5, 112, 59), 3, 3);
  // Console plates under the buttons, in the buttons' own corner colour.
  p.setPen(Qt::NoPen);
  p.setBrush(Console());
  p.drawRoundedRect(QRectF(12, 2, 72, 36), 9, 9);
  p.drawRoundedRect(QRectF(776, 268, 230, 172), 10, 10);
  p.drawRoundedRect(QRectF(1094, 368, 72, 72), 10, 10);
  // The caption plate above the transport buttons.
  QLinearGradient cap(0, 304, 0, 324);
  cap.setColorAt(0, QColor(226, 228, 232));
  cap.setColorAt(1, QColor(186, 190, 198));
  p.setPen(QPen(QColor(90, 94, 102), 1));
  p.setBrush(cap);
  p.drawRoundedRect(QRectF(816.5, 304.5, 134, 19), 4, 4);
  // The key bed round the piano, with its red felt.
  QLinearGradient bed(0, 436, 0, 660);
  bed.setColorAt(0, QColor(40, 40, 46));
  bed.setColorAt(1, QColor(6, 6, 8));
  p.setPen(QPen(trim, 1.5));
  p.setBrush(bed);
  // Has to follow the dark plates: it starts at 436, while the large plate on the right reaches
  // down to 442 and would otherwise lie over its corner.
  p.drawRoundedRect(QRectF(178, 436, 1226, 220), 10, 10);
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(190, 443, 1202, 5), QColor(150, 20, 30));
  QLinearGradient slip(0, 640, 0, 652);
  slip.setColorAt(0, trim.lighter(120));
  slip.setColorAt(1, trim.darker(200));
  p.fillRect(QRectF(190, 640, 1202, 10), slip);
}

}  // namespace

// Accepts any style number, since values outside the range are brought to the nearest end: -3
// gives the plain body and 42 the last building. The scene is painted once and used twice, as the
// background and as the source of the small framed view.
QImage PianoBody(int style) {
  QImage img = Blank(W, H, Qt::black);
  QPainter p(&img);
  Smooth(p);
  // The position in this array is the style number, and the trim colours below use the same order.
  // A new style needs an entry in both arrays, both sizes raised and a higher upper limit in
  // qBound.
  static const std::function<void(QPainter&)> kScenes[11] = {
      Keyboard, Alhambra, Versailles, Schoenbrunn, Buckingham, Sagrada,
      Hallgrims, StPeters, Wies, MontStMichel, TajMahal};
  static const QColor kTrim[11] = {QColor(200, 170, 100), QColor(210, 140, 90), QColor(220, 190, 100),
                                   QColor(220, 190, 90),  QColor(200, 200, 210), QColor(220, 160, 100),
                                   QColor(140, 230, 200), QColor(220, 200, 150), QColor(200, 220, 240),
                                   QColor(240, 180, 140), QColor(240, 220, 230)};
  const int s = qBound(0, style, 10);
  QImage scene = Blank(W, H, Qt::black);
  {
    // A painter of its own keeps the pens, brushes and transforms of a scene away from the body's
    // painter. The enclosing block ends it, so the scene is complete before it is read.
    QPainter sp(&scene);
    Smooth(sp);
    kScenes[s](sp);
  }
  p.drawImage(0, 0, scene);
  Furniture(p, s, kTrim[s]);
  // The plain body is left out because its scene already has a grille in each cheek.
  if (s > 0) {
    // The building itself, framed in the left cheek of the body; a grille
    // in the right one.
    const QRectF frame(14, 378, 158, 266);
    QPainterPath clip;
    clip.addRoundedRect(frame, 10, 10);
    p.save();
    p.setClipPath(clip);
    // Takes the columns from 590 to 990, centred on x = 790, the axis on which many of the scenes
    // build. Width and height both shrink to about 0.4, so the building keeps its proportions.
    p.drawImage(frame, scene, QRectF(590, 0, 400, 674));
    // Drops the clip again. With it still set, the outline would lose its outer half and the
    // grille on the far side would not appear at all.
    p.restore();
    p.setPen(QPen(kTrim[s], 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 10, 10);
    const QRectF grille(1414, 460, 150, 180);
    p.setPen(Qt::NoPen);
    // Unlike the grilles of the plain body this one is slightly transparent, so a trace of the
    // scene shows through.
    p.setBrush(QColor(10, 10, 12, 220));
    p.drawRoundedRect(grille, 12, 12);
    p.setBrush(QColor(70, 72, 80));
    // The same staggered hole pattern as on the plain body; the two loops have to be changed
    // together for the grilles to match.
    for (double y = grille.top() + 10; y < grille.bottom() - 6; y += 8)
      for (double x = grille.left() + 10 + (int(y) / 8 % 2) * 4; x < grille.right() - 6; x += 8)
        p.drawEllipse(QPointF(x, y), 1.8, 1.8);
  }
  return img;
}

}  // namespace pics
