#include <windows.h>

#include "app/napwell_app.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  napwell::NapwellApp app(instance);
  return app.Run();
}
