' Two groups of points in a box, with drop lines and a legend, from two angles.
Set z = CreateObject("Zintaro.API")

Dim x1(39), y1(39), z1(39), x2(29), y2(29), z2(29)
For i = 0 To 39
  x1(i) = 5 + 3 * Cos(i * 0.4)
  y1(i) = 5 + 3 * Sin(i * 0.4)
  z1(i) = i * 0.5
Next
For i = 0 To 29
  x2(i) = 2 + (i Mod 6) * 1.2
  y2(i) = 2 + (i \ 6) * 1.4
  z2(i) = 4 + 6 * Sin(i * 0.7) ^ 2
Next

Set board = z.MultiChart(820, 400, &HFFFFFF)
Call board.addTitle("A spiral and a field of points", "bold", 12)
For k = 0 To 1
  Set c = z.ThreeDScatterChart(410, 360)
  If k = 1 Then
    ' Seen from the other side, with the field coloured by its height.
    c.setViewAngle 20, 140
    c.setPlotRegion 190, 190, 200, 200, 150
    Set colors = c.setColorAxis(400, 200, z.Right, 180, z.Right)
    colors.setColorGradient True, Array(&H2060C0, &H30C0A0, &HF0C030, &HE04020)
  End If
  Set s = c.addScatterGroup(x1, y1, z1, "spiral", z.CircleSymbol, 9, &H3366CC)
  s.setDropLine &HA0A0A0
  fieldColor = &HFF6633
  If k = 1 Then fieldColor = -1
  Set f = c.addScatterGroup(x2, y2, z2, "field", z.DiamondSymbol, 11, fieldColor)
  f.setDropLine &HFFB090
  If k = 1 Then
    ' Triangles pointing up, drawn from an outline, and markers drawn on a surface of their own.
    Set tops = c.addScatterGroup(Array(1, 9, 9), Array(9, 1, 9), Array(18, 18, 2), "peaks")
    tops.setDataSymbol Array(0, 0, 10, 0, 5, 10), 14, &H8040C0
    Set marker = z.DrawArea()
    marker.setSize 13, 13, z.Transparent
    marker.CircleShape 6, 6, 5, 5, &H006000, &H40C040
    Set flags = c.addScatterGroup(Array(1), Array(1), Array(1), "start")
    flags.setDataSymbol marker
  End If
  Call c.addLegend(10, 10)
  Call c.xAxis().setTitle("east")
  Call c.yAxis().setTitle("north")
  Call c.zAxis().setTitle("height")
  board.addChart k * 410, 30, c
Next

board.makeChart "scatter_3d.png"
