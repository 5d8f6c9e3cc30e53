// Transport and title-bar buttons, the body-style button, the volume icon
// and the display panels. They stand on the body's console plates, whose
// colour fills their corners.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "Draw.h"

namespace pics {

namespace {

// Fills a whole disc, not an outline: TransportButton covers it with a face of radius 14.2, so of
// the 16.6 drawn here only a rim 2.4 px wide stays visible. It also leaves the painter without a
// pen, and the fills that follow in TransportButton rely on that.
void Ring(QPainter& p, QPointF c, double r) {
  QLinearGradient g(c.x(), c.y() - r, c.x(), c.y() + r);
  g.setColorAt(0, QColor(214, 218, 226));
  g.setColorAt(0.5, QColor(120, 124, 132));
  g.setColorAt(1, QColor(52, 54, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// Builds the loop as one closed outline, so the caller paints it with a brush and no pen. Qt
// measures angles counter-clockwise from three o'clock: 200 to 340 degrees is the lower arc, 20 to
// 160 the upper one, with a gap of 40 degrees at each side for the heads.
QPainterPath LoopArrows(QPointF c, double r) {
  QPainterPath path;
  QRectF box(c.x() - r, c.y() - r * 0.72, 2 * r, 1.44 * r);
  QPainterPathStroker st;
  st.setWidth(2.1);
  st.setCapStyle(Qt::FlatCap);
  QPainterPath arc1, arc2;
  arc1.arcMoveTo(box, 200);
  arc1.arcTo(box, 200, 140);
  arc2.arcMoveTo(box, 20);
  arc2.arcTo(box, 20, 140);
  path = st.createStroke(arc1).united(st.createStroke(arc2));
  auto head = [&](QPointF tip, double dir) {
    QPainterPath h;
    h.moveTo(tip + QPointF(2.6 * dir, 0));
    h.lineTo(tip + QPointF(-1.8 * dir, -2.8));
    h.lineTo(tip + QPointF(-1.8 * dir, 2.8));
    h.closeSubpath();
    return h;
  };
  QPainterPath a = arc1, b = arc2;
  // After arcTo the current position is the arc's end, lower right for arc1 and upper left for
  // arc2, hence the directions 1 and -1. Joining with united matters: under the default odd-even
  // fill, merely added shapes would show holes where they overlap.
  path = path.united(head(a.currentPosition(), 1)).united(head(b.currentPosition(), -1));
  return path;
}

}  // namespace

// Paints from back to front: ring, face, gloss, icon. Any kind other than 0 or 1 gets the amber
// face when active and the loop icon.
QImage TransportButton(int kind, bool active) {
  QImage img = Blank(36, 36, Console());
  QPainter p(&img);
  Smooth(p);
  const QPointF c(18, 18);
  Ring(p, c, 16.6);
  // The gradient's centre sits up and left of the button's, at (14, 13), so the light seems to
  // fall from there.
  QRadialGradient face(c + QPointF(-4, -5), 18);
  if (active) {
    const QColor hot = kind == 0 ? QColor(40, 190, 90) : kind == 1 ? QColor(220, 60, 50) : QColor(230, 160, 30);
    face.setColorAt(0, hot.lighter(150));
    face.setColorAt(1, hot.darker(170));
  } else {
    face.setColorAt(0, QColor(84, 88, 98));
    face.setColorAt(1, QColor(26, 27, 32));
  }
  p.setBrush(face);
  p.drawEllipse(c, 14.2, 14.2);
  // Gloss.
  QLinearGradient gloss(0, 4, 0, 18);
  gloss.setColorAt(0, QColor(255, 255, 255, active ? 110 : 70));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(gloss);
  p.drawEllipse(QRectF(8, 5, 20, 12));
  const QColor icon = active ? QColor(255, 255, 255) : QColor(214, 222, 232);
  p.setBrush(icon);
  if (kind == 0) {
    QPainterPath tri;
    // The corners average to x = (14 + 26 + 14) / 3 = 18, which puts the triangle's weight, not
    // its bounding box, on the button's centre.
    tri.moveTo(14, 10.5);
    tri.lineTo(26, 18);
    tri.lineTo(14, 25.5);
    tri.closeSubpath();
    p.drawPath(tri);
  } else if (kind == 1) {
    p.drawRoundedRect(QRectF(12, 12, 12, 12), 1.5, 1.5);
  } else {
    p.drawPath(LoopArrows(c, 8.4));
    QPainterPath tri;
    tri.moveTo(15.5, 14.5);
    tri.lineTo(21.5, 18);
    tri.lineTo(15.5, 21.5);
    tri.closeSubpath();
    p.drawPath(tri);
  }
  return img;
}

// Any colour other than 'r' or 'y' gives the green button. On hover red shows a cross and the
// others a bar.
QImage TitleButton(char colour, bool hover) {
  QImage img = Blank(18, 24, Console());
  QPainter p(&img);
  Smooth(p);
  QColor base = colour == 'r' ? QColor(246, 86, 74) : colour == 'y' ? QColor(248, 190, 48) : QColor(52, 200, 76);
  const QPointF c(9, 12);
  p.setPen(QPen(base.darker(160), 0.8));
  QRadialGradient g(c + QPointF(-1.5, -2), 7);
  g.setColorAt(0, base.lighter(135));
  g.setColorAt(1, base.darker(115));
  p.setBrush(g);
  p.drawEllipse(c, 6.0, 6.0);
  if (hover) {
    p.setPen(QPen(base.darker(300), 1.4, Qt::SolidLine, Qt::RoundCap));
    if (colour == 'r') {
      p.drawLine(QPointF(6.6, 9.6), QPointF(11.4, 14.4));
      p.drawLine(QPointF(11.4, 9.6), QPointF(6.6, 14.4));
    } else {
      p.drawLine(QPointF(6.0, 12), QPointF(12.0, 12));
    }
  }
  return img;
}

// State 1 looks sunken because its gradient runs dark to light and the drawing moves by one pixel.
// State 2 keeps the raised gradient of the rest state and adds a cyan frame and brighter ink.
QImage PianoIcon(int state) {
  QImage img = Blank(54, 54, Console());
  QPainter p(&img);
  Smooth(p);
  const QRectF r(2.5, 2.5, 49, 49);
  QLinearGradient g(0, r.top(), 0, r.bottom());
  if (state == 1) {
    g.setColorAt(0, QColor(40, 44, 52));
    g.setColorAt(1, QColor(78, 84, 96));
  } else {
    g.setColorAt(0, QColor(104, 110, 122));
    g.setColorAt(1, QColor(44, 46, 54));
  }
  p.setPen(QPen(state == 2 ? QColor(0, 230, 255) : QColor(150, 156, 168), state == 2 ? 2.0 : 1.0));
  p.setBrush(g);
  p.drawRoundedRect(r, 9, 9);
  // Added to every coordinate of the piano but not to the frame; a new part of the drawing must
  // add it too, or it will stand still when pressed.
  const double d = state == 1 ? 1.0 : 0.0;
  // A grand piano seen from above: the curved case, the keyboard, the lid prop.
  QPainterPath body;
  body.moveTo(13 + d, 14 + d);
  body.lineTo(40 + d, 14 + d);
  body.lineTo(40 + d, 24 + d);
  // The case narrows from x 40 to x 30, so that its lower edge matches the 17 px keyboard starting
  // at x 13.
  body.cubicTo(40 + d, 34 + d, 30 + d, 32 + d, 30 + d, 40 + d);
  body.lineTo(13 + d, 40 + d);
  body.closeSubpath();
  const QColor ink = state == 2 ? QColor(240, 252, 255) : QColor(226, 230, 236);
  p.setPen(QPen(ink, 1.4));
  p.setBrush(QColor(20, 20, 24));
  p.drawPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawRect(QRectF(13 + d, 40 + d, 17, 4));
  p.setBrush(QColor(20, 20, 24));
  for (int i = 1; i < 6; ++i) p.drawRect(QRectF(13 + d + i * 2.8, 40 + d, 1.2, 2.4));
  p.setPen(QPen(QColor(200, 170, 90), 1.0));
  p.drawLine(QPointF(16 + d, 18 + d), QPointF(36 + d, 18 + d));
  p.drawLine(QPointF(16 + d, 22 + d), QPointF(35 + d, 22 + d));
  return img;
}

// Lights the first level arcs and draws the others grey, so the outline stays the same at each
// level. Values below 0 look like 0, values above 3 like 3.
QImage SpeakerIcon(int level) {
  QImage img = Blank(24, 24, Console());
  QPainter p(&img);
  Smooth(p);
  const QColor c(210, 228, 236);
  QPainterPath sp;
  sp.moveTo(3, 9);
  sp.lineTo(7, 9);
  sp.lineTo(12, 4.5);
  sp.lineTo(12, 19.5);
  sp.lineTo(7, 15);
  sp.lineTo(3, 15);
  sp.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(sp);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    const bool on = i < level;
    p.setPen(QPen(on ? QColor(0, 230, 255) : QColor(80, 86, 96), 1.5, Qt::SolidLine, Qt::RoundCap));
    const double r = 3.5 + 3.0 * i;
    // Qt takes arc angles in sixteenths of a degree: from -50, sweeping 100, the arc opens to the
    // right. The radii are 3.5, 6.5 and 9.5.
    p.drawArc(QRectF(12 - r, 12 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
  }
  return img;
}

QImage DisplayPanel(int width, int height) {
  QImage img = Blank(width, height, Console());
  QPainter p(&img);
  Smooth(p);
  const QRectF outer(0.5, 0.5, width - 1, height - 1);
  QLinearGradient bevel(0, 0, 0, height);
  // Dark above and light below makes the rim look sunken.
  bevel.setColorAt(0, QColor(12, 12, 14));
  bevel.setColorAt(1, QColor(120, 124, 132));
  p.setPen(Qt::NoPen);
  p.setBrush(bevel);
  p.drawRoundedRect(outer, 4, 4);
  const QRectF glass = outer.adjusted(1.5, 1.5, -1.5, -1.5);
  QLinearGradient g(0, glass.top(), 0, glass.bottom());
  g.setColorAt(0, QColor(6, 26, 34));
  g.setColorAt(0.5, QColor(4, 16, 22));
  g.setColorAt(1, QColor(8, 30, 38));
  p.setBrush(g);
  p.drawRoundedRect(glass, 3, 3);
  // Without antialiasing each scan line keeps to one pixel row. At height 24 the glass spans 2 to
  // 22, so the lines fall on rows 4, 6 and so on to 20.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int y = int(glass.top()) + 2; y < glass.bottom() - 1; y += 2)
    p.fillRect(QRectF(glass.left() + 2, y, glass.width() - 4, 1), QColor(0, 200, 255, 10));
  Smooth(p);
  QLinearGradient glare(0, glass.top(), 0, glass.top() + glass.height() * 0.45);
  glare.setColorAt(0, QColor(255, 255, 255, 36));
  glare.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(glare);
  p.drawRoundedRect(QRectF(glass.left() + 2, glass.top() + 1, glass.width() - 4, glass.height() * 0.45), 2, 2);
  return img;
}

}  // namespace pics
