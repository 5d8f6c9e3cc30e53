// Small drawing tools shared by the picture families.
#include <QFont>
#include <QtMath>

#include "Draw.h"

namespace pics {

namespace {
// Pixels per logical unit, shared by all Blank calls. main sets it for the print pass and back to
// 1 afterwards, so the drawing code itself needs no second version.
int g_scale = 1;
}  // namespace

// Zero and negative scales become 1, so the scale can't empty an image in Blank.
void SetDrawingScale(int scale) { g_scale = qMax(1, scale); }

QImage Blank(int w, int h, QColor fill) {
  QImage img(w * g_scale, h * g_scale, QImage::Format_ARGB32_Premultiplied);
  // Lets painters keep working in w × h units: at scale 4, Blank(100, 50) holds 400 × 200 pixels
  // but is still drawn on as 100 × 50.
  img.setDevicePixelRatio(g_scale);
  img.fill(fill);
  return img;
}

void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QColor Console() { return QColor(26, 27, 33); }

// Shades from (251, 248, 239) at 0 to (245, 241, 229) at 1; values outside that range are clamped,
// and 0.5 truncates to (248, 244, 234).
QColor Paper(double y01) {
  const double t = qBound(0.0, y01, 1.0);
  return QColor(int(251 - 6 * t), int(248 - 7 * t), int(239 - 10 * t));
}

// The text's baseline starts at the origin, so the outline lies mostly at negative y; callers
// place it by its bounding rectangle.
QPainterPath TextPath(const QString& family, const QString& text, double pixelSize, bool bold) {
  QFont f(family);
  f.setPixelSize(qMax(1, int(pixelSize)));
  f.setBold(bold);
  // Keeps Qt from taking a missing character out of another font.
  f.setStyleStrategy(QFont::NoFontMerging);
  QPainterPath path;
  path.addText(0, 0, f, text);
  return path;
}

void GlyphInBox(QPainter& p, const QString& family, const QString& text, const QRectF& box, QColor colour,
                bool keepAspect, bool bold) {
  QPainterPath path = TextPath(family, text, 200, bold);
  const QRectF b = path.boundingRect();
  // Blank text has no extent, and the divisions below need a width and height above zero.
  if (b.isEmpty()) return;
  double sx = box.width() / b.width();
  double sy = box.height() / b.height();
  // The smaller factor fits both ways: a 50 × 100 outline in a 100 × 50 box gets 0.5, not 2, and
  // is drawn 25 × 50, centred.
  if (keepAspect) sx = sy = qMin(sx, sy);
  QTransform t;
  // These apply to points in reverse: the outline's centre goes to the origin, is scaled there,
  // then moves to the box's centre.
  t.translate(box.center().x(), box.center().y());
  t.scale(sx, sy);
  t.translate(-b.center().x(), -b.center().y());
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(t.map(path));
  p.restore();
}

namespace {

// The ends are upright and thick is measured vertically, not across the slope.
void Bar(QPainter& p, double x1, double y1, double x2, double y2, double thick, QColor c) {
  QPainterPath path;
  path.moveTo(x1, y1 - thick / 2);
  path.lineTo(x2, y2 - thick / 2);
  path.lineTo(x2, y2 + thick / 2);
  path.lineTo(x1, y1 + thick / 2);
  path.closeSubpath();
  p.fillPath(path, c);
}

void VLine(QPainter& p, double x, double y1, double y2, double w, QColor c) {
  p.fillRect(QRectF(x - w / 2, y1, w, y2 - y1), c);
}

}  // namespace

void Sharp(QPainter& p, double cx, double cy, double sp, QColor c) {
  // The floor keeps stems visible on small staves: at sp 5, 0.14 * sp would be just 0.7.
  const double w = qMax(0.9, 0.14 * sp);
  VLine(p, cx - 0.24 * sp, cy - 1.15 * sp, cy + 1.4 * sp, w, c);
  VLine(p, cx + 0.24 * sp, cy - 1.4 * sp, cy + 1.15 * sp, w, c);
  const double t = qMax(1.3, 0.3 * sp);
  // y grows downwards, so both bars rise to the right, by 0.32 sp.
  Bar(p, cx - 0.52 * sp, cy - 0.3 * sp, cx + 0.52 * sp, cy - 0.62 * sp, t, c);
  Bar(p, cx - 0.52 * sp, cy + 0.62 * sp, cx + 0.52 * sp, cy + 0.3 * sp, t, c);
}

void Flat(QPainter& p, double cx, double cy, double sp, QColor c) {
  const double sx = cx - 0.3 * sp;
  const double w = qMax(0.9, 0.14 * sp);
  VLine(p, sx, cy - 1.9 * sp, cy + 0.55 * sp, w, c);
  QPainterPath bowl;
  bowl.moveTo(sx, cy + 0.55 * sp);
  bowl.cubicTo(sx + 1.05 * sp, cy + 0.05 * sp, sx + 1.05 * sp, cy - 0.85 * sp, sx, cy - 0.3 * sp);
  bowl.lineTo(sx, cy - 0.05 * sp);
  // Runs back inside the first curve, so only the band between the two is filled and the bowl
  // stays open.
  bowl.cubicTo(sx + 0.55 * sp, cy - 0.45 * sp, sx + 0.62 * sp, cy + 0.05 * sp, sx, cy + 0.4 * sp);
  bowl.closeSubpath();
  p.fillPath(bowl, c);
}

void Natural(QPainter& p, double cx, double cy, double sp, QColor c) {
  const double w = qMax(0.9, 0.14 * sp);
  VLine(p, cx - 0.26 * sp, cy - 1.35 * sp, cy + 0.6 * sp, w, c);
  VLine(p, cx + 0.26 * sp, cy - 0.6 * sp, cy + 1.35 * sp, w, c);
  const double t = qMax(1.3, 0.3 * sp);
  Bar(p, cx - 0.26 * sp, cy - 0.3 * sp, cx + 0.26 * sp, cy - 0.5 * sp, t, c);
  Bar(p, cx - 0.26 * sp, cy + 0.5 * sp, cx + 0.26 * sp, cy + 0.3 * sp, t, c);
}

// The hole is turned before it is cut and again with the head, so its final angle is holeTilt +
// tilt. A zero hole radius leaves the head solid.
QPainterPath OvalHead(double rx, double ry, double holeRx, double holeRy, double tilt, double holeTilt) {
  QPainterPath head;
  head.addEllipse(QPointF(0, 0), rx, ry);
  if (holeRx > 0 && holeRy > 0) {
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), holeRx, holeRy);
    QTransform r;
    r.rotate(holeTilt);
    head = head.subtracted(r.map(hole));
  }
  QTransform r;
  r.rotate(tilt);
  return r.map(head);
}

