// The on-screen piano: the keyboard base and the single key pictures drawn
// over it. White keys are 32 px wide at x = 1 + 33 k; black keys 20 px wide.
// A white key's picture is a rectangle from the top of the keyboard, so
// where black keys overlap it, it shows them as they look at rest; the base
// is drawn from the very same pictures, so a key drawn over it fits exactly.
#include <QLinearGradient>

#include "Draw.h"

namespace pics {

namespace {

constexpr int kWhiteW = 32, kWhiteH = 186;
constexpr int kBlackW = 20, kBlackH = 114;

// Where the neighbouring black keys start, relative to the white key's x.
struct Notches {
  int left, right;  // offsets, or 99 for none
};

Notches NotchesOf(int shape) {
  switch (shape) {
    case 1: return {99, 20};    // C, F
    case 2: return {-13, 24};   // G
    case 3: return {-9, 27};    // A
    case 4: return {-6, 99};    // E, B
    case 5: return {-13, 27};   // D
    default: return {99, 99};   // C7
  }
}

void DrawBlack(QPainter& p, double x, bool pressed) {
  Smooth(p);
  const QRectF body(x, -3, kBlackW, kBlackH + 3);
  p.setPen(Qt::NoPen);
  p.setBrush(pressed ? QColor(16, 24, 40) : QColor(12, 12, 14));
  p.drawRoundedRect(body, 2.5, 2.5);
  const double faceEnd = pressed ? 106 : 100;
  QLinearGradient face(0, 0, 0, faceEnd);
  if (pressed) {
    face.setColorAt(0, QColor(28, 46, 80));
    face.setColorAt(1, QColor(58, 98, 160));
  } else {
    face.setColorAt(0, QColor(34, 34, 38));
    face.setColorAt(0.85, QColor(62, 62, 68));
    face.setColorAt(1, QColor(74, 74, 80));
  }
  p.setBrush(face);
  p.drawRoundedRect(QRectF(x + 2.5, -3, kBlackW - 5, faceEnd + 3), 1.5, 1.5);
  QLinearGradient front(0, faceEnd, 0, kBlackH - 2);
  front.setColorAt(0, pressed ? QColor(80, 120, 180) : QColor(96, 96, 102));
  front.setColorAt(1, pressed ? QColor(30, 50, 84) : QColor(26, 26, 29));
  p.setBrush(front);
  p.drawRoundedRect(QRectF(x + 1.5, faceEnd, kBlackW - 3, kBlackH - 2 - faceEnd), 1.5, 1.5);
  // A thin gloss line along the face.
  p.setBrush(pressed ? QColor(140, 180, 240, 90) : QColor(255, 255, 255, 40));
  p.drawRect(QRectF(x + 4, 2, 1.2, faceEnd - 10));
}

void DrawWhiteFace(QPainter& p, double x, bool pressed) {
  p.setRenderHint(QPainter::Antialiasing, false);
  const double lipTop = pressed ? 180 : 176;
  QLinearGradient face(0, 0, 0, lipTop);
  if (pressed) {
    face.setColorAt(0, QColor(170, 196, 230));
    face.setColorAt(0.25, QColor(204, 222, 246));
    face.setColorAt(1, QColor(186, 210, 242));
  } else {
    face.setColorAt(0, QColor(236, 235, 230));
    face.setColorAt(0.12, QColor(252, 252, 249));
    face.setColorAt(1, QColor(242, 240, 234));
  }
  p.fillRect(QRectF(x, 0, kWhiteW, lipTop), face);
  QLinearGradient lip(0, lipTop, 0, kWhiteH);
  lip.setColorAt(0, pressed ? QColor(150, 172, 206) : QColor(226, 223, 216));
  lip.setColorAt(1, pressed ? QColor(110, 130, 166) : QColor(176, 172, 164));
  p.fillRect(QRectF(x, lipTop, kWhiteW, kWhiteH - lipTop), lip);
  // Shadow of the key cover at the top; deeper while the key is down.
  QLinearGradient top(0, 0, 0, pressed ? 16 : 8);
  top.setColorAt(0, QColor(0, 0, 0, pressed ? 120 : 70));
  top.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(x, 0, kWhiteW, pressed ? 16 : 8), top);
  p.fillRect(QRectF(x, 0, 1, kWhiteH), pressed ? QColor(160, 180, 210) : QColor(255, 255, 255));
  p.fillRect(QRectF(x + kWhiteW - 1, 0, 1, kWhiteH), pressed ? QColor(120, 140, 176) : QColor(208, 205, 198));
}

void BlackShadow(QPainter& p, double x) {
  QLinearGradient s(0, kBlackH - 4, 0, kBlackH + 6);
  s.setColorAt(0, QColor(0, 0, 0, 80));
  s.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(x - 1, kBlackH - 4, kBlackW + 2, 10), s);
  p.fillRect(QRectF(x - 2, 0, 2, kBlackH), QColor(0, 0, 0, 40));
  p.fillRect(QRectF(x + kBlackW, 0, 2, kBlackH), QColor(0, 0, 0, 40));
}

