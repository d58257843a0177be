#include <windows.h>

#include <optional>

#include "app/client_check_command.h"
#include "app/napwell_app.h"
#include "app/single_instance.h"
#include "ui/win32/running_main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  if (const std::optional<int> exit_code = napwell::RunClientCheckIfAsked()) return *exit_code;
  if (!napwell::ClaimTheOnlyNapwell()) {
    napwell::BringRunningMainWindowToFront();
    return 0;
  }
  napwell::NapwellApp app(instance);
  app.Run();
  return 1;  // the message queue failed
}
