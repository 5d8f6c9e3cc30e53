// Shared helpers of the test binaries.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <ostream>

// Readable QStrings in test failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace testsupport {

// The resources folder of the build (pictures drawn at build time).
inline QString ResourcesDir() { return QStringLiteral(CHORDWELL_RESOURCES_DIR); }
inline QString SourceDir() { return QStringLiteral(CHORDWELL_SOURCE_DIR); }
inline QString BinaryDir() { return QStringLiteral(CHORDWELL_BINARY_DIR); }

}  // namespace testsupport
