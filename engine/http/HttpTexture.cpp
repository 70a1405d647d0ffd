/*
 * Turns a successful response into a texture, named before decoding starts, and gives nullptr when
 * either step fails.
 */
#include "engine/http/HttpTexture.h"

namespace engine {

std::shared_ptr<Texture2D> TextureFromResponse(const HttpResponse& response) {
    if (!response.IsSuccess()) return nullptr;
    auto texture = std::make_shared<Texture2D>();
    texture->SetName(response.url);
    if (!texture->LoadImage(response.body)) return nullptr;
    return texture;
}

} // namespace engine
