// Folder items, special folders, text streams and file types, in temporary
// folders.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QUrl>
#include <cstdlib>
#include <memory>

#include "framework/FileRead.h"
#include "framework/Files.h"
#include "bounded_child.h"

#include <sys/stat.h>

using namespace fw;

namespace {

// Runs the file layer against real files in a temporary folder that is new for each test. Tests
// reach items from root_ through Child, while MakeFile and Bytes go through QFile, so what the
// streams write is checked against the raw bytes on disk. Failures come in two styles: folder item
// calls mostly return false or nil and leave a code in LastErrorCode, while opening or using a
// stream directly throws. File types sit in a registry shared by the whole process, so those tests
// count from a starting value and let scopes remove what they added. The last test needs a process
// of its own.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test works on an invalid
    // folder.
    ASSERT_TRUE(tmp_.isValid());
    root_ = FolderItem::FromPath(tmp_.path());
  }
  // A file with the given bytes under the temporary folder.
  FolderItemRef MakeFile(const QString& relPath, const QByteArray& bytes = "x") {
    const QString p = tmp_.path() + "/" + relPath;
    // Makes the folders in between, so a path such as "lib/x.note" needs no setup. An existing
    // file is emptied by the open below.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // The QFile closes as the function returns, so the caller finds the bytes on disk.
    return FolderItem::FromPath(p);
  }
  static QByteArray Bytes(const FolderItemRef& f) {
    QFile file(f->NativePath());
    // The marker makes a missing file differ from an empty one in a comparison.
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
  }

  QTemporaryDir tmp_;
  FolderItemRef root_;
};

TEST_F(FilesTest, ChildExistsCreateAsFolderAndParent) {
  FolderItemRef box = root_->Child("ScoreBox");
  // Tests the reference, not the disk: an item is made for a valid name whether or not anything
  // exists there.
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->Exists());
  EXPECT_FALSE(box->Directory());
  // A child of a missing folder is an item too; it does not exist.
  FolderItemRef cat = box->Child("Score00");
  ASSERT_TRUE(cat);
  EXPECT_FALSE(cat->Exists());
  // CreateAsFolder makes one level only. ScoreBox is still missing, so this fails, and the same
  // call succeeds below once box has been created.
  EXPECT_FALSE(cat->CreateAsFolder());
  EXPECT_EQ(cat->LastErrorCode(), kFileNotFound);

  EXPECT_TRUE(box->CreateAsFolder());
  // The same item now reports the folder, so existence is not remembered from the earlier checks.
  EXPECT_TRUE(box->Exists());
  EXPECT_TRUE(box->Directory());
  EXPECT_TRUE(box->CreateAsFolder());  // already there
  EXPECT_TRUE(cat->CreateAsFolder());
  EXPECT_EQ(cat->Name(), "Score00");
  EXPECT_EQ(cat->NativePath(), tmp_.path() + "/ScoreBox/Score00");
  EXPECT_EQ(cat->AbsolutePath(), cat->NativePath());
  EXPECT_EQ(cat->Parent()->NativePath(), box->NativePath());
  // The root folder has no parent, so code that walks upwards ends on nil.
  EXPECT_FALSE(FolderItem::FromPath("/")->Parent());

  // Child takes a single name. An empty one, or one with a slash, gives nil, so deeper paths are
  // walked one step at a time.
  EXPECT_FALSE(root_->Child(""));
  EXPECT_FALSE(root_->Child("a/b"));
  EXPECT_FALSE(FolderItem::FromPath(""));
  // Japanese names.
  FolderItemRef jp = MakeFile(QString::fromUtf8("ScoreBox/Score00/エリーゼのために.note"));
  EXPECT_TRUE(cat->Child(QString::fromUtf8("エリーゼのために.note"))->Exists());
  EXPECT_EQ(jp->Name(), QString::fromUtf8("エリーゼのために.note"));
  EXPECT_EQ(jp->Extension(), "note");
}

