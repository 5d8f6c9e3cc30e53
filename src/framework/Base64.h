// Base64 with the standard alphabet, as the framework's encodings give it.
#pragma once

#include <QByteArray>
#include <QString>

namespace fw {

// The Base64 text of bytes. lineLength > 0 breaks the text into lines of
// that many characters separated by CR LF (no line end after the last
// line); 0 writes one line.
QString EncodeBase64(const QByteArray& bytes, int lineLength = 0);
// A text is encoded as its UTF-8 bytes.
QString EncodeBase64(const QString& text, int lineLength = 0);
inline QString EncodeBase64(const char* text, int lineLength = 0) {
  return EncodeBase64(QString::fromUtf8(text), lineLength);
}

// The bytes of a Base64 text. Line breaks, blanks and any other characters
// outside the alphabet are skipped; missing padding is accepted.
QByteArray DecodeBase64(const QString& text);
// The decoded bytes read as UTF-8 text.
QString DecodeBase64Text(const QString& text);

}  // namespace fw
