Option Explicit
Dim z : Set z = CreateObject("Zintaro.API")

' The numbers of an image map area's coords.
Function CoordsOf(area)
  Dim first : first = InStr(area, "coords=""") + 8
  CoordsOf = Split(Mid(area, first, InStr(first, area, """") - first), ",")
End Function

' How far a sector's corners reach from the centre of its pie.
Function ReachOf(sector, cx, cy)
  Dim c, i, d : c = CoordsOf(sector.getImageCoor())
  ReachOf = 0
  For i = 0 To UBound(c) - 1 Step 2
    d = Sqr((CDbl(c(i)) - cx) ^ 2 + (CDbl(c(i + 1)) - cy) ^ 2)
    If d > ReachOf Then ReachOf = d
  Next
End Function

' Whether a label's rectangle lies within the picture.
Function Inside(area, width, height)
  Dim c : c = CoordsOf(area)
  Inside = CDbl(c(0)) >= 0 And CDbl(c(1)) >= 0 And CDbl(c(2)) <= width And CDbl(c(3)) <= height
End Function

Function IsDark(colour)
  IsDark = (colour And &H808080) = 0
End Function

Dim names : names = Array("Renewable energy from offshore wind farms", "Natural gas from the northern pipeline", _
                          "Coal from the old power stations", "Nuclear power from the two reactors", _
                          "Imports over the interconnectors")
Dim values : values = Array(10, 17, 24, 31, 38)
Dim i

' A pie with long names keeps a usable size: on 500 x 400 it could reach 196 from its centre, and keeps 0.3 of that.
Dim pie : Set pie = z.PieChart(500, 400, &HFFFFFF)
pie.setData values, names
For i = 0 To 4
  Check "sector " & i & " keeps a usable size", ReachOf(pie.sector(i), 250, 200) >= 58, True
  Check "its label is inside", Inside(pie.sector(i).getLabelCoor(), 500, 400), True
Next
pie.makeChart "pie_with_long_names.png"

' Sized by the script, it stays where it was put, and its labels still come inside.
pie.setPieSize 250, 200, 150
For i = 0 To 4
  Check "sector " & i & " where the script put it", Abs(ReachOf(pie.sector(i), 250, 200) - 150) <= 1.5, True
  Check "its label is inside", Inside(pie.sector(i).getLabelCoor(), 500, 400), True
Next

' Eighty sectors keep their labels in the picture.
Dim many(79), manyNames(79), labelled
For i = 0 To 79
  many(i) = 1 + (i * 3) Mod 40
  manyNames(i) = "Item " & (i + 1)
Next
Set pie = z.PieChart(500, 400, &HFFFFFF)
pie.setData many, manyNames
labelled = 0
For i = 0 To 79
  If pie.sector(i).getLabelCoor() <> "" Then
    labelled = labelled + 1
    If Not Inside(pie.sector(i).getLabelCoor(), 500, 400) Then Check "label " & i & " is inside", False, True
  End If
Next
Check "most of eighty labels are labelled", labelled >= 60, True
pie.makeChart "pie_of_80_sectors.png"

' A row legend under a title keeps its room: the pie starts below it.
Set pie = z.PieChart(400, 300, &HFFFFFF)
pie.setData values, Array("Apples", "Pears", "Plums", "Figs", "Limes")
pie.addTitle "Fruit sold"
Dim legend : Set legend = pie.addLegend(200, 30, False)
legend.setAlignment z.TopCenter
Dim legendBottom : legendBottom = legend.getTopY() + legend.getHeight()
Dim c, lowest, k
For i = 0 To 4
  c = CoordsOf(pie.sector(i).getImageCoor())
  lowest = 1000

  For k = 1 To UBound(c) Step 2
    If CDbl(c(k)) < lowest Then lowest = CDbl(c(k))
  Next
  Check "sector " & i & " below the legend", lowest >= legendBottom, True
  c = CoordsOf(pie.sector(i).getLabelCoor())
  Check "its label below the legend", CDbl(c(1)) >= legendBottom, True
Next
pie.makeChart "pie_with_a_legend.png"

' The XY chart's own legend keeps off the y axis and its labels.
Dim xy : Set xy = z.XYChart(500, 300, &HFFFFFF)
Dim layer : Set layer = xy.addLineLayer2()
For i = 1 To 3
  Call layer.addDataSet(Array(10 * i, 12 * i, 15 * i, 13 * i), -1, "Series " & i)
Next
Set legend = xy.getLegend()
Check "the y axis right of the legend", _
      xy.getPlotArea().getLeftX() - xy.yAxis().getThickness() >= legend.getLeftX() + legend.getWidth(), True

' Twelve entries in a row on 600 wrap at the chart's edge, and the plot area leaves them room.
Set xy = z.XYChart(600, 300, &HFFFFFF)
Set layer = xy.addLineLayer2()
For i = 1 To 12
  Call layer.addDataSet(Array(i, i + 2, i + 1), -1, "Series " & i)
Next
Set legend = xy.addLegend(300, 5, False, "", 10)
legend.setAlignment z.TopCenter
Check "the row within the chart", legend.getLeftX() >= 0 And legend.getLeftX() + legend.getWidth() <= 600, True
Check "in two rows of some 20 pixels", legend.getHeight() > 35, True
Check "the plot area below the legend", xy.getPlotArea().getTopY() >= legend.getTopY() + legend.getHeight(), True
xy.makeChart "row_of_twelve.png"

' Stacked labels: values -50 to 100 on a plot from y 50 to 250, so v stands at 250 - (v + 50) x 4 / 3. The
' segments of 40 and 40 span y 183 to 130 and 130 to 77: each label in its middle, the total above 77.
Set xy = z.XYChart(300, 300, &HFFFFFF)
xy.setPlotArea 50, 50, 200, 200, &HFFFFFF, -1, -1, -1, -1
xy.yAxis().setLinearScale -50, 100, 50
Set layer = xy.addBarLayer2(z.Stack)
Call layer.addDataSet(Array(40), &HFFFF00, "a")
Call layer.addDataSet(Array(40), &H00FFFF&, "b")
layer.setDataLabelFormat "{value}"
layer.setAggregateLabelFormat "{value}"
Dim picture : Set picture = xy.makeChart3()
Function DarkIn(d, x0, x1, y0, y1)
  Dim x, y
  DarkIn = 0
  For y = y0 To y1
    For x = x0 To x1
      If IsDark(d.getPixel(x, y)) Then DarkIn = DarkIn + 1
    Next
  Next
End Function
Check "the first segment's label in its middle", DarkIn(picture, 140, 160, 152, 162) > 5, True
Check "nothing just above the first segment", DarkIn(picture, 140, 160, 114, 127), 0
Check "the second segment's label in its middle", DarkIn(picture, 140, 160, 98, 108) > 5, True
Check "the total above the stack", DarkIn(picture, 140, 160, 62, 73) > 5, True
xy.makeChart "stacked_labels.png"

' The top layer of a pyramid from y 20 to 180 holds its centre label at its middle, near y 60.
Dim pyramid : Set pyramid = z.PyramidChart(200, 200, &HFFFFFF)
pyramid.setPyramidSize 100, 100, 80, 160
pyramid.setData Array(1, 1), Array("a", "b")
pyramid.setColors2 8, Array(&HFFCC00, &H66CCFF)
pyramid.setRightLabel ""
pyramid.setCenterLabel "{label}", "", 12, &H000000
Set picture = pyramid.makeChart3()
Check "the top layer's label", DarkIn(picture, 90, 110, 50, 70) > 5, True
pyramid.makeChart "pyramid_top_label.png"

' Pie label boxes of the main colour take their sector's.
Set pie = z.PieChart(200, 200, &HFFFFFF)
pie.setPieSize 100, 100, 80
pie.setData Array(1, 1, 1, 1), Array("A", "B", "C", "D")
pie.setColors2 8, Array(&HFF0000, &H00FF00, &H0000FF, &HFFFF00)
pie.setLabelFormat "{label}"
pie.setLabelPos -40
pie.setLabelStyle("", 10).setBackground z.SameAsMainColor
c = CoordsOf(pie.sector(2).getLabelCoor())
Set picture = pie.makeChart3()
Check "the label box of the blue sector", Hex(picture.getPixel(CDbl(c(0)) + 1, CDbl(c(1)) + 1) And &HFFFFFF), "FF"
pie.makeChart "pie_label_boxes.png"

' The areas of an image map, each to be read with CoordsOf; the first part, before them, is empty of areas.
Function AreasOf(map)
  AreasOf = Split(map, "<area")
End Function

' A surface seen square on from 30 degrees up fits the picture with its labels and titles; the depth axis keeps its
' labels, at the right edge, clear of the upright axis's labels at the left.
Dim xs(9), ys(9), zs(99), j, surface, area, depthAreas, uprightAreas, uprightRight
For i = 0 To 9 : xs(i) = i : ys(i) = i * 10 : Next
For i = 0 To 9
  For j = 0 To 9 : zs(j * 10 + i) = Sin(i / 2) * Cos(j / 3) * 50 : Next
Next
Set surface = z.SurfaceChart(420, 380, &HFFFFFF)
surface.setViewAngle 30
surface.setData xs, ys, zs
surface.xAxis().setTitle "X axis title"
surface.yAxis().setTitle "Y axis title"
surface.zAxis().setTitle "Z axis title"
depthAreas = AreasOf(surface.yAxis().getHTMLImageMap("x"))
uprightAreas = AreasOf(surface.zAxis().getHTMLImageMap("x"))
Check "the depth axis keeps labels", UBound(depthAreas) >= 2, True
area = CoordsOf(uprightAreas(1)) : uprightRight = CDbl(area(2))
For i = 1 To UBound(depthAreas)
  area = CoordsOf(depthAreas(i))
  Check "a depth label right of the upright labels", CDbl(area(0)) > uprightRight + 100, True
  Check "a depth label inside", CDbl(area(2)) <= 420 And CDbl(area(3)) <= 380, True
Next
depthAreas = AreasOf(surface.xAxis().getHTMLImageMap("x"))
For i = 1 To UBound(depthAreas)
  area = CoordsOf(depthAreas(i))
  Check "an x label inside", CDbl(area(3)) <= 380, True
Next
surface.makeChart "surface_square_on.png"

' A radar of long spoke names beside a legend entry of some 200 pixels keeps a usable radius: the points at the top
' of the scale on the first and fifth spokes, up and down, lie a diameter apart.
Dim radar, spots
Set radar = z.PolarChart(500, 360, &HFFFFFF)
radar.addAreaLayer Array(10, 6, 7, 8, 10, 5, 7, 4), &H803366CC, "Product with a fairly long name"
radar.radialAxis().setLinearScale 0, 10, 5
radar.angularAxis().setLabels Array("Customer satisfaction", "Delivery performance", "Price competitiveness", _
                                    "Product safety record", "Design and looks", "Battery range", "Service network", _
                                    "Resale value")
radar.addLegend(496, 180, True).setAlignment z.Right
spots = AreasOf(radar.getHTMLImageMap("x"))
Dim top, bottom : top = CoordsOf(spots(1)) : bottom = CoordsOf(spots(5))
Check "the radar keeps a radius of a third of its room", (CDbl(bottom(1)) - CDbl(top(1))) / 2 >= 47, True
radar.makeChart "radar_beside_a_long_legend.png"

' An upright meter 20 wide from x 35 to 55: "High" is wider than it, so it stands right of it, level with the middle
' of its zone at y 46, and no dark ink lies on the zone beyond the ticks, which reach x 45.
Dim meter
Set meter = z.LinearMeter(90, 300, &HFFFFFF)
meter.setMeter 35, 20, 20, 260, z.Left
meter.setScale 0, 100
meter.addZone 80, 100, &HFF8080, "High"
Set picture = meter.makeChart3()
Check "the zone label beside the meter", DarkIn(picture, 57, 89, 40, 52) > 5, True
Check "and not on the zone, beyond the ticks", DarkIn(picture, 47, 53, 22, 70), 0
meter.makeChart "meter_zone_label.png"

' Thirty entries of 9 points stand some 450 px high, more than the 260 of the picture: the column flows into
' further columns, and the legend's image map lists all thirty inside the picture.
Dim crowded, crowdedLayer, crowdedLegend, inPicture
Set crowded = z.XYChart(500, 260, &HFFFFFF)
Call crowded.addTitle("Thirty series")
Set crowdedLegend = crowded.addLegend(380, 30, True, "", 9)
Set crowdedLayer = crowded.addLineLayer2()
For i = 0 To 29
  Call crowdedLayer.addDataSet(Array(i, i + 1, i + 2), -1, "Series " & i)
Next
spots = AreasOf(crowdedLegend.getHTMLImageMap("x"))
Check "every legend entry is listed", UBound(spots), 30
inPicture = 0
For i = 1 To UBound(spots)
  If Inside(spots(i), 500, 260) Then inPicture = inPicture + 1
Next
Check "and inside the picture", inPicture, 30
crowded.makeChart "thirty_series.png"

' Beside a plot packed into 10..410, a legend at x 420 whose longest entry is wider than the 180 px left wraps it
' and keeps its place, off the plot.
Dim packed, packedLegend
Set packed = z.XYChart(600, 380, &HFFFFFF)
packed.addLineLayer Array(1, 3, 2), -1, "A series with a name much longer than the room beside the plot"
packed.addLineLayer Array(2, 1, 3), -1, "Short"
Set packedLegend = packed.addLegend(420, 30, True, "", 8)
packed.packPlotArea 10, 30, 410, 370
Check "the legend keeps its place", packedLegend.getLeftX() & "," & packedLegend.getTopY(), "420,30"
Check "within the picture", packedLegend.getLeftX() + packedLegend.getWidth() <= 600, True
Check "off the plot", packed.getPlotArea().getRightX() <= 420, True
packed.makeChart "packed_plot_legend.png"

Done
