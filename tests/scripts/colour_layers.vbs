Option Explicit
Dim z : Set z = CreateObject("Zintaro.API")

' z = x * x + y * y on a grid of five by five from -2 to 2, drawn over 401 pixels each way from (50, 20).
Dim c : Set c = z.XYChart(560, 460, &HFFFFFF)
c.setPlotArea 50, 20, 401, 401, &HFFFFFF, -1, z.Transparent, z.Transparent, z.Transparent
Dim axis : axis = Array(-2, -1, 0, 1, 2)
Dim values(24), i, j
For j = 0 To 4
  For i = 0 To 4
    values(j * 5 + i) = axis(i) * axis(i) + axis(j) * axis(j)
  Next
Next
Dim contour : Set contour = c.addContourLayer(axis, axis, values)
Check "a value at a grid point", contour.getZAtValue(1, -1), 2
Check "the middle of a cell is the mean of its corners", contour.getZAtValue(0.5, 0.5), 1
Check "the pixel of (1, 0)", contour.getZAtPixel(351, 220), 1
Dim section : section = contour.getCrossSection(-2, 0, 2, 0)
Check "a value for each pixel", UBound(section), 400
Check "the ends of the section", Array(section(0), section(200), section(400)), Array(4, 0, 4)
Dim levels : Set levels = contour.ColorAxis()
Call levels.setLinearScale(0, 8, 2)
Call levels.setColorGradient(False, Array(&H000000, &HFFFFFF))
Check "the first of four levels", Hex(levels.getColor(1)), "0"
Check "the last", Hex(levels.getColor(7)), "FFFFFF"
Check "as stops", UBound(levels.getColorScale()), 15
Check "a mark for each custom contour", TypeName(contour.addCustomContour(3, &HFF0000, 2, "{value}")), "_Mark"
Check "the corner, in the last level", Hex(c.makeChart3().getPixel(56, 26)), "FFFFFF"

On Error Resume Next
Call c.addContourLayer(Array(0, 1, 2), Array(0, 1, 2), Array(1, 2, 3))
CheckError "points on one line", 5
On Error GoTo 0

' A heat map of two by two, coloured directly, with its axis beside it.
Dim h : Set h = z.XYChart(300, 200, &HFFFFFF)
h.setPlotArea 20, 20, 201, 101, &HFFFFFF, -1, z.Transparent, z.Transparent, z.Transparent
Call h.xAxis().setLabels(Array("a", "b"))
Call h.yAxis().setLabels(Array("low", "high"))
Dim heat : Set heat = h.addDiscreteHeatMapLayer(Array(&HFF0000, &H00FF00, &H0000FF, &HFFFF00), 2)
Check "the box of the axis", heat.ColorAxis().getBoxWidth() > 20, True
heat.setDirectColoring
Check "no axis for colours that the values are", heat.ColorAxis().getBoxWidth(), 0
Dim picture : Set picture = h.makeChart3()
Check "the first cell at the bottom left", Hex(picture.getPixel(60, 100)), "FF0000"
Check "the last at the top right", Hex(picture.getPixel(160, 40)), "FFFF00"
Done
