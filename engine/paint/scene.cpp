/*
 * Builds scenes and keeps two running totals, the number of items and the depth of nesting, so
 * that neither needs a walk through the tree.
 */
#include "paint/scene.h"

namespace vizire {

Picture Picture::of(std::shared_ptr<const Bitmap> bitmap) {
  // Read before the bitmap is moved away below.
  const Size size = bitmap->size();
  const auto scene = std::make_shared<Scene>();
  scene->add(item::Image{std::move(bitmap), Rect::at({}, size)});
  return {size, scene};
}

Path item::Text::outline() const {
  Path path;
  for (const Glyph& glyph : glyphs) {
    path.append(font->outline(glyph.index).mapped([&](Point p) {
      return origin + turned({glyph.offset + p.x * em.width, glyph.rise + p.y * em.height}, angle);
    }));
  }
  return path;
}

void Scene::add(Item item) {
  const Scene* inner = nullptr;
  if (const auto* group = std::get_if<item::Group>(&item)) inner = group->scene.get();
  if (const auto* stamps = std::get_if<item::Stamps>(&item)) inner = stamps->picture.scene.get();
  const Scene* pixels = nullptr;
  if (const auto* group = std::get_if<item::Group>(&item)) pixels = group->asPixels.get();
  // The raw pointers outlive this move, as the stored item still owns their scenes.
  items_.push_back(std::move(item));
  weight_ += 1 + (inner ? inner->weight_ : 0) + (pixels ? pixels->weight_ : 0);
  if (inner) depth_ = std::max(depth_, inner->depth_ + 1);
  if (pixels) depth_ = std::max(depth_, pixels->depth_ + 1);
}

void Scene::append(Scene other) {
  items_.insert(items_.end(), std::make_move_iterator(other.items_.begin()),
                std::make_move_iterator(other.items_.end()));
  weight_ += other.weight_;
  // Appended items become siblings, so the depth takes the larger value and does not add up.
  depth_ = std::max(depth_, other.depth_);
}

}  // namespace vizire
