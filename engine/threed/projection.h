// How a point of the plot box is seen: turned, tilted, twisted and put in perspective, onto the chart's pixels.
#pragma once

#include "core/geometry.h"

namespace vizire {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator*(Vec3 a, double f) { return {a.x * f, a.y * f, a.z * f}; }
constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline Vec3 normalized(Vec3 a) {
  const double size = std::sqrt(dot(a, a));
  return size > 0 ? a * (1 / size) : Vec3{0, 0, 1};
}

// The box is centred on the origin in pixels: x to the right, y away from the viewer and z up, before it is turned.
// Rotation turns it clockwise about z as seen from above, elevation tilts it towards the viewer, twist turns the
// picture about the line of sight, and perspective makes the nearest corner that many percent larger than the
// farthest.
class View {
 public:
  View() = default;
  View(Point center, Vec3 boxSize, double elevation, double rotation, double twist, double perspective);

  // In eye space: x to the right, y up, z towards the viewer.
  Vec3 toEye(Vec3 world) const;
  Vec3 normalToEye(Vec3 normal) const;
  Point project(Vec3 world) const;
  // Larger is farther from the viewer.
  double depthOf(Vec3 world) const { return -toEye(world).z; }

  Point center() const { return center_; }

 private:
  Point center_;
  double xx_ = 1, xy_ = 0, xz_ = 0, yx_ = 0, yy_ = 1, yz_ = 0, zx_ = 0, zy_ = 0, zz_ = 1;  // rows of the turn
  double eyeDistance_ = 0;                                                                 // 0: parallel
};

}  // namespace vizire
