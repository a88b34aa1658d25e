// Effects, metal colours, shapes and text smoothing are asked for without a chart, so each is packed whole into the
// one number that the client gets.
#pragma once

#include "core/argument.h"

namespace vizire {

// How a body reflects light.
struct Lighting {
  double ambient = 0.5, diffuse = 0.5, specular = 0.75, shininess = 8;
};

// What a `raisedEffect` argument asks for. A plain number is the width of a bevel, sunken when negative.
struct Effect {
  enum class Kind { Bevel, Glass, SoftLight, BarLight, Cylinder, FlatBorder, Phong };

  static Effect decode(int code);
  int encode() const;
  bool isNone() const { return kind == Kind::Bevel && thickness == 0; }

  Kind kind = Kind::Bevel;
  int thickness = 0;  // of a bevel, a rim or a flat border
  int direction = 8;  // an alignment: where the light comes from, or how a cylinder lies
  int glare = 3;      // 1 none, 2 narrow, 3 wide
  double startBrightness = 1, endBrightness = 1;
  Lighting lighting;
};

template <>
struct FromArgument<Effect> {
  static Effect from(const Argument& argument) {
    return argument.leavesChoice() ? Effect() : Effect::decode(argument.integer());
  }
};

// Six bits for each channel, the texture in bits 18 and 19, and above it the angle in steps of 15 degrees.
struct Metal {
  static Metal decode(Color color);
  Color encode() const;

  Color base;
  double angle = 90;
  int texture = 0;
};

// A symbol's or a bar's shape. The library packs most of them: the kind in the low 12 bits, a parameter above.
struct ShapeCode {
  enum Kind {
    None,
    Square,
    Diamond,
    Triangle,
    RightTriangle,
    LeftTriangle,
    InvertedTriangle,
    Circle,
    Cross,
    Cross2,
    FlatCircle,
    Polygon,
    Polygon2,
    Star,
    GlassSphere = 15,
    GlassSphere2,
    SolidSphere,
    Arrow = 0x800,
  };

  static std::optional<ShapeCode> decode(int code);
  static int encodeArrow(double angle, double widthRatio, double stemWidthRatio, double stemLengthRatio);

  Kind kind = Square;
  int sides = 0;
  double armWidth = 0.5;
  double angle = 0, widthRatio = 1, stemWidthRatio = 0.5, stemLengthRatio = 0.5;  // of an arrow
};

template <>
struct FromArgument<ShapeCode> {
  static ShapeCode from(const Argument& argument);
};

// A symbol's size: one number for both directions, or two packed by xySize.
struct SymbolSize {
  int encode() const;
  double width = 0, height = 0;
};

template <>
struct FromArgument<SymbolSize> {
  static SymbolSize from(const Argument& argument);
};

struct TextSmoothing {
  enum Mode { None, Unfitted, Fitted, Striped, Grey, LargeOnly = 6 };

  int encode() const;

  Mode mode = Fitted;
  double gamma = 0;  // 0: the usual
};

template <>
struct FromArgument<TextSmoothing> {
  static TextSmoothing from(const Argument& argument);
};

}  // namespace vizire
