// Folder items, special folders, text streams and file types.
//
// A FolderItem names a path, whether or not anything exists there; it is
// shared (fw::Shared<FolderItem>). Operations that the framework reports
// through LastErrorCode (moving, copying, creating, deleting) never throw;
// opening text streams through TextInputStream / TextOutputStream throws
// IOException, the FolderItem shortcuts OpenAsTextFile / CreateAsTextFile /
// AppendToTextFile give nil instead.
//
// Mac file type and creator codes are kept in the extended attributes
// "user.mactype" and "user.maccreator". Where the file system refuses
// extended attributes they are kept in memory for the rest of the run.
// A file without a stored type code reports the Mac type of the registered
// file type whose extension it has (as the system gives document files
// their declared type), or "" when none matches.
//
// Special folders on Linux:
//   ApplicationData  $XDG_CONFIG_HOME (default ~/.config), created if missing
//   Preferences      the same folder
//   Desktop          the XDG desktop folder (user-dirs.dirs, else ~/Desktop);
//                    not created: a move onto a missing Desktop fails and
//                    leaves the file where it was
//   Documents        the XDG documents folder (else ~/Documents)
//   Trash            $XDG_DATA_HOME/Trash/files (default
//                    ~/.local/share/Trash/files), created with its info
//                    folder; moving an item into it follows the freedesktop
//                    trash layout: the item goes to files/ under a name not
//                    yet used there, and info/<name>.trashinfo records its
//                    former path and the deletion date
//   Library          /usr/share, the computer-wide folder of shared data
//                    (program data, desktop backgrounds, sounds)
//   ApplicationFolder the folder of the executable, unless set
//   Resources        the resources folder beside the executable (Picture.h)
//   Temporary        the system's temporary folder
//   UserHome         $HOME
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/Guard.h"
#include "framework/Ref.h"

class QFile;

namespace fw {

// Raised by the text streams when a file cannot be opened, read or written.
class IOException : public RuntimeException {
 public:
  explicit IOException(const std::string& what, int errorNumber = 0)
      : RuntimeException("IOException: " + what), errorNumber_(errorNumber) {}
  int ErrorNumber() const { return errorNumber_; }

 private:
  int errorNumber_;
};

class FolderItem;
class TextInputStream;
class TextOutputStream;
using FolderItemRef = Shared<FolderItem>;

// The results of FolderItem::LastErrorCode.
enum FileError : int {
  kFileNoError = 0,
  kFileNotFound = 101,       // the item (or the folder to hold it) is missing
  kFileExists = 102,         // the target name is taken; nothing was replaced
  kFileAccessDenied = 103,   // permission refused
  kFileNotAFolder = 104,     // a folder was expected
  kFileFolderNotEmpty = 105, // a folder to delete still holds entries
  kFileOtherError = 106,
};

class FolderItem {
 public:
  explicit FolderItem(const QString& path);

  // The item at an absolute path (a relative path is taken from the current
  // folder); nil for the empty path.
  static FolderItemRef FromPath(const QString& path);

  // The entry of this folder with the given name, existing or not; nil for
  // an empty name or a name holding "/".
  FolderItemRef Child(const QString& name) const;
  // The folder holding this item; nil for the root.
  FolderItemRef Parent() const;

  bool Exists() const;
  bool Directory() const;  // an existing folder
  bool IsReadable() const;
  // Existing items: whether they may be written; missing ones: whether
  // their folder takes new entries.
  bool IsWriteable() const;

  QString Name() const;
  QString NativePath() const { return path_; }
  // The same POSIX path (the framework's absolute path of this platform).
  QString AbsolutePath() const { return path_; }
  QString Extension() const;  // without the dot; "" for none

  int64_t Length() const;  // bytes of a file, 0 for folders and missing items
  QDateTime ModificationDate() const;
  QDateTime CreationDate() const;

  // Entries of a folder: every entry but "." and "..", hidden ones
  // included, ordered by name ignoring case. Count() reads the folder; Item
  // then takes entries from that reading (Item reads the folder itself when
  // Count was not asked first). Positions count from 1; nil outside 1 to
  // Count, and for a missing folder (Count 0).
  int Count() const;
  FolderItemRef Item(int index) const;

  // Creates this folder (its parent must exist). True when the folder
  // exists afterwards.
  bool CreateAsFolder();
  // Deletes a file or an empty folder for good.
  bool Delete();
  // Moves this item into the folder dest under its own name, or, when dest
  // is not an existing folder, to dest's path. The item then names its new
  // place. An existing target is never replaced: the move fails with
  // kFileExists and both stay. Moving into the Trash always succeeds with a
  // fresh name when the name is taken there. Across file systems a file is
  // copied and then removed.
  bool MoveFileTo(const FolderItemRef& dest);
  // Copies a file like MoveFileTo places it; this item stays where it is.
  bool CopyFileTo(const FolderItemRef& dest);
  int LastErrorCode() const { return lastError_; }

  // Four-character Mac codes (see the file comment).
  QString MacType() const;
  void SetMacType(const QString& code);
  QString MacCreator() const;
  void SetMacCreator(const QString& code);
  // Whether the extension is shown; Linux always shows it, the value is
  // kept on this object only.
  bool ExtensionVisible() const { return extensionVisible_; }
  void SetExtensionVisible(bool v) { extensionVisible_ = v; }
  // The name of the first registered file type that this file matches, or
  // "".
  QString Type() const;

