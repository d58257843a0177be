#pragma once
// What the client's windows tell the practice room, and what they ask of it.
#include <windows.h>

#include <string>

#include "practice/reads_as.h"

namespace practice {

class RoomWindow;
class ImWindow;

enum class TranscriptMessage { Length, Text };  // WM_GETTEXTLENGTH, WM_GETTEXT

class ClientEvents {
 public:
  // Enter in a room's chat input box, before its line is taken; a slow client takes its time here.
  virtual void OnChatEnter(RoomWindow& room) = 0;
  // Enter in a room's chat input box, or its send icon; the text is in ANSI bytes.
  virtual void OnChatInput(RoomWindow& room, const std::string& text) = 0;
  // A room's transcript is about to answer a message of a read; a busy client answers late.
  virtual void OnTranscriptRead(TranscriptMessage message) = 0;
  // What the rooms' transcripts answer to a read.
  virtual ReadsAs TranscriptReadsAs() const = 0;
  // The send icon of an instant message window was pressed.
  virtual void OnInstantMessageSend(ImWindow& im, const std::string& text) = 0;
  // An MDI child or a message box is being destroyed; its caption can still be read.
  virtual void OnWindowGone(HWND window) = 0;

 protected:
  ~ClientEvents() = default;
};

}  // namespace practice
