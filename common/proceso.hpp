#pragma once
// The process itself, before anything else runs in it.

// A model of thousands of bars holds hundreds of MB in small blocks, and on the machines the suite
// runs on each 4 kB page the heap touches for the first time costs a fault that takes as long as
// building a bar. The C library's heap can back itself with 2 MB pages instead, but it reads that
// setting (the GLIBC_TUNABLES variable) only when a process starts: when the setting is absent,
// the process starts itself again, once, with it added to its environment; the command line stays
// as it was. Anything that fails leaves the process running as it is. A setting the user gave
// (even one that turns the pages off) is kept. Call it first thing in main(), never from a test.
void reinicia_con_paginas_grandes(char** argv);

// True when the user asked for the debug listings of the engines (the GOLT_DEPURACION environment
// variable set to anything but "" or "0"). Without it no debug listing is written.
bool depuracion_pedida();
