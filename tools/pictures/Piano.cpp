// The on-screen piano: the keyboard base and the single key pictures drawn
// over it. White keys are 32 px wide at x = 1 + 33 k; black keys 20 px wide.
// A white key's picture is a rectangle from the top of the keyboard, clear
// where black keys may stand beside it; the base is drawn with the very
// same faces, so a key drawn over it fits exactly and leaves its black
// neighbours as they are.
#include <QLinearGradient>

#include "Draw.h"

namespace pics {

namespace {

constexpr int kWhiteW = 32, kWhiteH = 186;
constexpr int kBlackW = 20, kBlackH = 114;

// The columns of a white key's picture that a neighbouring black key may
// cover, relative to the key's x: in every octave but the lowest the black
// keys stand at C + 20, D + 27, F + 20, G + 24 and A + 27; C#2 stands one
// pixel and D#2 four pixels further left. The picture is clear over the
// union of both places, so a white key drawn over the piano leaves the
// black keys beside it as they are.
struct Notches {
  int leftEnd;     // clear from 0 up to here (exclusive); 0 for none
  int rightStart;  // clear from here to the right edge; kWhiteW for none
};

Notches NotchesOf(int shape) {
  switch (shape) {
    case 1: return {0, 19};         // C, F: C#2 at C2 + 19, C# and F# at + 20
    case 2: return {7, 24};         // G: F# ends at G + 7, G# at + 24
    case 3: return {11, 27};        // A: G# ends at A + 11, A# at + 27
    case 4: return {14, kWhiteW};   // E, B: D# and A# end at + 14 (D#2 at E2 + 10)
    case 5: return {7, 23};         // D: C# ends at + 7 (C#2 at + 6), D# at + 27 (D#2 at + 23)
    default: return {0, kWhiteW};   // C7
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

// A white key's face. Above the ends of the black keys a key looks the
// same pressed or released (that part lies back under the black keys and
// the fallboard); below them a pressed key shows blue, sunk by its lip.
void DrawWhiteFace(QPainter& p, double x, bool pressed) {
  p.setRenderHint(QPainter::Antialiasing, false);
  QLinearGradient upper(0, 0, 0, kBlackH);
  upper.setColorAt(0, QColor(236, 235, 230));
  upper.setColorAt(0.12, QColor(252, 252, 249));
  upper.setColorAt(1, QColor(247, 246, 241));
  p.fillRect(QRectF(x, 0, kWhiteW, kBlackH), upper);
  const double lipTop = pressed ? 180 : 176;
  QLinearGradient face(0, kBlackH, 0, lipTop);
  if (pressed) {
    face.setColorAt(0, QColor(150, 178, 220));
    face.setColorAt(0.3, QColor(196, 216, 244));
    face.setColorAt(1, QColor(182, 206, 240));
  } else {
    face.setColorAt(0, QColor(247, 246, 241));
    face.setColorAt(1, QColor(242, 240, 234));
  }
  p.fillRect(QRectF(x, kBlackH, kWhiteW, lipTop - kBlackH), face);
  QLinearGradient lip(0, lipTop, 0, kWhiteH);
  lip.setColorAt(0, pressed ? QColor(150, 172, 206) : QColor(226, 223, 216));
  lip.setColorAt(1, pressed ? QColor(110, 130, 166) : QColor(176, 172, 164));
  p.fillRect(QRectF(x, lipTop, kWhiteW, kWhiteH - lipTop), lip);
  // The fallboard's shadow at the top, the same in both states.
  QLinearGradient top(0, 0, 0, 8);
  top.setColorAt(0, QColor(0, 0, 0, 70));
  top.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(x, 0, kWhiteW, 8), top);
  // Edges: light at the left, shaded at the right; below the black keys
  // the pressed key's edges turn blue too.
  p.fillRect(QRectF(x, 0, 1, kBlackH), QColor(255, 255, 255));
  p.fillRect(QRectF(x + kWhiteW - 1, 0, 1, kBlackH), QColor(208, 205, 198));
  p.fillRect(QRectF(x, kBlackH, 1, kWhiteH - kBlackH), pressed ? QColor(160, 180, 210) : QColor(255, 255, 255));
  p.fillRect(QRectF(x + kWhiteW - 1, kBlackH, 1, kWhiteH - kBlackH),
             pressed ? QColor(120, 140, 176) : QColor(208, 205, 198));
}

}  // namespace

QImage WhiteKey(int shape, bool pressed) {
  QImage img = Blank(kWhiteW, kWhiteH, Qt::black);
  QPainter p(&img);
  DrawWhiteFace(p, 0, pressed);
  // Clear where the black keys beside it stand.
  const Notches n = NotchesOf(shape);
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  if (n.leftEnd > 0) p.fillRect(QRect(0, 0, n.leftEnd, kBlackH), Qt::transparent);
  if (n.rightStart < kWhiteW) p.fillRect(QRect(n.rightStart, 0, kWhiteW - n.rightStart, kBlackH), Qt::transparent);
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
  for (int k = 0; k < 36; ++k) DrawWhiteFace(p, 1 + 33 * k, false);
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
