/*
 * Splits the command line into run_under_wine's own options and the command to run, and settles
 * which display that command is offered.
 */
#include "tests/e2e/run_under_wine_options.h"

#include <stdexcept>

namespace e2e {

RunUnderWineOptions ParseRunUnderWineArgs(const std::vector<std::string>& args) {
  RunUnderWineOptions options;
  auto word = args.begin();
  const auto value_of = [&](const std::string& option) {
    // Moves the loop's own iterator onto the value, so the loop's next step passes it; a value may
    // therefore start with "-".
    if (++word == args.end()) throw std::invalid_argument(option + " needs a value");
    return *word;
  };
  for (; word != args.end(); ++word) {
    if (*word == "--") {
      ++word;
      break;
    }
    // The first plain word starts the command, so later options, even "--xvfb", belong to the
    // command.
    if (!word->starts_with("-")) break;
    if (*word == "--xvfb") {
      options.own_display = true;
    } else if (*word == "--prefix") {
      options.prefix = value_of(*word);
    } else if (*word == "--log-dir") {
      options.log_dir = value_of(*word);
    } else {
      throw std::invalid_argument("unknown option " + *word);
    }
  }
  options.command.assign(word, args.end());
  if (options.command.empty()) throw std::invalid_argument("no command to run");
  return options;
}

std::string GivenDisplay(const RunUnderWineOptions& options, const char* display_variable) {
  if (options.own_display || display_variable == nullptr) return "";
  return display_variable;
}

}  // namespace e2e
