' Surfaces from three angles: a smooth lit surface with a grid and a colour axis, the same turned with contours and
' its colours laid on the floor, and a frame seen from low down.
Set z = CreateObject("Zintaro.API")

' z = x * exp(-x^2 - y^2) on a grid of 21 by 21, running through x first.
Dim xs(20), ys(20), zs(440)
For i = 0 To 20
  xs(i) = -2 + i * 0.2
  ys(i) = -2 + i * 0.2
Next
For j = 0 To 20
  For i = 0 To 20
    zs(j * 21 + i) = xs(i) * Exp(-xs(i) * xs(i) - ys(j) * ys(j))
  Next
Next

Set board = z.MultiChart(960, 380, &HFFFFFF)
Call board.addTitle("x e^(-x" & Chr(178) & " - y" & Chr(178) & ") seen three ways", "bold", 12)

Set a = z.SurfaceChart(320, 340)
a.setData xs, ys, zs
a.setInterpolation 60, 60
a.setPlotRegion 148, 185, 135, 135, 95
Set colors = a.setColorAxis(312, 180, z.Right, 180, z.Right)
Call colors.setColorGradient(True, Array(&H2040A0, &H40C0E0, &HF0F0F0, &HF0A040, &HA02020))
a.setSurfaceAxisGrid &H80FFFFFF
Call a.xAxis().setTitle("x")
Call a.yAxis().setTitle("y")
Call a.zAxis().setTitle("height")
board.addChart 0, 30, a

Set b = z.SurfaceChart(320, 340)
b.setData xs, ys, zs
b.setInterpolation 60, 60
b.setViewAngle 45, 210
b.setContourColor &H60000000
b.addXYProjection 30
b.setPerspective 30
Call b.xAxis().setTitle("x")
Call b.yAxis().setTitle("y")
board.addChart 320, 30, b

Set c = z.SurfaceChart(320, 340)
c.setData xs, ys, zs
c.setViewAngle 10, 120
c.setShadingMode z.RectangularFrame
c.setWallThickness 6
c.setWallColor &HE8F0F8, &HE8F0F8, &HE8F0F8, &H8090A0
c.setZAxisPos z.Right
board.addChart 640, 30, c

board.makeChart "surfaces.png"
