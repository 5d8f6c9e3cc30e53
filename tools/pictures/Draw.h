// Shared helpers of makepictures: the families of pictures and the small
// drawing tools they have in common.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace pics {

// Music families.
QImage StaffSheet(int variant);  // 1: duple metres, 2: triple metres
QImage HeaderSheet();
QImage EndMarker();
QImage PrintPage();
QImage ListBackground();
QImage TimeSignature(int number);  // T1..T9
QImage KeySignature(int sharps, int flats);
QImage TempoMark();
QImage NoteGlyph(int code, bool stemDown);
QImage RestGlyph(int code);
QImage Accidental(char kind);  // 's' sharp, 'f' flat, 'n' natural
QImage PlaybackHighlight();
QImage PatternPicture(int number);

// Piano.
QImage WhiteKey(int shape, bool pressed);  // shapes 1..6
QImage BlackKey(bool pressed);
QImage KeyboardBase();

// Buttons, icons and displays.
QImage TransportButton(int kind, bool active);  // 0 play, 1 stop, 2 list play
QImage TitleButton(char colour, bool hover);    // 'r', 'y', 'g'
QImage PianoIcon(int state);                    // 0 rest, 1 pressed, 2 hover
QImage SpeakerIcon(int level);                  // 0..3
QImage DisplayPanel(int width, int height);

// Bodies of the main window.
QImage PianoBody(int style);

// --- tools ---

// A new picture of the given size filled with one colour: w x h pixels, or
// scale times as many in each direction after SetDrawingScale(scale), with
// that device pixel ratio, so that what is drawn on it in the picture's own
// coordinates comes out the same, finer.
QImage Blank(int w, int h, QColor fill);
void SetDrawingScale(int scale);
// A painter with antialiasing on.
void Smooth(QPainter& p);
// The console colour behind the small opaque buttons of the body.
QColor Console();
// The paper colour of the staff sheets.
QColor Paper(double y01 = 0.5);
// Draws a glyph of a font so that its ink fills the box (keeping its
// proportions, centred in the box).
void GlyphInBox(QPainter& p, const QString& family, const QString& text, const QRectF& box,
                QColor colour, bool keepAspect = true, bool bold = false);
// The ink path of a text in a font, at the origin.
QPainterPath TextPath(const QString& family, const QString& text, double pixelSize, bool bold = false);

// Music engraving pieces; sizes in pixels, sp is the staff space.
void Sharp(QPainter& p, double cx, double cy, double sp, QColor c);
void Flat(QPainter& p, double cx, double cy, double sp, QColor c);
void Natural(QPainter& p, double cx, double cy, double sp, QColor c);
// An oval head centred at the origin, tilted by tilt degrees, with an oval
// hole (tilted by holeTilt within it) when holeRx and holeRy are above 0.
QPainterPath OvalHead(double rx, double ry, double holeRx, double holeRy, double tilt, double holeTilt);
// A note head centred at (cx, cy); kind 0 filled, 1 half (hollow), 2 whole.
void NoteHead(QPainter& p, double cx, double cy, double sp, int kind, QColor c);
void TrebleClef(QPainter& p, double x, double topLineY, double sp, QColor c);
void BassClef(QPainter& p, double x, double topLineY, double sp, QColor c);

}  // namespace pics
