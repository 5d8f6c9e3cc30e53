// The main window's life: creation, the accessor, destruction.
#include "app/MW.h"

namespace {
// The one main window, registered from the start of its construction so that
// code reached while it is being built finds it, and kept while it closes.
MW_MW* g_instance = nullptr;
}  // namespace

MW_MW::MW_MW() {
  if (!g_instance) g_instance = this;
  NoteChanged = false;
}

MW_MW::~MW_MW() {
  if (g_instance == this) g_instance = nullptr;
}

MW_MW* MWIfExists() { return g_instance; }

MW_MW& MW() {
  if (!g_instance) {
    auto* w = new MW_MW();  // registers itself
    if (auto* app = fw::CurrentApplication()) app->SetMainWindow(w);
    w->Build();
  }
  return *g_instance;
}
