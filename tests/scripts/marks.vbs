Option Explicit
Dim z : Set z = CreateObject("Zintaro.API")

' A plot area where y runs two pixels a unit up from row 220 to row 20, and five categories stand at x = 91, 171,
' 251, 331 and 411.
Function Plain()
  Dim c : Set c = z.XYChart(500, 300, &HFFFFFF)
  c.setPlotArea 50, 20, 401, 201, &HFFFFFF, -1, -1, z.Transparent, z.Transparent
  c.yAxis().setLinearScale 0, 100, 20
  Set Plain = c
End Function

' A target at 50 is the row 120. Bars of 100 are 64 pixels wide about each category.
Dim c : Set c = Plain()
c.addBarLayer Array(100, 100, 100, 100, 100), &H00FF00
Dim m : Set m = c.yAxis().addMark(50, &HFF0000, "Target")
Dim d : Set d = c.makeChart3()
Check "a mark's label stands above its line", m.getTopY() + m.getHeight(), 120
Check "at the right end", m.getLeftX() + m.getWidth(), 451
Check "under the bars", Hex(d.getPixel(251, 120)), "FF00"
m.setAlignment z.BottomLeft
m.setZOrder z.ChartFrontZ
Set d = c.makeChart3()
Check "below its line", m.getTopY(), 121
Check "at the left end", m.getLeftX(), 50
Check "in front of the bars", Hex(d.getPixel(251, 120)), "FF0000"
m.setPos 5, 250
Set d = c.makeChart3()
Check "at a place of its own", m.getLeftX() & "," & m.getTopY(), "5,250"
Dim x : Set x = c.xAxis().addMark(2, &H0000FF, "Now")
x.setAlignment z.TopLeft
Set d = c.makeChart3()
Check "an upright mark's label left of its line", x.getLeftX() + x.getWidth(), 251
Check "at the top", x.getTopY(), 20

' Candles on the second of two bars side by side: bars of half the room are 40 pixels wide, from 71 to 91 and from
' 91 to 111, so the candles' wicks stand at x = 101. Less the default gap of a fifth between bars, a bar is 16 wide;
' the candles standing on it take that width, made odd to have a middle: 15, from 94 to 109.
Set c = Plain()
Dim bars : Set bars = c.addBarLayer2(z.Side)
bars.addDataSet Array(5, 5, 5, 5, 5), &HFFFF00
bars.addDataSet Array(5, 5, 5, 5, 5), &H00FFFF
bars.setBarGap 0.5
Dim candles : Set candles = c.addCandleStickLayer(Array(80, 80, 90, 60, 60), Array(20, 20, 40, 40, 10), _
  Array(30, 70, 50, 45, 50), Array(70, 30, 50, 55, 40), &H00FF00, &HFF0000, &H000000)
candles.alignLayer bars, 1
Set d = c.makeChart3()
Check "a wick on the second bar", Hex(d.getPixel(101, 70)), "0"
Check "none in the middle of the day", Hex(d.getPixel(91, 70)), "FFFFFF"
Check "its tool tip moves with it", InStr(c.getHTMLImageMap(""), "coords=""94,") > 0, True

' Boxes with whiskers take the border colour for their edges; the first box's left edge is column 60.
Set c = Plain()
Dim boxes : Set boxes = c.addBoxWhiskerLayer(Array(70, 70), Array(30, 30), Array(90, 90), Array(10, 10), Array(50, 50), _
  &H00FF00, &H0000FF, &H000000)
boxes.setBorderColor &HFF0000
Set d = c.makeChart3()
Check "a box's edge", Hex(d.getPixel(72, 100)), "FF0000"
Check "its whisker", Hex(d.getPixel(151, 50)), "FF"

