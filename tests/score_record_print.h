// Readable note records (the eleven values of a score file's record) in
// test failure messages.
#pragma once

#include <ostream>

#include "staff/Bars.h"

namespace bars {
inline void PrintTo(const NoteRecord& n, std::ostream* os) {
  *os << '{' << n.Left << ',' << n.Top << ',' << n.position << ',' << n.noteNo << ',' << n.nline << ',' << n.sf << ','
      << n.sib << ',' << n.ks << ',' << n.ve.toStdString() << ',' << n.dr.toStdString() << ','
      << n.note.toStdString() << '}';
}
}  // namespace bars
