// Drawing into a canvas, a window body, a printed page or an off-screen
// picture.
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Color.h"
#include "framework/Picture.h"

namespace fw {

// Maps the font names of the design ("Osaka", "Osaka−等幅", "System", …) to
// the installed Japanese font; sizes are pixel sizes (0 means the default).
QFont MakeFont(const QString& name, double pixelSize, bool bold = false, bool italic = false,
               bool underline = false);
// The family that stands in for the design's fonts.
QString JapaneseFontFamily();

// A caption set in one line is drawn whole: the stand-in font is wider
// than the fonts the design was laid out with (its kana and its blanks),
// so where the text would run past the width it is narrowed horizontally
// just enough to fit, down to kNarrowestStretch percent of its width
// (beyond that it is cut at the edge). Trailing blanks do not count. A text
// that fits keeps the font as it is.
constexpr int kNarrowestStretch = 80;
QFont NarrowedToFit(QFont font, const QString& text, double width);
// The same, and where narrowing is not enough, a smaller pixel size, down
// to kSmallestFittedPixelSize: for a text that must show whole.
constexpr int kSmallestFittedPixelSize = 6;
QFont ShrunkToFit(QFont font, const QString& text, double width);

class Graphics {
 public:
  Graphics() = default;
  // Draws with an existing painter over an area of the given size.
  Graphics(QPainter* painter, int width, int height);
  // Draws into an image; changed() runs after every drawing call.
  Graphics(QImage* image, std::function<void()> changed = nullptr);

  bool IsNil() const { return !state_; }
  int Width() const;
  int Height() const;

  // Drawing state.
  Color ForeColor() const;
  void SetForeColor(Color c);
  QString TextFont() const;
  void SetTextFont(const QString& name);
  double TextSize() const;
  void SetTextSize(double px);
  bool Bold() const;
  void SetBold(bool b);
  bool Italic() const;
  void SetItalic(bool b);
  int PenWidth() const;
  void SetPenWidth(int w);
  int PenHeight() const;
  void SetPenHeight(int h);

  // Drawing calls.
  void DrawPicture(const PictureRef& p, int x, int y);
  // Scales the source rectangle (sx, sy, sw, sh) of the picture to (x, y, w, h).
  void DrawPicture(const PictureRef& p, int x, int y, int w, int h, int sx, int sy, int sw, int sh);
  void DrawString(const QString& text, int x, int y);  // y is the baseline
  void DrawLine(int x1, int y1, int x2, int y2);
  void DrawRect(int x, int y, int w, int h);
  void FillRect(int x, int y, int w, int h);
  void DrawOval(int x, int y, int w, int h);
  void FillOval(int x, int y, int w, int h);
  void ClearRect(int x, int y, int w, int h);
  // Fills the polygon whose vertices stand in points from element 1 on, as
  // consecutive x, y pairs (element 0 is not read, an odd last element
  // neither); the outline closes from the last vertex back to the first.
  // Not smoothed, so the colour is exact; overlaps are filled too.
  void FillPolygon(const std::vector<int32_t>& points);
  int StringWidth(const QString& text) const;
  int TextHeight() const;
  int TextAscent() const;

  QPainter* Painter() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  void Changed() const;
  QFont CurrentFont() const;
};

}  // namespace fw