TEST_F(FilesTest, CountAndItemByPosition) {
  MakeFile("cat/b.note");
  MakeFile("cat/A.NOTE");
  MakeFile("cat/c.txt");
  MakeFile("cat/.hidden");
  QDir().mkpath(tmp_.path() + "/cat/sub");
  FolderItemRef cat = root_->Child("cat");
  // Hidden files and subfolders count too.
  ASSERT_EQ(cat->Count(), 5);
  QStringList names;
  for (int i = 1; i <= 5; ++i) names << cat->Item(i)->Name();
  // Positions start at 1 and follow the names, not the order in which the files were made, with
  // the folder listed among the files.
  EXPECT_EQ(names, QStringList({".hidden", "A.NOTE", "b.note", "c.txt", "sub"}));
  // Positions just outside 1 to Count give nil and do not throw.
  EXPECT_FALSE(cat->Item(0));
  EXPECT_FALSE(cat->Item(6));
  EXPECT_TRUE(cat->Item(5)->Directory());
  // Item without Count first reads the folder itself.
  EXPECT_EQ(root_->Child("cat")->Item(2)->Name(), "A.NOTE");
  // A missing folder behaves like an empty one here, so a loop over it simply does not run.
  EXPECT_EQ(root_->Child("missing")->Count(), 0);
  EXPECT_FALSE(root_->Child("missing")->Item(1));
}

TEST_F(FilesTest, TextFilesRoundTripUtf8WithCarriageReturnLines) {
  FolderItemRef f = root_->Child(QString::fromUtf8("曲.note"));
  {
    auto out = TextOutputStream::Create(f);
    out->WriteLine(QString::fromUtf8("1,2;曲名;コメント"));
    out->Close();
  }
  // WriteLine ends a line with a lone carriage return unless Delimiter is changed.
  EXPECT_EQ(Bytes(f), QString::fromUtf8("1,2;曲名;コメント\r").toUtf8());
  // Length counts bytes, not characters: this text has 12 characters but 24 bytes, since its six
  // Japanese characters take three bytes each in UTF-8.
  EXPECT_EQ(f->Length(), Bytes(f).size());
  auto in = TextInputStream::Open(f);
  EXPECT_EQ(in->ReadAll(), QString::fromUtf8("1,2;曲名;コメント\r"));
  EXPECT_TRUE(in->EndOfFile());
  in->Close();

  // Create replaces; Append adds; Write writes no line end.
  {
    auto out = f->CreateAsTextFile();
    ASSERT_TRUE(out);
    out->Write("{}");
    out->Close();
  }
  EXPECT_EQ(Bytes(f), "{}");
  {
    auto out = f->AppendToTextFile();
    ASSERT_TRUE(out);
    // Delimiter belongs to the stream, so it is set on each new one before WriteLine. The earlier
    // "{}" had no line end, and so "x" follows it directly.
    out->Delimiter = "\n";
    out->WriteLine("x");
  }  // closed when released
  EXPECT_EQ(Bytes(f), "{}x\n");
}

TEST_F(FilesTest, ReadLineTakesEveryLineEnd) {
  // The file starts with a UTF-8 byte order mark, which must not show up in the first line. The
  // literal is split because "a" would otherwise be read as part of the hex escape.
  FolderItemRef f = MakeFile("lines.txt", "\xEF\xBB\xBF" "a\rb\nc\r\nd");
  auto in = f->OpenAsTextFile();
  ASSERT_TRUE(in);
  EXPECT_FALSE(in->EndOfFile());
  EXPECT_EQ(in->ReadLine(), "a");
  EXPECT_EQ(in->ReadLine(), "b");
  // CR LF counts as one line end. Taken as two, it would put an empty line between "c" and "d".
  EXPECT_EQ(in->ReadLine(), "c");
  EXPECT_FALSE(in->EndOfFile());
  // ReadAll goes on from the current position, so after three lines only the last is left.
  EXPECT_EQ(in->ReadAll(), "d");
  EXPECT_TRUE(in->EndOfFile());
  // Reading past the end gives empty text, just as a blank line would, so loops must ask
  // EndOfFile.
  EXPECT_EQ(in->ReadLine(), "");
  in->Close();
  EXPECT_THROW(in->ReadAll(), IOException);
  // Invalid UTF-8 reads as replacement characters, not as a failure.
  EXPECT_EQ(TextInputStream::Open(MakeFile("bad.txt", "a\xFF" "b"))->ReadAll(), QString::fromUtf8("a\xEF\xBF\xBD" "b"));
}