  // The framework's shortcuts to the text streams: nil when the file cannot
  // be opened.
  Shared<TextInputStream> OpenAsTextFile() const;
  Shared<TextOutputStream> CreateAsTextFile() const;
  Shared<TextOutputStream> AppendToTextFile() const;

  bool operator==(const FolderItem& o) const { return path_ == o.path_; }

 private:
  bool PlaceAt(const FolderItemRef& dest, QString* target);
  // The item after a move: at target, its entries to be read again, no error.
  bool MovedTo(const QString& target);
  bool MoveToTrash();
  QString path_;
  mutable QStringList entries_;
  mutable bool entriesRead_ = false;
  int lastError_ = kFileNoError;
  bool extensionVisible_ = true;
};

// GetFolderItem(path): the item at a path (FolderItem::FromPath).
FolderItemRef GetFolderItem(const QString& path);

namespace SpecialFolder {
FolderItemRef ApplicationData();
FolderItemRef Preferences();
FolderItemRef Desktop();
FolderItemRef Documents();
FolderItemRef Trash();
FolderItemRef Library();
FolderItemRef ApplicationFolder();
FolderItemRef Resources();
FolderItemRef Temporary();
FolderItemRef UserHome();
}  // namespace SpecialFolder

// The application's folder: the executable's folder unless set (tests
// point it at a temporary folder). The empty path restores the default.
void SetApplicationFolder(const QString& path);

// Reads a UTF-8 text file. The whole file is read at Open; a leading byte
// order mark is skipped; invalid bytes read as U+FFFD.
class TextInputStream {
 public:
  // Throws NilObjectException for nil, IOException when the file cannot be
  // read (missing, a folder, no permission, or no regular file: a FIFO or a
  // device is never read from, ReadRegularFile).
  static Shared<TextInputStream> Open(const FolderItemRef& f);
  explicit TextInputStream(QByteArray bytes);

  // The rest of the text.
  QString ReadAll();
  // The next line without its line end (CR, LF or CR LF); "" at the end.
  QString ReadLine();
  // Whether everything has been read (EOF is a C macro, hence the name).
  bool EndOfFile() const;
  void Close() { closed_ = true; }

 private:
  QByteArray bytes_;
  qsizetype pos_ = 0;
  bool closed_ = false;
};

// Writes a UTF-8 text file.
class TextOutputStream {
 public:
  // Create: a new empty file (an existing file is replaced). Append: at the
  // end of the file, created when missing. Throw NilObjectException for nil
  // and IOException when the file cannot be opened.
  static Shared<TextOutputStream> Create(const FolderItemRef& f);
  static Shared<TextOutputStream> Append(const FolderItemRef& f);
  ~TextOutputStream();

  // IOException when the text cannot be written or the stream is closed.
  void Write(const QString& text);
  // The text followed by the Delimiter.
  void WriteLine(const QString& text);
  // The line end of WriteLine: a carriage return, the framework's line end.
  QString Delimiter = QStringLiteral("\r");
  void Flush();
  void Close();

  explicit TextOutputStream(std::unique_ptr<QFile> file);

 private:
  std::unique_ptr<QFile> file_;
};

// A document type. Registered by its first conversion to text (ToString),
// deregistered when the object goes away.
class FileType {
 public:
  FileType() = default;
  FileType(const FileType&) = delete;
  FileType& operator=(const FileType&) = delete;
  ~FileType();

  QString Name() const { return name_; }
  void SetName(const QString& v) { name_ = v; }
  // Extensions without the dot; set as one text, several separated by ";".
  QStringList Extensions() const { return extensions_; }
  void SetExtensions(const QString& v);
  QString MacType() const { return macType_; }
  void SetMacType(const QString& v) { macType_ = v; }
  QString MacCreator() const { return macCreator_; }
  void SetMacCreator(const QString& v) { macCreator_ = v; }
  QString MimeType() const { return mimeType_; }
  void SetMimeType(const QString& v) { mimeType_ = v; }
  bool Imported() const { return imported_; }
  void SetImported(bool v) { imported_ = v; }
  QString ConformsTo() const { return conformsTo_; }
  void SetConformsTo(const QString& v) { conformsTo_ = v; }
  // The type's own identifier.
  QString UTI() const { return uti_; }
  void SetUTI(const QString& v) { uti_ = v; }

  // Registers the type (the first time only) and gives its name.
  QString ToString();
  bool IsRegistered() const { return registered_; }

  // The filter of a Qt file dialog: "name (*.ext1 *.ext2)", "name (*)"
  // without extensions.
  QString DialogFilter() const;
  // Whether a file is of this type: by extension (ignoring case) when the
  // type has extensions; otherwise by Mac type (the file's stored or
  // derived code equal to the type's), and a type of Mac type "TEXT" also
  // takes every file that the system knows as plain text.
  bool Matches(const FolderItem& f) const;

 private:
  QString name_, macType_, macCreator_, mimeType_, conformsTo_, uti_;
  QStringList extensions_;
  bool imported_ = false;
  bool registered_ = false;
};

// The registered types, in the order of registration.
const FileType* FindFileType(const QString& name);  // ignores case
int RegisteredFileTypeCount();
// The dialog filter of registered types named in names (separated by ";"),
// joined with ";;" for QFileDialog; unknown names are left out.
QString FileTypeDialogFilter(const QString& names);
// Whether the file at path is of the registered type named typeName (false
// for an unknown name).
bool FileTypeAccepts(const QString& typeName, const QString& path);

}  // namespace fw
