// A plain-text dump of every control of the main window as its creation
// leaves it: name, index, class, container and page, the pictures set on it,
// every entry of its design record with the value the control now holds,
// and the handler bound to each of its events.
#pragma once

#include <QString>

class MW_MW;

// The dump of a window after its Layout and CreateControls.
QString DumpCreatedControls(MW_MW& w);