TEST_F(FilesTest, StreamFailuresRaiseIOException) {
  EXPECT_THROW(TextInputStream::Open(root_->Child("missing.txt")), IOException);
  EXPECT_THROW(TextInputStream::Open(root_), IOException);
  // A nil item is a caller's mistake and raises another exception than a file that cannot be
  // opened.
  EXPECT_THROW(TextInputStream::Open(FolderItemRef()), NilObjectException);
  // The item's own open and create methods return nil where the stream functions throw for the
  // same path.
  EXPECT_FALSE(root_->Child("missing.txt")->OpenAsTextFile());
  EXPECT_THROW(TextOutputStream::Create(root_->Child("nofolder")->Child("x.txt")), IOException);
  EXPECT_FALSE(root_->Child("nofolder")->Child("x.txt")->CreateAsTextFile());
  EXPECT_THROW(TextOutputStream::Create(root_), IOException);
  auto out = TextOutputStream::Create(root_->Child("y.txt"));
  out->Close();
  EXPECT_THROW(out->Write("late"), IOException);
  // IOException is one of the framework's exceptions.
  try {
    TextInputStream::Open(root_->Child("missing.txt"));
  } catch (const RuntimeException& e) {
    EXPECT_NE(std::string(e.what()).find("IOException"), std::string::npos);
  }
}

TEST_F(FilesTest, MoveFileToMovesIntoFolderAndNeverReplaces) {
  FolderItemRef f = MakeFile("from/a.note", "first");
  FolderItemRef dest = root_->Child("to");
  ASSERT_TRUE(dest->CreateAsFolder());
  // Saved first, because a successful move changes the path the item holds.
  const QString oldPath = f->NativePath();
  ASSERT_TRUE(f->MoveFileTo(dest));
  EXPECT_EQ(f->LastErrorCode(), kFileNoError);
  EXPECT_FALSE(QFile::exists(oldPath));
  // The item follows its file, so it can be used further without looking it up again.
  EXPECT_EQ(f->NativePath(), dest->NativePath() + "/a.note");
  EXPECT_EQ(Bytes(f), "first");

  // The name is taken at the target: nothing moves and neither file is lost.
  FolderItemRef g = MakeFile("from/a.note", "second");
  EXPECT_FALSE(g->MoveFileTo(dest));
  // Callers can tell a taken name from a missing source by this code, as both return false.
  EXPECT_EQ(g->LastErrorCode(), kFileExists);
  EXPECT_EQ(Bytes(g), "second");
  EXPECT_EQ(Bytes(dest->Child("a.note")), "first");

  // A move to a path that names no folder renames.
  ASSERT_TRUE(g->MoveFileTo(dest->Child("b.note")));
  EXPECT_EQ(g->Name(), "b.note");
  // A missing item moves nowhere.
  FolderItemRef gone = root_->Child("gone.note");
  EXPECT_FALSE(gone->MoveFileTo(dest));
  EXPECT_EQ(gone->LastErrorCode(), kFileNotFound);
  // Onto a missing Desktop: nothing moves.
  FolderItemRef h = MakeFile("from/h.note");
  EXPECT_FALSE(h->MoveFileTo(root_->Child("NoDesktop")->Child("x")));
  EXPECT_TRUE(h->Exists());
  // A nil target throws, while a target whose folder is missing only returns false.
  EXPECT_THROW(h->MoveFileTo(FolderItemRef()), NilObjectException);
}