void PaintWhiteKey(QPainter& p, double x, int shape, bool pressed) {
  p.save();
  p.setClipRect(QRectF(x, 0, kWhiteW, kWhiteH));
  DrawWhiteFace(p, x, pressed);
  const Notches n = NotchesOf(shape);
  for (int off : {n.left, n.right}) {
    if (off == 99) continue;
    BlackShadow(p, x + off);
    p.drawImage(QPointF(x + off, 0), BlackKey(false));
  }
  p.restore();
}

int ShapeOfWhite(int pitchClass, int note) {
  if (note == 96) return 6;
  switch (pitchClass) {
    case 0: case 5: return 1;
    case 7: return 2;
    case 9: return 3;
    case 4: case 11: return 4;
    default: return 5;  // D
  }
}

}  // namespace

QImage WhiteKey(int shape, bool pressed) {
  QImage img = Blank(kWhiteW, kWhiteH, Qt::black);
  QPainter p(&img);
  PaintWhiteKey(p, 0, shape, pressed);
  return img;
}

QImage BlackKey(bool pressed) {
  QImage img = Blank(kBlackW, kBlackH, QColor(12, 12, 14));
  QPainter p(&img);
  DrawBlack(p, 0, pressed);
  return img;
}

QImage KeyboardBase() {
  const int w = 1191, h = 190;
  QImage img = Blank(w, h, QColor(58, 54, 52));
  QPainter p(&img);
  // The key bed below the keys.
  QLinearGradient bed(0, kWhiteH, 0, h);
  bed.setColorAt(0, QColor(30, 26, 26));
  bed.setColorAt(1, QColor(8, 8, 8));
  p.fillRect(0, kWhiteH, w, h - kWhiteH, bed);
  static const int kWhitePcs[7] = {0, 2, 4, 5, 7, 9, 11};
  for (int k = 0; k < 36; ++k) {
    const int octave = 2 + k / 7;
    const int pc = kWhitePcs[k % 7];
    const int note = 12 * (octave + 1) + pc;
    PaintWhiteKey(p, 1 + 33 * k, ShapeOfWhite(pc, note), false);
  }
  // Black keys at their places (C#2 and D#2 stand a little further left).
  static const int kBlackOffsets[5] = {21, 61, 120, 157, 193};
  for (int o = 2; o <= 6; ++o) {
    for (int i = 0; i < 5; ++i) {
      int x = 231 * (o - 2) + kBlackOffsets[i];
      if (o == 2 && i == 0) x = 20;
      if (o == 2 && i == 1) x = 57;
      p.drawImage(QPointF(x, 0), BlackKey(false));
    }
  }
  return img;
}

}  // namespace pics
