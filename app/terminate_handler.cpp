// An uncaught exception ends napwell through std::abort. libstdc++'s default handler would print
// the exception's demangled type to stderr, which a GUI program does not have; replacing it keeps
// the demangler and the printf machinery it needs out of the exe (about 70 KB).
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
