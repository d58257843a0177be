// napwell catches no exception: whatever the standard library would throw ends napwell through
// std::terminate's handler, std::abort (terminate_handler.cpp). Its throw helpers end it the same
// way at once, so that the exception classes they would build, with their strings and unwind
// tables, stay out of the exe.
#include <bits/functexcept.h>

#include <cstdlib>

namespace std {

void __throw_bad_alloc() { std::abort(); }
void __throw_bad_array_new_length() { std::abort(); }
void __throw_bad_function_call() { std::abort(); }
void __throw_length_error(const char*) { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }

}  // namespace std
