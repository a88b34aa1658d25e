' Colour axes in four places: beside the plot area by default, at the left, at the top in a compact form, and below
' in a rounded box; and one with a scale of colour stops, marking each contour level.
Set z = CreateObject("Zintaro.API")
Set m = z.MultiChart(900, 620, &HFFFFFF)

Dim cells(35)
For i = 0 To 35
  cells(i) = Round(50 + 40 * Sin(i / 4.0) * Cos(i / 7.0), 1)
Next
labels = Array("A", "B", "C", "D", "E", "F")

Function heatChart(title)
  Set c = z.XYChart(300, 310, &HFFFFFF)
  Call c.addTitle(title, "bold", 9)
  Call c.xAxis().setLabels(labels)
  Call c.yAxis().setLabels(labels)
  Set heatChart = c
End Function

Set a = heatChart("Beside the plot area")
Set heat = a.addDiscreteHeatMapLayer(cells, 6)
Call m.addChart(0, 0, a)

Set b = heatChart("At the left")
b.setPlotArea 110, 40, 170, 230, z.Transparent, -1, z.Transparent, z.Transparent, z.Transparent
Call b.setYAxisOnRight(True)
Set heat = b.addDiscreteHeatMapLayer(cells, 6)
Set leftAxis = heat.setColorAxis(10, 30, z.TopLeft, 240, z.Left)
Call leftAxis.setColorGradient(False, Array(&HF7FBFF, &H6BAED6, &H08306B))
Call m.addChart(300, 0, b)

Set c = heatChart("Compact, at the top")
c.setPlotArea 40, 80, 240, 190, z.Transparent, -1, z.Transparent, z.Transparent, z.Transparent
Set heat = c.addDiscreteHeatMapLayer(cells, 6)
Set topAxis = heat.setColorAxis(160, 30, z.Top, 200, z.Top)
Call topAxis.setCompactAxis(True)
Call topAxis.setAxisBorder(&H808080)
Call m.addChart(600, 0, c)

Set d = z.XYChart(450, 310, &HFFFFFF)
Call d.addTitle("A box below, levels of five", "bold", 9)
d.setPlotArea 50, 30, 370, 180, z.Transparent, -1, z.Transparent, z.Transparent, z.Transparent
Dim xs(30), ys(20), hills(650)
For i = 0 To 30: xs(i) = i: Next
For j = 0 To 20: ys(j) = j: Next
For j = 0 To 20
  For i = 0 To 30
    hills(j * 31 + i) = 100 * Exp(-((i - 10) ^ 2 + (j - 12) ^ 2) / 60) + 70 * Exp(-((i - 23) ^ 2 + (j - 6) ^ 2) / 40)
  Next
Next
Set layer = d.addContourLayer(xs, ys, hills)
Set below = layer.setColorAxis(225, 240, z.Top, 330, z.Bottom)
Call below.setLevels(5)
Call below.setColorGradient(False, Array(&HFFFFCC, &HA1DAB4, &H41B6C4, &H225EA8))
Call below.setBoundingBox(&HF2F2F2, &HBBBBBB)
below.setRoundedCorners 6
below.setBoxMargin2 12, 12, 6, 6
Call below.setTitle("Height")
Call m.addChart(0, 310, d)

Set e = z.XYChart(450, 310, &HFFFFFF)
Call e.addTitle("Colour stops, each level marked", "bold", 9)
e.setPlotArea 50, 30, 300, 240, z.Transparent, -1, z.Transparent, z.Transparent, z.Transparent
Set layer = e.addContourLayer(xs, ys, hills)
Call layer.setContourColor(&H404040)
layer.setSmoothInterpolation True
Set stops = layer.ColorAxis()
Call stops.setColorScale(Array(0, &H2166AC, 20, &H92C5DE, 20, &HF7F7F7, 60, &HF4A582, 60, &HD6604D, 100, &HB2182B))
layer.setExactContour True, True
Call m.addChart(450, 310, e)
m.makeChart "colour_axes.png"
