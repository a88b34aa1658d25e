' 3-D axes as a script sees them: seen from the front, their labels below and beside the box; image maps where the
' labels and the line are drawn; dates labelled as dates.
Set z = CreateObject("Zintaro.API")
Set c = z.ThreeDScatterChart(300, 200)
' From straight in front, the box is the rectangle from (100, 70) to (200, 130).
c.setPlotRegion 150, 100, 100, 80, 60
c.setViewAngle 0, 0
Call c.addScatterGroup(Array(0, 10), Array(0, 10), Array(0, 10), "", z.CircleSymbol, 5)
Set x = c.xAxis()
x.setLinearScale 0, 10, 5
c.zAxis().setLinearScale 0, 10, 5
x.setTitle "across"
Set picture = c.makeChart3()
check "the label 5 below the bottom edge", Ink(picture, 146, 154, 139, 152) > 3, True
check "nothing inside the box above it", Ink(picture, 110, 190, 112, 128), 0
check "the title below the labels", Ink(picture, 130, 170, 153, 170) > 10, True

areas = Split(x.getHTMLImageMap("go"), vbLf)
check "a hot spot for each label", UBound(Split(x.getHTMLImageMap("go"), "<area")), 3
' A digit is 6 pixels wide and 13 high in the default font, centred under its tick 5 + 3 + 1 pixels below the edge.
check "the label 5 where it is drawn", Coords(areas(1)), "147,139,153,152"
segments = Split(c.zAxis().getAxisImageMap(2, 10, "go"), vbLf)
check "the lower half of the z axis", Coords(segments(0)), "90,100,100,130"
check "the upper half", Coords(segments(1)), "90,70,100,100"

Set dated = z.ThreeDScatterChart(400, 300)
Call dated.addScatterGroup(Array(DateSerial(2025, 1, 1), DateSerial(2025, 3, 1), DateSerial(2025, 6, 1)), _
  Array(1, 2, 3), Array(1, 2, 3))
ticks = dated.xAxis().getTicks()
check "ticks at midnight on the first of a month", Day(z.NTime(ticks(1))) & " " & Hour(z.NTime(ticks(1))), "1 0"
map = dated.xAxis().getHTMLImageMap("go")
check "labelled by month", InStr(map, "Mar") > 0 And InStr(map, "label=638") = 0, True
done

Function Coords(area)
  Dim start
  start = InStr(area, "coords=""") + 8
  Coords = Mid(area, start, InStr(start, area, """") - start)
End Function

Function Ink(picture, left, right, top, bottom)
  Dim px, py, count
  count = 0
  For py = top To bottom
    For px = left To right
      If (picture.getPixel(px, py) And &HFF) < 128 Then count = count + 1
    Next
  Next
  Ink = count
End Function
