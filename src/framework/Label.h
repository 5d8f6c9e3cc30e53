// The label: a text in a rectangle.
//
// TextAlign 0 sets the text flush left, 1 centres it, 2 sets it flush
// right; the text starts at the top. A multi-line label wraps at blanks and,
// where one word is wider than the label, between characters (a label one
// letter wide stacks its letters); a carriage return or line feed starts a
// new line. A single-line label never wraps: a line wider than the label
// is narrowed to fit (NarrowedToFit), and cut at its edge only beyond that.
// A multi-line label with a LineHeight is a column of rows: each line of
// its text stands in its own row of LineHeight pixels (line k from y =
// k x LineHeight, centred in the row), whatever the font's own line
// spacing, and never wraps: a line wider than the label is narrowed or set
// smaller to fit (ShrunkToFit). LineHeight 0 keeps the font's spacing.
// Transparent and Selectable are kept as design values: the label never
// fills its background, and its text cannot be selected.
#pragma once

#include <QStringList>

#include "framework/Color.h"
#include "framework/TextStyledControl.h"

namespace fw {

class Label : public TextStyledControl {
 public:
  Label();
  ~Label() override;

  Property<QString> Text{this, "Text", QString(), [this](const QString&) { Changed(); }};
  Property<int32_t> TextAlign{this, "TextAlign", 0, [this](const int32_t&) { Changed(); }};
  Property<Color> TextColor{this, "TextColor", Color(0, 0, 0), [this](const Color&) { Changed(); }};
  Property<bool> Multiline{this, "Multiline", false, [this](const bool&) { Changed(); }};
  Property<int32_t> LineHeight{this, "LineHeight", 0, [this](const int32_t&) { Changed(); }};
  Property<bool> Selectable{this, "Selectable", false};
  Property<bool> Transparent{this, "Transparent", false};
  Property<QString> DataSource{this, "DataSource"};
  Property<QString> DataField{this, "DataField"};

  // The lines as the label lays them out, and the font they are drawn in
  // (tests read them); a column of rows may draw each row in its own font.
  QStringList ShownLines() const;
  QFont ShownFont() const;
  QFont ShownLineFont(int line) const;

  QString ShownText() const override;

 private:
  void TextStyleChanged() override { Changed(); }
  class View;
  friend class View;
  View* view_ = nullptr;
};

}  // namespace fw