void NoteHead(QPainter& p, double cx, double cy, double sp, int kind, QColor c) {
  // Kind 2 is a wide, level head with a slanted hole, kind 1 a tilted hollow one; other values
  // give a solid head.
  const QPainterPath head = kind == 2   ? OvalHead(0.74 * sp, 0.5 * sp, 0.3 * sp, 0.42 * sp, 0, -35)
                            : kind == 1 ? OvalHead(0.62 * sp, 0.44 * sp, 0.48 * sp, 0.2 * sp, -20, 0)
                                        : OvalHead(0.62 * sp, 0.44 * sp, 0, 0, -20, 0);
  QTransform t;
  t.translate(cx, cy);
  p.fillPath(t.map(head), c);
}

void TrebleClef(QPainter& p, double x, double topLineY, double sp, QColor c) {
  const QRectF box(x, topLineY - 1.55 * sp, 3.0 * sp, 7.1 * sp);
  QPainterPath path = TextPath(QStringLiteral("Symbola"), QString::fromUcs4(U"\U0001D11E"), 200);
  const QRectF b = path.boundingRect();
  // Height alone sets the scale, so the glyph keeps its proportions. With sp 10 and the top line
  // at 50 it spans 34.5 to 105.5, equally far beyond both outer lines of a five-line staff.
  const double s = box.height() / b.height();
  QTransform t;
  t.translate(box.left(), box.top());
  t.scale(s, s);
  t.translate(-b.left(), -b.top());
  p.fillPath(t.map(path), c);
}

void BassClef(QPainter& p, double x, double topLineY, double sp, QColor c) {
  // With sp 10 and the top line at 50, the glyph spans 49.5 to 82.5, ending above the bottom line
  // at 90.
  const QRectF box(x, topLineY - 0.05 * sp, 3.2 * sp, 3.3 * sp);
  QPainterPath path = TextPath(QStringLiteral("Symbola"), QString::fromUcs4(U"\U0001D122"), 200);
  const QRectF b = path.boundingRect();
  const double s = box.height() / b.height();
  QTransform t;
  t.translate(box.left(), box.top());
  t.scale(s, s);
  t.translate(-b.left(), -b.top());
  p.fillPath(t.map(path), c);
}

}  // namespace pics
