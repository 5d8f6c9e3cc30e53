/*
 * Gives paths an object that can be listed, moved, copied, trashed and typed, and reads and writes
 * texts through streams. A path is cleaned once when an item is made; the operations then ask the
 * file system afresh, except for the listing that Count keeps for Item. Operations that change the
 * disk return false and leave the reason in lastError_, while the streams throw. Type and creator
 * codes live in extended attributes, or in memory by path, so each move, copy or delete must take
 * care of them too. File types enter a shared registry when ToString first runs, and lookups by
 * name, extension or code search it in that order of entry.
 */
#include "framework/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <sys/xattr.h>
#include <vector>

#include "framework/FileRead.h"
#include "framework/Picture.h"

namespace fw {

namespace {

// MemoryCodes tells the two apart by pointer, not by text, so callers must pass these very
// constants.
const char* const kTypeAttr = "user.mactype";
const char* const kCreatorAttr = "user.maccreator";

// Codes kept in memory where the file system refuses extended attributes,
// by path.
QHash<QString, QString>& MemoryCodes(const char* attr) {
  // Both last for the run of the program; codes kept here are gone when it ends.
  static QHash<QString, QString> types, creators;
  return attr == kTypeAttr ? types : creators;
}

// An attribute on the file wins, even an empty one; memory is asked when getxattr fails, be it for
// lack of support or because the attribute is not there.
QString ReadCode(const QString& path, const char* attr) {
  const QByteArray p = QFile::encodeName(path);
  char buf[64];
  const ssize_t n = getxattr(p.constData(), attr, buf, sizeof buf);
  if (n >= 0) return QString::fromUtf8(buf, n);
  return MemoryCodes(attr).value(path);
}

// After a successful write the entry in memory goes, so that an outdated code cannot turn up again
// should the attribute vanish later.
void WriteCode(const QString& path, const char* attr, const QString& code) {
  const QByteArray p = QFile::encodeName(path), v = code.toUtf8();
  if (setxattr(p.constData(), attr, v.constData(), size_t(v.size()), 0) == 0) {
    MemoryCodes(attr).remove(path);
    return;
  }
  // Nothing is remembered for a path that does not exist; otherwise a file created there later
  // would take on the code.
  if (QFileInfo::exists(path)) MemoryCodes(attr).insert(path, code);
}

// The codes of an item, taken before it moves.
struct Codes {
  QString type, creator;
};

// Must run before the rename: both the attributes and the entries in memory are found through the
// old path.
Codes TakeCodes(const QString& path) { return {ReadCode(path, kTypeAttr), ReadCode(path, kCreatorAttr)}; }

// After a move: the codes follow the item. A rename carries extended
// attributes along; a copy and codes kept in memory need writing again.
void CarryCodes(const Codes& codes, const QString& from, const QString& to) {
  // The old path may soon name another file, which must not inherit these codes.
  MemoryCodes(kTypeAttr).remove(from);
  MemoryCodes(kCreatorAttr).remove(from);
  // After a plain rename the attribute already reads the same at the new path and nothing is
  // written. An empty code is not carried.
  if (!codes.type.isEmpty() && ReadCode(to, kTypeAttr) != codes.type) WriteCode(to, kTypeAttr, codes.type);
  if (!codes.creator.isEmpty() && ReadCode(to, kCreatorAttr) != codes.creator)
    WriteCode(to, kCreatorAttr, codes.creator);
}

// Must be given errno before another call can change it. Codes not listed, EXDEV among them,
// become kFileOtherError.
int ErrorFromErrno(int e) {
  switch (e) {
    case ENOENT: return kFileNotFound;
    case EEXIST: return kFileExists;
    case EACCES:
    case EPERM:
    case EROFS: return kFileAccessDenied;
    case ENOTDIR: return kFileNotAFolder;
    case ENOTEMPTY: return kFileFolderNotEmpty;
    default: return kFileOtherError;
  }
}

// Makes a path absolute against the current folder of this moment, so a later change of that
// folder does not move an item. The cleaning is textual: with /home as the current folder,
// "a/../b/" becomes "/home/b", and links are not resolved. Empty stays empty, since it would
// otherwise come out as the current folder.
QString Clean(const QString& path) {
  if (path.isEmpty()) return QString();
  return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

// canonicalFilePath resolves links but is empty for a path that does not exist. With both present,
// a link and its target count as one place; otherwise the cleaned texts decide.
bool SamePlace(const QString& a, const QString& b) {
  const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
  if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
  return Clean(a) == Clean(b);
}

// Handed out by reference: SetApplicationFolder assigns through it, and empty means that no folder
// was set.
QString& ApplicationFolderOverride() {
  static QString path;
  return path;
}

// Only computes the path. The folder info, which holds the records, lies beside this one, and
// callers create both.
QString TrashFilesPath() {
  QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
  return data + QStringLiteral("/Trash/files");
}

// The item comes back even when the folder could not be made; the caller learns that from Exists.
FolderItemRef Folder(const QString& path, bool create) {
  if (create) QDir().mkpath(path);
  return FolderItem::FromPath(path);
}

// The registered types. Never destroyed: file types held by objects of
// static duration leave it as the program ends, after every static made
// later (this one included, were it an ordinary static) is gone.
std::vector<FileType*>& Registry() {
  // Holds plain pointers and owns none; a type takes itself out in its destructor. Searches stop
  // at the first match, so the order of registration decides between types that share an
  // extension.
  static auto* types = new std::vector<FileType*>;
  return *types;
}

// Copies a file to target, which must not exist; false on failure.
bool CopyFile(const QString& from, const QString& to) {
  if (QFileInfo(from).isDir()) return false;
  return QFile::copy(from, to);
}

// Moves the file at from to to, which must not exist, with its codes: by a
// rename or, across file systems, by a copy and the removal of the
// original (a copy whose original cannot go is removed again, so that
// nothing is there twice). 0 when it has moved; else the errno of the
// rename, EXDEV where the copy failed, or EACCES where the original could
// not be removed.
int MoveWithCodes(const QString& from, const QString& to) {
  // Taken first, while the old path still leads to the item.
  const Codes codes = TakeCodes(from);
  const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
  // rename silently replaces an existing file, which is why callers check the target beforehand.
  if (::rename(f.constData(), t.constData()) != 0) {
    // Saved at once, as the copy below may overwrite errno.
    const int e = errno;
    // Only EXDEV, a target on another file system, is worth a copy. CopyFile refuses folders, so a
    // folder cannot cross file systems and EXDEV is returned.
    if (e != EXDEV || !CopyFile(from, to)) return e;
    if (!QFile::remove(from)) {
      QFile::remove(to);
      return EACCES;
    }
  }
  CarryCodes(codes, from, to);
  return 0;
}

}  // namespace

// --- FolderItem ------------------------------------------------------------

FolderItem::FolderItem(const QString& path) : path_(Clean(path)) {}

// An empty path gives a null reference; any other gives an item, whether or not something exists
// there.
FolderItemRef FolderItem::FromPath(const QString& path) {
  if (path.isEmpty()) return FolderItemRef();
  return MakeShared<FolderItem>(path);
}

FolderItemRef GetFolderItem(const QString& path) { return FolderItem::FromPath(path); }

// A name that is empty or contains a slash gives null. The root already ends in a slash, so "etc"
// under "/" becomes "/etc".
FolderItemRef FolderItem::Child(const QString& name) const {
  if (name.isEmpty() || name.contains(u'/')) return FolderItemRef();
  return FromPath(path_ == u"/" ? u'/' + name : path_ + u'/' + name);
}

FolderItemRef FolderItem::Parent() const {
  if (path_ == u"/") return FolderItemRef();
  return FromPath(QFileInfo(path_).path());
}

// QFileInfo::exists follows links and is false for one that leads nowhere. Such a link still
// occupies its name and can be moved or deleted, so it counts.
bool FolderItem::Exists() const {
  const QFileInfo fi(path_);
  return fi.exists() || fi.isSymLink();
}

bool FolderItem::Directory() const { return QFileInfo(path_).isDir(); }

bool FolderItem::IsReadable() const { return QFileInfo(path_).isReadable(); }

// For a path with nothing there, the answer is whether its parent folder would let it be created.
// CreateAsFolder uses this to choose its error.
bool FolderItem::IsWriteable() const {
  const QFileInfo fi(path_);
  if (fi.exists()) return fi.isWritable();
  const QFileInfo parent(fi.path());
  return parent.isDir() && parent.isWritable();
}

// fileName() is empty for the root, so the root is its own name.
QString FolderItem::Name() const {
  if (path_ == u"/") return path_;
  return QFileInfo(path_).fileName();
}

// A dot in first place starts a hidden name, not an extension: ".profile" has none, "a.tar.gz"
// gives "gz", and "name." gives an empty one.
QString FolderItem::Extension() const {
  const QString n = Name();
  const qsizetype dot = n.lastIndexOf(u'.');
  return dot > 0 ? n.mid(dot + 1) : QString();
}

int64_t FolderItem::Length() const {
  const QFileInfo fi(path_);
  return fi.isFile() ? fi.size() : 0;
}

QDateTime FolderItem::ModificationDate() const { return QFileInfo(path_).lastModified(); }

// Not every file system records a birth time; the time of the last metadata change stands in for
// it.
QDateTime FolderItem::CreationDate() const {
  const QFileInfo fi(path_);
  const QDateTime birth = fi.birthTime();
  return birth.isValid() ? birth : fi.metadataChangeTime();
}

// Reads the folder anew on each call and keeps the sorted names for Item. The list is marked as
// read even for something that is no folder, so Item does not try again.
int FolderItem::Count() const {
  entries_.clear();
  entriesRead_ = true;
  const QDir dir(path_);
  if (!QFileInfo(path_).isDir()) return 0;
  entries_ = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Unsorted);
  // Case is ignored first and breaks ties after, which leaves no two different names equal: b, a,
  // B, A becomes A, a, B, b. Unchanged contents thus keep their indexes from one Count to the
  // next.
  std::sort(entries_.begin(), entries_.end(), [](const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
  });
  return int(entries_.size());
}

// Indexes run from 1 to Count(); others give null. The names come from the last reading, so a loop
// that deletes entries keeps its numbering until Count is called again, and an item may name
// something already gone.
FolderItemRef FolderItem::Item(int index) const {
  if (!entriesRead_) Count();
  if (index < 1 || index > entries_.size()) return FolderItemRef();
  return Child(entries_.at(index - 1));
}

// A folder that is already there counts as success; a file in its place is kFileExists.
bool FolderItem::CreateAsFolder() {
  const QFileInfo fi(path_);
  if (fi.isDir()) {
    lastError_ = kFileNoError;
    return true;
  }
  if (fi.exists()) {
    lastError_ = kFileExists;
    return false;
  }
  // mkdir makes one level only, so a missing parent is reported before trying.
  if (!QFileInfo(fi.path()).isDir()) {
    lastError_ = kFileNotFound;
    return false;
  }
  const bool ok = QDir().mkdir(path_);
  // Nothing exists at the path after a failed mkdir, so IsWriteable judges the parent here.
  lastError_ = ok ? kFileNoError : (IsWriteable() ? kFileOtherError : kFileAccessDenied);
  return ok;
}

bool FolderItem::Delete() {
  const QByteArray p = QFile::encodeName(path_);
  const QFileInfo fi(path_);
  if (!fi.exists() && !fi.isSymLink()) {
    lastError_ = kFileNotFound;
    return false;
  }
  // A link to a folder is unlinked like a file, leaving the folder it points to alone. rmdir
  // removes only an empty folder; otherwise its ENOTEMPTY becomes kFileFolderNotEmpty.
  const int r = (fi.isDir() && !fi.isSymLink()) ? ::rmdir(p.constData()) : ::unlink(p.constData());
  lastError_ = r == 0 ? kFileNoError : ErrorFromErrno(errno);
  if (r == 0) {
    // A new file at this path must not find the codes of the deleted one.
    MemoryCodes(kTypeAttr).remove(path_);
    MemoryCodes(kCreatorAttr).remove(path_);
  }
  return r == 0;
}

// Works out and checks where a move or copy ends: inside dest under the present name if dest is a
// folder, else at dest itself. "/a/x" sent to the folder "/b" gives "/b/x". On false lastError_ is
// set and target may already be filled in.
bool FolderItem::PlaceAt(const FolderItemRef& dest, QString* target) {
  if (!dest) throw NilObjectException("FolderItem destination");
  if (!Exists()) {
    lastError_ = kFileNotFound;
    return false;
  }
  *target = dest->Directory() ? dest->path_ + u'/' + Name() : dest->path_;
  // Catches an item sent to the folder it is already in, also when that folder is reached through
  // a link.
  if (SamePlace(*target, path_)) {
    lastError_ = kFileExists;
    return false;
  }
  const QFileInfo t(*target);
  // A link that leads nowhere occupies the target as well; rename would replace it.
  if (t.exists() || t.isSymLink()) {
    lastError_ = kFileExists;
    return false;
  }
  if (!QFileInfo(t.path()).isDir()) {
    lastError_ = kFileNotFound;
    return false;
  }
  return true;
}

bool FolderItem::MoveFileTo(const FolderItemRef& dest) {
  if (!dest) throw NilObjectException("FolderItem destination");
  // Tested before PlaceAt, because the trash needs a free name and a record of the origin, which a
  // plain move would not give.
  if (SamePlace(dest->path_, TrashFilesPath())) return MoveToTrash();
  QString target;
  if (!PlaceAt(dest, &target)) return false;
  if (const int e = MoveWithCodes(path_, target); e != 0) {
    lastError_ = e == EXDEV ? kFileOtherError : ErrorFromErrno(e);
    return false;
  }
  return MovedTo(target);
}

// The item follows what it names: after a move the same object stands for the new place, and the
// next Item reads the folder again.
bool FolderItem::MovedTo(const QString& target) {
  path_ = Clean(target);
  entriesRead_ = false;
  lastError_ = kFileNoError;
  return true;
}

// Unlike after a move, this item keeps naming the original. Folders are not copied and end in
// kFileOtherError.
bool FolderItem::CopyFileTo(const FolderItemRef& dest) {
  QString target;
  if (!PlaceAt(dest, &target)) return false;
  if (!CopyFile(path_, target)) {
    lastError_ = Directory() ? kFileOtherError : (dest->IsWriteable() ? kFileOtherError : kFileAccessDenied);
    return false;
  }
  // The codes are written separately, since those held in memory belong to the old path and would
  // not come along with the contents.
  for (const char* attr : {kTypeAttr, kCreatorAttr}) {
    const QString code = ReadCode(path_, attr);
    if (!code.isEmpty()) WriteCode(target, attr, code);
  }
  lastError_ = kFileNoError;
  return true;
}

bool FolderItem::MoveToTrash() {
  if (!Exists()) {
    lastError_ = kFileNotFound;
    return false;
  }
  const QString files = TrashFilesPath();
  const QString info = QFileInfo(files).path() + QStringLiteral("/info");
  QDir().mkpath(files);
  QDir().mkpath(info);
  // A name not yet used in files/ and info/: "name", then "stem.2.ext", ...
  const QString name = Name();
  // The number goes before the extension: a second "notes.txt" becomes "notes.2.txt", and a second
  // ".profile", having no extension, ".profile.2".
  const qsizetype dot = name.lastIndexOf(u'.');
  const QString stem = dot > 0 ? name.left(dot) : name;
  const QString ext = dot > 0 ? name.mid(dot) : QString();
  const QString original = path_;
  for (int n = 1; n < 100000; ++n) {
    const QString candidate = n == 1 ? name : stem + u'.' + QString::number(n) + ext;
    const QString target = files + u'/' + candidate;
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) continue;
    QFile infoFile(info + u'/' + candidate + QStringLiteral(".trashinfo"));
    // NewOnly creates the record or fails if it exists, so creating it reserves the name against
    // other programs using the trash. A record already there means trying the next number; any
    // other failure ends the attempt.
    if (!infoFile.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (infoFile.exists()) continue;
      lastError_ = kFileAccessDenied;
      return false;
    }
    // The path is percent-encoded except for its slashes, so "/home/a b" is written as
    // "/home/a%20b" and a line break in a name cannot split the record.
    const QByteArray record = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(original, "/") +
                              "\nDeletionDate=" +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() +
                              "\n";
    const bool written = infoFile.write(record) == record.size();
    infoFile.close();
    // The record is complete and closed before the item moves. If either step fails the record is
    // removed, so none is left without its file; the error is kFileAccessDenied whatever the
    // cause.
    if (!written || MoveWithCodes(path_, target) != 0) {
      infoFile.remove();
      lastError_ = kFileAccessDenied;
      return false;
    }
    return MovedTo(target);
  }
  lastError_ = kFileOtherError;
  return false;
}

