#include "okey/Yanlis.h"

// A test's call does not make a function called by the program.
int testCagrisi() { return TestinKi(); }
