#include "threed/projection.h"

namespace vizire {

View::View(Point center, Vec3 boxSize, double elevation, double rotation, double twist, double perspective)
    : center_(center) {
  const double r = radians(rotation), e = radians(elevation), t = radians(twist);
  // Turned about z: x comes towards the viewer as the rotation grows.
  const auto turn = [&](Vec3 p) {
    const Vec3 a{p.x * std::cos(r) + p.y * std::sin(r), -p.x * std::sin(r) + p.y * std::cos(r), p.z};
    // Tilted: what lies away from the viewer rises on the screen as the elevation grows.
    const Vec3 b{a.x, a.z * std::cos(e) + a.y * std::sin(e), -a.y * std::cos(e) + a.z * std::sin(e)};
    return Vec3{b.x * std::cos(t) - b.y * std::sin(t), b.x * std::sin(t) + b.y * std::cos(t), b.z};
  };
  const Vec3 ex = turn({1, 0, 0}), ey = turn({0, 1, 0}), ez = turn({0, 0, 1});
  xx_ = ex.x, yx_ = ex.y, zx_ = ex.z;
  xy_ = ey.x, yy_ = ey.y, zy_ = ey.z;
  xz_ = ez.x, yz_ = ez.y, zz_ = ez.z;
  if (perspective > 0) {
    // The corners reach this far towards and away from the viewer; near over far is 1 + perspective / 100.
    double reach = 0;
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner{(i & 1 ? 0.5 : -0.5) * boxSize.x, (i & 2 ? 0.5 : -0.5) * boxSize.y,
                        (i & 4 ? 0.5 : -0.5) * boxSize.z};
      reach = std::max(reach, std::abs(toEye(corner).z));
    }
    const double ratio = 1 + perspective / 100;
    eyeDistance_ = std::max(reach, 1e-9) * (ratio + 1) / (ratio - 1);
  }
}

Vec3 View::toEye(Vec3 p) const {
  return {xx_ * p.x + xy_ * p.y + xz_ * p.z, yx_ * p.x + yy_ * p.y + yz_ * p.z, zx_ * p.x + zy_ * p.y + zz_ * p.z};
}

Vec3 View::normalToEye(Vec3 n) const { return normalized(toEye(n)); }

Point View::project(Vec3 world) const {
  const Vec3 eye = toEye(world);
  const double scale = eyeDistance_ > 0 ? eyeDistance_ / std::max(eyeDistance_ - eye.z, 1e-6) : 1;
  return {center_.x + eye.x * scale, center_.y - eye.y * scale};
}

}  // namespace vizire