// A stored code wins; without one, the first registered type that has a code and lists the
// extension supplies it. Types whose ToString has not run are not considered.
QString FolderItem::MacType() const {
  const QString stored = ReadCode(path_, kTypeAttr);
  if (!stored.isEmpty()) return stored;
  const QString ext = Extension();
  if (ext.isEmpty()) return QString();
  for (const FileType* t : Registry())
    if (!t->MacType().isEmpty() && t->Extensions().contains(ext, Qt::CaseInsensitive)) return t->MacType();
  return QString();
}

// Setting an empty code makes MacType fall back to the extension.
void FolderItem::SetMacType(const QString& code) { WriteCode(path_, kTypeAttr, code); }

QString FolderItem::MacCreator() const { return ReadCode(path_, kCreatorAttr); }

void FolderItem::SetMacCreator(const QString& code) { WriteCode(path_, kCreatorAttr, code); }

QString FolderItem::Type() const {
  for (const FileType* t : Registry())
    if (t->Matches(*this)) return t->Name();
  return QString();
}

// Turns an IOException into a null reference, so callers must test the result. Open wants a shared
// reference, hence the new item for the same path.
Shared<TextInputStream> FolderItem::OpenAsTextFile() const {
  try {
    return TextInputStream::Open(FromPath(path_));
  } catch (const IOException&) {
    return Shared<TextInputStream>();
  }
}

