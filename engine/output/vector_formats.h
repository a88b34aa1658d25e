#pragma once

#include "paint/scene.h"

namespace vizire {

struct VectorOptions {
  // The size at which the picture is shown, in pixels at 96 dpi. With one given, the other keeps the proportion.
  Size shownSize(Size own) const;

  std::optional<double> width, height;
  std::optional<Rgba> leftOut;  // areas of exactly this colour are not drawn
};

struct Page {
  Picture picture;
  VectorOptions options;
};

std::string writeSvg(const Page& page);
Bytes writePdf(std::span<const Page> pages);

// For both writers: the stamps within `visible` as one image.
std::optional<item::Image> stampsAsImage(const item::Stamps& stamps, const Rect& visible);

// For both writers: the part of the path that matters within `visible`. Readers of either format go wrong on
// coordinates that lie very far out.
Path withinReach(const Path& path, const Rect& visible);

}  // namespace vizire
