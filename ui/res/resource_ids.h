#pragma once
// Resource ids, shared by napwell.rc and the code that loads the resources.
#define NAPWELL_ICON 1
#define NAPWELL_POINTER 2
#define NAPWELL_TITLE_PICTURE 3
