/*
 * Hands the command line to the desktop program and returns its exit status.
 */
#include "desktop/program.h"

int main(int argc, char** argv) { return desktop::Main(argc, argv); }