' A raised area is lighter inside its top edge and darker inside its bottom: it fills rows 120 to 220.
Set c = Plain()
Dim area : Set area = c.addAreaLayer(Array(50, 50, 50, 50, 50), &H808080)
area.setBorderColor z.Transparent, 5
Set d = c.makeChart3()
Check "lit from above", (d.getPixel(251, 122) And &HFF) > &HA0, True
Check "plain in the middle", Hex(d.getPixel(251, 170)), "808080"
Check "in shadow below", (d.getPixel(251, 218) And &HFF) < &H60, True

' A bubble of 29 pixels at x = 1 of 0 to 4 and y = 50, (151, 120), is 30 across with its edge: a tool tip 10 pixels
' inside it, and a triangle given with y up points up.
Set c = Plain()
c.xAxis().setLinearScale 0, 4, 1
Dim bubbles : Set bubbles = c.addScatterLayer(Array(1), Array(50), "", z.CircleSymbol, 29, &HFF0000)
Check "a hot spot over the bubble", InStr(c.getHTMLImageMap(""), "coords=""151,120,15""") > 0, True
bubbles.setImageMapWidth 8
Check "as wide as set", InStr(c.getHTMLImageMap(""), "coords=""151,120,4""") > 0, True
bubbles.getDataSet(0).setDataSymbol Array(0, 0, 10, 0, 5, 10), 20, &HFF0000, &HFF0000
Set d = c.makeChart3()
Check "wide at its foot", Hex(d.getPixel(144, 127)), "FF0000"
Check "narrow at its tip", Hex(d.getPixel(144, 113)), "FFFFFF"

' A polar layer's own link and tool tip reach the chart's map; its points lie on a rim of radius 80 about (100, 100).
Dim p : Set p = z.PolarChart(200, 200)
p.setPlotArea 100, 100, 80
p.radialAxis().setLinearScale 0, 10
Dim spokes : Set spokes = p.addLineLayer(Array(5, 10, 5, 10), &HFF0000)
spokes.setHTMLImageMap "detail.asp", "", "title='{value}'"
Dim map : map = p.getHTMLImageMap("chart.asp")
Check "the layer's link", InStr(map, "coords=""180,100,5"" href=""detail.asp""") > 0, True
Check "the layer's tool tip", InStr(map, "title='10'") > 0, True
spokes.setDataSymbol z.CircleSymbol, 29
Check "over the symbol", InStr(p.getHTMLImageMap(""), "coords=""180,100,15""") > 0, True

' Arrows check their settings one way on both kinds of chart.
Dim v : Set v = p.addVectorLayer(Array(0), Array(0), Array(5), Array(90), &H0000FF)
On Error Resume Next
v.setArrowAlignment z.TopLeft
Check "a polar arrow's alignment", Err.Number <> 0, True
Err.Clear
v.setVectorMargin -1
Check "a polar arrow's margin", Err.Number <> 0, True
Err.Clear
Dim xv : Set xv = c.addVectorLayer(Array(1), Array(50), Array(40), Array(90))
xv.setArrowAlignment z.TopLeft
Check "an XY arrow's alignment", Err.Number <> 0, True
Err.Clear
On Error GoTo 0

' A surface kept as shapes is its triangles in SVG, not one picture.
Dim fso : Set fso = CreateObject("Scripting.FileSystemObject")
Dim folder : folder = fso.GetSpecialFolder(2) & "\marks" & Int(Timer * 1000)
fso.CreateFolder folder
Dim s : Set s = z.SurfaceChart(300, 200)
s.setData Array(0, 5, 10), Array(0, 5, 10), Array(0, 1, 2, 3, 4, 5, 6, 7, 8)
Check "drawn", s.makeChart(folder & "\picture.svg"), 1
s.enableVectorOutput
Check "drawn as shapes", s.makeChart(folder & "\shapes.svg"), 1
Check "a picture without", InStr(fso.OpenTextFile(folder & "\picture.svg").ReadAll(), "<image") > 0, True
Check "shapes with", InStr(fso.OpenTextFile(folder & "\shapes.svg").ReadAll(), "<image") > 0, False
Done
