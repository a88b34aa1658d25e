Option Explicit
Dim z : Set z = CreateObject("Zintaro.API")

' A radar of four points on a white chart, its radial axis held past the chart's own variable.
Dim chart : Set chart = z.PolarChart(200, 200, &HFFFFFF)
chart.setPlotArea 100, 100, 80
chart.setGridColor z.Transparent, 0, z.Transparent, 0
Dim radial : Set radial = chart.RadialAxis()
radial.setLinearScale 0, 10
Call chart.AngularAxis().setLabels(Array("N", "E", "S", "W"))
Dim area : Set area = chart.addAreaLayer(Array(10, 5, 10, 5), &HFF0000, "Area")
Check "the layer's class", TypeName(area), "_PolarAreaLayer"
Check "east, half way out", chart.getXCoor(5, 1), 140
Check "south, at the rim", chart.getYCoor(10, 2), 180
Check "its hot spot", area.getImageCoor(1), "shape=""circle"" coords=""140,100,5"""
Check "a label of the rim", chart.AngularAxis().getLabel(3), "W"
Set chart = Nothing
Check "the axis keeps the chart", radial.getMaxValue(), 10

' An arrow pointing right from the centre, 40 pixels long on the radial scale.
Dim field : Set field = z.PolarChart(200, 200, &HFFFFFF)
field.setPlotArea 100, 100, 80
field.setGridColor z.Transparent, 0, z.Transparent, 0
field.RadialAxis().setLinearScale 0, 10
Dim arrows : Set arrows = field.addVectorLayer(Array(0), Array(0), Array(5), Array(90), 0, &H0000FF)
arrows.setLineWidth 3
arrows.setArrowHead 9
Dim picture : Set picture = field.makeChart3()
Check "on the stem", Hex(picture.getPixel(120, 100)), "FF"
Check "behind the start", Hex(picture.getPixel(90, 100)), "FFFFFF"
Check "a spline's own class", TypeName(field.addSplineLineLayer(Array(1, 2, 3))), "_PolarSplineLineLayer"

Done
