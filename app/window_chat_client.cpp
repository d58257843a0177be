/*
 * Each call goes to the free function of the same name; without the napwell:: qualifier it would
 * find the member itself.
 */
#include "app/window_chat_client.h"

#include "client/instant_messages.h"
#include "client/lookups.h"

namespace napwell {

std::string WindowChatClient::ReadSignedOnName() { return napwell::ReadSignedOnName(ops_); }

void WindowChatClient::SetInstantMessagesOn() { napwell::SetInstantMessagesOn(ops_, loop_); }

void WindowChatClient::SetInstantMessagesOff() { napwell::SetInstantMessagesOff(ops_, loop_); }

}  // namespace napwell