// An existing file is emptied as soon as this succeeds, before anything is written.
Shared<TextOutputStream> FolderItem::CreateAsTextFile() const {
  try {
    return TextOutputStream::Create(FromPath(path_));
  } catch (const IOException&) {
    return Shared<TextOutputStream>();
  }
}

Shared<TextOutputStream> FolderItem::AppendToTextFile() const {
  try {
    return TextOutputStream::Append(FromPath(path_));
  } catch (const IOException&) {
    return Shared<TextOutputStream>();
  }
}

// --- Special folders -------------------------------------------------------

void SetApplicationFolder(const QString& path) { ApplicationFolderOverride() = path; }

namespace SpecialFolder {

// Created if missing, unlike Desktop and Documents, so that settings can be written at once.
FolderItemRef ApplicationData() {
  QString p = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (p.isEmpty()) p = QDir::homePath() + QStringLiteral("/.config");
  return Folder(p, true);
}

FolderItemRef Preferences() { return ApplicationData(); }

FolderItemRef Desktop() {
  QString p = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (p.isEmpty()) p = QDir::homePath() + QStringLiteral("/Desktop");
  return Folder(p, false);
}

FolderItemRef Documents() {
  QString p = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (p.isEmpty()) p = QDir::homePath() + QStringLiteral("/Documents");
  return Folder(p, false);
}

// Creates the records' folder along with the one it returns.
FolderItemRef Trash() {
  const QString files = TrashFilesPath();
  QDir().mkpath(files);
  QDir().mkpath(QFileInfo(files).path() + QStringLiteral("/info"));
  return FolderItem::FromPath(files);
}

FolderItemRef Library() { return FolderItem::FromPath(QStringLiteral("/usr/share")); }

FolderItemRef ApplicationFolder() {
  if (!ApplicationFolderOverride().isEmpty()) return FolderItem::FromPath(ApplicationFolderOverride());
  return FolderItem::FromPath(QCoreApplication::applicationDirPath());
}

FolderItemRef Resources() { return FolderItem::FromPath(ResourcesFolder()); }

FolderItemRef Temporary() { return FolderItem::FromPath(QDir::tempPath()); }

FolderItemRef UserHome() { return FolderItem::FromPath(QDir::homePath()); }

}  // namespace SpecialFolder

