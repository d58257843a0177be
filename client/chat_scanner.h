#pragma once
// Watches the current room's transcript and raises one event per new line said there.
#include <functional>
#include <string>

namespace napwell {

using ChatLineHandler = std::function<void(const std::string& speaker, const std::string& text)>;

class ChatScanner {
 public:
  virtual ~ChatScanner() = default;
  // Begins watching the room found now; what its transcript holds already is history.
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

}  // namespace napwell