TEST_F(FilesTest, CopyAndDelete) {
  FolderItemRef f = MakeFile("c/a.txt", "data");
  // Set before the copy, so that the check on the new file shows the code travels along.
  f->SetMacType("TEXT");
  ASSERT_TRUE(f->CopyFileTo(root_));
  EXPECT_TRUE(f->Exists());
  EXPECT_EQ(Bytes(root_->Child("a.txt")), "data");
  EXPECT_EQ(root_->Child("a.txt")->MacType(), "TEXT");
  // A copy refuses a taken name even when the contents are equal.
  EXPECT_FALSE(f->CopyFileTo(root_));
  EXPECT_EQ(f->LastErrorCode(), kFileExists);

  FolderItemRef folder = root_->Child("c");
  // Delete does not empty a folder first. It still holds a.txt here, so the file has to go before
  // the folder can.
  EXPECT_FALSE(folder->Delete());
  EXPECT_EQ(folder->LastErrorCode(), kFileFolderNotEmpty);
  EXPECT_TRUE(f->Delete());
  EXPECT_FALSE(f->Exists());
  EXPECT_TRUE(folder->Delete());
  EXPECT_FALSE(folder->Exists());
  EXPECT_FALSE(folder->Delete());
  EXPECT_EQ(folder->LastErrorCode(), kFileNotFound);
}

