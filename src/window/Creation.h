// The creation of the main window's controls from their designs (Design.h).
//
// Each control is made, in creation order, as follows: a new object of its
// class (a set member of its set's class, with Constructor(index); a single
// control of its kind's framework class), added to the window under its
// name, given its pictures, its design record applied, its events bound.
// The run-time constructors of the control sets repeat the last three steps
// with their set's template.
#pragma once

#include <QStringList>

#include "window/Design.h"

class MW_MW;
namespace fw {
class Control;
}

namespace creation {

// The picture files the designs give the controls, each once, in creation
// order.
QStringList DesignPictureFiles();

// Makes every control of creation step `step` (CreateControls<step>).
void CreateStep(MW_MW* w, int step);

// The steps after adding; each throws fw::RuntimeException, naming the
// control and its design file, when the design asks for something the
// program does not have.
void GivePictures(fw::Control* c, const ControlDesign& d);
void ApplyDesign(fw::Control* c, const ControlDesign& d);
void BindHandlers(fw::Control* c, const ControlDesign& d, MW_MW* w);

}  // namespace creation
