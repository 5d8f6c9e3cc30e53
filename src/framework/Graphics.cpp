/*
 * Turns drawing requests into QPainter calls, either on a painter the caller owns or on an image.
 * Settings such as colour, font and pen live in one State that copies of a Graphics share, so a
 * change through one copy is seen by the others. Each drawing call checks its arguments, reads the
 * settings it needs, runs its painting through WithPainter and then calls Changed, which tells the
 * owner if a callback was given. A default-constructed Graphics has no State: its setters and
 * drawing calls do nothing and its getters return fixed defaults. Fonts come from MakeFont, for
 * drawing and measuring alike, so that measured widths match the drawn text.
 */
#include "framework/Graphics.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "framework/Guard.h"

namespace fw {

namespace {

// The installed Japanese families, in order of preference: the proportional
// gothic stands for the proportional design fonts, the fixed-pitch gothic
// for the "等幅" (fixed-pitch) one.
QString FindFamily(const QStringList& preferred) {
  const QStringList families = QFontDatabase::families();
  // The outer loop runs over the wishes, so preference decides and not the order in which the
  // database lists its families. The database's own spelling is returned.
  for (const QString& want : preferred) {
    for (const QString& f : families) {
      if (f.compare(want, Qt::CaseInsensitive) == 0) return f;
    }
  }
  // With none of the wishes installed, the first family that supports Japanese will do; an empty
  // result means there is none.
  const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
  if (!japanese.isEmpty()) return japanese.first();
  return QString();
}

// Without a Japanese font every Japanese text draws as empty boxes and Qt
// says nothing: told once, naming the fonts looked for.
QString TellWhenMissing(const QString& family, const QStringList& preferred) {
  // One flag serves both the proportional and the fixed-pitch lookup, so at most one report
  // appears per run, with the list of whichever lookup failed first.
  static std::once_flag told;
  if (family.isEmpty())
    std::call_once(told, [&] {
      ReportProblem(QStringLiteral("no Japanese font is installed (looked for %1, and any font that writes Japanese; "
                                   "Debian's fonts-ipafont-gothic has them): Japanese texts show as empty boxes")
                        .arg(preferred.join(QStringLiteral(", "))));
    });
  return family;
}

const QString& ProportionalFamily() {
  static const QStringList preferred = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                                        QStringLiteral("IPAGothic")};
  // Looked up at the first call and kept for the rest of the run, so a font installed later is not
  // noticed. QFontDatabase needs the QGuiApplication, so that first call must come after it is
  // created.
  static const QString family = TellWhenMissing(FindFamily(preferred), preferred);
  return family;
}

const QString& FixedFamily() {
  static const QStringList preferred = {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                                        QStringLiteral("IPAPGothic")};
  static const QString family = TellWhenMissing(FindFamily(preferred), preferred);
  return family;
}

bool IsFixedPitchName(const QString& name) {
  // "Osaka−等幅" (with U+2212) and the spellings with a hyphen.
  return name.contains(QStringLiteral("等幅"));
}

// Used for a size of 0 or below, which is also what a fresh State holds.
constexpr double kDefaultPixelSize = 12.0;

}  // namespace

QString JapaneseFontFamily() { return ProportionalFamily(); }