TEST_F(FilesTest, MoveToTrashFollowsTheFreedesktopLayout) {
  FolderItemRef trash = SpecialFolder::Trash();
  ASSERT_TRUE(trash->Directory());
  EXPECT_TRUE(trash->NativePath().startsWith(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"))));
  // Takes the last two parts of the path. The layout keeps the files in "files" and one record for
  // each in "info" beside it, which is why info is reached through the parent.
  EXPECT_EQ(trash->NativePath().section('/', -2), "Trash/files");
  const QString info = trash->Parent()->Child("info")->NativePath();

  FolderItemRef a = MakeFile(QString::fromUtf8("lib/曲 1.note"), "one");
  const QString original = a->NativePath();
  // The ordinary move recognises the trash as its target and writes a record as well, so callers
  // need no separate call.
  ASSERT_TRUE(a->MoveFileTo(SpecialFolder::Trash()));
  EXPECT_FALSE(QFile::exists(original));
  // Holds only if the trash has no file of this name yet, since a taken name gets a number, as
  // shown further down.
  EXPECT_EQ(a->NativePath(), trash->NativePath() + QString::fromUtf8("/曲 1.note"));
  QFile record(info + QString::fromUtf8("/曲 1.note.trashinfo"));
  ASSERT_TRUE(record.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(record.readAll());
  EXPECT_TRUE(text.startsWith("[Trash Info]\nPath="));
  // Cuts out the value between "Path=" and the line end. It is percent-encoded, so the blank in
  // the file name must not appear in it, and decoding must give the old path.
  const QString path = text.section("Path=", 1).section('\n', 0, 0);
  EXPECT_EQ(QUrl::fromPercentEncoding(path.toUtf8()), original);
  EXPECT_FALSE(path.contains(' '));
  EXPECT_TRUE(text.contains(QRegularExpression("\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n")));

  // The same name again: a fresh name, both kept.
  FolderItemRef b = MakeFile(QString::fromUtf8("lib/曲 1.note"), "two");
  ASSERT_TRUE(b->MoveFileTo(trash));
  // Unlike an ordinary folder, the trash accepts a taken name. The number goes before the
  // extension, and the record takes the same new name, which keeps the pair together.
  EXPECT_EQ(b->Name(), QString::fromUtf8("曲 1.2.note"));
  EXPECT_EQ(Bytes(a), "one");
  EXPECT_EQ(Bytes(b), "two");
  EXPECT_TRUE(QFile::exists(info + QString::fromUtf8("/曲 1.2.note.trashinfo")));
}

TEST_F(FilesTest, MacCodesAreKeptWithTheFileAndFollowMoves) {
  FolderItemRef f = MakeFile("s.note");
  FolderItemRef plain = MakeFile("noext");
  // With no stored code and no registered type for its extension, a file reads as having no code.
  EXPECT_EQ(plain->MacType(), "");
  f->SetMacType("TEXT");
  f->SetMacCreator("Chwl");
  f->SetExtensionVisible(true);
  // A fresh item for the same path has nothing but the disk to read from, so the codes are kept
  // with the file and not in the object.
  EXPECT_EQ(FolderItem::FromPath(f->NativePath())->MacType(), "TEXT");
  EXPECT_EQ(FolderItem::FromPath(f->NativePath())->MacCreator(), "Chwl");
  FolderItemRef dest = root_->Child("d");
  dest->CreateAsFolder();
  ASSERT_TRUE(f->MoveFileTo(dest));
  EXPECT_EQ(dest->Child("s.note")->MacType(), "TEXT");
  EXPECT_EQ(dest->Child("s.note")->MacCreator(), "Chwl");
  plain->SetMacType("pref");
  EXPECT_EQ(plain->MacType(), "pref");
}

TEST_F(FilesTest, FileTypesRegisterOnceAndMatchFiles) {
  // Other code in the process may have registered types already, so the counts are compared with
  // this value.
  const int before = RegisteredFileTypeCount();
  {
    FileType note;
    note.SetName("text/note");
    note.SetExtensions("note");
    note.SetMacType("TEXT");
    note.SetMacCreator("Gvek");
    note.SetMimeType("text/plain");
    note.SetConformsTo("public.text");
    note.SetUTI("com.tavro.chordwell.doc");
    // Setting the properties registers nothing. The first ToString does, and the second must not
    // add the type again, hence the count of one more.
    EXPECT_FALSE(note.IsRegistered());
    EXPECT_EQ(note.ToString(), "text/note");
    EXPECT_EQ(note.ToString(), "text/note");
    EXPECT_EQ(RegisteredFileTypeCount(), before + 1);
    FileType plain;
    plain.SetName("text/plain");
    plain.SetMacType("TEXT");
    plain.SetMacCreator("????");
    plain.SetImported(true);
    plain.ToString();
    FileType midi;
    midi.SetName("binary/midi");
    midi.SetMacType("Midi");
    midi.ToString();
    EXPECT_EQ(RegisteredFileTypeCount(), before + 3);

    // The lookup ignores case and returns the address of the object itself, so the result is valid
    // only while that FileType lives.
    EXPECT_EQ(FindFileType("TEXT/NOTE"), &note);
    EXPECT_EQ(note.DialogFilter(), "text/note (*.note)");
    // A type without extensions cannot narrow a dialog, so its pattern lets every name through.
    EXPECT_EQ(plain.DialogFilter(), "text/plain (*)");
    // Names that are not registered drop out of the list, and ";;" is the separator Qt's file
    // dialogs expect.
    EXPECT_EQ(FileTypeDialogFilter("text/note;nothing;text/plain"), "text/note (*.note);;text/plain (*)");

    FolderItemRef score = MakeFile("x.NOTE", "1,2;t");
    FolderItemRef txt = MakeFile("y.txt", "hello");
    // The length is given because the bytes contain zeros, at which a plain C string would end
    // after "MThd".
    FolderItemRef bin = MakeFile("z.mid", QByteArray("MThd\0\0\0\x06", 8));
    // A score file without stored codes reads as the registered type of its
    // extension.
    EXPECT_EQ(score->MacType(), "TEXT");
    EXPECT_EQ(score->Type(), "text/note");
    // The file is named x.NOTE, so the extension is compared without regard to case.
    EXPECT_TRUE(note.Matches(*score));
    EXPECT_FALSE(note.Matches(*txt));
    EXPECT_TRUE(plain.Matches(*score));
    EXPECT_TRUE(plain.Matches(*txt));
    EXPECT_FALSE(plain.Matches(*bin));
    EXPECT_FALSE(midi.Matches(*bin));
    // midi has no extension registered, so the file matches only once it carries the type code
    // itself.
    bin->SetMacType("Midi");
    EXPECT_TRUE(midi.Matches(*bin));
    EXPECT_FALSE(note.Matches(*root_));
    EXPECT_TRUE(FileTypeAccepts("text/note", score->NativePath()));
    // An unknown type name accepts no file, rather than every file.
    EXPECT_FALSE(FileTypeAccepts("no/such", score->NativePath()));
  }
  // Gone with their objects.
  EXPECT_EQ(RegisteredFileTypeCount(), before);
  EXPECT_EQ(FindFileType("text/note"), nullptr);
  // The same extension read as "TEXT" while note was registered, so that code came from the
  // registry and was never written to the file.
  EXPECT_EQ(MakeFile("w.note")->MacType(), "");
}

TEST_F(FilesTest, SpecialFolders) {
  const QString home = QDir::homePath();
  FolderItemRef data = SpecialFolder::ApplicationData();
  // Needs XDG_CONFIG_HOME to be set in the environment of the test run.
  EXPECT_EQ(data->NativePath(), QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")));
  EXPECT_TRUE(data->Directory());
  EXPECT_TRUE(SpecialFolder::Desktop()->NativePath().startsWith(home));
  EXPECT_EQ(SpecialFolder::Desktop()->Name(), "Desktop");
  EXPECT_EQ(SpecialFolder::Library()->NativePath(), "/usr/share");
  EXPECT_EQ(SpecialFolder::UserHome()->NativePath(), QDir::cleanPath(home));

  EXPECT_EQ(SpecialFolder::ApplicationFolder()->NativePath(), QCoreApplication::applicationDirPath());
  SetApplicationFolder(tmp_.path());
  EXPECT_EQ(SpecialFolder::ApplicationFolder()->NativePath(), tmp_.path());
  // A null path brings back the default folder. The setting outlives the test while tmp_ does not,
  // so it has to be undone here.
  SetApplicationFolder(QString());
  EXPECT_EQ(SpecialFolder::ApplicationFolder()->NativePath(), QCoreApplication::applicationDirPath());

  // The preferences path: a folder in the application data, created once.
  FolderItemRef prefs = data->Child("Chordwell");
  // This folder lies outside tmp_ and may remain from an earlier run, so it is created only when
  // missing.
  if (!prefs->Exists()) {
    EXPECT_TRUE(prefs->CreateAsFolder());
  }
  auto out = TextOutputStream::Create(prefs->Child("Chordwell.json"));
  out->Write("{}");
  out->Close();
  EXPECT_TRUE(SpecialFolder::ApplicationData()->Child("Chordwell")->Child("Chordwell.json")->Exists());
}

TEST_F(FilesTest, ReadableAndWriteable) {
  FolderItemRef f = MakeFile("r.txt");
  EXPECT_TRUE(f->IsReadable());
  EXPECT_TRUE(f->IsWriteable());
  // A file that does not exist yet counts as writeable when its folder can take it. With the
  // folder missing as well, it does not.
  EXPECT_TRUE(root_->Child("new.txt")->IsWriteable());
  EXPECT_FALSE(root_->Child("none")->Child("new.txt")->IsWriteable());
  EXPECT_TRUE(f->ModificationDate().isValid());
}

// The program registers its file types once and keeps them in objects of
// static duration, made before the type registry is first used; at exit
// those go after the registry's own static would. The registry stays whole
// to the end: a type that leaves at exit, and one that registers and is
// looked up after it, find it as it was (a registry torn down before them
// has its storage freed under them).
TEST(FileTypesAtExitDeathTest, TypesThatLiveToTheEndFindTheRegistry) {
  // This style starts the test program afresh for the child instead of only forking, so the child
  // builds its statics from the beginning.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atexit([] {
          FileType late;
          late.SetName(QStringLiteral("late"));
          late.ToString();
          // _Exit stops at once without running more handlers, since calling exit again from
          // inside one is undefined. Code 3 makes the parent's check for 0 fail.
          if (FindFileType(QStringLiteral("late")) != &late) std::_Exit(3);
        });
        static std::unique_ptr<FileType> early;
        early = std::make_unique<FileType>();
        early->SetName(QStringLiteral("early"));
        early->ToString();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Only a regular file is read, up to the bound and one byte past it:
// FIFOs and devices, also behind a link, are looked at and never read
// (they waited for ever, or read until memory ran out).
TEST_F(FilesTest, OnlyRegularFilesAreReadAndNeverPastTheirBound) {
  const QString dir = tmp_.path();
  MakeFile("ten", "0123456789");
  ASSERT_EQ(mkfifo(QFile::encodeName(dir + "/fifo").constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", dir + "/zero"));
  ASSERT_TRUE(QFile::link(dir + "/fifo", dir + "/tofifo"));
  ASSERT_TRUE(QFile::link(dir + "/ten", dir + "/toten"));
  ASSERT_TRUE(QFile::link(dir + "/gone", dir + "/dangling"));
  const struct {
    const char* path;  // under the folder, or absolute
    int64_t bound;
    RegularFileRead::Status status;
    QByteArray bytes;
  } cases[] = {
      {"ten", 10, RegularFileRead::Read, "0123456789"},
      {"toten", 10, RegularFileRead::Read, "0123456789"},
      {"ten", 9, RegularFileRead::TooLarge, ""},
      {"fifo", 1000, RegularFileRead::NotAFile, ""},
      {"tofifo", 1000, RegularFileRead::NotAFile, ""},
      {"zero", 1000, RegularFileRead::NotAFile, ""},
      {"/dev/null", 1000, RegularFileRead::NotAFile, ""},
      {"", 1000, RegularFileRead::Folder, ""},
      {"missing", 1000, RegularFileRead::Missing, ""},
      {"dangling", 1000, RegularFileRead::Missing, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const QString path = c.path[0] == '/' ? QString::fromLatin1(c.path) : dir + "/" + QString::fromLatin1(c.path);
    std::string why;
    EXPECT_TRUE(testsupport::InBoundedChild([&] {
      const RegularFileRead r = ReadRegularFile(path, c.bound);
      return r.status == c.status && r.bytes == c.bytes;
    }, &why)) << why;
  }
  // The text stream reads through the same reader: what is no regular file
  // is refused at once.
  for (const char* notAFile : {"fifo", "tofifo", "zero"}) {
    SCOPED_TRACE(notAFile);
    const QString path = dir + "/" + QString::fromLatin1(notAFile);
    std::string why;
    EXPECT_TRUE(testsupport::InBoundedChild([&] {
      try {
        TextInputStream::Open(FolderItem::FromPath(path));
      } catch (const IOException& e) {
        return e.ErrorNumber() == EINVAL;
      }
      return false;
    }, &why)) << why;
  }
  // A file whose size reads 0 (the kernel's own files) is read to its end,
  // and refused once it holds more than the bound.
  const RegularFileRead maps = ReadRegularFile("/proc/self/maps", 1 << 20);
  ASSERT_EQ(maps.status, RegularFileRead::Read);
  EXPECT_GT(maps.bytes.size(), 100);
  EXPECT_EQ(ReadRegularFile("/proc/self/maps", 100).status, RegularFileRead::TooLarge);
  // A file that cannot be read (as anyone but root).
  if (geteuid() != 0) {
    MakeFile("locked", "secret");
    QFile::setPermissions(dir + "/locked", QFileDevice::Permissions());
    EXPECT_EQ(ReadRegularFile(dir + "/locked", 100).status, RegularFileRead::Unreadable);
  }
}

}  // namespace
