// The menu bar's entries and its builders.
#include "app/Menus.h"

#include <iterator>

namespace {

// Turns six constant tables into the program's menu bar. Menu_Menu::Constructor calls the six
// builders in order, and each hands its table to BuildMenu, which has MakeEntry create one item
// per row, puts the first in the bar and the others under it. Row order is therefore the order in
// which entries are appended. MenuBarInstance creates the bar when g_menuBar is empty and runs
// Constructor on it; ReleaseMenuBarInstance empties that reference again.
constexpr int32_t kNoArray = -1;

// One entry as the builders set it. The first entry of a menu is the menu
// itself. A null shortcut is left unset (the separators); "" is set as the
// empty shortcut.
struct EntryData {
  // Members of an item array repeat one name and differ in index. In a table's first row the name
  // is also the key by which BuildMenu finds the menu again.
  const char* name;
  int32_t index;  // kNoArray unless the entry is a member of an item array
  const char* text;
  const char* shortcut;
  bool autoEnable;
  bool applicationItem;
};

// The menu bar's entries, one table per menu in menu order; a change of a
// caption or shortcut is made here.
const EntryData kMenu0[] = {
    {"fileMenu", kNoArray, "ファイル", "", false, false},
    {"FileOpen", kNoArray, "楽譜を開く", "Cmd+O", true, false},
    {"FileSave", kNoArray, "楽譜を保存", "Cmd+S", true, false},
    {"UntitledMenu10", kNoArray, "-", nullptr, false, false},
    {"FileSetup", kNoArray, "用紙設定", "", true, false},
    {"FilePrint", kNoArray, "印刷", "Cmd+P", true, false},
    {"UntitledSeparator", kNoArray, "-", nullptr, true, false},
};
// The EditBar numbers run on from 4 to 5 across UntitledMenu5, because a separator has its own
// name and no index. A row that is moved must keep its index, or lookups by number reach another
// entry.
const EntryData kMenu1[] = {
    {"editMenu", kNoArray, "編集", "", false, false},
    {"EditCut", kNoArray, "カット", "Cmd+X", true, false},
    {"EditCopy", kNoArray, "コピー", "Cmd+C", true, false},
    {"EditPaste", kNoArray, "ペースト", "Cmd+V", true, false},
    {"EditSelectAll", kNoArray, "すべて選択", "Cmd+A", true, false},
    {"UntitledItem1", kNoArray, "-", nullptr, true, false},
    {"EditBar", 0, "小節カット", "Option+X", true, false},
    {"EditBar", 1, "小節コピー", "Option+C", true, false},
    {"EditBar", 2, "小節ペースト", "Option+V", true, false},
    {"EditBar", 3, "小節クリアー", "", true, false},
    {"EditBar", 4, "小節挿入", "Option+I", true, false},
    {"UntitledMenu5", kNoArray, "-", nullptr, false, false},
    {"EditBar", 5, "全音符を2倍にする", "", true, false},
    {"EditBar", 6, "全音符を削除", "", true, false},
    {"UntitledMenu4", kNoArray, "-", nullptr, false, false},
};
// patt counts 0 to 40 straight through the headings, while the sep headings have their own count:
// sep 2 is followed by patt 12. The number in a caption is typed text, not derived from the index,
// so the two must be changed together. The main window checks patt(8) when it opens, so
// renumbering would move that start selection to another pattern.
const EntryData kMenu2[] = {
    {"playpatterns", kNoArray, "伴奏パターン", "", true, false},
    {"sep", 0, "-----　2/2拍子　-----", "", true, false},
    {"patt", 0, "00：コード", "", true, false},
    {"patt", 1, "01：和音", "", true, false},
    {"patt", 2, "02：サマータイム", "", true, false},
    {"patt", 3, "03：昂", "", true, false},
    {"patt", 4, "04：上を向いて歩こう", "", true, false},
    {"sep", 1, "-----　4/4拍子　-----", "", true, false},
    {"patt", 5, "05：レットイトビー", "", true, false},
    {"patt", 6, "06：スタンドバイミー", "", true, false},
    {"patt", 7, "07：星に願いを", "", true, false},
    {"patt", 8, "08：愛の讃歌", "", true, false},
    {"patt", 9, "09：いい日旅立ち", "", true, false},
    {"patt", 10, "10：500マイル", "", true, false},
    {"patt", 11, "11：マイウエイ", "", true, false},
    {"sep", 2, "-----　8/8拍子　-----", "", true, false},
    {"patt", 12, "12：シャンバラヤ", "", true, false},
    {"patt", 13, "13：サンバ", "", true, false},
    {"patt", 14, "14：瀬戸の花嫁", "", true, false},
    {"patt", 15, "15：サウンドオブサイレンス", "", true, false},
    {"patt", 16, "16：黒いオルフェ", "", true, false},
    {"patt", 17, "17：ゴッドファーザー", "", true, false},
    {"patt", 18, "18：遠くへ行きたい", "", true, false},
    {"patt", 19, "19：赤い靴", "", true, false},
    {"patt", 20, "20：コーヒールンバ", "", true, false},
    {"patt", 21, "21：ベサメムーチョ", "", true, false},
    {"patt", 22, "22：サテンドール", "", true, false},
    {"patt", 23, "23：追憶", "", true, false},
    {"patt", 24, "24：イパネマの娘", "", true, false},
    {"patt", 25, "25：恋心", "", true, false},
    {"patt", 26, "26：白いブランコ", "", true, false},
    {"sep", 3, "-----　3/4拍子　-----", "", true, false},
    {"patt", 27, "27：テネシーワルツ", "", true, false},
    {"patt", 28, "28：河は呼んでいる", "", true, false},
    {"patt", 29, "29：白い恋人たち", "", true, false},
    {"sep", 4, "-----　6/8拍子　-----", "", true, false},
    {"patt", 30, "30：そっとおやすみ", "", true, false},
    {"patt", 31, "31：ラブミテンダー", "", true, false},
    {"patt", 32, "32：アドロ", "", true, false},
    {"patt", 33, "33：ムーンリバー", "", true, false},
    {"sep", 5, "-----　その他の拍子　-----", "", true, false},
    {"patt", 34, "34：シャフル", "", true, false},
    {"patt", 35, "35：夢路より帰りて9/8", "", true, false},
    {"patt", 36, "36：テイクファイブ5/4", "", true, false},
    {"patt", 37, "37：シシリエンヌ12/16", "", true, false},
    {"patt", 38, "38：アルファンブラの思いで16/16", "", true, false},
    {"patt", 39, "39：アルペジオ1", "", true, false},
    {"patt", 40, "40：アルペジオ2", "", true, false},
    {"UntitledMenu12", kNoArray, "", "", true, false},
};
// Scales counts 0 to 35 across the msep headings. Unlike the patterns, these captions show no
// number, so only the index ties a row to its scale: ハワイアン is found as Scales 25.
const EntryData kMenu3[] = {
    {"Scale", kNoArray, "スケール", "", false, false},
    {"msep", 0, "-----　古典的スケール　----", "", false, false},
    {"Scales", 0, "メージャー(イオニアン)", "", true, false},
    {"Scales", 1, "ナチュラルマイナー(エオリアン)", "", true, false},
    {"Scales", 2, "ハーモニックマイナー", "", true, false},
    {"Scales", 3, "メロディックマイナー", "", true, false},
    {"Scales", 4, "ドリアン", "", true, false},
    {"Scales", 5, "フリジアン", "", true, false},
    {"Scales", 6, "リディアン", "", true, false},
    {"Scales", 7, "ミクソリディアン(ジャズ)", "", true, false},
    {"Scales", 8, "ロクリアン", "", true, false},
    {"msep", 1, "-----　現代的スケール　-----", "", true, false},
    {"Scales", 9, "メジャーペンタトニック(螢の光)", "", true, false},
    {"Scales", 10, "マイナーペンタトニック", "", true, false},
    {"Scales", 11, "ブルーノート(ブルース)", "", true, false},
    {"Scales", 12, "オルタード", "", true, false},
    {"Scales", 13, "リディアンドミナント", "", true, false},
    {"Scales", 14, "ハーモニックマイナー(P5th below)", "", true, false},
    {"Scales", 15, "ホールトーン", "", true, false},
    {"Scales", 16, "ディミニッシュ", "", true, false},
    {"Scales", 17, "コンビネーションディミニッシュ", "", true, false},
    {"Scales", 18, "オーギュメントスケール", "", true, false},
    {"Scales", 19, "チェレプニン９音音階", "", true, false},
    {"msep", 2, "-----　民族スケール　-----", "", true, false},
    {"Scales", 20, "陽音階(民謡)", "", true, false},
    {"Scales", 21, "陰音階(都節)", "", true, false},
    {"Scales", 22, "律音階(雅楽,君が代)", "", true, false},
    {"Scales", 23, "琉球音階(レとシが無い)", "", true, false},
    {"Scales", 24, "中国スケール（メジャーペンタ）", "", true, false},
    {"Scales", 25, "ハワイアン", "", true, false},
    {"Scales", 26, "バリ/ジャワ", "", true, false},
    {"Scales", 27, "ヒンズー", "", true, false},
    {"Scales", 28, "エジプト", "", true, false},
    {"Scales", 29, "中近東", "", true, false},
    {"Scales", 30, "ペルシャン", "", true, false},
    {"Scales", 31, "ギリシャ", "", true, false},
    {"Scales", 32, "ジプシー", "", true, false},
    {"Scales", 33, "ナポリタン", "", true, false},
    {"Scales", 34, "スパニッシュ", "", true, false},
    {"Scales", 35, "ハンガリアン", "", true, false},
    {"UntitledMenu6", kNoArray, "", "", true, false},
};
// The song progressions after UntitledMenu0 carry their own numbers in the captions, starting
// again at 00, while cordpatt runs on from 11. The index is thus the caption number plus 11:
// 名曲のコード進行03 is cordpatt 14.
const EntryData kMenu4[] = {
    {"cordpatterns", kNoArray, "コード進行選択", "", true, false},
    {"cordpatt", 0, "メジャースリー", "", true, false},
    {"cordpatt", 1, "マイナースリー", "", true, false},
    {"cordpatt", 2, "メジャーダイアトニック", "", true, false},
    {"cordpatt", 3, "マイナーダイアトニック", "", true, false},
    {"cordpatt", 4, "メジャー4ダイアトニック", "", true, false},
    {"cordpatt", 5, "マイナー４ダイアトニック", "", true, false},
    {"cordpatt", 6, "メジャーペンタトニック", "", true, false},
    {"cordpatt", 7, "マイナーペンタトニック", "", true, false},
    {"cordpatt", 8, "ブルース/ロックンロール", "", true, false},
    {"cordpatt", 9, "ブルースペンタトニック", "", true, false},
    {"cordpatt", 10, "クリシェ/ベースライン", "", true, false},
    {"UntitledMenu0", kNoArray, "-", nullptr, true, false},
    {"cordpatt", 11, "名曲のコード進行00", "", true, false},
    {"cordpatt", 12, "名曲のコード進行01", "", true, false},
    {"cordpatt", 13, "名曲のコード進行02", "", true, false},
    {"cordpatt", 14, "名曲のコード進行03", "", true, false},
    {"cordpatt", 15, "名曲のコード進行04", "", true, false},
    {"cordpatt", 16, "名曲のコード進行05", "", true, false},
    {"cordpatt", 17, "名曲のコード進行06", "", true, false},
    {"UntitledMenu3", kNoArray, "", "", true, false},
};
// The last two rows set applicationItem, which changes only the class that MakeEntry creates. They
// are still appended to helpmenu here, and their order in this table decides their order in the
// application menu.
const EntryData kMenu5[] = {
    {"helpmenu", kNoArray, "ヘルプ", "", true, false},
    {"help", kNoArray, "Chordwell ヘルプ", "Cmd+?", true, false},
    {"about", kNoArray, "Chordwellについて...", "", true, true},
    {"prefarance", kNoArray, "環境設定", "Cmd+,", true, true},
};

// Creates a free-standing item that joins no menu until BuildMenu appends it. The class has to be
// chosen first, since it cannot change later; both classes then take the same assignments through
// the base reference.
fw::Shared<fw::MenuItem> MakeEntry(const EntryData& d) {
  fw::Shared<fw::MenuItem> item;
  if (d.applicationItem)
    item = fw::MakeShared<fw::ApplicationMenuItem>();
  else
    item = fw::MakeShared<fw::MenuItem>();
  item->Name = QString::fromUtf8(d.name);
  item->AutoEnable = d.autoEnable;
  // Index 0 is a real array member, so the test is against kNoArray and not zero. A stand-alone
  // entry keeps the Index its class starts with.
  if (d.index != kNoArray) item->Index = d.index;
  item->Text = QString::fromUtf8(d.text);
  item->Visible = true;
  if (d.shortcut) item->KeyboardShortcut = QString::fromUtf8(d.shortcut);
  return item;
}

// Appends the menu (the first entry) to the bar and every other entry to
// that menu, fetched again from the bar by its name.
template <size_t N>
void BuildMenu(fw::MenuItem& bar, const EntryData (&entries)[N]) {
  const QString menuName = QString::fromUtf8(entries[0].name);
  // The menu has to be in the bar before the loop, whose Child lookup finds it by name and uses
  // the result at once.
  bar.Append(MakeEntry(entries[0]));
  // N is deduced from the table, so a new row needs no count elsewhere. For kMenu5 N is 4: row 0
  // is the menu and i runs from 1 to 3.
  for (size_t i = 1; i < N; ++i) bar.Child(menuName)->Append(MakeEntry(entries[i]));
}

fw::Shared<fw::MenuItem> g_menuBar;

}  // namespace

