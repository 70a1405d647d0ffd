#pragma once
// Reading "file://" addresses: the pictures the app keeps in its data folder come back through the same
// request path as downloads. Only "file://" + an absolute path is read, and only a regular file
// (a device or a pipe could block the frame); paths with a ".." segment are refused, so an address
// built from a folder and a name cannot climb out of the folder.

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

#include <cstddef>
#include <string_view>

namespace engine::detail {

class FileUrl {
public:
    static constexpr std::string_view kScheme = "file://";

    // The address starts with "file://" (the scheme's case ignored).
    static bool Is(std::string_view url);
    // The file's bytes as a success with status 0; a network error naming the cause otherwise, also
    // for a method other than GET and for a file over maxBytes.
    static HttpResponse Read(const HttpRequest& request, std::size_t maxBytes);
};

} // namespace engine::detail
