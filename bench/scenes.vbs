' Times the benchmark's scenes through the registered DLLs, from script arrays to PNG bytes, and writes each picture.
'   scenes.vbs OUTPUT_FOLDER [SCENE...]
' Prints one line a scene: its name and the milliseconds that one chart took, warm, on average.
' The first chart of the process, from CreateObject to its PNG bytes, to a tick of Timer (about 16 ms).
started = Timer
Set z = CreateObject("Zintaro.API")
Set first = z.XYChart(800, 500)
Call first.addBarLayer(Array(3, 1, 4, 1, 5))
png = first.makeChart2(z.PNG)
firstChart = 1000 * (Timer - started)
folder = WScript.Arguments(0)

Function Frame(title, xTitle, yTitle)
  Set c = z.XYChart(800, 500, &HFFFFFF)
  Call c.addTitle(title, "bold", 12)
  c.setPlotArea 70, 50, 690, 380, &HFFFFFF, -1, &HC0C0C0, &HDDDDDD, &HDDDDDD
  Call c.addLegend(80, 52, False, "", 9)
  Call c.xAxis().setTitle(xTitle)
  Call c.yAxis().setTitle(yTitle)
  Set Frame = c
End Function

' The data, the same formulas as the peers use.
Function BarSeries(s)
  Dim b
  ReDim b(11)
  For i = 0 To 11
    b(i) = 50 + 40 * Sin(0.5 * i + s)
  Next
  BarSeries = b
End Function

Function LineSeries(s)
  LineSeries = LongLineSeries(s, 1000)
End Function

Function LongLineSeries(s, n)
  Dim l
  ReDim l(n - 1)
  For i = 0 To n - 1
    l(i) = 100 * Sin(i / 50 + s) + 30 * s + ((((i Mod 1000) * 7919) Mod 1000) / 100)
  Next
  LongLineSeries = l
End Function

Dim barData(2), barLabels(11), lineData(2), bigData, millionBars, scatterX, scatterY
For s = 0 To 2
  barData(s) = BarSeries(s)
  lineData(s) = LineSeries(s)
Next
For i = 0 To 11
  barLabels(i) = "M" & (i + 1)
Next

Function Bars()
  Set c = Frame("Bars, 12 x 3", "Month", "Value")
  Set layer = c.addBarLayer2(z.Side)
  For s = 0 To 2
    Call layer.addDataSet(barData(s), -1, "Series " & (s + 1))
  Next
  Call c.xAxis().setLabels(barLabels)
  Set Bars = c
End Function

' Three lines of the series given.
Function ThreeLines(title, series)
  Set c = Frame(title, "Item", "Value")
  Set layer = c.addLineLayer2()
  For s = 0 To 2
    Call layer.addDataSet(series(s), -1, "Series " & (s + 1))
  Next
  Set ThreeLines = c
End Function

' The lines again with ten times the points, to see that the cost grows in step with them.
Dim tenfold(2)

Function BigLine()
  Set c = Frame("One line of 1,000,000 points", "Item", "Value")
  Set layer = c.addLineLayer(bigData, &H1F77B4, "Signal")
  layer.setFastLineMode
  Set BigLine = c
End Function

' The same line as drawn by a user who has not heard of fast line mode.
Function PlainBigLine()
  Set c = Frame("One line of 1,000,000 points", "Item", "Value")
  Call c.addLineLayer(bigData, &H1F77B4, "Signal")
  Set PlainBigLine = c
End Function

Function ManyBars()
  Set c = Frame("1,000,000 bars", "Item", "Value")
  Call c.addBarLayer(millionBars, &H1F77B4, "Signal")
  Set ManyBars = c
End Function

Function Scatter()
  Set c = Frame("Scatter, 100,000 points", "x", "y")
  Call c.addScatterLayer(scatterX, scatterY, "Points", z.CircleSymbol, 5, &H1F77B4, &H1F77B4)
  Set Scatter = c
End Function

' Prices of 250 trading days, from formulas that the peers share.
Dim stamps, highs, lows, opens, closes, volumes
Function Price(i)
  Price = 100 + 12 * Sin(i / 23) + 4 * Sin(i / 5) + ((i * 37) Mod 11) / 4
End Function

