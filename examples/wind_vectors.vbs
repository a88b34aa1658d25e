' Wind over a grid of stations: an arrow at each, as long as the wind is strong, pointing where it blows; the
' stations marked with a dot, the arrows leaving room for it.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(600, 420, &HFFFFFF)
Call c.addTitle("Surface wind, 06:00", "bold", 12)
c.setPlotArea 60, 60, 500, 310, &HF4F8FC, -1, z.Transparent, &HDDE6EE, &HDDE6EE
Call c.addLegend(60, 30, False, "", 9).setBackground(z.Transparent)

Dim xs(47), ys(47), speeds(47), bearings(47)
n = 0
For row = 0 To 5
  For col = 0 To 7
    xs(n) = col * 10 + 5
    ys(n) = row * 10 + 5
    speeds(n) = 26 + 14 * Sin(col / 2.5) * Cos(row / 3) + 6 * Cos(col + row)
    bearings(n) = 60 + 12 * row + 9 * col + 25 * Sin(col * row / 7)
    n = n + 1
  Next
Next

Set dots = c.addScatterLayer(xs, ys, "", z.CircleSymbol, 5, &H1F3864, &H1F3864)
Set wind = c.addVectorLayer(xs, ys, speeds, bearings, z.PixelScale, &H2E75B6, "Wind speed, a pixel per km/h")
Call wind.setLineWidth(2)
Call wind.setArrowHead(9, 8)
Call wind.setVectorMargin(4, 0)
Call wind.setArrowAlignment(z.Bottom)

Call c.xAxis().setLinearScale(0, 80, 10)
Call c.yAxis().setLinearScale(0, 60, 10)
Call c.xAxis().setTitle("km east")
Call c.yAxis().setTitle("km north")
c.makeChart "wind_vectors.png"
