// The expected state of controls 1 to 120 (the busy display, the mode
// switch and the input page panel with the note palette and the chord
// panel) right after their creation.
#pragma once

#include <cstdint>

namespace inputpanel {

// One row of the table, holding what a control should look like just after it is made. It is an
// aggregate filled by position, so the order of the fields is part of the contract: several
// neighbours share a type, and swapping two ints or two strings would still compile and shift the
// meaning of all 120 rows. The text members point at string literals, which live as long as the
// program, so a copied row owns nothing and needs no cleanup.
struct Expected {
  // Runs from 1 to 120 without a gap, so a row sits at kExpected[creation - 1]. It does not follow
  // the array index: CKBB 1 to 16 are made as 56 to 71 while CKBB 0 comes at 117, and RBN is made
  // in the order 1, 2, 0. A container has a lower number than the controls inside it, for example
  // GB 2 at 5 before its children at 6 to 9.
  int creation;
  // Not unique on its own, since all members of a control array carry the same name: NBB stands in
  // 32 rows. The name together with the index identifies a control.
  const char* name;
  // The marker for a single control has to lie outside the real indexes, and 0 would not do
  // because it is a genuine member of arrays such as DCanvas, NBB and CTBB. Indexes may have
  // holes, so they can't be used to count or loop over an array: GB appears here with 0 and 2, and
  // ST jumps from 10 to 12 and from 17 to 21.
  int32_t index;  // INT32_MIN for a single control
  // One of seven spellings: Canvas, Label, GroupBox, RadioButton, BevelButton, PagePanel or
  // TextField. The kind settles which later fields carry a real value. Canvas and PagePanel rows
  // have a null text and font, while Canvas, Label, GroupBox and TextField rows have -1 as their
  // value.
  const char* kind;
  // A child's position uses the same origin as its container's, not the container's corner. ST 17
  // shows it: its left of 824 lies inside DCanvas 0, which spans 811 to 951, but would be far
  // outside if measured from the left edge of a canvas 140 wide. When a container moves, the rows
  // of its children therefore have to be changed as well.
  int left, top, width, height;
  // An empty string means the control has no container. A member of a control array is written as
  // name, dollar sign and index, as in "DCanvas$0" or "GB$2", while the single control NPP is
  // written with its bare name, so code that looks up the container must accept both forms.
  const char* container;
  // Zero for a control that is not inside NPP, NPP itself included; controls inside it have 1 or
  // 2. The page is needed to tell apart controls that take the same place: RBN 0 on page 1 and RBC
  // 0 on page 2 both stand at 48, 298 with a size of 20 by 20.
  int page;
  // Null and empty differ: the NBB buttons have a caption that is empty, whereas a Canvas has no
  // caption at all, so test for null before building a string from it. Blanks count as part of the
  // text, including the one at the end of the ST 7 caption and the full-width one inside that of
  // ST 13.
  const char* text;  // caption or text; nullptr where the kind has none
  // The control's own flag, not whether it can be seen on the screen. NPP is hidden at this point,
  // yet most of its children are marked visible, on page 1 and page 2 alike, and the same holds
  // for the children of the hidden GB 2. A check that also takes the parents into account would
  // get false for them. Enabled is true in all rows.
  bool visible, enabled;
  // The dash in "Osaka−等幅" is the minus sign U+2212, not the ASCII hyphen, so a retyped name that
  // looks the same would not compare equal. That face is used by the NBB and RBN rows, and the
  // text field EFC uses "System"; the other rows with a font have plain "Osaka".
  const char* font;  // nullptr where the kind has none
  // Zero goes with a null font. The sizes are whole numbers, which a float holds exactly, so they
  // can be compared for equality without a tolerance. Members of one array may differ: VBB 0 has 9
  // and the other VBB buttons have 10.
  float size;
  // False where there is no font. It can't be derived from the size or the array: CKBB 3, labelled
  // D, is 12 and bold, while CKBB 0, labelled C, is 12 and not bold.
  bool bold;
  // For radio and bevel buttons 1 means on and 0 means off. RBT, ChangeBB, NBB, VBB, RBN, RBC,
  // CKBB and CTBB each have exactly one member at 1, which is the choice the panel starts with:
  // NBB 4, for instance, is the one that is on among all 32 note and rest buttons. The page panel
  // has 0 here, a real value and not the marker for none.
  int value;  // -1 where the kind has none
  // A bare file name without a folder. For NBB it follows from the index: 0 to 15 give "n" and 16
  // to 31 give "r", followed by the index modulo 16 as one upper-case hexadecimal digit. Index 26
  // leaves 10, so its file is "rA.png". Apart from these buttons, DCanvas 0 and PatCV have a
  // picture.
  const char* picture;  // file of the picture set before the record, or nullptr
  // Empty rather than null when nothing is bound, so it can be split without a null check.
  // Handlers are named after the control and the event without the index, which means the members
  // of an array share them. The order is not the same for all kinds: NBB binds Open first and EFC
  // binds it last, so sorting the pairs before comparing would lose part of what is recorded.
  const char* events;  // "Event=Handler" pairs, blank-separated, in binding order
};

// The rows are in creation order, and the length is taken from the initializer, so a loop should
// use the array's own size and not a written 120. A control added in the middle means renumbering
// the creation field of all rows after it. The word inline gives the program one shared table; a
// plain const at namespace scope would give a separate copy to each source file that includes the
// header.
inline const Expected kExpected[] = {
    {1, "DCanvas", 0, "Canvas", 811, 277, 140, 30, "", 0, nullptr, true, true, nullptr, 0.0f, false, -1, "Display.png", ""},
    {2, "ST", 17, "Label", 824, 282, 110, 20, "DCanvas$0", 0, "楽譜読み込み中", false, true, "Osaka", 14.0f, false, -1, nullptr, ""},
    {3, "ST", 7, "Label", 831, 282, 100, 20, "DCanvas$0", 0, "Midi 再生中  ! ! ", false, true, "Osaka", 16.0f, false, -1, nullptr, ""},
    {4, "ST", 13, "Label", 831, 282, 100, 20, "DCanvas$0", 0, "楽譜　演奏中  ! ! ", false, true, "Osaka", 14.0f, false, -1, nullptr, ""},
    {5, "GB", 2, "GroupBox", 210, 382, 74, 50, "", 0, "", false, true, "Osaka", 10.0f, false, -1, nullptr, ""},
    {6, "ST", 8, "Label", 245, 389, 30, 15, "GB$2", 0, "演奏", true, true, "Osaka", 12.0f, false, -1, nullptr, ""},
    {7, "RBT", 0, "RadioButton", 216, 388, 20, 20, "GB$2", 0, "演奏", true, true, "Osaka", 10.0f, false, 1, nullptr, "Action=RBT_Action MouseEnter=RBT_MouseEnter MouseExit=RBT_MouseExit MouseDown=RBT_MouseDown"},
    {8, "RBT", 1, "RadioButton", 216, 408, 20, 20, "GB$2", 0, "入力", true, true, "Osaka", 10.0f, false, 0, nullptr, "Action=RBT_Action MouseEnter=RBT_MouseEnter MouseExit=RBT_MouseExit MouseDown=RBT_MouseDown"},
    {9, "ST", 9, "Label", 245, 410, 25, 14, "GB$2", 0, "編集", true, true, "Osaka", 12.0f, false, -1, nullptr, ""},
    {10, "ChangeBB", 0, "BevelButton", 729, 277, 16, 28, "", 0, "N", true, true, "Osaka", 12.0f, true, 1, nullptr, "Action=ChangeBB_Action"},
    {11, "ChangeBB", 1, "BevelButton", 729, 306, 16, 28, "", 0, "C", true, true, "Osaka", 12.0f, true, 0, nullptr, "Action=ChangeBB_Action"},
    {12, "NPP", INT32_MIN, "PagePanel", 41, 275, 688, 90, "", 0, nullptr, false, true, nullptr, 0.0f, false, 0, nullptr, ""},
    {13, "GB", 0, "GroupBox", 46, 295, 65, 65, "NPP", 1, "", false, true, "Osaka", 10.0f, false, -1, nullptr, ""},
    {14, "NBB", 0, "BevelButton", 261, 303, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "n0.png", "Open=NBB_Open Action=NBB_Action"},
    {15, "NBB", 1, "BevelButton", 286, 303, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "n1.png", "Open=NBB_Open Action=NBB_Action"},
    {16, "NBB", 2, "BevelButton", 303, 303, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "n2.png", "Open=NBB_Open Action=NBB_Action"},
    {17, "NBB", 3, "BevelButton", 328, 303, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "n3.png", "Open=NBB_Open Action=NBB_Action"},
    {18, "NBB", 4, "BevelButton", 345, 303, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 1, "n4.png", "Open=NBB_Open Action=NBB_Action"},
    {19, "NBB", 5, "BevelButton", 370, 303, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "n5.png", "Open=NBB_Open Action=NBB_Action"},
    {20, "NBB", 6, "BevelButton", 387, 303, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "n6.png", "Open=NBB_Open Action=NBB_Action"},
    {21, "NBB", 7, "BevelButton", 404, 303, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "n7.png", "Open=NBB_Open Action=NBB_Action"},
    {22, "NBB", 8, "BevelButton", 421, 303, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "n8.png", "Open=NBB_Open Action=NBB_Action"},
    {23, "NBB", 9, "BevelButton", 446, 303, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "n9.png", "Open=NBB_Open Action=NBB_Action"},
    {24, "NBB", 10, "BevelButton", 463, 303, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "nA.png", "Open=NBB_Open Action=NBB_Action"},
    {25, "NBB", 11, "BevelButton", 480, 303, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "nB.png", "Open=NBB_Open Action=NBB_Action"},
    {26, "NBB", 12, "BevelButton", 505, 303, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "nC.png", "Open=NBB_Open Action=NBB_Action"},
    {27, "NBB", 13, "BevelButton", 522, 303, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "nD.png", "Open=NBB_Open Action=NBB_Action"},
    {28, "NBB", 14, "BevelButton", 547, 303, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "nE.png", "Open=NBB_Open Action=NBB_Action"},
    {29, "NBB", 15, "BevelButton", 564, 303, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "nF.png", "Open=NBB_Open Action=NBB_Action"},
    {30, "NBB", 16, "BevelButton", 261, 329, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "r0.png", "Open=NBB_Open Action=NBB_Action"},
    {31, "NBB", 17, "BevelButton", 286, 329, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "r1.png", "Open=NBB_Open Action=NBB_Action"},
    {32, "NBB", 18, "BevelButton", 303, 329, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "r2.png", "Open=NBB_Open Action=NBB_Action"},
    {33, "NBB", 19, "BevelButton", 328, 329, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "r3.png", "Open=NBB_Open Action=NBB_Action"},
    {34, "NBB", 20, "BevelButton", 345, 329, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "r4.png", "Open=NBB_Open Action=NBB_Action"},
    {35, "NBB", 21, "BevelButton", 370, 329, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "r5.png", "Open=NBB_Open Action=NBB_Action"},
    {36, "NBB", 22, "BevelButton", 387, 329, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "r6.png", "Open=NBB_Open Action=NBB_Action"},
    {37, "NBB", 23, "BevelButton", 404, 329, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "r7.png", "Open=NBB_Open Action=NBB_Action"},
    {38, "NBB", 24, "BevelButton", 421, 329, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "r8.png", "Open=NBB_Open Action=NBB_Action"},
    {39, "NBB", 25, "BevelButton", 446, 329, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "r9.png", "Open=NBB_Open Action=NBB_Action"},
    {40, "NBB", 26, "BevelButton", 463, 329, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "rA.png", "Open=NBB_Open Action=NBB_Action"},
    {41, "NBB", 27, "BevelButton", 480, 329, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "rB.png", "Open=NBB_Open Action=NBB_Action"},
    {42, "NBB", 28, "BevelButton", 505, 329, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "rC.png", "Open=NBB_Open Action=NBB_Action"},
    {43, "NBB", 29, "BevelButton", 522, 329, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "rD.png", "Open=NBB_Open Action=NBB_Action"},
    {44, "NBB", 30, "BevelButton", 547, 329, 16, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "rE.png", "Open=NBB_Open Action=NBB_Action"},
    {45, "NBB", 31, "BevelButton", 564, 329, 24, 24, "NPP", 1, "", true, true, "Osaka−等幅", 12.0f, false, 0, "rF.png", "Open=NBB_Open Action=NBB_Action"},
    {46, "VBB", 0, "BevelButton", 132, 302, 32, 17, "NPP", 1, "ppp/3", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=VBB_Open Action=VBB_Action"},
    {47, "VBB", 1, "BevelButton", 166, 302, 32, 17, "NPP", 1, "pp/5", true, true, "Osaka", 10.0f, false, 0, nullptr, "Open=VBB_Open Action=VBB_Action"},
    {48, "VBB", 2, "BevelButton", 200, 302, 32, 17, "NPP", 1, "p/7", true, true, "Osaka", 10.0f, false, 0, nullptr, "Open=VBB_Open Action=VBB_Action"},
    {49, "VBB", 3, "BevelButton", 132, 320, 32, 17, "NPP", 1, "mp/8", true, true, "Osaka", 10.0f, false, 0, nullptr, "Open=VBB_Open Action=VBB_Action"},
    {50, "VBB", 4, "BevelButton", 166, 320, 32, 17, "NPP", 1, "m/9", true, true, "Osaka", 10.0f, false, 1, nullptr, "Open=VBB_Open Action=VBB_Action"},
    {51, "VBB", 5, "BevelButton", 200, 320, 32, 17, "NPP", 1, "mf/A", true, true, "Osaka", 10.0f, false, 0, nullptr, "Open=VBB_Open Action=VBB_Action"},
    {52, "VBB", 6, "BevelButton", 132, 338, 32, 17, "NPP", 1, "f/B", true, true, "Osaka", 10.0f, false, 0, nullptr, "Open=VBB_Open Action=VBB_Action"},
    {53, "VBB", 7, "BevelButton", 166, 338, 32, 17, "NPP", 1, "ff/D", true, true, "Osaka", 10.0f, false, 0, nullptr, "Open=VBB_Open Action=VBB_Action"},
    {54, "VBB", 8, "BevelButton", 200, 338, 32, 17, "NPP", 1, "fff/F", true, true, "Osaka", 10.0f, false, 0, nullptr, "Open=VBB_Open Action=VBB_Action"},
    {55, "ST", 10, "Label", 70, 301, 50, 19, "NPP", 1, "スタカート", true, true, "Osaka", 9.0f, true, -1, nullptr, ""},
    {56, "CKBB", 1, "BevelButton", 191, 307, 16, 24, "NPP", 2, "C#", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {57, "CKBB", 2, "BevelButton", 208, 307, 16, 24, "NPP", 2, "Db", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {58, "CKBB", 3, "BevelButton", 226, 307, 22, 24, "NPP", 2, "D", true, true, "Osaka", 12.0f, true, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {59, "CKBB", 4, "BevelButton", 249, 307, 16, 24, "NPP", 2, "D#", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {60, "CKBB", 5, "BevelButton", 266, 307, 16, 24, "NPP", 2, "Eb", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {61, "CKBB", 6, "BevelButton", 283, 307, 22, 24, "NPP", 2, "E", true, true, "Osaka", 12.0f, true, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {62, "CKBB", 7, "BevelButton", 306, 307, 20, 24, "NPP", 2, "F", true, true, "Osaka", 12.0f, true, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {63, "CKBB", 8, "BevelButton", 327, 307, 16, 24, "NPP", 2, "F#", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {64, "CKBB", 9, "BevelButton", 344, 307, 16, 24, "NPP", 2, "Gb", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {65, "CKBB", 10, "BevelButton", 361, 307, 22, 24, "NPP", 2, "G", true, true, "Osaka", 12.0f, true, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {66, "CKBB", 11, "BevelButton", 384, 307, 16, 24, "NPP", 2, "G#", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {67, "CKBB", 12, "BevelButton", 401, 307, 16, 24, "NPP", 2, "Ab", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {68, "CKBB", 13, "BevelButton", 418, 307, 22, 24, "NPP", 2, "A", true, true, "Osaka", 12.0f, true, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {69, "CKBB", 14, "BevelButton", 441, 307, 16, 24, "NPP", 2, "A#", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {70, "CKBB", 15, "BevelButton", 458, 307, 16, 24, "NPP", 2, "Bb", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {71, "CKBB", 16, "BevelButton", 475, 307, 22, 24, "NPP", 2, "B", true, true, "Osaka", 12.0f, true, 0, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {72, "CTBB", 1, "BevelButton", 191, 334, 16, 26, "NPP", 2, "m", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {73, "CTBB", 2, "BevelButton", 208, 334, 16, 26, "NPP", 2, "7", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {74, "CTBB", 3, "BevelButton", 226, 334, 22, 12, "NPP", 2, "M7", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {75, "CTBB", 4, "BevelButton", 249, 334, 22, 12, "NPP", 2, "m7", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {76, "CTBB", 5, "BevelButton", 272, 334, 26, 12, "NPP", 2, "mM7", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {77, "CTBB", 6, "BevelButton", 299, 334, 36, 12, "NPP", 2, "m7(-5)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {78, "CTBB", 7, "BevelButton", 336, 334, 28, 12, "NPP", 2, "7(-5)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {79, "CTBB", 8, "BevelButton", 365, 334, 30, 12, "NPP", 2, "7(+5)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {80, "CTBB", 9, "BevelButton", 396, 334, 20, 12, "NPP", 2, "6", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {81, "CTBB", 10, "BevelButton", 417, 334, 20, 12, "NPP", 2, "m6", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {82, "CTBB", 11, "BevelButton", 438, 334, 30, 12, "NPP", 2, "add9", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {83, "CTBB", 12, "BevelButton", 469, 334, 34, 12, "NPP", 2, "madd9", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {84, "CTBB", 13, "BevelButton", 504, 334, 28, 12, "NPP", 2, "Sus4", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {85, "CTBB", 14, "BevelButton", 533, 334, 30, 12, "NPP", 2, "7sus4", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {86, "CTBB", 15, "BevelButton", 564, 334, 24, 12, "NPP", 2, "aug", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {87, "CTBB", 16, "BevelButton", 589, 334, 24, 12, "NPP", 2, "dim", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {88, "CTBB", 17, "BevelButton", 226, 348, 28, 12, "NPP", 2, "dim7", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {89, "CTBB", 18, "BevelButton", 255, 348, 26, 12, "NPP", 2, "7(9)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {90, "CTBB", 19, "BevelButton", 282, 348, 28, 12, "NPP", 2, "7(-9)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {91, "CTBB", 20, "BevelButton", 311, 348, 30, 12, "NPP", 2, "7(+9)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {92, "CTBB", 21, "BevelButton", 342, 348, 33, 12, "NPP", 2, "M7(9)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {93, "CTBB", 22, "BevelButton", 376, 348, 32, 12, "NPP", 2, "m7(9)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {94, "CTBB", 23, "BevelButton", 409, 348, 26, 12, "NPP", 2, "6(9)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {95, "CTBB", 24, "BevelButton", 436, 348, 34, 12, "NPP", 2, "m6(9)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {96, "CTBB", 25, "BevelButton", 471, 348, 38, 12, "NPP", 2, "m7(11)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {97, "CTBB", 26, "BevelButton", 510, 348, 36, 12, "NPP", 2, "7(+11)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {98, "CTBB", 27, "BevelButton", 547, 348, 32, 12, "NPP", 2, "7(13)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {99, "CTBB", 28, "BevelButton", 580, 348, 34, 12, "NPP", 2, "7(-13)", true, true, "Osaka", 9.0f, true, 0, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {100, "PatCV", INT32_MIN, "Canvas", 620, 309, 105, 52, "NPP", 2, nullptr, true, true, nullptr, 0.0f, false, -1, "PT09.png", "MouseDown=PatCV_MouseDown ConstructContextualMenu=PatCV_ConstructContextualMenu ContextualMenuAction=PatCV_ContextualMenuAction"},
    {101, "CIBB", INT32_MIN, "BevelButton", 501, 308, 105, 22, "NPP", 2, "楽譜にコードを入力", true, true, "Osaka", 12.0f, true, 0, nullptr, "Action=CIBB_Action"},
    {102, "CST", 0, "Label", 89, 312, 24, 20, "NPP", 2, "C", true, true, "Osaka", 18.0f, true, -1, nullptr, ""},
    {103, "CST", 1, "Label", 114, 325, 45, 16, "NPP", 2, "", true, true, "Osaka", 14.0f, true, -1, nullptr, ""},
    {104, "CST", 2, "Label", 123, 311, 40, 16, "NPP", 2, "", true, true, "Osaka", 12.0f, true, -1, nullptr, ""},
    {105, "CST", 3, "Label", 72, 341, 95, 16, "NPP", 2, "C E G", true, true, "Osaka", 10.0f, false, -1, nullptr, ""},
    {106, "MCBB", INT32_MIN, "BevelButton", 615, 279, 105, 18, "NPP", 2, "コードを楽譜に変換", true, true, "Osaka", 12.0f, false, 0, nullptr, "Action=MCBB_Action"},
    {107, "RBN", 1, "RadioButton", 48, 318, 20, 20, "NPP", 1, "Nor", true, true, "Osaka−等幅", 10.0f, false, 0, nullptr, "Open=RBN_Open Action=RBN_Action MouseEnter=RBN_MouseEnter MouseExit=RBN_MouseExit MouseDown=RBN_MouseDown MouseUp=RBN_MouseUp"},
    {108, "RBN", 2, "RadioButton", 48, 339, 20, 20, "NPP", 1, "Leg", true, true, "Osaka−等幅", 10.0f, false, 1, nullptr, "Open=RBN_Open Action=RBN_Action MouseEnter=RBN_MouseEnter MouseExit=RBN_MouseExit MouseDown=RBN_MouseDown MouseUp=RBN_MouseUp"},
    {109, "RBN", 0, "RadioButton", 48, 298, 20, 20, "NPP", 1, "Sta", true, true, "Osaka−等幅", 10.0f, false, 0, nullptr, "Open=RBN_Open Action=RBN_Action MouseEnter=RBN_MouseEnter MouseExit=RBN_MouseExit MouseDown=RBN_MouseDown MouseUp=RBN_MouseUp"},
    {110, "CTBB", 0, "BevelButton", 168, 334, 22, 26, "NPP", 2, "M", true, true, "Osaka", 9.0f, true, 1, nullptr, "Open=CTBB_Open Action=CTBB_Action MouseExit=CTBB_MouseExit"},
    {111, "ST", 12, "Label", 73, 299, 14, 55, "NPP", 2, "HML", true, true, "Osaka", 14.0f, true, -1, nullptr, ""},
    {112, "EFC", INT32_MIN, "TextField", 101, 280, 500, 18, "NPP", 2, "", true, true, "System", 12.0f, false, -1, nullptr, "GotFocus=EFC_GotFocus KeyDown=EFC_KeyDown TextChange=EFC_TextChange Open=EFC_Open"},
    {113, "ST", 16, "Label", 47, 281, 55, 14, "NPP", 2, "コード進行", true, true, "Osaka", 12.0f, true, -1, nullptr, ""},
    {114, "RBC", 0, "RadioButton", 48, 298, 20, 20, "NPP", 2, "", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=RBC_Open Action=RBC_Action MouseEnter=RBC_MouseEnter MouseExit=RBC_MouseExit MouseDown=RBC_MouseDown"},
    {115, "RBC", 1, "RadioButton", 49, 318, 20, 20, "NPP", 2, "", true, true, "Osaka", 9.0f, false, 1, nullptr, "Open=RBC_Open Action=RBC_Action MouseEnter=RBC_MouseEnter MouseExit=RBC_MouseExit MouseDown=RBC_MouseDown"},
    {116, "RBC", 2, "RadioButton", 49, 339, 20, 20, "NPP", 2, "", true, true, "Osaka", 9.0f, false, 0, nullptr, "Open=RBC_Open Action=RBC_Action MouseEnter=RBC_MouseEnter MouseExit=RBC_MouseExit MouseDown=RBC_MouseDown"},
    {117, "CKBB", 0, "BevelButton", 168, 307, 22, 24, "NPP", 2, "C", true, true, "Osaka", 12.0f, false, 1, nullptr, "Open=CKBB_Open Action=CKBB_Action MouseExit=CKBB_MouseExit"},
    {118, "ST", 21, "Label", 70, 321, 50, 19, "NPP", 1, "ノーマル", true, true, "Osaka", 9.0f, true, -1, nullptr, ""},
    {119, "ST", 22, "Label", 70, 341, 50, 19, "NPP", 1, "レガート", true, true, "Osaka", 9.0f, true, -1, nullptr, ""},
    {120, "ST", 23, "Label", 156, 281, 50, 15, "NPP", 1, "強弱", true, true, "Osaka", 12.0f, true, -1, nullptr, ""},
};

// Entries per kind of record.
inline constexpr int kLabelEntries = 32;
// Not a count of table rows, since the table holds two Canvas rows, DCanvas 0 and PatCV. It
// belongs to a single record of this kind, so adding a canvas to the table leaves it unchanged.
inline constexpr int kCanvasEntries = 24;
// There are two GroupBox rows, GB 2 and GB 0, and this number applies to each of them separately.
inline constexpr int kGroupBoxEntries = 25;
// Applies to the eight radio buttons: two RBT, three RBN and three RBC. They share this number
// although their event lists differ in length, four pairs for RBT and six for RBN.
inline constexpr int kRadioButtonEntries = 26;
// The kind with the most rows, 91 of the 120, so a wrong number here would affect more controls
// than any other in this group.
inline constexpr int kBevelButtonEntries = 40;
// Applies to NPP, the one page panel in the table.
inline constexpr int kPagePanelEntries = 19;
// Equal to the bevel button number but kept as a constant of its own, so that either can change
// without the other. EFC is the one text field in the table.
inline constexpr int kTextFieldEntries = 40;

}  // namespace inputpanel