QFont MakeFont(const QString& name, double pixelSize, bool bold, bool italic, bool underline) {
  const QString family = IsFixedPitchName(name) ? FixedFamily() : ProportionalFamily();
  QFont f;
  // With no family found the font keeps the application's default family; setting an empty name
  // would gain nothing.
  if (!family.isEmpty()) f.setFamilies({family});
  f.setStyleHint(IsFixedPitchName(name) ? QFont::TypeWriter : QFont::SansSerif);
  const double px = pixelSize > 0 ? pixelSize : kDefaultPixelSize;
  // Qt rejects pixel sizes below 1, so a size of 0.3, which rounds to 0, becomes 1; 12.5 rounds to
  // 13.
  f.setPixelSize(qMax(1, int(std::lround(px))));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

// Works on its own copy of the font. An estimate comes first because real glyph widths do not
// scale exactly with the stretch. For a natural width of 120 and a room of 100 it starts at
// floor(83.3) = 83 and steps down by one until the measured text fits. For 200 in 100 the estimate
// of 50 is raised to kNarrowestStretch, and the font is returned at 80 although the text is still
// too wide.
QFont NarrowedToFit(QFont font, const QString& text, double width) {
  int end = int(text.size());
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  const QString ink = text.left(end);
  const double natural = QFontMetricsF(font).horizontalAdvance(ink);
  if (ink.isEmpty() || width <= 0 || natural <= width) return font;
  // The stretch is a whole percentage; start at the estimate and narrow
  // until the measured text fits.
  int stretch = std::max(kNarrowestStretch, int(std::floor(100.0 * width / natural)));
  for (;; --stretch) {
    font.setStretch(stretch);
    // The limit is tested before the width, so the loop ends even when no permitted stretch fits.
    if (stretch <= kNarrowestStretch || QFontMetricsF(font).horizontalAdvance(ink) <= width) return font;
  }
}

// Narrowing comes first, and its stretch stays on the font while the size drops one pixel at a
// time. The text is measured again at each size; at the smallest size the font is returned whether
// or not the text fits.
QFont ShrunkToFit(QFont font, const QString& text, double width) {
  font = NarrowedToFit(font, text, width);
  int end = int(text.size());
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  const QString ink = text.left(end);
  // pixelSize() is -1 for a font whose size was set in points; such a font is only narrowed.
  if (ink.isEmpty() || width <= 0 || font.pixelSize() <= 0) return font;
  while (font.pixelSize() > kSmallestFittedPixelSize && QFontMetricsF(font).horizontalAdvance(ink) > width)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

// Either painter or image is the target, depending on the constructor. Both are borrowed pointers
// that must outlive every Graphics sharing this State.
struct Graphics::State {
  QPainter* painter = nullptr;  // drawing with the caller's painter
  QImage* image = nullptr;      // or into an image, one painter per call
  std::function<void()> changed;
  int width = 0;
  int height = 0;
  Color fore = Color(0, 0, 0);
  QString fontName = QStringLiteral("System");
  double textSize = 0;
  bool bold = false;
  bool italic = false;
  int penWidth = 1;
  int penHeight = 1;
};

Graphics::Graphics(QPainter* painter, int width, int height) : state_(std::make_shared<State>()) {
  state_->painter = painter;
  state_->width = width;
  state_->height = height;
}

Graphics::Graphics(QImage* image, std::function<void()> changed) : state_(std::make_shared<State>()) {
  state_->image = image;
  state_->changed = std::move(changed);
  // The size is read once here, so Width and Height do not follow if the image is later replaced
  // by one of another size. Without an image both stay 0.
  if (image) {
    state_->width = image->width();
    state_->height = image->height();
  }
}

int Graphics::Width() const { return state_ ? state_->width : 0; }
int Graphics::Height() const { return state_ ? state_->height : 0; }

Color Graphics::ForeColor() const { return state_ ? state_->fore : Color(); }
void Graphics::SetForeColor(Color c) { if (state_) state_->fore = c; }
QString Graphics::TextFont() const { return state_ ? state_->fontName : QString(); }
void Graphics::SetTextFont(const QString& name) { if (state_) state_->fontName = name; }
double Graphics::TextSize() const { return state_ ? state_->textSize : 0; }
void Graphics::SetTextSize(double px) { if (state_) state_->textSize = px; }
bool Graphics::Bold() const { return state_ && state_->bold; }
void Graphics::SetBold(bool b) { if (state_) state_->bold = b; }
bool Graphics::Italic() const { return state_ && state_->italic; }
void Graphics::SetItalic(bool b) { if (state_) state_->italic = b; }
int Graphics::PenWidth() const { return state_ ? state_->penWidth : 1; }
// Negative widths are stored as 0. The outline calls raise 0 to 1 when they draw, so a pen of 0
// still leaves a one-pixel line.
void Graphics::SetPenWidth(int w) { if (state_) state_->penWidth = qMax(0, w); }
int Graphics::PenHeight() const { return state_ ? state_->penHeight : 1; }
void Graphics::SetPenHeight(int h) { if (state_) state_->penHeight = qMax(0, h); }

// Null for a Graphics on an image, since there a painter exists only during a drawing call.
QPainter* Graphics::Painter() const { return state_ ? state_->painter : nullptr; }

void Graphics::Changed() const {
  if (state_ && state_->changed) state_->changed();
}

QFont Graphics::CurrentFont() const {
  // Without a State, the measuring calls still work, with the default size and the proportional
  // family.
  if (!state_) return MakeFont(QString(), 0);
  return MakeFont(state_->fontName, state_->textSize, state_->bold, state_->italic);
}

namespace {

// Runs one drawing call with the caller's painter (state saved and restored)
// or with a painter of its own on the image.
template <class F>
void WithPainter(QPainter* external, QImage* image, F&& draw) {
  if (external) {
    external->save();
    draw(*external);
    external->restore();
  } else if (image && !image->isNull()) {
    QPainter p(image);
    draw(p);
  }
}

}  // namespace

void Graphics::DrawPicture(const PictureRef& p, int x, int y) {
  if (!state_ || p.IsNil()) return;
  const QImage& img = p->Shown();
  WithPainter(state_->painter, state_->image, [&](QPainter& q) { q.drawImage(QPoint(x, y), img); });
  Changed();
}

void Graphics::DrawPicture(const PictureRef& p, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
  if (!state_ || p.IsNil() || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  const QImage& img = p->Shown();
  WithPainter(state_->painter, state_->image, [&](QPainter& q) {
    // Smoothing is used only when the size changes; a one-to-one copy keeps its pixels exact.
    q.setRenderHint(QPainter::SmoothPixmapTransform, w != sw || h != sh);
    q.drawImage(QRect(x, y, w, h), img, QRect(sx, sy, sw, sh));
  });
  Changed();
}

void Graphics::DrawString(const QString& text, int x, int y) {
  if (!state_) return;
  const QFont font = CurrentFont();
  const QColor color = state_->fore.ToQColor();
  WithPainter(state_->painter, state_->image, [&](QPainter& q) {
    q.setFont(font);
    q.setPen(color);
    q.drawText(QPoint(x, y), text);
  });
  Changed();
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  if (!state_) return;
  const QColor color = state_->fore.ToQColor();
  // A line has a single thickness, so the larger pen dimension counts: a pen of 1 by 3 draws 3
  // pixels thick.
  const int pw = qMax(1, qMax(state_->penWidth, state_->penHeight));
  WithPainter(state_->painter, state_->image, [&](QPainter& q) {
    if (pw == 1 && (x1 == x2 || y1 == y2)) {
      // Axis-parallel one-pixel lines cover exactly the pixels between the
      // two end points.
      q.fillRect(QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2))), color);
      return;
    }
    // Slanted or thicker lines go through a pen; the square cap carries the line half its
    // thickness past each end point.
    QPen pen(color);
    pen.setWidth(pw);
    pen.setCapStyle(Qt::SquareCap);
    q.setPen(pen);
    q.drawLine(x1, y1, x2, y2);
  });
  Changed();
}

