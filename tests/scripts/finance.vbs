Option Explicit
' The finance chart's series as the real engine computes them, read back from the layers it draws. Expected values
' are worked by hand.
Dim z : Set z = CreateObject("Zintaro.API")
Dim gap : gap = z.NoValue

Function Series(layer, dataSetNo)
  Dim set_, n, i, values
  Set set_ = layer.getDataSet(dataSetNo)
  n = UBound(stamps) + 1
  ReDim values(n - 1)
  For i = 0 To n - 1
    values(i) = set_.getValue(i)
  Next
  Series = values
End Function

Function Name(layer, dataSetNo)
  Name = layer.getDataSet(dataSetNo).getDataName()
End Function

Dim stamps, c, chart, layer
Function NewChart(highs, lows, opens, closes, volumes)
  Dim i, times
  ReDim times(UBound(closes))
  For i = 0 To UBound(closes)
    times(i) = DateSerial(2027, 3, 1) + i
  Next
  stamps = times
  Set c = z.FinanceChart(600)
  c.setData times, highs, lows, opens, closes, volumes, 0
  Set NewChart = c.addMainChart(200)
End Function

' Parabolic SAR: a rising trend from the first low, held below the lows two points back, reversed at the sixth point.
Set chart = NewChart(Array(10, 11, 12, 13, 12.5, 11), Array(9, 10, 11, 12, 10, 9), Array(9, 10, 11, 12, 11, 10), _
  Array(10, 11, 12, 13, 11, 9), Array(5, 6, 7, 8, 9, 10))
Set layer = c.addParabolicSAR(0.02, 0.02, 0.2, z.DiamondSymbol, 7, &HFF0000, &H000000)
Check "parabolic SAR", Series(layer, 0), Array(gap, 9, 9, 9.12, 9.3528, 13)
Check "its legend is on the other layer", Array(Name(chart.getLayer(0), 0), Name(layer, 0)), Array("Parabolic SAR: 13.0", "")

' Bands: the legend shows the latest lower and upper values; the envelope names its range in whole percent.
Dim band
c.addEnvelop 2, 0.29, &H0000FF, &HC00000FF
Check "envelope name and values", Name(chart.getLayer(2), 0), "Envelop (SMA 2 +/- 29%): 7.10 - 12.9"
c.addEnvelop 2, 0.025, &H0000FF, &HC00000FF
Check "a range of 0.025", Left(Name(chart.getLayer(4), 0), 22), "Envelop (SMA 2 +/- 2%)"
band = "Mine"
c.addBand Array(3, 4, gap), Array(1, 2, 0), &H0000FF, &HC00000FF, band
Check "a band's name is stored back", band, "Mine: 2.00 - 4.00"

' Volume indexes move with the close only where the volume fell (or rose); on-balance volume adds and subtracts it.
Set chart = NewChart(Array(10, 11, 12), Array(10, 11, 12), Array(10, 11, 12), Array(10, 11, 12), Array(500, 400, 450))
' The latest volume names the data set of the latest move: here the close rose.
Set layer = c.addVolBars(50, 1, 2, 3)
Check "volume names", Array(Name(layer, 0), Name(layer, 1), Name(layer, 2)), Array("Vol: 450", "", "")
Dim up, down, flat_ : up = Series(layer, 0) : down = Series(layer, 1) : flat_ = Series(layer, 2)
Check "up, down and flat volumes", Array(up(2), down(2), flat_(0), flat_(2)), Array(450, 0, 500, 0)
Check "NVI", Series(c.addNVI(60, 5, &H0000FF, &HFF0000).getLayer(0), 0), Array(100, 110, 110)
Check "PVI", Series(c.addPVI(60, 5, &H0000FF, &HFF0000).getLayer(0), 0), Array(100, 100, 100 * 12 / 11)
Check "NVI has no signal over fewer points", c.addNVI(60, 3, &H0000FF, &HFF0000).getLayerCount(), 1
Set chart = c.addNVI(60, 2, &H0000FF, &HFF0000)
Check "NVI signal", Name(chart.getLayer(1), 0), "NVI SMA (2): 110"
Set chart = NewChart(Array(10, 11, 11, 9), Array(10, 11, 11, 9), Array(10, 11, 11, 9), Array(10, 11, 11, 9), _
  Array(5, 6, 7, 8))
Check "OBV", Series(c.addOBV(60, &H0000FF).getLayer(0), 0), Array(gap, 6, 6, -2)

