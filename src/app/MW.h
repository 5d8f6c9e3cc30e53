// The main window: its state, shared by every part of the program, and the
// declaration of its operations. Each operation is defined in the folder of
// the part of the program that owns it (src/staff/ defines InScore, …).
//
// Names. The program's own names are used as they are, with one mapping
// where C++ cannot take a name:
//  - a name that C++ reserves loses its leading underscores:
//    _CreateControls0 -> CreateControls0, _FileOpen_Action -> FileOpen_Action,
//    _AddControl -> AddControl, _ControlByName -> ControlByName,
//    _ControlByNameIndex -> ControlByNameIndex, _AddMenuHandler -> AddMenuHandler,
//    __New -> New;
//  - a class of the window's scope "MW.X" is spelled MW_X: the window class
//    "MW.MW" is MW_MW and the class of the members of a control set "MW.ST"
//    is MW_ST. The accessors keep their names: MW() returns the window and
//    MW().ST(17) the label.
//  - "Self.x" is this->x; arrays are std::vector, indexed from 0 as the
//    program indexes them; text is QString.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "framework/Framework.h"
#include "tuning/CentColumn.h"

class NoteCV;

class MW_MW : public fw::Window {
 public:
  MW_MW();
  ~MW_MW() override;
  // ---- State (values at creation: 0, False, empty, nil; arrays at their bounds)
  int32_t XX = 0;  // horizontal mouse position, in window coordinates, at the last mouse-down on the window body (the dra
  int32_t YY = 0;  // vertical counterpart of `XX`
  int32_t tCT = 0;  // tick count (1/60 second) of the last mouse-down on the window body, for the double-click test
  int32_t focusEF = 0;  // index of the title field `EF` that last received the focus
  bool NoteChanged = false;  // the unsaved-changes flag of the score and its title fields
  std::vector<int32_t> mIndex= std::vector<int32_t>(7);  // index of the item that carries the check mark in a menu: element 0 the Scales menu, element 3 the ac
  fw::Shared<fw::Random> Rn;  // the shared random number generator
  int32_t keyN = 0;  // key-signature index 0..14 (0 is C major)
  int32_t timeN = 0;  // time-signature index 0..8 (0 is 4/4)
  std::vector<int32_t> preNote= std::vector<int32_t>(2);  // the insertion point: element 0 its horizontal, element 1 its vertical position, in window coordinate
  int32_t preNBB = 0;  // index of the selected note-value button `NBB`
  int32_t noteSpace = 0;  // horizontal step in pixels that belongs to the selected note value
  int32_t preVBB = 0;  // index of the selected velocity button `VBB`
  int32_t dCT = 0;  // tick count of the last mouse-down on the score canvas that did not complete a double click, for the 
  std::vector<int32_t> oldSBValue= std::vector<int32_t>(2);  // element 0: the score scroll bar's value before its last change; element 1 is not used
  int32_t selectNNum = 0;  // index in `ICV` of the note control last pressed or whose menu was last opened
  std::vector<int32_t> preCord= std::vector<int32_t>(2);  // the bar cursor: element 0 the current bar, element 1 the bar marked as copy source
  QString scaleSt;  // note-token string of the scale last chosen
  std::vector<bool> flag= std::vector<bool>(100);  // per-key state kept by the computer-keyboard poller `Ti0_Action`, which uses 45 elements between 1 an
  std::vector<int32_t> key= std::vector<int32_t>(10);  // hardware key codes of the five keys that depend on the keyboard layout, in elements 0 to 4, which th
  int32_t keyboardFlag = 0;  // the computer-keyboard layout chosen in the preferences window
  int32_t MDPoint = 0;  // note number of the on-screen piano key held down with the mouse
  bool playflag = false;  // a score is playing
  bool repeatflag = false;  // a score list is playing
  bool noteReading = false;  // a score-list entry is being read
  std::vector<int32_t> PPlace= std::vector<int32_t>(1);  // per playback event: index in `ICV` of the note control that it belongs to
  std::vector<int32_t> Pcha= std::vector<int32_t>(1);  // reset to one element whenever the event list is built; never filled or read
  std::vector<double> Ptime= std::vector<double>(1);  // per playback event: time from the start of a pass, in microseconds
  std::vector<int32_t> Pnote= std::vector<int32_t>(1);  // per playback event: note number
  std::vector<int32_t> Pvel= std::vector<int32_t>(1);  // per playback event: velocity, 0 ending the note
  int32_t noteCount = 0;  // number of events in the playback event list
  int32_t noteNo = 0;  // index of the next playback event to play
  double startT = 0;  // microsecond count at the start of the current pass
  float d = 0;  // tempo factor
  QString tempo;  // hexadecimal text of a MIDI set-tempo event for the chosen tempo
  float tGT = 0;  // gate factor: the fraction of each note's duration that sounds
  int32_t preKNBB = 0;  // index of the selected chord-root button `CKBB`
  int32_t preNNBB = 0;  // note number of the selected chord root
  int32_t preCNBB = 0;  // index of the selected chord-type button `CTBB`, which is the chord type index 0..28
  int32_t keySF = 0;  // spelling direction of the chosen chord type, 1 or -1
  QString CordString;  // spelling table of the chosen chord type: 17 comma-separated entries, one per chord-root button, each
  int32_t fP = 0;  // chord register chosen with the radio buttons `RBC`
  std::vector<int32_t> kN= std::vector<int32_t>(8);  // note numbers of the voiced chord
  int32_t cordPat = 0;  // accompaniment pattern number 0..40
  std::vector<int32_t> p= std::vector<int32_t>(145);  // tuned pitch per note number, in 1/256 semitone
  std::vector<float> h= std::vector<float>(145);  // frequency in hertz per note number
  std::vector<float> scale= std::vector<float>(12);  // frequency in hertz of each of the twelve pitch classes in the reference octave of a key-dependent te
  std::vector<int32_t> sent= std::vector<int32_t>(12);  // cents of each of the twelve pitch classes
  QString sentStr;  // the labels of the 23 frequency ratios of the current temperament, comma-separated, used while the tu
  int32_t tuningflag = 0;  // temperament index 0..7
  int32_t inst = 0;  // instrument number of the score player `NP(1)`
  int32_t inst2 = 0;  // instrument number of the performance player `NP(0)`
  QString instgroup;  // comma-separated instrument numbers of the family shown on the score picker's family button `BBI0`
  QString instgroup2;  // the same for the performance picker's family button `BBI2`: each picker keeps its own
  int32_t backFlag = 0;  // piano body style index 0..10
  QString selectDB;  // name of the score-library category whose scores the list shows
  fw::PictureRef printerP;  // the off-screen page picture that printing draws into
  fw::PictureRef canvasMasc;  // never assigned; read only by `GlassBrake`, which nothing calls
  std::vector<QString> desktopPictures;  // never filled; read only by `DTPicRndSelect`, which nothing calls

