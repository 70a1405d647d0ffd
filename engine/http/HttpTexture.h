#pragma once
// Pictures that come back from a request (a download, or a "file://" read of the data folder) as
// textures:
//
//   engine::HttpOperation op = http->Send(engine::HttpRequest::Get("file://" + folder + "/Prev_1.jpg"));
//   co_await op.Completion();
//   if (std::shared_ptr<engine::Texture2D> texture = engine::TextureFromResponse(op.response())) ...

#include "engine/http/HttpResponse.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace engine {

// The response's body decoded as PNG or JPEG, named after its address (size limits in Texture2D.h).
// nullptr when the request failed or the bytes are no picture (that is logged, with the address).
std::shared_ptr<Texture2D> TextureFromResponse(const HttpResponse& response);

} // namespace engine