// --- Text streams ----------------------------------------------------------

TextInputStream::TextInputStream(QByteArray bytes) : bytes_(std::move(bytes)) {
  // Skips a UTF-8 byte order mark, which would otherwise appear as a character at the start of the
  // first line.
  if (bytes_.startsWith("\xEF\xBB\xBF")) pos_ = 3;
}

Shared<TextInputStream> TextInputStream::Open(const FolderItemRef& f) {
  if (!f) throw NilObjectException("TextInputStream.Open");
  const std::string path = f->NativePath().toStdString();
  // A text is read whole into memory; nothing near this size is a text.
  constexpr int64_t kMostBytes = int64_t(1) << 30;
  // A file of exactly 1,073,741,824 bytes is still read; one byte more is TooLarge.
  RegularFileRead read = ReadRegularFile(f->NativePath(), kMostBytes);
  switch (read.status) {
    case RegularFileRead::Read: break;
    case RegularFileRead::Folder: throw IOException("is a folder: " + path, EISDIR);
    case RegularFileRead::NotAFile: throw IOException("is no regular file: " + path, EINVAL);
    case RegularFileRead::TooLarge: throw IOException("too large: " + path, EFBIG);
    case RegularFileRead::Missing:
    case RegularFileRead::Unreadable: throw IOException("cannot open " + path, read.error);
  }
  return MakeShared<TextInputStream>(std::move(read.bytes));
}

