#pragma once
// Decides whether an access token proves the sign-in account it comes with. The backend links an
// account to a device only when its check says yes; until a provider is configured, the refusing
// check below answers every sign-in with a failure, so nobody can claim another person's account.

#include <string_view>

namespace plimmo::server {

class SignInCheck {
public:
    virtual ~SignInCheck() = default;
    // Safe to call from any thread.
    virtual bool Proves(std::string_view accountId, std::string_view accessToken) = 0;
};

class RefusingSignInCheck : public SignInCheck {
public:
    bool Proves(std::string_view, std::string_view) override { return false; }
};

} // namespace plimmo::server