Function FinanceScene()
  Set c = z.FinanceChart(800)
  Call c.addPlotAreaTitle(z.TopLeft, "Finance, 250 days")
  c.setData stamps, highs, lows, opens, closes, volumes, 0
  c.addMainChart 300
  c.addCandleStick &H33AA66, &HDD4444
  c.addSimpleMovingAvg 20, &H3366CC
  c.addSimpleMovingAvg 50, &HCC8800
  c.addBollingerBand 20, 2, &H9999DD, &HC0C8C8FF
  c.addVolBars 70, &H8833AA66, &H88DD4444, &H88999999
  c.addRSI 100, 14, &H7733AA, 20, &HDD4444, &H33AA66
  c.addMACD 110, 26, 12, 9, &H3366CC, &HCC8800, &H999999
  Set FinanceScene = c
End Function

' z over a grid, running through x first, from a formula that the peers share.
Dim gridX, gridY, gridZ
Function Grid(n)
  Dim gx, gy, gz
  ReDim gx(n - 1)
  ReDim gy(n - 1)
  ReDim gz(n * n - 1)
  For i = 0 To n - 1
    gx(i) = i / (n - 1) * 10
    gy(i) = i / (n - 1) * 10
  Next
  For j = 0 To n - 1
    For i = 0 To n - 1
      gz(j * n + i) = Sin(gx(i)) * Cos(gy(j) / 2) * 10 + gx(i)
    Next
  Next
  gridX = gx
  gridY = gy
  gridZ = gz
End Function

Function ContourScene()
  Set c = Frame("Filled contour, 100 x 100", "x", "y")
  Set layer = c.addContourLayer(gridX, gridY, gridZ)
  Call layer.setColorAxis(770, 50, z.TopRight, 380, z.Right).setTitle("z")
  c.setPlotArea 70, 50, 620, 380, &HFFFFFF, -1, &HC0C0C0, &HDDDDDD, &HDDDDDD
  Set ContourScene = c
End Function

Function SurfaceScene()
  Set c = z.SurfaceChart(800, 500, &HFFFFFF)
  Call c.addTitle("Surface, 50 x 50", "bold", 12)
  c.setData gridX, gridY, gridZ
  c.setPlotRegion 380, 250, 360, 360, 220
  Call c.xAxis().setTitle("x")
  Call c.yAxis().setTitle("y")
  Call c.zAxis().setTitle("z")
  Call c.setColorAxis(740, 250, z.Left, 300, z.Right)
  Set SurfaceScene = c
End Function

Sub Prepare(scene)
  If scene = "finance" And IsEmpty(stamps) Then
    Dim ts, hi, lo, op, cl, vo
    ReDim ts(249)
    ReDim hi(249)
    ReDim lo(249)
    ReDim op(249)
    ReDim cl(249)
    ReDim vo(249)
    For i = 0 To 249
      ts(i) = DateSerial(2026, 1, 1) + i
      op(i) = Price(i)
      cl(i) = Price(i + 0.5)
      hi(i) = op(i) + Abs(cl(i) - op(i)) + 0.5 + (i Mod 3) * 0.4
      lo(i) = op(i) - Abs(cl(i) - op(i)) - 0.5 - (i Mod 4) * 0.3
      vo(i) = 1000000 + ((i * 7919) Mod 500) * 1000
    Next
    stamps = ts
    highs = hi
    lows = lo
    opens = op
    closes = cl
    volumes = vo
  End If
  If scene = "lines_10x" And IsEmpty(tenfold(0)) Then
    For s = 0 To 2
      tenfold(s) = LongLineSeries(s, 10000)
    Next
  End If
  If scene = "contour" Then Grid 100
  If scene = "surface" Then Grid 50

  If scene = "bars_1e6" And IsEmpty(millionBars) Then
    Dim tall
    ReDim tall(999999)
    For i = 0 To 999999
      tall(i) = 50 + 40 * Sin(i / 20000) + ((((i Mod 1000) * 7919) Mod 1000) / 100)
    Next
    millionBars = tall
  End If
  If (scene = "line_1e6" Or scene = "line_1e6_plain") And IsEmpty(bigData) Then
    Dim big
    ReDim big(999999)
    For i = 0 To 999999
      big(i) = 100 * Sin(i / 5000) + ((((i Mod 1000) * 7919) Mod 1000) / 20)
    Next
    bigData = big
  End If
  If scene = "scatter" And IsEmpty(scatterX) Then
    Dim sx, sy
    ReDim sx(99999)
    ReDim sy(99999)
    For i = 0 To 99999
      sx(i) = 100 * ((i * 0.618034) - Int(i * 0.618034))
      sy(i) = 100 * ((i * 0.4142136) - Int(i * 0.4142136))
    Next
    scatterX = sx
    scatterY = sy
  End If