// The call order is the order of the menus in the bar. Nothing is cleared first, so a second run
// would append all six menus again.
void Menu_Menu::Constructor() {
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
  Untitled5();
}

void Menu_Menu::Untitled0() { BuildMenu(*this, kMenu0); }
void Menu_Menu::Untitled1() { BuildMenu(*this, kMenu1); }
void Menu_Menu::Untitled2() { BuildMenu(*this, kMenu2); }
void Menu_Menu::Untitled3() { BuildMenu(*this, kMenu3); }
void Menu_Menu::Untitled4() { BuildMenu(*this, kMenu4); }
void Menu_Menu::Untitled5() { BuildMenu(*this, kMenu5); }

fw::Shared<fw::MenuItem> MenuBarInstance() {
  if (!g_menuBar) {
    auto bar = fw::MakeShared<Menu_Menu>();
    g_menuBar = bar;  // held before building, so that a failed build is not repeated
    // Called through bar because g_menuBar has the base type, which does not declare this
    // override-free method of Menu_Menu. A MenuBarInstance call made while the build runs already
    // finds g_menuBar set and gets the same bar.
    bar->Constructor();
  }
  return g_menuBar;
}

// A later MenuBarInstance call would find the reference empty and build a second bar, separate
// from the one that windows may still hold, so this belongs after the last use.
void ReleaseMenuBarInstance() { g_menuBar = fw::Shared<fw::MenuItem>(); }
