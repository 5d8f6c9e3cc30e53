// The pictures that a printed page shows (the page background, the tempo
// mark, the time and key signatures, the note and rest glyphs and the
// accidentals) are drawn a second time at kPrintScale times their size,
// into the resources folder's "print" folder under the same names, so that
// a page goes to the printer at the printer's resolution rather than at
// the screen's. The picture tool and the printing share this list.
#pragma once

#include <QRegularExpression>
#include <QString>

namespace printpictures {

constexpr int kPrintScale = 4;
inline QString Folder() { return QStringLiteral("print"); }

inline bool IsPrinted(const QString& file) {
  static const QRegularExpression printed(
      QStringLiteral("^(PSheet|Te|Sh|Fl|Nt|[nur][0-9A-F]|T[1-9]|S[0-7]|F[1-7])\\.png$"));
  return printed.match(file).hasMatch();
}

}  // namespace printpictures