  // ---- Window design and control creation
  void Layout() override;
  void CreateControls() override;
  void CreateControls0();
  void CreateControls1();
  void CreateControls2();
  void CreateControls3();
  void CreateControls4();
  void CreateControls5();
  void CreateControls6();
  void CreateControls7();
  void CreateControls8();

  // ---- Control accessors: a fresh lookup at every call; nil when nothing is found
  fw::Ref<fw::Canvas> DCanvas(int32_t index);
  fw::Ref<fw::Label> ST(int32_t index);
  fw::Ref<fw::GroupBox> GB(int32_t index);
  fw::Ref<fw::RadioButton> RBT(int32_t index);
  fw::Ref<fw::BevelButton> ChangeBB(int32_t index);
  fw::Ref<fw::PagePanel> NPP();
  fw::Ref<fw::BevelButton> NBB(int32_t index);
  fw::Ref<fw::BevelButton> VBB(int32_t index);
  fw::Ref<fw::BevelButton> CKBB(int32_t index);
  fw::Ref<fw::BevelButton> CTBB(int32_t index);
  fw::Ref<fw::Canvas> PatCV();
  fw::Ref<fw::BevelButton> CIBB();
  fw::Ref<fw::Label> CST(int32_t index);
  fw::Ref<fw::BevelButton> MCBB();
  fw::Ref<fw::RadioButton> RBN(int32_t index);
  fw::Ref<fw::TextField> EFC();
  fw::Ref<fw::RadioButton> RBC(int32_t index);
  fw::Ref<fw::Canvas> HMCV();
  fw::Ref<fw::Canvas> KCV();
  fw::Ref<fw::Canvas> TCV();
  fw::Ref<fw::Canvas> PCV();
  fw::Ref<fw::Canvas> MCV();
  fw::Ref<NoteCV> ICV(int32_t index);
  fw::Ref<fw::Slider> SL(int32_t index);
  fw::Ref<fw::ScrollBar> MSB();
  fw::Ref<fw::Canvas> PianoCV();
  fw::Ref<fw::Canvas> PlayCV(int32_t index);
  fw::Ref<fw::BevelButton> BBI0();
  fw::Ref<fw::BevelButton> BBI1();
  fw::Ref<fw::Canvas> RMCV();
  fw::Ref<fw::BevelButton> BBI2();
  fw::Ref<fw::BevelButton> BBI3();
  fw::Ref<fw::Timer> Ti2();
  fw::Ref<fw::NotePlayer> NP(int32_t index);
  fw::Ref<fw::Label> Data0();
  fw::Ref<fw::ListBox> LB0();
  fw::Ref<fw::BevelButton> MBB(int32_t index);
  fw::Ref<fw::TextArea> EF(int32_t index);
  fw::Ref<fw::Label> CordData(int32_t index);
  fw::Ref<fw::Timer> Ti0();
  fw::Ref<fw::Timer> Ti21();
  fw::Ref<fw::Timer> Ti41();
  fw::Ref<fw::Canvas> SystemCV(int32_t index);
  fw::Ref<fw::Timer> DelayTimer();
  fw::Ref<fw::Canvas> SpeakerCV();
  fw::Ref<fw::PopupMenu> PMS();
  fw::Ref<fw::PushButton> PBS();
  fw::Ref<fw::Slider> SLN(int32_t index);
  fw::Ref<fw::TextField> EFN(int32_t index);
  fw::Ref<fw::TextField> EFS(int32_t index);
  fw::Ref<fw::TextField> EFF(int32_t index);
  fw::Ref<fw::TextField> EFR(int32_t index);
  fw::Ref<fw::Timer> Ti4();
  fw::Ref<fw::Canvas> BCV();