void Graphics::DrawRect(int x, int y, int w, int h) {
  if (!state_ || w <= 0 || h <= 0) return;
  const QColor color = state_->fore.ToQColor();
  // The pen is held to the size of the rectangle, so that no side reaches outside it.
  const int pw = qMin(qMax(1, state_->penWidth), w);
  const int ph = qMin(qMax(1, state_->penHeight), h);
  WithPainter(state_->painter, state_->image, [&](QPainter& q) {
    // The frame lies inside the rectangle.
    q.fillRect(QRect(x, y, w, ph), color);
    // With y = 5, h = 10 and ph = 2 the lower side starts at 13 and covers rows 13 and 14, the
    // last two of the rectangle.
    q.fillRect(QRect(x, y + h - ph, w, ph), color);
    q.fillRect(QRect(x, y, pw, h), color);
    q.fillRect(QRect(x + w - pw, y, pw, h), color);
  });
  Changed();
}

void Graphics::FillRect(int x, int y, int w, int h) {
  if (!state_ || w <= 0 || h <= 0) return;
  const QColor color = state_->fore.ToQColor();
  WithPainter(state_->painter, state_->image, [&](QPainter& q) { q.fillRect(QRect(x, y, w, h), color); });
  Changed();
}

void Graphics::DrawOval(int x, int y, int w, int h) {
  if (!state_ || w <= 0 || h <= 0) return;
  const QColor color = state_->fore.ToQColor();
  const int pw = qMax(1, qMax(state_->penWidth, state_->penHeight));
  WithPainter(state_->painter, state_->image, [&](QPainter& q) {
    q.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(color);
    pen.setWidthF(pw);
    q.setPen(pen);
    q.setBrush(Qt::NoBrush);
    // A pen paints half its width on either side of the path, so the path is moved inwards by that
    // half. For w = 10 and pw = 2 it starts at x + 1 and is 8 wide, and the painted outline spans
    // the full 10.
    q.drawEllipse(QRectF(x + pw / 2.0, y + pw / 2.0, w - pw, h - pw));
  });
  Changed();
}

