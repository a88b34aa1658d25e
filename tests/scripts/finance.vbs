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

' Five points, and each indicator over them reckoned from its definition outside the code, rounded to six places.
' Averages are gaps until their window is full; exponential ones start at the first value.
Function Rounded(values)
  Dim i, out : out = values
  For i = 0 To UBound(out)
    If out(i) <> gap Then out(i) = Int(out(i) * 1000000 + 0.5) / 1000000
  Next
  Rounded = out
End Function

Set chart = NewChart(Array(12, 14, 13, 16, 15), Array(10, 11, 10, 12, 13), Array(10, 12, 12, 13, 15), _
  Array(11, 13, 11, 15, 14), Array(100, 200, 150, 300, 250))
Check "close line", Rounded(Series(c.addCloseLine(&H0000FF), 0)), Array(11, 13, 11, 15, 14)
Check "weighted close", Rounded(Series(c.addWeightedClose(&H0000FF), 0)), Array(11, 12.75, 11.25, 14.5, 14)
Check "typical price", Rounded(Series(c.addTypicalPrice(&H0000FF), 0)), Array(11, 12.666667, 11.333333, 14.333333, 14)
Check "median price", Rounded(Series(c.addMedianPrice(&H0000FF), 0)), Array(11, 12.5, 11.5, 14, 14)
Check "simple moving average", Rounded(Series(c.addSimpleMovingAvg(2, &H0000FF), 0)), Array(gap, 12, 12, 13, 14.5)
Check "exponential moving average", Rounded(Series(c.addExpMovingAvg(2, &H0000FF), 0)), _
  Array(11, 12.333333, 11.444444, 13.814815, 13.938272)
Dim before : before = chart.getLayerCount()
c.addBollingerBand 2, 2, &H0000FF, &HC00000FF
Set layer = chart.getLayer(before)
Check "Bollinger band", Array(Rounded(Series(layer, 0)), Rounded(Series(layer, 1))), _
  Array(Array(gap, 14, 14, 17, 15.5), Array(gap, 10, 10, 9, 13.5))
before = chart.getLayerCount()
c.addDonchianChannel 2, &H0000FF, &HC00000FF
Set layer = chart.getLayer(before)
Check "Donchian channel", Array(Rounded(Series(layer, 0)), Rounded(Series(layer, 1))), _
  Array(Array(gap, 14, 14, 16, 16), Array(gap, 10, 10, 10, 12))
Check "accumulation/distribution", Rounded(Series(c.addAccDist(60, 1).getLayer(0), 0)), _
  Array(0, 66.666667, 16.666667, 166.666667, 166.666667)
Check "close location value", Rounded(Series(c.addCLV(60, 1).getLayer(0), 0)), _
  Array(0, 0.333333, -0.333333, 0.5, 0)
Check "Chaikin money flow", Rounded(Series(c.addChaikinMoneyFlow(60, 2, 1).getLayer(0), 0)), _
  Array(gap, 0.222222, 0.047619, 0.222222, 0.272727)
Check "Chaikin oscillator", Rounded(Series(c.addChaikinOscillator(60, 1).getLayer(0), 0)), _
  Array(0, 21.212121, 12.052342, 54.936764, 67.486141)
Set layer = c.addEaseOfMovement(60, 2, 1, 2)
Check "ease of movement", Rounded(Series(layer.getLayer(0), 0)), _
  Array(gap, 0.0225, -0.02, 0.033333, 0)
Check "its average", Rounded(Series(layer.getLayer(1), 0)), _
  Array(gap, 0.0225, 0.00125, 0.006667, 0.016667)
Check "Bollinger width", Rounded(Series(c.addBollingerWidth(60, 2, 2, 1).getLayer(0), 0)), _
  Array(gap, 4, 4, 8, 2)
Check "Chaikin volatility", Rounded(Series(c.addChaikinVolatility(60, 2, 1, 1).getLayer(0), 0)), _
  Array(gap, 33.333333, 8.333333, 25.641026, -29.931973)
Check "detrended price oscillator", Rounded(Series(c.addDPO(60, 2, 1).getLayer(0), 0)), _
  Array(gap, gap, gap, 3, 2)
Check "Donchian width", Rounded(Series(c.addDonchianWidth(60, 2, 1).getLayer(0), 0)), _
  Array(gap, 4, 4, 6, 4)
Check "money flow index", Rounded(Series(c.addMFI(60, 2, 1, 30, 2, 3).getLayer(0), 0)), _
  Array(gap, 100, 59.84252, 71.666667, 55.128205)
Check "ultimate oscillator", Rounded(Series(c.addUltimateOscillator(60, 1, 2, 3, 1, 20, 2, 3).getLayer(0), 0)), _
  Array(gap, gap, 41.369048, 72.662338, 57.55102)
Check "price volume trend", Rounded(Series(c.addPVT(60, 1).getLayer(0), 0)), _
  Array(gap, 36.363636, 13.286713, 122.377622, 105.710956)
Set layer = c.addPPO(60, 2, 3, 2, 1, 2, 3)
Check "PPO", Rounded(Series(layer.getLayer(0), 0)), _
  Array(0, -2.777778, 0.483092, -4.262753, -2.299241)
Check "PPO signal", Rounded(Series(layer.getLayer(1), 0)), _
  Array(0, -1.851852, -0.295223, -2.940243, -2.512908)
Check "PPO divergence", Rounded(Series(layer.getLayer(2), 0)), _
  Array(0, -0.925926, 0.778315, -1.32251, 0.213667)
Set layer = c.addPVO(60, 2, 3, 2, 1, 2, 3)
Check "PVO", Rounded(Series(layer.getLayer(0), 0)), _
  Array(0, -11.111111, -3.703704, -11.934156, -5.523067)
Check "PVO signal", Rounded(Series(layer.getLayer(1), 0)), _
  Array(0, -7.407407, -4.938272, -9.602195, -6.882776)
Check "PVO divergence", Rounded(Series(layer.getLayer(2), 0)), _
  Array(0, -3.703704, 1.234568, -2.331962, 1.359709)
Check "rate of change", Rounded(Series(c.addROC(60, 1, 1).getLayer(0), 0)), _
  Array(gap, 18.181818, -15.384615, 36.363636, -6.666667)
Check "moving standard deviation", Rounded(Series(c.addStdDev(60, 2, 1).getLayer(0), 0)), _
  Array(gap, 1, 1, 2, 0.5)
Check "TRIX", Rounded(Series(c.addTRIX(60, 2, 1).getLayer(0), 0)), _
  Array(gap, 5.387205, 0, 8.519702, 5.670047)
Check "Aroon oscillator", Rounded(Series(c.addAroonOsc(60, 2, 1).getLayer(0), 0)), _
  Array(gap, gap, -50, 50, 50)
' Volumes by the move of the close: the first point has none.
Set layer = c.addVolIndicator(60, 1, 2, 3).getLayer(0)
Check "volume indicator", Array(Series(layer, 0), Series(layer, 1), Series(layer, 2)), _
  Array(Array(0, 200, 0, 300, 0), Array(0, 0, 150, 0, 250), Array(100, 0, 0, 0, 0))

Done
