/*
 * Passes the command line to RunChordwell, whose result becomes the exit status.
 */
#include "app/App.h"

int main(int argc, char** argv) { return RunChordwell(argc, argv); }