// Returns what earlier ReadLine calls have left, and an empty string when called again.
QString TextInputStream::ReadAll() {
  if (closed_) throw IOException("stream closed");
  const QString s = QString::fromUtf8(bytes_.constData() + pos_, bytes_.size() - pos_);
  pos_ = bytes_.size();
  return s;
}

// Ends a line at CR, LF or the pair CR LF. In "a\r\nb" the scan stops at 1, steps over both bytes
// and leaves pos_ at 3. Comparing bytes is sound in UTF-8, where no part of a longer character
// equals CR or LF. At the end it returns an empty string just as for a blank line, so loops must
// ask EndOfFile first.
QString TextInputStream::ReadLine() {
  if (closed_) throw IOException("stream closed");
  qsizetype end = pos_;
  while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
  const QString line = QString::fromUtf8(bytes_.constData() + pos_, end - pos_);
  if (end < bytes_.size()) {
    if (bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n') ++end;
    ++end;
  }
  pos_ = end;
  return line;
}

// A text that ends in a line break has no further empty line: "a\n" is at its end after one
// ReadLine.
bool TextInputStream::EndOfFile() const { return pos_ >= bytes_.size(); }

TextOutputStream::TextOutputStream(std::unique_ptr<QFile> file) : file_(std::move(file)) {}

// QFile closes the file as it is destroyed, but a failure then goes unreported; call Close to
// learn of it.
TextOutputStream::~TextOutputStream() = default;

namespace {

Shared<TextOutputStream> OpenForWriting(const FolderItemRef& f, QIODevice::OpenMode mode, const char* what) {
  if (!f) throw NilObjectException(what);
  if (f->Directory()) throw IOException("is a folder: " + f->NativePath().toStdString(), EISDIR);
  auto file = std::make_unique<QFile>(f->NativePath());
  if (!file->open(mode))
    throw IOException("cannot write " + f->NativePath().toStdString(), int(file->error()));
  return MakeShared<TextOutputStream>(std::move(file));
}

}  // namespace

Shared<TextOutputStream> TextOutputStream::Create(const FolderItemRef& f) {
  return OpenForWriting(f, QIODevice::WriteOnly | QIODevice::Truncate, "TextOutputStream.Create");
}

// Creates the file if it does not exist.
Shared<TextOutputStream> TextOutputStream::Append(const FolderItemRef& f) {
  return OpenForWriting(f, QIODevice::WriteOnly | QIODevice::Append, "TextOutputStream.Append");
}

// QFile buffers what it is given, so a full disk may show only in Flush or Close.
void TextOutputStream::Write(const QString& text) {
  if (!file_ || !file_->isOpen()) throw IOException("stream closed");
  const QByteArray bytes = text.toUtf8();
  if (file_->write(bytes) != bytes.size())
    throw IOException("cannot write " + file_->fileName().toStdString(), int(file_->error()));
}

void TextOutputStream::WriteLine(const QString& text) { Write(text + Delimiter); }

void TextOutputStream::Flush() {
  if (file_ && file_->isOpen() && !file_->flush())
    throw IOException("cannot write " + file_->fileName().toStdString(), int(file_->error()));
}

// Closing twice does nothing the second time. The flush comes first because QFile::close returns
// no result; the file is closed even if the flush fails, and then the exception is thrown.
void TextOutputStream::Close() {
  if (!file_ || !file_->isOpen()) return;
  const bool ok = file_->flush();
  file_->close();
  if (!ok) throw IOException("cannot write " + file_->fileName().toStdString(), int(file_->error()));
}

// --- File types ------------------------------------------------------------

FileType::~FileType() {
  // Leaves no dangling pointer behind; for a type that never registered, nothing is found and
  // nothing changes.
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Replaces the earlier list. " .txt; md;" gives "txt" and "md": blanks, one leading dot and empty
// parts are dropped, as Matches compares with an Extension that has no dot.
void FileType::SetExtensions(const QString& v) {
  extensions_.clear();
  for (QString e : v.split(u';', Qt::SkipEmptyParts)) {
    e = e.trimmed();
    if (e.startsWith(u'.')) e.remove(0, 1);
    if (!e.isEmpty()) extensions_ << e;
  }
}

// Asking for the name is what registers a type, once; until then FindFileType and the other
// searches do not see it.
QString FileType::ToString() {
  if (!registered_) {
    Registry().push_back(this);
    registered_ = true;
  }
  return name_;
}

// Gives for example "Text (*.txt *.md)"; a type without extensions shows every file.
QString FileType::DialogFilter() const {
  QStringList patterns;
  for (const QString& e : extensions_) patterns << QStringLiteral("*.") + e;
  if (patterns.isEmpty()) patterns << QStringLiteral("*");
  return name_ + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

bool FileType::Matches(const FolderItem& f) const {
  if (!f.Exists() || f.Directory()) return false;
  // Where extensions are given they alone decide, and the code is not looked at.
  if (!extensions_.isEmpty()) return extensions_.contains(f.Extension(), Qt::CaseInsensitive);
  if (macType_.isEmpty()) return false;
  if (f.MacType() == macType_) return true;
  // A file without a matching code can still pass as text by its MIME type. inherits also accepts
  // the kinds derived from text/plain, such as source code.
  if (macType_ == u"TEXT") {
    static const QMimeDatabase db;
    return db.mimeTypeForFile(f.NativePath()).inherits(QStringLiteral("text/plain"));
  }
  return false;
}

// The pointer stays the registry's business: it is valid as long as the type itself lives. Null if
// no registered type has the name.
const FileType* FindFileType(const QString& name) {
  for (const FileType* t : Registry())
    if (QString::compare(t->Name(), name, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

int RegisteredFileTypeCount() { return int(Registry().size()); }

// Names not registered are left out, so the result can be empty. Qt separates the filters of a
// dialog with two semicolons.
QString FileTypeDialogFilter(const QString& names) {
  QStringList filters;
  for (const QString& n : names.split(u';', Qt::SkipEmptyParts))
    if (const FileType* t = FindFileType(n.trimmed())) filters << t->DialogFilter();
  return filters.join(QStringLiteral(";;"));
}

// An unregistered type name accepts nothing, and neither folders nor missing files pass Matches.
bool FileTypeAccepts(const QString& typeName, const QString& path) {
  const FileType* t = FindFileType(typeName);
  return t && t->Matches(FolderItem(path));
}

}  // namespace fw