End Sub

Function Make(scene)
  Select Case scene
    Case "bars": Set Make = Bars()
    Case "lines": Set Make = ThreeLines("Lines, 3 x 1,000", lineData)
    Case "lines_10x": Set Make = ThreeLines("Lines, 3 x 10,000", tenfold)
    Case "line_1e6": Set Make = BigLine()
    Case "line_1e6_plain": Set Make = PlainBigLine()
    Case "bars_1e6": Set Make = ManyBars()
    Case "scatter": Set Make = Scatter()
    Case "finance": Set Make = FinanceScene()
    Case "contour": Set Make = ContourScene()
    Case "surface": Set Make = SurfaceScene()
  End Select
End Function

scenes = Array("bars", "lines", "lines_10x", "line_1e6", "line_1e6_plain", "bars_1e6", "scatter", "finance", "contour", _
  "surface")
If WScript.Arguments.Count > 1 Then
  Dim chosen
  ReDim chosen(WScript.Arguments.Count - 2)
  For i = 1 To WScript.Arguments.Count - 1
    chosen(i - 1) = WScript.Arguments(i)
  Next
  scenes = chosen
End If

For Each scene In scenes
  Prepare scene
  Call Make(scene).makeChart(folder & "\" & scene & ".png")
  ' Timer counts in steps of about 16 ms, so each scene runs for a second or more.
  count = 0
  started = Timer
  Do
    png = Make(scene).makeChart2(z.PNG)
    count = count + 1
    elapsed = Timer - started
  Loop While elapsed < 1 Or count < 3
  WScript.Echo scene & " " & FormatNumber(1000 * elapsed / count, 2, True, False, False)
Next

' A member that forwards its request, against the same request sent to the engine straight.
Set engine = CreateObject("Vizire.Zintaro")
Set c = z.XYChart(800, 500)
Call c.addBarLayer(Array(3, 1, 4, 1, 5))
handle = c.ptr
started = Timer
For i = 1 To 50000
  v = c.getXCoor(2)
Next
forwarded = Timer - started
started = Timer
For i = 1 To 50000
  v = engine.callMethod("XYChart.getXCoor", handle, 2)
Next
WScript.Echo "forwarded_ratio " & FormatNumber(forwarded / (Timer - started), 2, True, False, False)
WScript.Echo "first_chart " & FormatNumber(firstChart, 1, True, False, False)

' The hot spot of each item, asked of charts of n and of ten times n items; one question should cost the same
' whatever the number of items. Each chart is laid out before the clock starts.
Dim asked, askedLayer
Function Items(n)
  Dim v
  ReDim v(n - 1)
  For i = 0 To n - 1
    v(i) = 50 + 40 * Sin(i / 20) + (i Mod 7)
  Next
  Items = v
End Function

' The milliseconds that asking for each of the n items took, of the bars of askedLayer, else of the sectors of asked.
Function AskedMs(n)
  asked.layout
  count = 0
  started = Timer
  Do
    For i = 0 To n - 1
      If IsEmpty(askedLayer) Then
        coor = asked.sector(i).getImageCoor()
      Else
        coor = askedLayer.getImageCoor(0, i)
      End If
    Next
    count = count + 1
    elapsed = Timer - started
  Loop While elapsed < 1
  AskedMs = 1000 * elapsed / count
End Function

Function AskBars(n)
  Set asked = Frame(FormatNumber(n, 0, True, False, True) & " bars", "Item", "Value")
  Set askedLayer = asked.addBarLayer(Items(n), &H1F77B4, "Signal")
  AskBars = AskedMs(n)
End Function

Function AskSectors(n)
  Set asked = z.PieChart(800, 500)
  asked.setPieSize 400, 250, 200
  asked.setData Items(n)
  askedLayer = Empty
  AskSectors = AskedMs(n)
End Function

allMs = AskBars(4000)
WScript.Echo "coor_bars " & FormatNumber(allMs, 1, True, False, False) & " " & _
  FormatNumber(allMs / AskBars(400), 2, True, False, False)
allMs = AskSectors(1000)
WScript.Echo "coor_sectors " & FormatNumber(allMs, 1, True, False, False) & " " & _
  FormatNumber(allMs / AskSectors(100), 2, True, False, False)
