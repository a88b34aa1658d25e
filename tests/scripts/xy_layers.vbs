Option Explicit
Dim z : Set z = CreateObject("Zintaro.API")

' Candlesticks over five days, in a plot area where y runs two pixels a unit up from row 220 and the days stand at
' x = 91, 171 and on.
Dim c : Set c = z.XYChart(500, 300, &HFFFFFF)
c.setPlotArea 50, 20, 401, 201, &HFFFFFF, -1, -1, z.Transparent, z.Transparent
c.yAxis().setLinearScale 0, 100, 20
Dim days : days = Array(DateSerial(2026, 3, 2), DateSerial(2026, 3, 3), DateSerial(2026, 3, 4), _
  DateSerial(2026, 3, 5), DateSerial(2026, 3, 6))
Dim candles : Set candles = c.addCandleStickLayer(Array(80, 80, 90, 60, 60), Array(20, 20, 40, 40, 10), _
  Array(30, 70, 50, 45, 50), Array(70, 30, 50, 55, 40), &H00FF00, &HFF0000, &H000000)
candles.setXData days
candles.setHTMLImageMap "", "", "title='{x|mmm d}: {open|2} to {close|2}'"
Dim map : map = c.getHTMLImageMap("")
Check "a tool tip of the prices", InStr(map, "title='Mar 2: 30.00 to 70.00'") > 0, True
Check "one a day", UBound(Split(map, "<area")), 5
Dim d : Set d = c.makeChart3()
Check "a rising body", Hex(d.getPixel(91, 120)), "FF00"
Check "a falling one", Hex(d.getPixel(171, 120)), "FF0000"
Check "a wick", Hex(d.getPixel(91, 70)), "0"
On Error Resume Next
candles.setDataGap 1
Check "the engine's error reaches the script", Err.Number <> 0, True
Err.Clear
On Error GoTo 0

' Bars coloured by the move from the close before.
Dim bars : Set bars = c.addHLOCLayer()
bars.addDataSet Array(80, 80)
bars.addDataSet Array(20, 20)
bars.addDataSet Array(60, 60)
bars.addDataSet Array(50, 55)
bars.setColorMethod z.HLOCUpDown, &H0000FF, &HFF00FF
Check "HLOC bars from their data sets", c.getLayerCount(), 2

' The first of Anscombe's data sets: y = 3.00 + 0.500 x, r = 0.816.
Dim tc : Set tc = z.XYChart(400, 300)
Dim t : Set t = tc.addTrendLayer2(Array(10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5), _
  Array(8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68))
Check "the slope", FormatNumber(t.getSlope(), 3), "0.500"
Check "the intercept", FormatNumber(t.getIntercept(), 2), "3.00"
Check "the correlation", FormatNumber(t.getCorrelation(), 3), "0.816"
t.setRegressionType z.PolynomialRegression(2)
Check "a quadratic has a coefficient of x squared", t.getCoefficient(2) <> 0, True
t.setRegressionType z.ExponentialRegression
Check "an exponential's a is its value at 0", t.getIntercept() > 0, True
Check "a line for an inter-line layer", TypeName(t.getLine()), "String"

' Boxes with their names in the legend, and arrows whose heads are polygons.
Dim x : Set x = z.XYChart(400, 300)
Dim legend : Set legend = x.addLegend(50, 10)
x.addBoxWhiskerLayer2 Array(70, 60), Array(30, 20), Array(90, 80), Array(10, 5), Array(50, 40), _
  Array(&HFF0000, &H00FF00), 0.5, Array("North", "South")
Check "a key for each named box", UBound(Split(legend.getHTMLImageMap("", "{dataSetName}"), "<area")), 2
Dim v : Set v = x.addVectorLayer(Array(0, 1), Array(50, 60), Array(20, 30), Array(45, 90))
v.setArrowHead Array(-4, 8, 0, 0, 4, 8)
v.setArrowStem 2
Check "arrows have hot spots", InStr(x.getHTMLImageMap("", "{length}"), "?30") > 0, True
Done
