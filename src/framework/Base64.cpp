/*
 * Leaves the coding itself to QByteArray, adding line breaks on the way out and dropping foreign
 * characters on the way in.
 */
#include "framework/Base64.h"

namespace fw {

QString EncodeBase64(const QByteArray& bytes, int lineLength) {
  const QString flat = QString::fromLatin1(bytes.toBase64());
  if (lineLength <= 0 || flat.size() <= lineLength) return flat;
  QString out;
  // Two characters for each break: 100 characters in lines of 40 reserve 104, which the two breaks
  // fill exactly.
  out.reserve(flat.size() + flat.size() / lineLength * 2);
  for (qsizetype i = 0; i < flat.size(); i += lineLength) {
    if (i) out += QStringLiteral("\r\n");
    out += QStringView(flat).mid(i, lineLength);
  }
  return out;
}

QString EncodeBase64(const QString& text, int lineLength) { return EncodeBase64(text.toUtf8(), lineLength); }

QByteArray DecodeBase64(const QString& text) {
  QByteArray clean;
  clean.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // The padding sign fails this test too; fromBase64 does without it.
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'+' ||
        u == u'/')
      clean += char(u);
  }
  return QByteArray::fromBase64(clean);
}

QString DecodeBase64Text(const QString& text) { return QString::fromUtf8(DecodeBase64(text)); }

}  // namespace fw