' RSI with a period below 1 is the RSI of 1: 100 at a rise, 0 at a fall, 50 where the close stayed.
Dim period : period = 0
Set chart = c.addRSI(60, period, &H0000FF, 20, &HFF0000, &H00FF00)
Check "RSI of period 0", Series(chart.getLayer(0), 0), Array(gap, 100, 50, 0)
Check "its name and the period written back", Array(Left(Name(chart.getLayer(0), 0), 9), period), Array("RSI (0): ", 1)
Check "70 and 30 are marked, with two zones", chart.getLayerCount(), 3
period = -2
Check "StochRSI names the period it used", Name(c.addStochRSI(60, period, &H0000FF, 0, 0, 0).getLayer(0), 0), _
  "StochRSI (1): 50.0"

' Momentum and performance: from the first close, 10 at a close 10% higher.
Set chart = NewChart(Array(51, 56, 60), Array(49, 54, 50), Array(50, 55, 51), Array(50, 55, 52), Array(1, 1, 1))
Check "performance", Series(c.addPerformance(60, &H0000FF).getLayer(0), 0), Array(0, 10, 4)
Check "momentum", Series(c.addMomentum(60, 1, &H0000FF).getLayer(0), 0), Array(gap, 5, -3)
Check "true range: high - low, then from the previous close after a gap", _
  Series(c.addATR(60, 3, &H0000FF, &HFF0000).getLayer(0), 0), Array(2, 6, 10)
Check "MACD names the slow period first", Left(Name(c.addMACD(60, 26, 12, 9, 1, 2, 3).getLayer(0), 0), 15), _
  "MACD (26, 12): "
' Where the close lies in the range of the last two points.
Check "William %R", Series(c.addWilliamR(60, 2, 1, 30, 2, 3).getLayer(0), 0), Array(gap, -100 / 7, -80)
Check "fast stochastic", Series(c.addFastStochastic(60, 2, 2, 1, 2).getLayer(0), 0), Array(gap, 600 / 7, 20)
Check "slow stochastic: the fast one over 3 points", Series(c.addSlowStochastic(60, 2, 1, 1, 2).getLayer(0), 0), _
  Array(gap, gap, (600 / 7 + 20) / 2)

' CCI over typical prices 1, 2, 3 with period 3: (3 - 2) / ((1 + 0 + 1) / 3) / 0.015.
Set chart = NewChart(Array(1, 2, 3), Array(1, 2, 3), Array(1, 2, 3), Array(1, 2, 3), Array(1, 1, 1))
Check "CCI", Series(c.addCCI(60, 3, 1, 100, 2, 3).getLayer(0), 0), Array(gap, gap, 100)
' Weighted average of period 3: (3 x 3 + 2 x 2 + 1) / 6; triangular of period 3: twice over 2 points.
Check "weighted moving average", Series(c.addWeightedMovingAvg(3, 1), 0), Array(gap, gap, 14 / 6)
Check "triangular moving average", Series(c.addTriMovingAvg(3, 1), 0), Array(gap, 1.5, 2)
Check "Aroon up", Series(c.addAroon(60, 2, 1, 2).getLayer(0), 0), Array(gap, gap, 100)

' Where the range is 0, the mass index counts each ratio as 1: 25 over 25 points. One point is enough for ADX.
Dim flat, i
ReDim flat(29)
For i = 0 To 29
  flat(i) = 20
Next
Set chart = NewChart(flat, flat, flat, flat, flat)
Dim mass : mass = Series(c.addMassIndex(60, 1, 2, 3).getLayer(0), 0)
Check "mass index", Array(mass(23), mass(24), mass(29)), Array(gap, 25, 25)
' The first rise of 3 and fall of 0 are seeded as 2 and 1; a period of 1 smooths nothing, and the true ranges are
' 2, 4 and 5.
Set chart = NewChart(Array(10, 13, 12), Array(8, 9, 7), Array(9, 9, 8), Array(9, 9, 8), Array(1, 1, 1))
Set chart = c.addADX(60, 1, 1, 2, 3)
Check "+DI", Series(chart.getLayer(0), 0), Array(gap, 50, 0)
Check "-DI", Series(chart.getLayer(1), 0), Array(gap, 25, 40)
Check "ADX", Series(chart.getLayer(2), 0), Array(gap, 100 / 3, 100)
Check "their names", Left(Name(chart.getLayer(2), 0), 7), "ADX (1)"
Set chart = NewChart(Array(2), Array(1), Array(1), Array(2), Array(5))
Check "ADX of one point", c.addADX(60, 14, 1, 2, 3).getLayerCount(), 3

' The whole stack is the multi-chart's output.
Check "a picture", IsObject(c.makePicture()), True
Check "the height of the stack", c.getHeight(), 30 + 201 + 2 + 61 + 30

Done
