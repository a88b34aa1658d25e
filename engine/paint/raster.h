#pragma once

#include "paint/scene.h"

namespace vizire {

Bitmap rasterize(const Picture& picture);

// Draws items over what the bitmap holds, with the scene's origin at `offset`.
void rasterize(std::span<const Scene::Item> items, Bitmap& target, Point offset = {});

}  // namespace vizire
