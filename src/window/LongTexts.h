// The long texts of the window's hidden data labels, as their designs give
// them (design files: @pi-hex and @progressions).
#pragma once

#include <QString>

// The text of Data0: the first 65,536 hexadecimal digits of the fractional
// part of pi, in lower case, and one carriage return.
const QString& Data0Text();
// The chord progressions of CordData(k), k 0 to 7: entries separated by ",".
// Any other k gives an empty text.
const QString& CordDataText(int k);
