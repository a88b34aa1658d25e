// The requests of the meters and their pointers.
#include "core/request_table.h"
#include "meter/angular_meter.h"
#include "meter/linear_meter.h"

namespace vizire {

void addMeterRequests(RequestTable& table) {
  // These entries name Meter's own methods, so the subclasses' tables below list only what each
  // adds.
  auto meter = table.of("BaseMeter");
  meter.setter<&Meter::addPointer>("addPointer(value, fillColor, edgeColor)");
  meter.setter<&Meter::setScale>("setScale(lowerLimit, upperLimit, majorTickInc, minorTickInc, microTickInc)");
  // Ends up in setScale3 with an empty format string.
  meter.setter<&Meter::setScale2>("setScale2(lowerLimit, upperLimit, labels)");
  meter.setter<&Meter::setScale3>("setScale3(lowerLimit, upperLimit, labels, formatString)");
  meter.setter<&Meter::addLabel>("addLabel(pos, label)");
  // Both queries lay the meter out before they answer, so they reflect the scale, labels and sizes
  // set up to that point.
  meter.action<&Meter::getLabel>("getLabel(i)");
  meter.action<&Meter::getTicks>("getTicks()");
  meter.setter<&Meter::setLabelStyle>("setLabelStyle(font, fontSize, fontcolor, fontAngle)");
  meter.setter<&Meter::setLabelPos>("setLabelPos(labelInside, labelOffset)");
  meter.setter<&Meter::setLabelFormat>("setLabelFormat(formatString)");
  meter.setter<&Meter::setTickLength>("setTickLength(majorLen, minorLen, microLen)");
  meter.setter<&Meter::setLineWidth>("setLineWidth(axisWidth, majorTickWidth, minorTickWidth, microTickWidth)");
  meter.setter<&Meter::setMeterColors>("setMeterColors(axisColor, labelColor, tickColor)");
  // A pointer to a virtual method still dispatches on the object, so this one entry reaches a
  // linear meter's own getCoor.
  meter.action<&Meter::getCoor>("getCoor(v)");
  meter.setter<&Meter::addColorScale>("addColorScale(colorStops, startPos, startWidth, endPos, endWidth, edgeColor)");

  auto pointer = table.of("MeterPointer");
  pointer.setter<&MeterPointer::setColor>("setColor(fillColor, edgeColor)");
  // The names in these texts need not be those in C++: setPos calls its parameter position and
  // setZOrder calls its own order. The order and number of parameters do agree. A gap as the value
  // hides the pointer.
  pointer.setter<&MeterPointer::setPos>("setPos(value)");
  // The four shape requests overwrite one another's shape, offsets and width, so the last one sent
  // decides them all.
  pointer.setter<&MeterPointer::setShape>("setShape(pointerType, lengthRatio, widthRatio)");
  pointer.setter<&MeterPointer::setShape2>("setShape2(pointerCoor, lengthRatio, widthRatio)");
  pointer.setter<&MeterPointer::setZOrder>("setZOrder(z)");
  pointer.setter<&MeterPointer::setShapeAndOffset>(
      "setShapeAndOffset(pointerType, startOffset, endOffset, widthRatio)");
  pointer.setter<&MeterPointer::setShapeAndOffset2>(
      "setShapeAndOffset2(pointerCoor, startOffset, endOffset, widthRatio)");

  auto angular = table.of("AngularMeter");
  angular.action<AngularMeter::create>("create(width, height, bgColor, edgeColor, raisedEffect)");
  angular.setter<&AngularMeter::addRing>("addRing(startRadius, endRadius, fillColor, edgeColor)");
  angular.setter<&AngularMeter::addRingSector>("addRingSector(startRadius, endRadius, a1, a2, fillColor, edgeColor)");
  angular.setter<&AngularMeter::setCap>("setCap(radius, fillColor, edgeColor)");
  angular.setter<&AngularMeter::setMeter>("setMeter(cx, cy, radius, startAngle, endAngle)");
  angular.setter<&AngularMeter::addZone>("addZone(startValue, endValue, startRadius, endRadius, fillColor, edgeColor)");
  angular.setter<&AngularMeter::addZone2>("addZone2(startValue, endValue, fillColor, edgeColor)");
  angular.setter<&AngularMeter::addScaleBackground>(
      "addScaleBackground(bgRadius, fillColor, edgeWidth, edgeColor, scaleRadius, startAngle, endAngle)");
  angular.setter<&AngularMeter::addGlare>("addGlare(radius, span, rotate, glareRadius, intensity)");
  angular.setter<&AngularMeter::setCap2>(
      "setCap2(backColor, frontColor, frontEdgeColor, lightingRatio, "
      "backRadiusRatio, frontRadiusRatio, frontEdgeWidthRatio)");
  // The parameters are those of addPointer followed by those of setShapeAndOffset.
  angular.setter<&AngularMeter::addPointer2>(
      "addPointer2(value, fillColor, edgeColor, pointerType, startOffset, endOffset, widthRatio)");
  angular.action<&AngularMeter::relativeRadialGradient>("relativeRadialGradient(gradient, radius)");
  angular.action<&AngularMeter::relativeLinearGradient>("relativeLinearGradient(gradient, angle, radius)");

  auto linear = table.of("LinearMeter");
  // A static function, since there is no meter yet to call it on; the other entries here are
  // members of an existing one.
  linear.action<LinearMeter::create>("create(width, height, bgColor, edgeColor, raisedEffect)");
  linear.setter<&LinearMeter::setMeter>("setMeter(leftX, topY, width, height, axisPos, isReversed)");
  linear.setter<&LinearMeter::setRail>("setRail(railColor, railWidth, railOffset)");
  // The name also stands under AngularMeter with other parameters, radii among them, so the two
  // texts must be kept apart when either changes.
  linear.setter<&LinearMeter::addZone>("addZone(startValue, endValue, color, label)");
  linear.setter<&LinearMeter::addBar>("addBar(startValue, endValue, color, effect, roundedCorners)");
}

}  // namespace vizire
