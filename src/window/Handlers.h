// The program's event handlers by name: the members of MW_MW that the
// design files bind to the controls' events ("on Action -> RBT_Action").
#pragma once

#include <QString>
#include <string_view>
#include <vector>

#include "framework/Control.h"

class MW_MW;

struct Handler {
  const char* name;   // "RBT_Action", the member of MW_MW
  const char* event;  // "Action", the event it serves
  const char* cls;    // "fw::RadioButton", the class it takes
  // Binds the handler to the control's event; false when the control is not
  // of the handler's class (nothing is bound then).
  bool (*bind)(fw::Control* c, MW_MW* w, const QString& name);
};

// Every handler, grouped by the controls that use it.
const std::vector<Handler>& Handlers();

// The handler of this name; nullptr when the program has none.
const Handler* FindHandler(std::string_view name);
