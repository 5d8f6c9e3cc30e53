// The program's one menu bar: File, Edit, accompaniment patterns, scales,
// chord progressions and Help.
//
// The bar is data. It is built completely on the first MenuBarInstance()
// call (the application object's, at start-up) and never changes its
// structure afterwards; the program only moves check marks and enables
// entries. The application object and the main window hold the same bar.
//
// Entries are found by Name, the members of an item array by Name and Index
// (EditBar 0-6, sep 0-5, patt 0-40, msep 0-2, Scales 0-35, cordpatt 0-17;
// the index of patt, Scales and cordpatt is the pattern, scale or
// progression number).
//
// The application menu. about and prefarance are ApplicationMenuItems of the
// Help menu: the menu layer (framework/Menu.h) leaves them out of the Help
// menu and shows them, in build order, in the application menu that it puts
// before the bar's own menus, titled "Chordwell", followed by a separator
// and "Chordwellを終了" (Cmd+Q), which runs the application's Quit and so the
// main window's close request. The Help menu as the user sees it holds only
// "Chordwell ヘルプ".
#pragma once

#include "framework/Menu.h"

class Menu_Menu : public fw::MenuBar {
 public:
  Menu_Menu() = default;

  // Builds the six menus in their order in the bar. Run once, on a bar that
  // is already held by a shared reference.
  void Constructor();

  // Each appends one menu to the bar and then its entries to that menu.
  virtual void Untitled0();  // File
  virtual void Untitled1();  // Edit
  virtual void Untitled2();  // accompaniment patterns
  virtual void Untitled3();  // scales
  virtual void Untitled4();  // chord progressions
  virtual void Untitled5();  // Help
};

// The single menu bar, built on the first call; every call returns the
// same bar.
fw::Shared<fw::MenuItem> MenuBarInstance();

// Lets go of the program's own reference at program end (the bar lives on
// while windows still hold it).
void ReleaseMenuBarInstance();
