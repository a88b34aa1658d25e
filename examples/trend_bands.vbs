' Sales against advertising with the fitted line, the band where the mean lies with 95% probability and the wider
' one where a new month would; and a quadratic fitted to the same points.
Set z = CreateObject("Zintaro.API")
Set c = z.XYChart(620, 360, &HFFFFFF)
Call c.addTitle("Sales against advertising", "bold", 12)
c.setPlotArea 70, 55, 520, 250, &HFFFFFF, -1, z.Transparent, &HE8E8E8, &HE8E8E8
Call c.addLegend(70, 28, False, "", 9).setBackground(z.Transparent)

spend = Array(2.1, 3.4, 4.0, 5.2, 5.9, 6.8, 7.5, 8.3, 9.1, 10.2, 11.0, 12.4, 13.1, 14.5)
sales = Array(31, 38, 36, 45, 43, 51, 55, 52, 60, 59, 66, 63, 70, 68)

Set points = c.addScatterLayer(spend, sales, "Months", z.CircleSymbol, 8, &H4472C4, &HFFFFFF)

Set line = c.addTrendLayer2(spend, sales, &H1F3864, "Linear fit", 0)
Call line.setLineWidth(2)
Call line.addPredictionBand(0.95, &HE8EEF8, &HB4C6E7, 1)
Call line.addConfidenceBand(0.95, &HB4C6E7, z.Transparent, 1)
Call line.moveBack()

Set curve = c.addTrendLayer2(spend, sales, &HC55A11, "Quadratic fit", 0)
Call curve.setRegressionType(z.PolynomialRegression(2))
Call curve.setLineWidth(2)

Call c.addText(330, 270, "sales = " & FormatNumber(line.getIntercept(), 1) & " + " & _
  FormatNumber(line.getSlope(), 2) & " x spend, r = " & FormatNumber(line.getCorrelation(), 3), "", 9)
Call c.xAxis().setTitle("Advertising (thousands)")
Call c.yAxis().setTitle("Sales (thousands)")
c.makeChart "trend_bands.png"
