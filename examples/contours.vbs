' Contours: a grid of values filled in bands with labelled lines, minor lines between them and a custom line, and scattered measurements
' drawn as a smooth surface in a continuous gradient.
Set z = CreateObject("Zintaro.API")
Set m = z.MultiChart(940, 420, &HFFFFFF)

Set a = z.XYChart(480, 420, &HFFFFFF)
Call a.addTitle("Two hills and a hollow", "bold", 10)
a.setPlotArea 50, 40, 340, 320, &HFFFFFF, -1, z.Transparent, z.Transparent, z.Transparent
Dim xs(40), ys(40), heights(1680)
For i = 0 To 40
  xs(i) = -2 + i * 0.1
  ys(i) = -2 + i * 0.1
Next
For j = 0 To 40
  For i = 0 To 40
    x = xs(i): y = ys(j)
    heights(j * 41 + i) = 60 * Exp(-((x - 0.8) ^ 2 + (y - 0.6) ^ 2)) + 45 * Exp(-((x + 0.9) ^ 2 + (y + 0.7) ^ 2) * 1.5) _
      - 30 * Exp(-((x + 0.7) ^ 2 + (y - 1.1) ^ 2) * 3) + 10 * x
  Next
Next
Set hills = a.addContourLayer(xs, ys, heights)
Call hills.setContourColor(&H60000000, &HC0000000)
Call hills.setContourLabelFormat("{value}")
Call hills.addCustomContour(35, &HC00000, 2, "{value} m", "bold", 8, &HC00000)
Set levels = hills.ColorAxis()
Call levels.setColorGradient(False)
Call levels.setLinearScale(-40, 80, 20, 5)
Call levels.setTitle("Height (m)")
Call m.addChart(0, 0, a)

Set b = z.XYChart(460, 420, &HFFFFFF)
Call b.addTitle("Soil moisture at 60 sampling points", "bold", 10)
b.setPlotArea 50, 40, 380, 270, &HFFFFFF, -1, z.Transparent, z.Transparent, z.Transparent
Dim px(59), py(59), wet(59)
seed = 7
For i = 0 To 59
  seed = (seed * 1103 + 12345) Mod 65536: px(i) = Round(seed / 655.36, 1)
  seed = (seed * 1103 + 12345) Mod 65536: py(i) = Round(seed / 1310.72, 1)
  wet(i) = 20 + 15 * Sin(px(i) / 18) * Cos(py(i) / 14) + px(i) / 10
Next
Set soil = b.addContourLayer(px, py, wet)
soil.setSmoothInterpolation True
Call soil.setContourColor(&H80FFFFFF)
Call b.addScatterLayer(px, py, "", z.CircleSymbol, 4, &H404040, &HFFFFFF)
Set scale = soil.setColorAxis(50, 345, z.TopLeft, 380, z.Bottom)
Call scale.setColorGradient(True, Array(&HFFF7BC, &H7FCDBB, &H2C7FB8, &H253494))
Call scale.setTitle("Moisture (%)")
Call m.addChart(480, 0, b)
m.makeChart "contours.png"
