#pragma once
// A row of the chat friend list, as the backend client fills it once the backend named the friend:
// the row keeps the name and adds it to its chat client's friend list. Implemented by the row's
// component; the client looks for it on the row's object, and skips a row that is gone.

#include <string>

namespace plimmo {

class FriendButtonChatCalls {
public:
    virtual ~FriendButtonChatCalls() = default;
    virtual void SetUsername(const std::string& username) = 0;
    virtual void AddFriendToList(const std::string& username) = 0;
};

} // namespace plimmo
