' 3-D charts from VBScript: a surface's values at a pixel, its colour axis, and a scatter chart's hot spots.
Set z = CreateObject("Zintaro.API")
Set surface = z.SurfaceChart(300, 260)
surface.setData Array(0, 1, 2), Array(0, 1), Array(0, 1, 2, 1, 2, 3)
surface.setPlotRegion 150, 130, 120, 100, 80
surface.setViewAngle 90
x = surface.getXCoor(1.5, 0.5, 2)
y = surface.getYCoor(1.5, 0.5, 2)
values = surface.getValuesAtPixel(x, y)
check "four values at a pixel", UBound(values), 3
check "the x there", Abs(values(0) - 1.5) < 0.1, True
check "an empty array beside the surface", UBound(surface.getValuesAtPixel(2, 2)), -1
Set colors = surface.setColorAxis(290, 130, z.Right, 100, z.Right)
colors.setColorScale Array(0, &HFF0000, 3, &H0000FF)
check "the colour axis's colour", colors.getColor(3), &H0000FF
check "the surface's plot region", surface.getPlotRegionHeight(), 80
w = Empty
surface.setData2 Array(0, 1), Array(0, 1), Array(1, 2, 3, 4), w
check "an empty fourth series is sent as it is", IsEmpty(w), True

Set scatter = z.ThreeDScatterChart(300, 260)
Set group = scatter.addScatterGroup(Array(1, 2), Array(3, 4), Array(5, 6), "points")
group.setDropLine
group.setDataSymbol z.DiamondSymbol, 11
Set axis = scatter.zAxis()
axis.setTitle "height"
check "hot spots of the points", UBound(Split(scatter.getHTMLImageMap("go"), "<area")), 2
check "a scatter chart has no plot-region queries", HasMember(scatter), False
done

Function HasMember(chart)
  On Error Resume Next
  chart.getPlotRegionWidth
  HasMember = Err.Number = 0
  On Error GoTo 0
End Function
