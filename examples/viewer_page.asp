<%@ Language="VBScript" %>
<%
' Monthly sales in a chart viewer. The page shows the chart, streams the chart's image when the viewer's image asks
' for it, and zooms and scrolls when its form is posted back with the viewer's state.
Option Explicit
Dim z, viewer, region, monthNames, labels, sales, months, i
Dim viewLeft, viewWidth, viewCenter, first, count, c, layer

Set z = Server.CreateObject("Zintaro.API")
Set viewer = z.WebChartViewer(Request, "chart1")

region = Request("region")
If region = "" Then region = "North"

' Three years of months from January 2022.
months = 36
monthNames = Array("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec")
ReDim labels(months - 1)
ReDim sales(months - 1)
For i = 0 To months - 1
  labels(i) = monthNames(i Mod 12) & " " & (2022 + i \ 12)
  sales(i) = Round(50 + 25 * Sin(i / 2.5) + 3 * (i Mod 4) + i / 3)
Next

' The view port is a part of the months; the buttons of the form move it or change its width.
viewer.setFullRange "x", 0, months
viewer.ZoomInWidthLimit = 6 / months
viewLeft = viewer.ViewPortLeft
viewWidth = viewer.ViewPortWidth
viewCenter = viewLeft + viewWidth / 2
Select Case Request("zoom")
  Case "in"
    viewWidth = viewWidth / 2
  Case "out"
    viewWidth = viewWidth * 2
  Case "earlier"
    viewCenter = viewCenter - viewWidth / 2
  Case "later"
    viewCenter = viewCenter + viewWidth / 2
End Select
If viewWidth < viewer.ZoomInWidthLimit Then viewWidth = viewer.ZoomInWidthLimit
If viewWidth > 1 Then viewWidth = 1
viewLeft = viewCenter - viewWidth / 2
If viewLeft > 1 - viewWidth Then viewLeft = 1 - viewWidth
If viewLeft < 0 Then viewLeft = 0
viewer.ViewPortLeft = viewLeft
viewer.ViewPortWidth = viewWidth

' The months that the view port shows.
first = Round(viewer.getValueAtViewPort("x", viewLeft))
count = Round(viewer.getValueAtViewPort("x", viewLeft + viewWidth)) - first

Set c = z.XYChart(640, 340, &HFFFFFF)
Call c.addTitle("Monthly sales, " & region, "bold", 12)
Call c.setPlotArea(60, 50, 560, 240, &HFFFFFF, -1, -1, &HDDDDDD, &HDDDDDD)
Call c.yAxis().setLinearScale(0, 100, 20)
Call c.yAxis().setTitle("Units")
Set layer = c.addBarLayer(z.arraySlice(sales, first, count), &H3366CC, region)
Call c.xAxis().setLabels(z.arraySlice(labels, first, count))

viewer.setChart c, z.PNG
viewer.ImageMap = c.getHTMLImageMap("", "", "title='{xLabel}: {value} units, {dataSetName}'")

If viewer.IsStreamRequest Then
  viewer.streamChart Response
Else
%>
<!DOCTYPE html>
<html>
<head><meta charset="utf-8"><title>Monthly sales</title></head>
<body>
<form method="post">
<%= viewer.renderHTML() %>
<p>
<button name="zoom" value="earlier">Earlier</button>
<button name="zoom" value="in">Zoom in</button>
<button name="zoom" value="out">Zoom out</button>
<button name="zoom" value="later">Later</button>
</p>
</form>
</body>
</html>
<%
End If
%>
