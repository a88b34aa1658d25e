' Ways to draw a surface: scattered points in triangles, shaded by rectangles with a zone and a line on it; a
' textured ridge seen from below, its back side darker; a surface in steps of colour coloured by a fourth series.
Set z = CreateObject("Zintaro.API")

' Scattered measurements of a hill.
Dim px(59), py(59), pz(59)
Randomize 7
For i = 0 To 59
  px(i) = Rnd() * 10
  py(i) = Rnd() * 10
  pz(i) = 8 * Exp(-((px(i) - 5) ^ 2 + (py(i) - 4) ^ 2) / 10)
Next

' A ridge on a grid, and a fourth series that falls away from its middle.
Dim gx(24), gy(24), gz(624), gw(624)
For i = 0 To 24
  gx(i) = i
  gy(i) = i
Next
For j = 0 To 24
  For i = 0 To 24
    gz(j * 25 + i) = Sin(i / 4) * Cos(j / 6) * 3
    gw(j * 25 + i) = Sqr((i - 12) ^ 2 + (j - 12) ^ 2)
  Next
Next

Set board = z.MultiChart(960, 360, &HFFFFFF)

Set a = z.SurfaceChart(320, 360)
Call a.addTitle("Scattered points", "bold", 10)
a.setData px, py, pz
a.setInterpolation 30, 30
a.setShadingMode z.RectangularShading
a.setSurfaceDataGrid &H80000000
a.addSurfaceZone 5, 1, 8, 4, &H60FF0000, &HC00000, 2
a.addSurfaceLine 1, 1, 9, 3, &H000000, 2
board.addChart 0, 0, a

Set b = z.SurfaceChart(320, 360)
Call b.addTitle("From below, with a texture", "bold", 10)
b.setData gx, gy, gz
b.setInterpolation 50, 50
b.setViewAngle -25, 30
' Checks of white over the colours, clear between them, eight pixels across.
Dim checks(255)
For j = 0 To 15
  For i = 0 To 15
    checks(j * 16 + i) = z.Transparent
    If ((i \ 8) + (j \ 8)) Mod 2 = 0 Then checks(j * 16 + i) = &H70FFFFFF
  Next
Next
b.setSurfaceTexture b.patternColor(checks, 16)
b.setBackSideBrightness 0.8
b.setWallColor &HEEF2F8
board.addChart 320, 0, b

Set c = z.SurfaceChart(320, 360)
Call c.addTitle("Steps of colour by distance", "bold", 10)
c.setData2 gx, gy, gz, gw
c.setInterpolation2 50, 50, 1, 0
c.setShadingMode z.TriangularShading
c.setWContourColor &H000000
c.setViewAngle 60, 300
board.addChart 640, 0, c

board.makeChart "surface_styles.png"
