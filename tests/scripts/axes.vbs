Option Explicit
' Axes as a script draws them: dates from chart times, logarithmic bars, percentages, axes that follow others, the
' finance chart's percentage and comparison axes, and long category names. Pixels are reckoned from the plot areas.
Dim z : Set z = CreateObject("Zintaro.API")

'' A query's text, its line ends as "/".
Function Unescaped(query)
  Dim i, text
  i = 1
  Do While i <= Len(query)
    If Mid(query, i, 1) = "%" Then
      text = text & Chr(CLng("&H" & Mid(query, i + 1, 2)))
      i = i + 3
    Else
      text = text & Mid(query, i, 1)
      i = i + 1
    End If
  Loop
  Unescaped = Replace(text, vbLf, "/")
End Function

' The labels of an axis, one text a line, from its image map.
Function LabelsOf(axis)
  Dim map, parts, i, text, at
  map = axis.getHTMLImageMap("", "{label}")
  parts = Split(map, "href=""?")
  text = ""
  For i = 1 To UBound(parts)
    at = InStr(parts(i), """")
    If text <> "" Then text = text & "|"
    text = text & Unescaped(Left(parts(i), at - 1))
  Next
  LabelsOf = text
End Function

'' The furthest right that a label of the axis reaches.
Function RightmostOf(axis)
  Dim parts, i, coords
  parts = Split(axis.getHTMLImageMap("", "{label}"), "coords=""")
  RightmostOf = 0
  For i = 1 To UBound(parts)
    coords = Split(Left(parts(i), InStr(parts(i), """") - 1), ",")
    If CLng(coords(2)) > RightmostOf Then RightmostOf = CLng(coords(2))
  Next
End Function

' The guide's example of gaps: days as chart times, in steps of two days at midnight, labelled in the template.
Dim c, days(13), rain(13), i
Set c = z.XYChart(560, 300, &HFFFFFF)
c.setPlotArea 60, 30, 470, 220, &HFFFFFF, -1, z.Transparent, z.Transparent
For i = 0 To 13
  days(i) = z.chartTime(2025, 3, 1 + i)
  rain(i) = 10 + 4 * Sin(i / 2)
Next
Call c.addLineLayer(rain, &H4472C4).setXData(days)
Call c.xAxis().setLabelFormat("{value|mmm d}")
Check "days at midnight", LabelsOf(c.xAxis()), "Mar 1|Mar 3|Mar 5|Mar 7|Mar 9|Mar 11|Mar 13"
Check "a date, not seconds", c.xAxis().getFormattedLabel(z.chartTime(2025, 3, 4, 12, 0, 0), "{value|d/m hh:nn}"), "4/3 12:00"
' 470 columns from 61: March 3rd is 2 of 13 days along, at 61 + 72.3.
Check "the tick of March 3rd", c.xAxis().getCoor(z.chartTime(2025, 3, 3)), 133

' Three days of hours, as Dates: each midnight names its day.
Dim h(72), v(72)
Set c = z.XYChart(600, 300, &HFFFFFF)
c.setPlotArea 50, 20, 500, 220
For i = 0 To 72
  h(i) = DateSerial(2025, 3, 1) + i / 24
  v(i) = 50 + 30 * Sin(i / 5)
Next
Call c.addLineLayer(v, &HFF).setXData(h)
Check "hours and days", LabelsOf(c.xAxis()), "Mar 1|12:00|Mar 2|12:00|Mar 3|12:00|Mar 4"
Check "a midnight as it is drawn", c.xAxis().getFormattedLabel(z.CTime(DateSerial(2025, 3, 2))), "Mar 2"

' Bars at dates show whole: six months from January, the scale reaching half of February's 28 days beyond the first
' and the last, so that the first bar (50 columns wide about column 82) starts at column 57.
Dim months(5)
Set c = z.XYChart(500, 300, &HFFFFFF)
c.setPlotArea 50, 20, 401, 201, &HFFFFFF, -1, z.Transparent, z.Transparent, z.Transparent
For i = 0 To 5
  months(i) = DateSerial(2025, 1 + i, 1)
Next
Call c.addBarLayer(Array(5, 6, 7, 8, 9, 10), &HFF).setXData(months)
Set d = c.makeChart3()
Check "the first bar whole", Array(Hex(d.getPixel(53, 210)), Hex(d.getPixel(60, 210))), Array("FFFFFF", "FF")
Check "the last bar whole", Array(Hex(d.getPixel(449, 210)), Hex(d.getPixel(442, 210))), Array("FFFFFF", "FF")

' Bars on a logarithmic axis fill from its bottom: 1 to 1000 over rows 220 up to 20, 3 at row 188.
Dim d
Set c = z.XYChart(500, 300, &HFFFFFF)
c.setPlotArea 50, 20, 401, 201, &HFFFFFF, -1, z.Transparent, z.Transparent
c.yAxis().setLogScale3 ""
Call c.addBarLayer(Array(3, 30, 300, 1000), &HFF)
Check "the log axis keeps 3", c.yAxis().getMinValue(), 1
Set d = c.makeChart3()
Check "the bar of 3 near the bottom", Hex(d.getPixel(101, 215)), "FF"
Check "and up to row 188", Hex(d.getPixel(101, 192)), "FF"
Check "no higher", Hex(d.getPixel(101, 180)), "FFFFFF"

' A percentage stack ends at 100, at the top row.
Dim b
Set c = z.XYChart(500, 300, &HFFFFFF)
c.setPlotArea 50, 20, 401, 201, &HFFFFFF, -1, z.Transparent, z.Transparent
Set b = c.addBarLayer2(z.Percentage)
Call b.addDataSet(Array(10, 20, 30), &HFF0000)
Call b.addDataSet(Array(30, 20, 10), &HFF)
Check "ends at 100", c.yAxis().getMaxValue(), 100
Set d = c.makeChart3()
Check "the stack reaches the top", Hex(d.getPixel(117, 21)), "FF"

' A second axis following a logarithmic one with margins lands where it does.
Set c = z.XYChart(500, 300, &HFFFFFF)
c.setPlotArea 50, 20, 401, 201
Call c.addLineLayer(Array(1, 10, 100), &HFF)
c.yAxis().setLogScale 1, 100
c.yAxis().setMargin 20, 10
c.yAxis2().syncAxis c.yAxis()
Check "10 at row 125 on both", Array(c.yAxis().getCoor(10), c.yAxis2().getCoor(10)), Array(125, 125)
Check "the follower's labels", LabelsOf(c.yAxis2()), "1|2|5|10|20|50|100"

' The finance chart: round signed percentages inside the picture, on a linear and a log price scale; the comparison
' stands where its value, times the first close over its first value, stands on the price axis.
Dim n, t, hi, lo, op, cl, vol, other, fc, m, axis, labels, k, label, ratio, x, y, found, dx, dy
n = 40
ReDim t(n - 1), hi(n - 1), lo(n - 1), op(n - 1), cl(n - 1), vol(n - 1), other(n - 1)
For i = 0 To n - 1
  t(i) = DateSerial(2025, 3, 3) + i
  cl(i) = 60 + i * 2 + 5 * Sin(i / 3)
  op(i) = cl(i) - 1 : hi(i) = cl(i) + 2 : lo(i) = cl(i) - 3 : vol(i) = 1000
  other(i) = 30 + i * 0.5
Next
For k = 0 To 1
  Set fc = z.FinanceChart(640)
  fc.setData t, hi, lo, op, cl, vol, 0
  Set m = fc.addMainChart(240)
  If k = 1 Then fc.setLogScale True
  fc.addCandleStick &HFF00, &HFF
  Set axis = fc.setPercentageAxis()
  Call fc.addComparison(other, &HFF0000, "Other")
  Set d = fc.makeChart3()
  labels = Split(LabelsOf(axis), "|")
  Check "percentage labels on scale " & k, UBound(labels) >= 2, True
  For Each label In labels
    If Right(label, 1) <> "%" Or InStr(label, ".") > 0 Then Check "a round percentage", label, "a whole number and %"
    If Left(label, 1) <> "-" And Left(label, 1) <> "+" And label <> "0%" Then Check "a sign", label, "+ or -"
  Next
  Check "the labels stay inside, scale " & k, RightmostOf(axis) <= 640, True
  ratio = cl(0) / other(0)
  For Each i In Array(1, n \ 2, n - 2)
    x = m.xAxis().getCoor(i)
    y = m.yAxis().getCoor(other(i) * ratio)
    found = False
    For dx = -1 To 1
      For dy = -1 To 1
        If (d.getPixel(x + dx, y + dy) And &HFF0000) >= &HC00000 And (d.getPixel(x + dx, y + dy) And &HFF) < &H80 Then found = True
      Next
    Next
    Check "the comparison on day " & i & " of scale " & k, found, True
  Next
Next

' Closes rising from 100 to 200 over 60 days, lows 3 below and highs 2 above, on a log price scale: round steps of 20
' from 80 to 220 fit them, not the decades 10 to 1000, and the percentage axis reads them as changes from the first
' close. The date axis's labels are dates, the first of them bold, as getFormattedLabel gives them.
Dim prHigh, prLow, prOpen, prClose, prVolume
ReDim prHigh(59)
ReDim prLow(59)
ReDim prOpen(59)
ReDim prClose(59)
ReDim prVolume(59)
For i = 0 To 59
  prClose(i) = 100 + i * 100 / 59
  prHigh(i) = prClose(i) + 2
  prLow(i) = prClose(i) - 3
  prOpen(i) = prClose(i) - 1
  prVolume(i) = 1000
Next
Set fc = z.FinanceChart(640)
Dim times
ReDim times(59)
For i = 0 To 59
  times(i) = DateSerial(2027, 3, 1) + i
Next
fc.setData times, prHigh, prLow, prOpen, prClose, prVolume, 0
Set m = fc.addMainChart(260)
fc.setLogScale True
fc.addCandleStick &H00AA00, &HDD0000
Dim percentages
Set percentages = fc.setPercentageAxis()
Function FormattedOf(axis)
  Dim out, t : out = Array()
  For Each t In axis.getTicks()
    ReDim Preserve out(UBound(out) + 1)
    out(UBound(out)) = axis.getFormattedLabel(t)
  Next
  FormattedOf = out
End Function
Check "a narrow log price scale", Array(m.yAxis().getMinValue(), m.yAxis().getMaxValue()), Array(80, 220)
Check "its percentages", FormattedOf(percentages), Array("-20%", "0%", "+20%", "+40%", "+60%", "+80%", "+100%", "+120%")
Check "dates on the date axis", Array(m.xAxis().getFormattedLabel(0), m.xAxis().getFormattedLabel(1), _
  m.xAxis().getFormattedLabel(31)), Array("<*font=bold*>1 Mar", "2", "<*font=bold*>1 Apr")

' Eight long category names on a 500-pixel chart each keep a label.
Set c = z.XYChart(500, 300, &HFFFFFF)
c.setPlotArea 50, 20, 420, 200
Call c.addBarLayer(Array(3, 5, 7, 2, 8, 4, 6, 5), &HFF)
c.xAxis().setLabels Array("North Region", "South Region", "Eastern Seaboard", "Western Plains", "Central Valley", _
  "Northern Highlands", "Coastal Belt", "Inland Desert")
Check "every category named", UBound(Split(LabelsOf(c.xAxis()), "|")), 7
Done