  // ---- Control event handlers
  void RBT_Action(fw::RadioButton* c);
  void RBT_MouseEnter(fw::RadioButton* c);
  void RBT_MouseExit(fw::RadioButton* c);
  bool RBT_MouseDown(fw::RadioButton* c, int32_t x, int32_t y);
  void ChangeBB_Action(fw::BevelButton* c);
  void NBB_Open(fw::BevelButton* c);
  void NBB_Action(fw::BevelButton* c);
  void VBB_Open(fw::BevelButton* c);
  void VBB_Action(fw::BevelButton* c);
  void CKBB_Open(fw::BevelButton* c);
  void CKBB_Action(fw::BevelButton* c);
  void CKBB_MouseExit(fw::BevelButton* c);
  void CTBB_Open(fw::BevelButton* c);
  void CTBB_Action(fw::BevelButton* c);
  void CTBB_MouseExit(fw::BevelButton* c);
  bool PatCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y);
  bool PatCV_ConstructContextualMenu(fw::Canvas* c, fw::Shared<fw::MenuItem> base, int32_t x, int32_t y);
  bool PatCV_ContextualMenuAction(fw::Canvas* c, fw::Shared<fw::MenuItem> hitItem);
  void CIBB_Action(fw::BevelButton* c);
  void MCBB_Action(fw::BevelButton* c);
  void RBN_Open(fw::RadioButton* c);
  void RBN_Action(fw::RadioButton* c);
  void RBN_MouseEnter(fw::RadioButton* c);
  void RBN_MouseExit(fw::RadioButton* c);
  bool RBN_MouseDown(fw::RadioButton* c, int32_t x, int32_t y);
  bool RBN_MouseUp(fw::RadioButton* c, int32_t x, int32_t y);
  void EFC_GotFocus(fw::TextField* c);
  bool EFC_KeyDown(fw::TextField* c, const QString& key);
  void EFC_TextChange(fw::TextField* c);
  void EFC_Open(fw::TextField* c);
  void RBC_Open(fw::RadioButton* c);
  void RBC_Action(fw::RadioButton* c);
  void RBC_MouseEnter(fw::RadioButton* c);
  void RBC_MouseExit(fw::RadioButton* c);
  bool RBC_MouseDown(fw::RadioButton* c, int32_t x, int32_t y);
  void KCV_MouseDrag(fw::Canvas* c, int32_t x, int32_t y);
  bool KCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y);
  bool KCV_ConstructContextualMenu(fw::Canvas* c, fw::Shared<fw::MenuItem> base, int32_t x, int32_t y);
  bool KCV_ContextualMenuAction(fw::Canvas* c, fw::Shared<fw::MenuItem> hitItem);
  void TCV_MouseDrag(fw::Canvas* c, int32_t x, int32_t y);
  bool TCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y);
  bool TCV_ConstructContextualMenu(fw::Canvas* c, fw::Shared<fw::MenuItem> base, int32_t x, int32_t y);
  bool TCV_ContextualMenuAction(fw::Canvas* c, fw::Shared<fw::MenuItem> hitItem);
  void MCV_MouseDrag(fw::Canvas* c, int32_t x, int32_t y);
  bool MCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y);
  void MCV_Paint(fw::Canvas* c, fw::Graphics& g);
  void MCV_MouseEnter(fw::Canvas* c);
  bool MCV_ConstructContextualMenu(fw::Canvas* c, fw::Shared<fw::MenuItem> base, int32_t x, int32_t y);
  bool MCV_ContextualMenuAction(fw::Canvas* c, fw::Shared<fw::MenuItem> hitItem);
  void MCV_MouseUp(fw::Canvas* c, int32_t x, int32_t y);
  void ICV_MouseExit(fw::Canvas* c);
  void ICV_MouseEnter(fw::Canvas* c);
  void SL_Open(fw::Slider* c);
  void SL_ValueChanged(fw::Slider* c);
  bool SL_MouseDown(fw::Slider* c, int32_t x, int32_t y);
  void SL_MouseMove(fw::Slider* c, int32_t x, int32_t y);
  void SL_MouseUp(fw::Slider* c, int32_t x, int32_t y);
  bool MSB_MouseDown(fw::ScrollBar* c, int32_t x, int32_t y);
  void MSB_ValueChanged(fw::ScrollBar* c);
  void MSB_MouseEnter(fw::ScrollBar* c);
  void MSB_MouseExit(fw::ScrollBar* c);
  void MSB_Open(fw::ScrollBar* c);
  void PianoCV_MouseUp(fw::Canvas* c, int32_t x, int32_t y);
  void PianoCV_MouseExit(fw::Canvas* c);
  void PianoCV_MouseEnter(fw::Canvas* c);
  bool PianoCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y);
  void PianoCV_Open(fw::Canvas* c);
  void PlayCV_MouseExit(fw::Canvas* c);
  void PlayCV_MouseEnter(fw::Canvas* c);
  void PlayCV_MouseUp(fw::Canvas* c, int32_t x, int32_t y);
  bool PlayCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y);
  void BBI0_Open(fw::BevelButton* c);
  void BBI0_Action(fw::BevelButton* c);
  void BBI1_Open(fw::BevelButton* c);
  void BBI1_Action(fw::BevelButton* c);
  void RMCV_MouseDrag(fw::Canvas* c, int32_t x, int32_t y);
  bool RMCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y);
  bool RMCV_ConstructContextualMenu(fw::Canvas* c, fw::Shared<fw::MenuItem> base, int32_t x, int32_t y);
  bool RMCV_ContextualMenuAction(fw::Canvas* c, fw::Shared<fw::MenuItem> hitItem);
  void BBI2_Open(fw::BevelButton* c);
  void BBI2_Action(fw::BevelButton* c);
  void BBI3_Open(fw::BevelButton* c);
  void BBI3_Action(fw::BevelButton* c);
  void Ti2_Action(fw::Timer* c);
  void NP_Open(fw::NotePlayer* c);
  void LB0_DoubleClick(fw::ListBox* c);
  bool LB0_DragRow(fw::ListBox* c, fw::DragItem& drag, int32_t row);
  void LB0_Open(fw::ListBox* c);
  bool LB0_CellBackgroundPaint(fw::ListBox* c, fw::Graphics& g, int32_t row, int32_t column);
  bool LB0_MouseDown(fw::ListBox* c, int32_t x, int32_t y);
  void LB0_MouseDrag(fw::ListBox* c, int32_t x, int32_t y);
  void LB0_MouseUp(fw::ListBox* c, int32_t x, int32_t y);
  void LB0_DropObject(fw::ListBox* c, fw::DragItem& obj, int32_t action);
  void MBB_Action(fw::BevelButton* c);
  void EF_LostFocus(fw::TextArea* c);
  void EF_Open(fw::TextArea* c);
  void EF_GotFocus(fw::TextArea* c);
  void EF_TextChange(fw::TextArea* c);
  void Ti0_Action(fw::Timer* c);
  void Ti21_Action(fw::Timer* c);
  void Ti41_Action(fw::Timer* c);
  void SystemCV_MouseExit(fw::Canvas* c);
  void SystemCV_MouseEnter(fw::Canvas* c);
  void SystemCV_MouseUp(fw::Canvas* c, int32_t x, int32_t y);
  bool SystemCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y);
  void SystemCV_MouseDrag(fw::Canvas* c, int32_t x, int32_t y);
  void DelayTimer_Action(fw::Timer* c);
  void PMS_Change(fw::PopupMenu* c);
  void PMS_Open(fw::PopupMenu* c);
  void PBS_Action(fw::PushButton* c);
  void SLN_ValueChanged(fw::Slider* c);
  void EFS_Open(fw::TextField* c);
  void Ti4_Action(fw::Timer* c);
  bool BCV_MouseDown(fw::Canvas* c, int32_t x, int32_t y);
  void BCV_MouseUp(fw::Canvas* c, int32_t x, int32_t y);
  void BCV_MouseEnter(fw::Canvas* c);
  void BCV_MouseExit(fw::Canvas* c);

  // ---- Menu-item accessors
  fw::Shared<fw::MenuItem> helpmenu();
  fw::Shared<fw::ApplicationMenuItem> prefarance();
  fw::Shared<fw::ApplicationMenuItem> about();
  fw::Shared<fw::MenuItem> help();
  fw::Shared<fw::MenuItem> cordpatterns();
  fw::Shared<fw::MenuItem> UntitledMenu3();
  fw::Shared<fw::MenuItem> cordpatt(int32_t index);
  fw::Shared<fw::MenuItem> UntitledMenu0();
  fw::Shared<fw::MenuItem> Scale();
  fw::Shared<fw::MenuItem> UntitledMenu6();
  fw::Shared<fw::MenuItem> Scales(int32_t index);
  fw::Shared<fw::MenuItem> msep(int32_t index);
  fw::Shared<fw::MenuItem> playpatterns();
  fw::Shared<fw::MenuItem> UntitledMenu12();
  fw::Shared<fw::MenuItem> patt(int32_t index);
  fw::Shared<fw::MenuItem> sep(int32_t index);
  fw::Shared<fw::MenuItem> editMenu();
  fw::Shared<fw::MenuItem> UntitledMenu4();
  fw::Shared<fw::MenuItem> EditBar(int32_t index);
  fw::Shared<fw::MenuItem> UntitledMenu5();
  fw::Shared<fw::MenuItem> UntitledItem1();
  fw::Shared<fw::MenuItem> EditSelectAll();
  fw::Shared<fw::MenuItem> EditPaste();
  fw::Shared<fw::MenuItem> EditCopy();
  fw::Shared<fw::MenuItem> EditCut();
  fw::Shared<fw::MenuItem> fileMenu();
  fw::Shared<fw::MenuItem> UntitledSeparator();
  fw::Shared<fw::MenuItem> FilePrint();
  fw::Shared<fw::MenuItem> FileSetup();
  fw::Shared<fw::MenuItem> UntitledMenu10();
  fw::Shared<fw::MenuItem> FileSave();
  fw::Shared<fw::MenuItem> FileOpen();

  void AddMenuHandlers() override;

  // ---- Window events
  bool Event_CancelClose(bool appQuitting) override;
  void Event_Close() override;
  void Event_EnableMenuItems() override;
  void Event_MouseDrag(int x, int y) override;
  bool Event_KeyDown(const QString& key) override;
  void Event_MouseEnter() override;
  void Event_DropObject(fw::DragItem& obj, int action) override;
  bool Event_MouseDown(int x, int y) override;
  void Event_Open() override;
  void Event_MouseUp(int x, int y) override;

  // ---- Menu handlers
  bool FileOpen_Action();
  bool FileSave_Action();
  bool FileSetup_Action();
  bool FilePrint_Action();
  bool EditSelectAll_Action();
  bool Scales_Action(int32_t index);
  bool cordpatt_Action(int32_t index);
  bool patt_Action(int32_t index);
  bool EditBar_Action(int32_t index);
  bool prefarance_Action();
  bool help_Action();
  bool about_Action();

  // ---- The program's own methods
  fw::PictureRef nNotePicture(const QString& a1);  // note glyph picture for a duration digit
  fw::PictureRef uNotePicture(const QString& a1);  // note glyph picture of the other stem set for a duration digit
  fw::PictureRef rNotePicture(const QString& a1);  // rest glyph picture for a duration digit
  QString MakeTavro();  // the score as a note token string; nothing calls it
  int32_t NotePit(const QString& a1);  // note number of a note name
  int32_t NoteVel(const QString& a1);  // velocity of a velocity code
  int32_t NoteDur(const QString& a1);  // playback duration of a duration code
  void PrefFile(const QString& a1);  // loads ("open") or saves ("save") the preferences
  QString ConvertMidi(const QString& a1);  // MIDI event text of a note token; nothing calls it
  int32_t NoteLine(int32_t a1);  // staff position of a note number, sharp spelling
  void KeyPush(int32_t a1, int32_t a2);  // sounds a note number at a velocity and draws its piano key
  void InScore(int32_t a1, int32_t a2);  // writes a note or rest at the insertion point
  int32_t NotePosition(int32_t a1);  // staff position of a note number, flat spelling
  void ClearNotes();  // removes all notes from the score
  void BBI0Action(int32_t a1);  // chooses the score-instrument family by row
  void BBI1Action(int32_t a1);  // chooses the score instrument by row
  int32_t NoteSf(const QString& a1);  // accidental offset of a note name
  int32_t NoteSib(const QString& a1);  // accidental kind of a note name
  void MoveNotes(int32_t a1);  // transposes all notes by a number of staff steps
  QString MadeMidi();  // the score as MIDI event text; nothing calls it
  QString MadeGT(int32_t a1);  // a number as a MIDI variable-length quantity in hexadecimal; called only by `MadeMidi`
  void ChangeTavro(const QString& a1);  // loads a note token string onto the staff
  void KeyPushH(int32_t a1, int32_t a2);  // tuned variant of `KeyPush`; nothing calls it
  QString ScoreChange(const QString& a1, const QString& a2);  // nothing calls it
  void CordChange(int32_t a1, int32_t a2);  // voices a chord type on a root note into `kN`
  void InCord(int32_t a1);  // writes the chord in an accompaniment pattern into the current bar
  void BarClear();  // clears the current bar
  QString NoteStr(int32_t a1);  // note name of a note number; nothing calls it
  void ChangeKeyC();  // resets the key signature to C major
  void SaveFile();  // saves the score file
  void OpenFile();  // opens a score file chosen in a dialog
  void InScore1(int32_t a1, int32_t a2, const QString& a3, const QString& a4);  // writes one note given by position and token parts
  void ChangeCordToNote(const QString& a1);  // turns a chord progression text into accompaniment
  void MakeCordMusic();  // nothing calls it
  void pChange(int32_t a1);  // chooses an accompaniment pattern
  void InCord1(int32_t a1);  // twin of `InCord` used for chord progressions
  void BarDelete();  // cuts the current bar
  void BarCopy();  // pastes the marked bar into the current bar
  void BarAdd();  // inserts an empty bar at the current bar
  void LBList();  // fills the score-library list
  void OpenFile1(const QString& a1);  // opens a score from the text of a score file
  void GlassBrake(int32_t a1, int32_t a2);  // nothing calls it
  void BBI2Action(int32_t a1);  // chooses the performance-instrument family by row
  void BBI3Action(int32_t a1);  // chooses the performance instrument by row
  void CopyNote(int32_t a1, int32_t a2, bool a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7, int32_t a8, const QString& a9, const QString& a10, const QString& a11);  // recreates a note from its eleven values
  void SetNotes();  // loads the selected score-list entry
  void PlayNotes();  // builds the playback event list
  void ClearNotes2();  // clears the score and its header
  void noteChangedCheck();  // recomputes `NoteChanged`
  void ReadNote(int32_t a1);  // busy indicator on (1) or off (0)
  void CordOn();  // sounds the chord
  void CordOff();  // silences the chord
  void InScore2(int32_t a1, int32_t a2, const QString& a3, const QString& a4);  // nothing calls it
  void BarDouble();  // repeats the whole score once after its end
  void NoteDeleteDialog();  // deletes all notes, a changed score offered for saving first
  void NoteDeleteDialog2();  // clears the score and its header, a changed score offered for saving first
  void SetDesktopImage(const QString& a1);  // called only by `DTPicRndSelect`
  void DTPicRndSelect();  // nothing calls it
  QString GetDesktopImageName();  // nothing calls it
  void SetBodyStyle(int32_t a1);  // applies a piano body style
  void TempertmentScale();  // equal temperament
  void PythagoScale();  // Pythagorean temperament
  void PureScale();  // just intonation
  void PureScale2();  // nothing calls it
  void OldTempertment(int32_t a1);  // meantone, Werckmeister, Kirnberger or Vallotti and Young (1 to 4)
  void HarmonicScale();  // harmonic temperament

  // ---- The window's own design
  // The window's own design record, applied by Layout.
  QByteArray WindowDesignRecord() const;

  // ---- Busy state
  // The busy test: a score-list entry is being read, a score or a score list
  // plays. Guarded commands do nothing while it holds.
  bool Busy() const { return noteReading || playflag || repeatflag; }

  // ---- Replacing the score: the unsaved-score question and score files
  // The unsaved-score prompt (save, don't save, cancel) with its message:
  // true when the caller may go on and let the changed score go (it was
  // saved, or the user chose not to save), false to keep it (cancelled,
  // or the save did not happen).
  bool AskToSaveChanges(const QString& message);
  // Opens a score file of the Mac type "TEXT" into the staff (OpenScoreFile);
  // a file of another type is ignored. True when the score was opened.
  bool OpenScoreItem(const fw::Shared<fw::FolderItem>& item);
  // Asked before the score on the staff goes: another score opened, a new
  // score written over it (a scale, a progression) or the score cleared.
  // A changed score is offered for saving first, with the same three
  // answers on every road and the road's own opening words. True when
  // nothing unsaved is lost (no changes, the score was saved, or
  // "保存しない").
  enum class ScoreLoss { Open, Replace, Clear };
  bool MayReplaceScore(ScoreLoss loss = ScoreLoss::Open);
  // Opens a score file over the score on the staff, after the unsaved-score
  // question; a file that cannot be read is ignored with a line on stderr,
  // one that is refused (too large, not text) is told in a message. True
  // when the score was opened.
  bool OpenScoreFile(const fw::Shared<fw::FolderItem>& file);

  // ---- The tuning panel
  // The cent column as the panel shows it and the slider positions it is
  // in step with (the sliders move it by their change).
  tuning::CentColumn centColumn;
};

// The main window, created on first use; while it is being built (and while
// it closes) the window under construction.
MW_MW& MW();
// The window if it exists, without creating it.
MW_MW* MWIfExists();
