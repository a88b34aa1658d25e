Option Explicit
Dim z : Set z = CreateObject("Zintaro.API")

' The steps chain on one object, and the series that it started from stays as it was.
Dim prices : prices = Array(10, 12, 9, 15, 14)
Dim math : Set math = z.ArrayMath(prices)
Check "a chain", math.subtract(2).mul(z.ArrayMath(prices).delta().result()).result(), Array(z.NoValue, 20, -21, 78, -12)
Check "the series is kept", prices, Array(10, 12, 9, 15, 14)
Check "moving average", z.ArrayMath(prices).movAvg(2).result(), Array(z.NoValue, 11, 10.5, 12, 14.5)
Check "statistics", Array(z.ArrayMath(prices).max(), z.ArrayMath(prices).minIndex(), z.ArrayMath(prices).med()), Array(15, 2, 12)
Check "a division by zero is a gap", z.ArrayMath(Array(1, 0)).financeDiv(Array(0, 0), 0.5).result(), Array(z.NoValue, 0.5)
Dim times : times = Array(z.chartTime(2027, 1, 4, 10), z.chartTime(2027, 1, 4, 14), z.chartTime(2027, 1, 5, 9))
Check "a date selection", z.ArrayMath(times).selectStartOfDay().result(), Array(1, 0, 1)

On Error Resume Next
math.movAvg 0
CheckError "an interval of 0", 5
On Error GoTo 0

' The same seed gives the same data, by number or by text.
Dim first : first = z.RanSeries(3).getSeries(5, 0, 10)
Check "a seed", z.RanSeries(3).getSeries(5, 0, 10), first
Dim simulator : Set simulator = z.FinanceSimulator("ticker", z.chartTime(2027, 1, 1), z.chartTime(2027, 1, 31), 86400)
Check "by text", z.FinanceSimulator("ticker", z.chartTime(2027, 1, 1), z.chartTime(2027, 1, 31), 86400).getCloseData(), _
  simulator.getCloseData()
Check "trading days", UBound(simulator.getTimeStamps()), 20
Dim table : Set table = z.RanTable(9, 4, 10)
table.setHLOCCols 0, 100, -5, 5
Dim highs, lows : highs = table.getCol(0) : lows = table.getCol(1)
Check "high above low", z.ArrayMath(highs).subtract(lows).min() >= 0, True
Done
