// The program's entry point: the toolkit's application macro, which checks the
// toolkit's build signature and creates the StreetApp.
#include "app/Ruvalis.h"

wxIMPLEMENT_APP(StreetApp);