void Graphics::FillOval(int x, int y, int w, int h) {
  if (!state_ || w <= 0 || h <= 0) return;
  const QColor color = state_->fore.ToQColor();
  WithPainter(state_->painter, state_->image, [&](QPainter& q) {
    q.setRenderHint(QPainter::Antialiasing, true);
    q.setPen(Qt::NoPen);
    q.setBrush(color);
    q.drawEllipse(QRectF(x, y, w, h));
  });
  Changed();
}

void Graphics::ClearRect(int x, int y, int w, int h) {
  if (!state_ || w <= 0 || h <= 0) return;
  // Pictures clear to white; surfaces with an alpha channel clear to
  // nothing, so that what lies beneath shows.
  const bool clear = state_->image ? state_->image->hasAlphaChannel() : true;
  WithPainter(state_->painter, state_->image, [&](QPainter& q) {
    if (clear) {
      // Source mode replaces the pixels. In the default mode, painting with a transparent colour
      // would leave them as they were.
      q.setCompositionMode(QPainter::CompositionMode_Source);
      q.fillRect(QRect(x, y, w, h), Qt::transparent);
    } else {
      q.fillRect(QRect(x, y, w, h), Qt::white);
    }
  });
  Changed();
}

void Graphics::FillPolygon(const std::vector<int32_t>& points) {
  if (!state_ || points.size() < 3) return;
  QPolygon polygon;
  // Stops before an incomplete pair: with 8 elements, i takes 1, 3 and 5, giving three vertices
  // from elements 1 to 6.
  for (size_t i = 1; i + 1 < points.size(); i += 2) polygon << QPoint(points[i], points[i + 1]);
  const QColor color = state_->fore.ToQColor();
  WithPainter(state_->painter, state_->image, [&](QPainter& q) {
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(Qt::NoPen);
    q.setBrush(color);
    // The winding rule fills areas the outline goes round twice in the same direction; the default
    // odd-even rule would leave them as holes.
    q.drawPolygon(polygon, Qt::WindingFill);
  });
  Changed();
}

// Needs no painter, so text can be measured before anything is drawn. Unlike the fitting functions
// above, this counts trailing blanks.
int Graphics::StringWidth(const QString& text) const {
  return QFontMetrics(CurrentFont()).horizontalAdvance(text);
}

int Graphics::TextHeight() const { return QFontMetrics(CurrentFont()).height(); }

int Graphics::TextAscent() const { return QFontMetrics(CurrentFont()).ascent(); }

}  // namespace fw
