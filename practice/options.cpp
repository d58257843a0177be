/*
 * Reads the command line as pairs of option and value. Window, sign-on and room options fill
 * Options directly; behaviour options are rewritten as commands, tried out by the parser for their
 * verb, and queued in order. The first error ends the parse with a text, so a caller never gets
 * half-filled options.
 */
#include "practice/options.h"

#include <charconv>
#include <chrono>
#include <optional>

#include "practice/faults.h"
#include "practice/network_commands.h"
#include "practice/reads_as.h"

namespace practice {
namespace {

// The comma is tested against end before it is read, because the text may stop after the first
// number. A minus sign is allowed and blanks are not: "-20,40" passes, "20, 40" fails. On failure
// first may already be overwritten.
bool ParsePair(const std::string& text, int& first, int& second) {
  const char* end = text.data() + text.size();
  auto [comma, error] = std::from_chars(text.data(), end, first);
  if (error != std::errc() || comma == end || *comma != ',') return false;
  auto [rest, second_error] = std::from_chars(comma + 1, end, second);
  return second_error == std::errc() && rest == end;
}

// Empty parts are kept, so "60,,5" gives three words and the number parsers can refuse the middle
// one.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos;) {
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The behaviour's command an option stands for, or none when the option is not one of them.
std::optional<Command> BehaviourCommand(const std::string& name, const std::string& value) {
  std::vector<std::string> values = SplitAtCommas(value);
  if (name == "--echo") return Command{"echo", values};
  if (name == "--slowreads") return Command{"slowreads", values};
  if (name == "--hang") return Command{"hang", values};
  if (name == "--lose") {
    values.insert(values.begin(), "rate");
    return Command{"lose", values};
  }
  // The value stays unsplit here, so "5,6" remains one word and fails as a number.
  if (name == "--lose-next") return Command{"lose", {"next", value}};
  if (name == "--reads-as") return Command{"readsas", values};
  if (name == "--fault") return Command{"fault", values};
  return std::nullopt;
}

bool IsValidBehaviourCommand(const Command& command) {
  if (command.verb == "readsas") return ParseReadsAs(command.args).has_value();
  if (command.verb == "fault") {
    // ApplyFault is itself the check, so it runs on a throwaway Faults; an empty result means
    // success, hence the negation. It throws on an empty list, so the emptiness test must come
    // first.
    Faults scratch;
    return !command.args.empty() && !ApplyFault(scratch, command.args);
  }
  if (command.verb == "echo") return ParseEcho(command.args).has_value();
  if (command.verb == "lose") return ParseLoss(command.args).has_value();
  if (command.verb == "slowreads") {
    return ParseSlowReads(command.args, std::chrono::steady_clock::now()).has_value();
  }
  // Only hang is left here; a verb added to BehaviourCommand needs its own test above, or its
  // arguments are judged as a hang's.
  return ParseHang(command.args).has_value();
}

}  // namespace

std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (i + 1 == args.size()) return "missing value after " + name;
    const std::string& value = args[++i];
    if (name == "--at") {
      if (!ParsePair(value, options.x, options.y)) return "--at takes X,Y";
    } else if (name == "--size") {
      if (!ParsePair(value, options.width, options.height)) return "--size takes W,H";
    } else if (name == "--signon") {
      options.signon = value;
    } else if (name == "--room") {
      options.rooms.push_back(value);
    } else if (std::optional<Command> command = BehaviourCommand(name, value)) {
      if (!IsValidBehaviourCommand(*command)) return "bad value after " + name + ": " + value;
      options.behaviours.push_back(std::move(*command));
    } else {
      return "unknown option " + name;
    }
  }
  return options;
}

}  // namespace practice
